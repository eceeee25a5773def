#pragma once

// The window that puts a rune from the bag into one hole of a weapon, and the one that asks before runes move from the
// heroes who wear them.

#include "heroes/weapons/WeaponRecords.h"
#include "ui/windows/View.h"

namespace game {
class AToggle;
}

namespace game::weapon {

class RuneBagItemUI;
class RuneItemUI;

class ChangeRuneViewUI final : public View {
public:
    static void Describe(Class<ChangeRuneViewUI>& c);

    static constexpr int PutInText = 3925;
    static constexpr int ReplaceText = 3926;
    static constexpr int EmptyHoleTitle = 3930;
    static constexpr int FilledHoleTitle = 3931;

    void CreateImp(const Value& data) override;
    void RefreshLeft(const Ref<RuneItem>& changeRune);
    void OnClickRuneItem(const Ref<RuneItemUI>& runeItemUI);
    Task<> OnClickChangeRuneBtnAsync();
    Task<> DoChangeRuneBtnAsync();
    void OnClickCloseBtn() { Close(); }
    void OnClickRuneFactoryBtn();

    Ref<RuneItemUI> curRuneItemUI;
    Ref<RuneItemUI> changeRuneItemUI;
    Ref<Node> skillChangeItemsRoot;
    Ref<Node> skillChangeItemsRootUI;
    Ref<Node> notSelectRune;
    Ref<Node> notEquipRune;
    Ref<Label> equipBtnText;
    Ref<RuneBagItemUI> runeBagUI;
    Ref<Label> curTypeText;
    Ref<Label> title;

    Ref<HeroWeapon> mRefWeapon;
    int mCurrentIndex = 0;
    Ref<RuneItem> mRefSelectRune;
};

class RuneBindHeroViewUI final : public View {
public:
    static void Describe(Class<RuneBindHeroViewUI>& c);

    static constexpr int QuestionText = 3927;

    void ShowConfirmUsePlanEx(const List<Guid>& usedRuneList);
    void OKBtn();
    void CancelBtn();

    Ref<Node> confirmUsePlanRoot;
    Ref<Label> alertUsePlanText;
    Ref<AToggle> noAlertToday;
    List<Ref<Node>> heroGroup;
    List<Ref<RuneItemUI>> usedRuneGroup;
    List<Ref<Node>> staticLineGroup;
    /// (confirmed, do not remind).
    std::function<void(bool, bool)> chooseCallBack;
};

} // namespace game::weapon
