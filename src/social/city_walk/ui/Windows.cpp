/*
 * Describes the windows' data classes by their base alone: their own fields, such as cardID and
 * heroID, are not listed to the class description.
 */
#include "social/city_walk/ui/Windows.h"

namespace game::city_walk {

void CityHerosMsgViewUIData::Describe(Class<CityHerosMsgViewUIData>& c) {
    c.Base<WindowData>();
}

void CityWalkTongXunUIData::Describe(Class<CityWalkTongXunUIData>& c) {
    c.Base<WindowData>();
}

void CitywalkActionData::Describe(Class<CitywalkActionData>& c) {
    c.Base<WindowData>();
}

void ActionRewardUIData::Describe(Class<ActionRewardUIData>& c) {
    c.Base<WindowData>();
}

} // namespace game::city_walk
