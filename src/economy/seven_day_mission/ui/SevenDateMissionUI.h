#pragma once

// The seven-day calendar's page of the welfare window: the day tabs, the missions of the chosen day, the points with
// their bar and milestones, and the days left. It is built once; the days left are not counted down.

#include "economy/seven_day_mission/Tables.h"
#include "ui/windows/ComplexView.h"

namespace game {
class Slider;
class ToggleGroup;
} // namespace game

namespace game::seven_day_mission {

class SevenDateMissionUI final : public ComplexChildWidget {
public:
    static void Describe(Class<SevenDateMissionUI>& c);

    void CreateImpl(const Ref<ComplexChildData>& data) override;
    void Refresh();
    void RefreshScoreSlider();
    void SelectDay(int day);
    void CreatSevenDateMissionItem(int day, const Ref<Grow_TableItem>& row);
    void RehreshMission(int day);

    Ref<Label> remainTime;
    Ref<Label> curScore;
    Ref<Node> rewardContent;
    Ref<Node> dayContent;
    Ref<Node> missionContent;
    Ref<ToggleGroup> toggleGroup;
    Ref<Slider> slider;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Stands each mark, a child of `marks` in the milestones' order, over the point of the bar's track that the bar fills
/// to at the milestone's points, so that the bar reaches a mark just when its points are reached.
void PlaceMilestones(Node& marks, const Slider& bar, const List<Ref<Grow_Count_TableItem>>& milestones);

/// The bar's share: the points over the top milestone; 0 without milestones or with a top below 1.
double PointsShare(int points, const List<Ref<Grow_Count_TableItem>>& milestones);

/// The rows of a day in list order without placeholders, claimable first, then unfinished, then claimed.
List<Ref<Grow_TableItem>> OrderForList(const List<Ref<Grow_TableItem>>& rows,
                                       const std::function<bool(const Grow_TableItem&)>& finished,
                                       const std::function<bool(const Grow_TableItem&)>& claimed);

} // namespace game::seven_day_mission
