#pragma once

// The daily page, which also serves the weekly missions: the list, the bar of active points with its boxes, and the
// claim-all button, which is grey while nothing can be claimed.

#include "economy/mission/ui/MissionDetail.h"

namespace game {
class ALoopList;
class UINodeNumberRunTween;
class UINodeSliderTextTween;
} // namespace game

namespace game::mission {

class MissionDailyDetail final : public MissionDetail {
public:
    static void Describe(Class<MissionDailyDetail>& c);

    void RefreshDetail() override;
    void GotRewards(int id, const Action<>& showRewardEvent) override;
    void GetAllRewards();

    Ref<Node> dailyActiveRewardBoxProgress;
    Ref<UINodeNumberRunTween> dailySlideText;
    Ref<UINodeSliderTextTween> uINodeSliderTextTween;
    Ref<ALoopList> content;
    Ref<Node> OneKeyFetchAchieveObj;
    bool OneKeyFetchAchieveBtnIsGray = false;

private:
    void OnUpdate() override;
    void ShowActivePoints(IMissionLogic& logic);
    bool ClaimAllIsGray(IMissionLogic& logic) const;
    void ShowGray(bool gray);
};

/// The time-limited page: only the list.
class MissionLimitTimeDetail final : public MissionDetail {
public:
    static void Describe(Class<MissionLimitTimeDetail>& c);

    void RefreshDetail() override;

    Ref<ALoopList> content;
};

} // namespace game::mission
