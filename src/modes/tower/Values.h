#pragma once

#include "tables/values/TuningValues.h"

#include <string>

namespace game::tower {

struct Values : TuningValues<Values> {
    static constexpr int teamHerosCount = 9;
    static constexpr int teamID = 10001;
    static constexpr const char* teamName = "通天塔队伍";

    int dayRefreshID = Int(2203, 8);
    int endRefreshID = Int(2202, 7);
    int startRefreshID = Int(2201, 6);
    /// Rows that the ranking screens show.
    int ranking_show_top_count = Int(2208, 100);
    /// The capacity of each held ranking.
    int ranking_max_player_count = Int(2209, 10000);
    /// The zones of the level list.
    int TowerZonesCount = Int(2210, 8);
    /// The jump panel shows on a first entry above this many levels climbed.
    int jumpLevelCount = Int(2206, 20);
    int activityID = Int(2211, 2);
    /// The tower's system for every opening check.
    int systemOpenID = Int(2212, 2);

    /// The last level id; 0 until the level table has loaded.
    static int towerMax();
};

} // namespace game::tower
