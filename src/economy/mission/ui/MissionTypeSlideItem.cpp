/*
 * Fills one category's bar, name and "count of total" text in a single pass from the player's
 * mission data.
 */
#include "economy/mission/ui/MissionTypeSlideItem.h"

#include "economy/mission/MissionLogic.h"
#include "economy/mission/MissionRecords.h"
#include "engine/canvas/controls/Slider.h"
#include "shell/player/Player.h"

namespace game::mission {
namespace {

constexpr int CategoryNames = 3450; // plus the category
constexpr int PointsText = 2601;

} // namespace

void MissionTypeSlideItem::Describe(Class<MissionTypeSlideItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MissionTypeSlideItem::nameText>();
    c.Field<&MissionTypeSlideItem::slide>();
    c.Field<&MissionTypeSlideItem::numText>();
}

void MissionTypeSlideItem::Init(eMissionMainType type, int subType) {
    // The category is an offset into the client texts: category 2 reads text 3452.
    SetText(nameText, ClientText(CategoryNames + subType));
    const Ref<MissionData> data = GetPlayerLogic<IMissionLogic>()->GetMissionData(type);
    // The flag picks the sum: true counts the claimed points of the category, false all that it
    // can give.
    const int count = GetTotalCount(*data, type, true, subType);
    const int total = GetTotalCount(*data, type, false, subType);
    if (slide)
        SetBar(slide, count, total);
    SetText(numText, ClientText(PointsText, count, total));
}

} // namespace game::mission
