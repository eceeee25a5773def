/*
 * Answers queries on a computed battle: finds a starting hero, totals a camp's damage from its
 * lane sums, and copies a fighter.
 */
#include "records/battle/record/PlaceFightData.h"

#include "records/battle/Slots.h"

namespace game::battle {

Ref<PlaceRoleData> PlaceFightData::GetPlaceRoleData(int id, int camp) const {
    return roles.Find([&](const auto& role) { return role->id == id && role->camp == camp; });
}

// A camp without statistics counts as 0.
double PlaceFightData::GetCampAllDamage(int camp) const {
    double total = 0;
    if (const Ref<FightStatsData> stats = fightStatsDatas.Get(camp))
        for (const double lane : stats->GetTeameValues(Stats::Damage))
            total += lane;
    return total;
}

List<double> FightStatsData::GetTeameValues(Stats stats) const {
    List<double> lanes;
    for (int lane = 1; lane <= LaneCount; ++lane) {
        double& sum = lanes.Add(0);
        // Slots of one lane lie LaneCount apart: with three lanes, lane 2 takes slots 2, 5, 8 and
        // so on up to SlotCount.
        for (int slot = lane; slot <= SlotCount; slot += LaneCount)
            if (const Ref<RoleStatsData> role = roleStatsDatas.Get(slot))
                sum += role->datas.Get(stats);
    }
    return lanes;
}

Ref<PlaceRoleData> PlaceRoleData::Clone() const {
    const auto copy = New<PlaceRoleData>(*this);
    // The resets must follow the copy, which brings the old values along.
    copy->endNowHp = 0;
    copy->endMaxHp = 0;
    copy->passiveWildcardReplaceDatas.Clear();
    return copy;
}

} // namespace game::battle
