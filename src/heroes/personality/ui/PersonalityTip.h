/*
 * Declares a view that shows the personality named by personalityID, with its two table rows kept
 * beside the id. SetData brings in the id and the equip flag, the click handlers are the actions,
 * and the Refresh methods for level and lock take what they show as arguments. Equip and upgrade
 * return a Task, so they can wait in the middle; the other handlers are plain calls.
 */
#pragma once

// "PersonalityTip": one personality in detail, and every action on it: fetch it when its countdown has run out,
// unlock it at once for currency, equip it, take it off, and level it up.

#include "base/DateTime.h"
#include "engine/math/Color.h"
#include "ui/windows/View.h"

namespace game {
class AButton;
class Image;
class Label;
class UINodeEffects;
} // namespace game

namespace game::personality {

struct personality_ITEM;
struct personality_s_ITEM;
class NewPersonalityData;

class PersonalityTip final : public View {
public:
    static void Describe(Class<PersonalityTip>& c);

    void SetData(int personalityID, bool isEquip);
    void OnClickFetchPersonalityBtn();
    void OnClickQuickFetchPersonalityBtn();
    Task<> OnClickEquipBtn();
    void OnClickUnEquipBtn();
    Task<> OnClickUpgradeBtn();

    Color finishColor{0.5f, 1, 0.54f};
    Color notFinishColor{1, 0.4f, 0.4f};
    Ref<Label> nameText;
    Ref<Label> levelText;
    Ref<Node> quality1;
    Ref<Node> quality2;
    Ref<Image> iconImage;
    Ref<Label> descText;
    Ref<Label> nextDescText;
    Ref<Node> nextGroupObj;
    Ref<Node> maxLevelObj;
    Ref<Node> lockGroupObj;
    Ref<Node> unlockingGroupObj;
    Ref<Node> unlockedGroupObj;
    Ref<Label> goldCostText;
    Ref<Label> failthCostText;
    Ref<Label> unlockConditionText;
    Ref<Label> unlockingTimeText;
    List<Ref<Node>> unlockingObjs;
    Ref<AButton> fetchPersonalityBtn;
    Ref<Node> equipBtn;
    Ref<Node> unequipBtn;
    Ref<UINodeEffects> upgradeEffect;
    List<Ref<Node>> upgradeObjs;
    int personalityID = 0;
    Ref<personality_ITEM> personalityItem;
    Ref<personality_s_ITEM> personalitySItem;
    bool isEquip = false;

private:
    void CreateImp() override {}
    void OnEnable() override;
    void OnDisable() override;
    void RefreshLevelState(int level);
    void RefreshLockState(int state, const Ref<NewPersonalityData>& personalityData, DateTime dateTime);
    void RefreshState();
    // Both arguments are taken by value, so the routine keeps its own copies after the caller has
    // returned.
    Routine Countdown(DateTime dateTime, int unlock_time);
    void OnUnlockPersonality(int id);
    void OnUpgradePersonality(int id);

    // Kept as a member so that the countdown can still be reached after the call that started it.
    Ref<RoutineHandle> countdown;
};

} // namespace game::personality
