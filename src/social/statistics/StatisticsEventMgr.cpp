/*
 * Caches the values of live conditions by kind and comparison until an event concerns that kind.
 * ConditionKind::GetData reads and fills the cache, and ChangeEvent translates a cause into kinds
 * through the table, announcing each kind and removing its values.
 */
#include "social/statistics/api/StatisticsEventMgr.h"

namespace game::statistics {
namespace {

using Kind = eConditionType;
using Cause = eConditionEventType;

/// Which kinds each event concerns, in the order in which they are announced.
constexpr std::pair<Cause, Kind> typeRelationDic[] = {
    {Cause::HeroLevel, Kind::HeroLevelNum},
    {Cause::MaxLevelDeviceCount, Kind::TrainMaxEmblemNum},
    {Cause::HeroQuality, Kind::HeroQualityNum},
    {Cause::AddHero, Kind::HeroQualityNum},
    {Cause::AddHero, Kind::HeroLevelNum},
    {Cause::AddHero, Kind::HeroStarNum},
    {Cause::HolyMarkHolyCoreLeve, Kind::HolyCoreLevelHeroNum},
    {Cause::HeroStar, Kind::HeroStarNum},
    {Cause::FactorModStepChange, Kind::FactorLevelHeroNum},
    {Cause::HeroFavorNum, Kind::HeroFavorNum},
};

} // namespace

// Returns nothing for a miss, so that a cached 0 still counts as a hit.
std::optional<int64_t> StatisticsEventMgr::GetValue(eConditionType type, const StatisticsBaseEvent& eventData) const {
    if (const auto* values = allDataDic.Find(type))
        if (const int64_t* value = values->Find(eventData))
            return *value;
    return std::nullopt;
}

void StatisticsEventMgr::SetValue(eConditionType type, const StatisticsBaseEvent& eventData, int64_t value) {
    allDataDic.GetOrAdd(type).Set(eventData, value);
}

void StatisticsEventMgr::ChangeEvent(eConditionEventType eventType) {
    // The search goes on after a match, since one cause may have several rows: AddHero concerns
    // HeroQualityNum, HeroLevelNum and HeroStarNum.
    for (const auto& [cause, kind] : typeRelationDic)
        if (cause == eventType) {
            ChangeEventType.Raise(kind);
            allDataDic.Remove(kind);
        }
}

} // namespace game::statistics
