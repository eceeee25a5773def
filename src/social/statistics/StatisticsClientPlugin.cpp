/*
 * Adds the player's StatisticsLogic to what the public plugin's Create sets up.
 */
#include "social/statistics/StatisticsClientPlugin.h"

#include "social/statistics/StatisticsLogic.h"

namespace game::statistics {

Task<> StatisticsClientPlugin::Create() {
    co_await StatisticsPublicPlugin::Create();
    RegTemplate<StatisticsLogic>(StatisticsLogicId);
}

} // namespace game::statistics
