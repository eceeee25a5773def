#pragma once

// The whole chain of growth targets as one path down the screen: an item a target, sides alternating, the first open
// target in the middle. Placeholders give the list its height at once; the items are then built one a frame, from two
// above the middle on down and then upwards, so what shows comes first. Two markers tell of claimable rewards above or
// below what is in view.

#include "economy/growth_target/Tables.h"
#include "engine/math/Vector.h"
#include "ui/windows/View.h"

namespace game {
class GridLayout;
}

namespace game::growth_target {

/// Where an item's claimable reward lies in the scroll range.
struct RewardPointInfo {
    int growthTargetID = 0;
    /// The normalised scroll position at which the item's middle reaches the top of the view.
    float percent = 0;
    bool isShow = false;
};

class GrowthTargetUI final : public View {
public:
    static constexpr const char* UIName = "GrowthTargetUI";
    static constexpr const char* Path = "UI/GrowthTarget/GrowthTargetUI";

    static void Describe(Class<GrowthTargetUI>& c);

    void RefreshPage();
    void SetItemToMiddle(int index);
    void CreateGrowthTargetItem(const Ref<Growthtarget_ITEM>& config, int totalCount, int curIndex,
                                int firstNotCompleteIndex);
    void RefreshRewardBox();
    void OnClickCloseBtn();
    void OnScrollViewValueChanged(Vector2 percent);

    Ref<Node> scrollView;
    Ref<GridLayout> growthTargetsRoot;
    Ref<Node> topRewardBox;
    Ref<Node> bottomRewardBox;
    Dict<int, RewardPointInfo> rewardPointDic;
    float scrollViewPercent = 0;
    float topPercent = 0;
    float bottomPercent = 0;
    float scrollViewHeight = 0;
    float baseHeight = 0;
    bool isInit = true;

protected:
    void CreateImp() override;
    void CreateImp(const Value& val) override;

private:
    Routine BuildItems(List<Ref<Growthtarget_ITEM>> targets, int first, int centre);
    Routine RefreshRewardBoxLater();
    void OnFatchRewardTarget(int id);
    void OnComlpeteGrowthTarget(int id);
};

} // namespace game::growth_target
