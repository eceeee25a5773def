/*
 * Compares the clock's hour with two configured hours; at 6 and 18, say, 5 and 18 are night, 17
 * not.
 */
#include "social/city_walk/ui/NightPictures.h"

#include "framework/time/TimeMgr.h"
#include "social/city_walk/Values.h"

namespace game::city_walk {

bool ShowsNightPictures() {
    const Values& values = Values::Get();
    const int hour = TimeMgr::singleton()->Now().hour();
    return hour < values.MorningChangeBGHour || hour >= values.EveningChangeBGHour;
}

} // namespace game::city_walk
