#pragma once

// "ActivityStageRewardUI": what a sweep gave. The grids come in with the reward tween; the close button waits for its
// end, or for a moment after the player skips it.

#include "engine/math/Vector.h"
#include "engine/scene/Routine.h"
#include "ui/windows/View.h"

namespace game {
class AButton;
class RewardSet;
class UINodeChildsTween;
} // namespace game

namespace game::activity_stage {

class ActivityStageSweepData;

class ActivityStageRewardUI final : public View {
public:
    static constexpr const char* UIName = "ActivityStageRewardUI";

    static void Describe(Class<ActivityStageRewardUI>& c);

    void OpenFastChallengeReward(const Ref<ActivityStageSweepData>& challengeResult);
    void CreateThroughRewards(const Ref<RewardSet>& originalRewardSet, const Ref<RewardSet>& additionRewardSet);
    void ChangeRewardsParent(bool isFirst);
    void StopTweenOnClick();
    void Close() override { View::Close(); }

    /// Star nodes of the result layout; their lit parts stay hidden for a sweep.
    Ref<Node> starRoot;
    Ref<UINodeChildsTween> starChildsTween;
    Ref<Node> UIBlock;
    Ref<Node> ThroughRewardPoint;
    Ref<Node> Rewards;
    Ref<Node> ThroughRewardContent;
    Ref<Node> stopTweenBtn;
    Ref<UINodeChildsTween> reward2ChildsTween;
    float stopTweenTime = 0.5f;
    Ref<AButton> closeBtn;
    bool isFastAll = false;
    Vector3 ThroughRewardContentPos;
    int count = 0;
    bool isStopOnClick = false;

protected:
    void OnCreate() override;
    void CreateImp() override {}
    void CreateImp(const Value&) override {}
    void DestroyImp() override { View::DestroyImp(); }

private:
    Routine StopTween();
    void EnableClose(bool enable);
};

} // namespace game::activity_stage
