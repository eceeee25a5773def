#pragma once

// The achievement page. Its overview (sub type -1) shows the points earned, the boxes that points open, the
// achievements claimed last and a bar for each category; a category lists its achievements, claimable first. The
// claim-all button takes every achievement that is complete, whatever page is shown.

#include "economy/mission/ui/MissionDetail.h"

namespace game {
class ALoopList;
class Slider;
class Toggle;
class UIEffect;
} // namespace game

namespace game::mission {

class MissionAchieveMentDetail final : public MissionDetail {
public:
    static void Describe(Class<MissionAchieveMentDetail>& c);

    void RefreshDetail() override;
    void ToggleChange(const Ref<Node>& toggle);
    void ShowAchieveMentReward();
    void OneKeyGetReward();
    void RefreshCanFetchAchieve();

    Ref<Node> AchieveMentRewardContent;
    Ref<Slider> achieveMentSlideObj;
    Ref<Label> achieveMentSlideText;
    Ref<Node> achieveMentCountObj;
    Ref<ALoopList> commonContent;
    Ref<Node> zonglanContent;
    Ref<Node> commonObj;
    Ref<Node> zonglanObj;
    Ref<Node> toggleGroup;
    Ref<Node> childContent;
    Ref<Node> ShowAchieveRewardBtn;
    Ref<Node> zonglanTipTxt;
    Ref<Label> FinishAchieveNum;
    Ref<Label> CanFetchZhuanShiNum;
    Ref<Node> OneKeyFetchAchieveObj;
    int preSubType = -1;
    Ref<UIEffect> canGetRewardEff;
    List<int> allFinishID;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowOverview(IMissionLogic& logic);
    void ShowBoxes(IMissionLogic& logic, int points, int total);
    void ShowRecent(IMissionLogic& logic);
    void ShowCategoryBars();
    void ShowList(IMissionLogic& logic);
    void ShowToggles();
};

} // namespace game::mission
