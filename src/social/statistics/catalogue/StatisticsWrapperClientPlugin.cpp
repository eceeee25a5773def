/*
 * Registers the catalogue of condition kinds and the player logic that feeds it, in Create so that
 * the kinds exist when the conditions are built at Start.
 */
#include "social/statistics/catalogue/StatisticsWrapperClientPlugin.h"

#include "social/statistics/catalogue/Kinds.h"
#include "social/statistics/catalogue/StatisticsWrapperClientLogic.h"

namespace game::statistics {
namespace {

constexpr Guid StatisticsWrapperLogicId{"B6342C0F-E498-4453-B012-43678C642B54"};

} // namespace

Task<> StatisticsWrapperClientPlugin::Create() {
    RegisterCountedKinds();
    RegisterLiveKinds();
    RegTemplate<StatisticsWrapperClientLogic>(StatisticsWrapperLogicId);
    return {};
}

} // namespace game::statistics
