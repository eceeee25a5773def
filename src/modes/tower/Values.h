#pragma once

#include "modes/tower/api/ValueRows.h"
#include "tables/values/TuningValues.h"

#include <string>

namespace game::tower {

/// The tower's tuning values, from the rows of api/ValueRows.h.
struct Values : TuningValues<Values> {
    static constexpr int teamHerosCount = 9;
    static constexpr int teamID = 10001;
    static constexpr const char* teamName = "通天塔队伍";

    int dayRefreshID = Int(rows::dayRefreshID, rows::DayRefreshOtherwise);
    int endRefreshID = Int(rows::endRefreshID, rows::EndRefreshOtherwise);
    int startRefreshID = Int(rows::startRefreshID, rows::StartRefreshOtherwise);
    /// Rows that the ranking screens show.
    int ranking_show_top_count = Int(rows::ranking_show_top_count, 100);
    /// The capacity of each held ranking.
    int ranking_max_player_count = Int(rows::ranking_max_player_count, 10000);
    /// The zones of the level list.
    int TowerZonesCount = Int(rows::TowerZonesCount, 8);
    /// The jump panel shows on a first entry above this many levels climbed.
    int jumpLevelCount = Int(rows::jumpLevelCount, rows::JumpLevelCountOtherwise);
    int activityID = Int(rows::activityID, 2);
    /// The tower's system for every opening check.
    int systemOpenID = Int(rows::systemOpenID, 2);

    /// The last level id; 0 until the level table has loaded.
    static int towerMax();
};

} // namespace game::tower
