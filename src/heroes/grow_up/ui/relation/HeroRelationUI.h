#pragma once

#include "base/Enum.h"
#include "ui/widgets/progress/ASliderPoints.h"
#include "ui/windows/View.h"

namespace game {
class Image;
class Label;
class Toggle;
class ToggleGroup;
struct hero_ITEM;
} // namespace game

namespace game::hero {
struct HeroRelationData;
struct favour_ITEM;
} // namespace game::hero

namespace game::grow_up {

/// The claim button's state for a relation stage.
GAME_ENUM(RewardState, CantGet = 0, CanGet = 1, Got = 2, NoHaveReward = 3);

/// The marker of a stage on the relation track ("UI/Hero/RelationStage"); selecting it opens the stage below.
class HeroRelationStage final : public UIItemWidget {
public:
    static void Describe(Class<HeroRelationStage>& c);

    void SetData(const Ref<hero::favour_ITEM>& item, int curRelationLv, const Ref<ToggleGroup>& toggleGroup,
                 Action<int> act);
    void SetImg(const std::string& text);
    void PointStateChange(bool isMeet);
    void SelectStateChanged(bool isSelected);

    const Ref<hero::favour_ITEM>& favourItem() const { return _favourItem; }

    Ref<Node> meetState;
    Ref<Node> noMeetState;
    Ref<Node> selectedGo;
    Ref<Label> meetTxt;
    Ref<Label> noMeetTxt;
    Ref<Toggle> toggle;

private:
    Ref<hero::favour_ITEM> _favourItem;
    Action<int> selectAct;
};

/// One level passed on the relation track ("UI/Hero/RelationSlot").
class HeroRelationSlot final : public UIItemWidget {
public:
    static void Describe(Class<HeroRelationSlot>& c);

    void SetData(int lv, int curRelationLvLv);

    int relationLv = 0;
    Ref<Node> activeState;
    Ref<Node> unActiveState;
};

/// A milestone of a relation progress bar, showing its stage's picture.
class HeroRelationSliderPoint final : public ASliderPoint {
public:
    static void Describe(Class<HeroRelationSliderPoint>& c);

    void SetImg(int relationLv);

    Ref<Node> meetState;
    Ref<Node> noMeetState;
    Ref<Node> selectedGo;
    Ref<Image> meetImg;
    Ref<Image> noMeetImg;

protected:
    void PointStateChange(bool isMeet) override;
    void SelectStateChanged(bool isSelected) override;
};

/// The relation of one hero: its level and stage, the bonus of its level, the track of its levels by stage, and for a
/// chosen stage what it unlocks and its reward, which the player claims once the hero has reached it. Built once from
/// the relation of the moment it opens.
class HeroRelationUI final : public View {
public:
    static void Describe(Class<HeroRelationUI>& c);

    void RefreshRelationInfo(int relationLv);
    void RefreshUnlockInfo(int relationStage);
    void RefreshReward(int relationStage);
    void RefreshGetRewardBtnState(RewardState rewardState);
    void OnClickGetRewardBtn();
    void OnClickShowDescriptionBox();
    void OnClickCloseBtn();
    void GetRelationRewardResult(bool isSuc);

    int curRelationStage() const { return _curRelationStage; }
    RewardState curRewardState() const { return _curRewardState; }

    List<Ref<Label>> unlockDesc;
    Ref<Node> rewardContent;
    Ref<Node> getRewardBtn;
    Ref<Label> getRewardBtntxt;
    Ref<Image> relationImg;
    Ref<Label> relationLv;
    List<Ref<Label>> attrName;
    List<Ref<Label>> attrValue;
    Ref<Node> content;
    Ref<ToggleGroup> toggleGroup;

private:
    void CreateImp() override;
    void OnEnable() override;
    void OnDisable() override;

    void BuildTrack();

    int heroID = 0;
    Ref<hero_ITEM> heroItem;
    Ref<hero::HeroRelationData> heroRelationData;
    int _curRelationStage = 0;
    RewardState _curRewardState = RewardState::NoHaveReward;
};

} // namespace game::grow_up
