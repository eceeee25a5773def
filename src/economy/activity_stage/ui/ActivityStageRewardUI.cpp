/*
 * Fills the window with the rewards of a sweep and controls when it may be closed. Opening it
 * locks the close button, hides the lit stars and builds the grids from the sweep's stage drops.
 * The button is released by one of two paths: the reward tween's end callback, or StopTween after
 * a skip. Both paths share isStopOnClick, which keeps the callback from releasing the button while
 * a skip is still waiting.
 */
#include "economy/activity_stage/ui/ActivityStageRewardUI.h"

#include "economy/activity_stage/api/IActivityStagePublicLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "records/activity_stage/ActivityStageData.h"
#include "records/reward/RewardGroupSet.h"
#include "shell/player/Player.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/buttons/AButton.h"

namespace game::activity_stage {

// Where the grids wait until the reward area's layout places them.
constexpr float OutOfSight = 10000;

void ActivityStageRewardUI::Describe(Class<ActivityStageRewardUI>& c) {
    c.Base<View>();
    c.Field<&ActivityStageRewardUI::starRoot>();
    c.Field<&ActivityStageRewardUI::starChildsTween>();
    c.Field<&ActivityStageRewardUI::UIBlock>();
    c.Field<&ActivityStageRewardUI::ThroughRewardPoint>();
    c.Field<&ActivityStageRewardUI::Rewards>();
    c.Field<&ActivityStageRewardUI::ThroughRewardContent>();
    c.Field<&ActivityStageRewardUI::stopTweenBtn>();
    c.Field<&ActivityStageRewardUI::reward2ChildsTween>();
    c.Field<&ActivityStageRewardUI::stopTweenTime>();
    c.Field<&ActivityStageRewardUI::closeBtn>();
    c.Method<&ActivityStageRewardUI::StopTweenOnClick>();
    c.Method<&ActivityStageRewardUI::Close>();
}

void ActivityStageRewardUI::OnCreate() {
    View::OnCreate();
    // CreateThroughRewards overwrites the content's x to hide it, so the laid-out position is kept
    // here first; its y and z are used again for each placement.
    if (ThroughRewardContent)
        ThroughRewardContentPos = ThroughRewardContent->localPosition();
}

void ActivityStageRewardUI::EnableClose(bool enable) {
    if (closeBtn)
        closeBtn->SetEnable(enable);
}

void ActivityStageRewardUI::OpenFastChallengeReward(const Ref<ActivityStageSweepData>& challengeResult) {
    EnableClose(false);
    // If this runs during a skip, isStopOnClick is already true and the close button is left to
    // StopTween.
    if (reward2ChildsTween)
        reward2ChildsTween->endCallback = Bind(this, [this](const Ref<UINodeBaseTween>&) {
            SetActive(stopTweenBtn, false);
            if (!isStopOnClick)
                EnableClose(true);
        });
    ChangeRewardsParent(false);
    SetActive(UIBlock, false);
    if (starRoot)
        for (const Ref<Node>& star : starRoot->children())
            if (!star->children().IsEmpty())
                star->children()[0]->SetActive(false);
    // A null result gives null drops, and the window then opens with no grids.
    CreateThroughRewards(challengeResult ? challengeResult->stageDrops : nullptr, nullptr);
    isFastAll = true;
}

void ActivityStageRewardUI::ChangeRewardsParent(bool) {
    if (!ThroughRewardPoint || !Rewards)
        return;
    Rewards->SetParent(ThroughRewardPoint);
    Rewards->SetLocalPosition({});
}

void ActivityStageRewardUI::CreateThroughRewards(const Ref<RewardSet>& originalRewardSet,
                                                 const Ref<RewardSet>& additionRewardSet) {
    auto grouped = New<RewardGroupSet>();
    // Null and empty sets are left out, so the grouped set holds only groups with something to
    // show.
    if (originalRewardSet && originalRewardSet->Count() > 0)
        grouped->AddRewardSet(eRewardGroupType::Default, originalRewardSet);
    if (additionRewardSet && additionRewardSet->Count() > 0)
        grouped->AddRewardSet(eRewardGroupType::Privilege, additionRewardSet);
    if (ThroughRewardContent)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(grouped, ThroughRewardContent, true);
    if (ThroughRewardContent)
        ThroughRewardContent->SetLocalPosition({OutOfSight, ThroughRewardContentPos.y, ThroughRewardContentPos.z});
}

void ActivityStageRewardUI::StopTweenOnClick() {
    StartRoutine(StopTween());
}

Routine ActivityStageRewardUI::StopTween() {
    // The flag goes up before the tweens are ended, so an end callback fired by QuickEnd already
    // sees it. It comes down only after the wait, once the close button is enabled here.
    isStopOnClick = true;
    SetActive(stopTweenBtn, false);
    for (const Ref<UINodeBaseTween>& tween : node()->GetAllBelow<UINodeBaseTween>(Search::All))
        tween->QuickEnd();
    co_await Seconds(stopTweenTime);
    EnableClose(true);
    isStopOnClick = false;
}

} // namespace game::activity_stage
