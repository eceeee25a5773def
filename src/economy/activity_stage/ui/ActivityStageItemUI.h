#pragma once

// One stage in the chapter's list: its name, difficulty, boss, recommended value and level, its lock, and its stars
// lit by count. A tap offers the talk before the stage and opens its detail panel.

#include "base/Callback.h"
#include "records/activity_stage/ActivityStageActivity.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Image;
class RawImage;
} // namespace game

namespace game::activity_stage {

class ActivityStageUnit;
struct activitystage_ITEM;

class ActivityStageItemUI final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/ActivityStage/ActiveStageItemUI";

    static void Describe(Class<ActivityStageItemUI>& c);

    void Init(const Ref<ActivityStageActivity>& activity, int stageIndex, Action<int> clickCB);
    void Refresh();
    void OnClickItem();

    Ref<Label> nameText;
    Ref<Label> battleValueText;
    Ref<Label> levelText;
    Ref<Label> levelPreText;
    Ref<Label> levelSufText;
    Ref<Image> bgImage;
    Ref<Label> difficulty1Text;
    Ref<Label> difficulty2Text;
    Ref<Label> difficulty3Text;
    Ref<RawImage> bossImage;
    /// The lock marker.
    Ref<Node> notOpenRoot;
    Ref<Node> starRoot;

    Ref<ActivityStageActivity> currentActivity;
    int stageIndex = 0;
    Ref<ActivityStageUnit> currentConfig;
    Action<int> onClickItemCB;

private:
    void ShowDifficulty();
    /// The row of the activity's chapter; a missing one is logged.
    Ref<activitystage_ITEM> ChapterRow() const;
    void ShowLock();
    void ShowStars();
};

} // namespace game::activity_stage
