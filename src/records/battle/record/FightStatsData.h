#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/Enums.h"

namespace game::battle {

/// The statistics of one fighter.
class RoleStatsData : public Object {
public:
    static void Describe(Class<RoleStatsData>& c);

    Dict<Stats, double> datas;
};

/// The statistics of one camp.
class FightStatsData : public Object {
public:
    static void Describe(Class<FightStatsData>& c);

    /// One sum for each of the three lanes.
    List<double> GetTeameValues(Stats stats) const;

    Dict<int, bool> teamVictorys;
    int deadNum = 0;
    Dict<int, Ref<RoleStatsData>> roleStatsDatas; // by slot
};

} // namespace game::battle
