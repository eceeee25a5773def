#pragma once

// The chapter's star bar: every star earned in the chapter against the last box's threshold, and up to three boxes
// placed along it. A box can be taken once the chapter's stars reach it.

#include "base/Callback.h"
#include "base/Guid.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class ScrollBar;
class UINodeNumberRunTween;
class UINodeSliderTextTween;
} // namespace game

namespace game::reward {
class IRewardGrid;
class UIRewardItem;
} // namespace game::reward

namespace game::activity_stage {

struct activitystage_ITEM;

class RewardBox final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/ActivityStage/RewardBox";

    static void Describe(Class<RewardBox>& c);

    /// `reward_count` is the box's threshold, `index` its place 0..2 in the chapter.
    void Init(int current_point, int reward_count, int total_point, int reawardId, int activityStageID, int index,
              Guid actGuid);
    void GotRewards(const Action<>& showRewardEvent);

    /// Its scroll bar places the box along the bar.
    Ref<ScrollBar> slide;
    Ref<reward::UIRewardItem> rewardRoot;
    Ref<Label> activeVal;
    bool isComplete = false;

private:
    Ref<reward::IRewardGrid> Grid() const;
    void Take(int activityStageID, int rewardId, int index, Guid actGuid);
};

class ShowStar final : public UIItemWidget {
public:
    static void Describe(Class<ShowStar>& c);

    void RefreshDetail(const activitystage_ITEM& config, int activityStageID, Guid actGuid);

    Ref<Node> RewardBoxs;
    Ref<UINodeNumberRunTween> slideText;
    Ref<UINodeSliderTextTween> uINodeSliderTextTween;
    /// Boxes made by the last refresh.
    int RewardCount = 0;
};

} // namespace game::activity_stage
