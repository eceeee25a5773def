/*
 * Draws a chapter's star progress and the reward boxes along it. RefreshDetail takes the stars
 * earned from the logic and the thresholds and awards from the chapter's row, runs the bar and
 * number tweens, then makes a RewardBox for each award. Each box places itself on the same scale
 * as the bar and picks one of three states: taken, available or not yet reached. Only an available
 * box gets a click handler, which claims the award through Take.
 */
#include "economy/activity_stage/ui/ShowStar.h"

#include "base/Format.h"

#include "economy/activity_stage/Tables.h"
#include "economy/activity_stage/api/IActivityStagePublicLogic.h"
#include "economy/reward/api/UIRewardItem.h"
#include "engine/canvas/controls/ScrollBar.h"
#include "shell/player/Player.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"
#include "ui/tweens/values/UINodeSliderTextTween.h"

#include <algorithm>

namespace game::activity_stage {
namespace {

constexpr int ShineDepth = 0;

// A total below 1 gives 0 instead of a division by zero. The casts keep the division from being a
// whole-number one: 6 of 24 gives 0.25, not 0.
float Fraction(int part, int total) {
    return total < 1 ? 0.0f : static_cast<float>(part) / static_cast<float>(total);
}

} // namespace

void RewardBox::Describe(Class<RewardBox>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RewardBox::slide>();
    c.Field<&RewardBox::rewardRoot>();
    c.Field<&RewardBox::activeVal>();
}

Ref<reward::IRewardGrid> RewardBox::Grid() const {
    return rewardRoot ? rewardRoot->Grid() : nullptr;
}

void RewardBox::Init(int current_point, int reward_count, int total_point, int reawardId, int activityStageID,
                     int index, Guid actGuid) {
    // The scroll bar only marks a position. It is unlocked while its value is set and locked again
    // at the end, so the player cannot drag the box.
    if (slide)
        slide->SetInteractable(true);
    if (rewardRoot)
        rewardRoot->SetReward(reawardId);
    // With no scale a box sits at the start, like the bar.
    if (slide)
        slide->SetValue(Fraction(reward_count, total_point));
    // Reaching the threshold exactly is enough: a box at 12 opens with 12 stars.
    isComplete = current_point >= reward_count;
    const bool taken = GetPlayerLogic<IActivityStageLogic>()->GetActivityStageStarReward(activityStageID, index);
    if (const Ref<reward::IRewardGrid> grid = Grid()) {
        using reward::RewardState;
        // Taken is tested first, because a box already taken has normally reached its threshold
        // too and would otherwise be offered again.
        if (taken) {
            grid->SetRewardState(RewardState::Recieved);
            grid->SetPreviewEnable(false);
            grid->StopAnimation();
            grid->ShowCanGetRewardEff(false, ShineDepth);
        } else if (isComplete) {
            grid->SetRewardState(RewardState::Available);
            grid->SetClickCallBack(
                Bind(this, [this, activityStageID, reawardId, index, actGuid](const Ref<reward::IRewardGrid>&) {
                    Take(activityStageID, reawardId, index, actGuid);
                }));
            grid->SetPreviewEnable(false);
        } else {
            grid->SetRewardState(RewardState::Unavailable);
            grid->SetPreviewEnable(true);
        }
        // The shine and animation run only for a box that is reached and not yet taken.
        if (!isComplete || taken) {
            grid->StopAnimation();
            grid->ShowCanGetRewardEff(false, ShineDepth);
        } else {
            grid->ShowCanGetRewardEff(true, ShineDepth);
            grid->PlayAnimation();
        }
    }
    SetText(activeVal, reward_count);
    if (const Ref<reward::IRewardGrid> grid = Grid()) {
        grid->ShowBoard(false);
        grid->ShowBg(false);
    }
    if (slide)
        slide->SetInteractable(false);
}

void RewardBox::Take(int activityStageID, int rewardId, int index, Guid actGuid) {
    GetPlayerLogic<IActivityStageLogic>()->GotStarReward(activityStageID, rewardId, index, actGuid);
    const Ref<reward::IRewardGrid> grid = Grid();
    if (!grid)
        return;
    // The box turns to received right after the logic is called, without waiting for another
    // RefreshDetail.
    grid->SetRewardState(reward::RewardState::Recieved);
    grid->SetPreviewEnable(false);
    grid->StopAnimation();
    grid->ShowCanGetRewardEff(false, ShineDepth);
}

void RewardBox::GotRewards(const Action<>& showRewardEvent) {
    reward::ShowTaken(Grid(), showRewardEvent, ShineDepth);
}

void ShowStar::Describe(Class<ShowStar>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ShowStar::RewardBoxs>();
    c.Field<&ShowStar::slideText>();
    c.Field<&ShowStar::uINodeSliderTextTween>();
}

void ShowStar::RefreshDetail(const activitystage_ITEM& config, int activityStageID, Guid actGuid) {
    node()->SetActive(true);
    // Reset before the early return below, so with no box root the count stays 0 and the window
    // hides the bar.
    RewardCount = 0;
    const int current = GetPlayerLogic<IActivityStageLogic>()->GotStageStarCount(activityStageID);
    // The third threshold is the full scale even when the third award is empty. With thresholds
    // 10, 20 and 30, the first box sits at a third of the bar.
    const int total = config.star3;
    if (uINodeSliderTextTween) {
        uINodeSliderTextTween->m_upperLimit = 1;
        uINodeSliderTextTween->maxCount = static_cast<float>(total);
        // Stars beyond the last threshold are capped: 36 of 30 still fills the bar to 1.
        uINodeSliderTextTween->RunTween(std::min(1.0f, Fraction(current, total)));
    }
    if (slideText)
        slideText->RunTween(current);
    if (!RewardBoxs)
        return;
    DestroySubTrans(RewardBoxs);
    const int awards[] = {config.award1, config.award2, config.award3};
    const int thresholds[] = {config.star1, config.star2, config.star3};
    // An empty award makes no box, but the later ones keep their own index, which is what the
    // logic uses to look up and claim an award.
    for (int index = 0; index < 3; ++index) {
        if (awards[index] < 1)
            continue;
        const Ref<Node> made = AddGameInstance(RewardBox::Path, RewardBoxs);
        if (made)
            made->SetName(Format("Box{0}", index));
        if (const Ref<RewardBox> box = made ? made->Get<RewardBox>() : nullptr)
            box->Init(current, thresholds[index], total, awards[index], activityStageID, index, actGuid);
        ++RewardCount;
    }
}

} // namespace game::activity_stage
