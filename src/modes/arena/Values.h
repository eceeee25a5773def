#pragma once

#include "base/List.h"
#include "tables/values/TuningValues.h"

#include <string>

namespace game::arena {

/// A band of the opponent search, between two rates of the player's place.
struct RefreshInfo {
    float serchRateMin = 0;
    float serchRateMax = 0;
    int offsetMin = 0;
    int offsetMax = 0;
};

/// The bands between neighbouring rates, largest first; sorts `rates`.
List<RefreshInfo> BuildRefreshBands(List<float>& rates);

struct Values : TuningValues<Values> {
    static constexpr int awaitTaskTimeOut = 5;
    /// Places up to this one are drawn as pictures.
    static constexpr int ImageTexRanking = 3;
    static constexpr int teamHerosCount = 9;
    static constexpr int SendRewardsMaxTime = 3;

    int ArenaFightVictoryRewardID = Int(1402, 103);
    int ArenaFightfailRewardID = Int(1403, 104);
    /// Seconds between two fetches of the opponents.
    int RefreshTimeLimit = Int(1404, 1);
    int ChallengeFaildWaitTime = Int(1406, 10);
    int RecordingLifeTime = Int(1407, 86400);
    int arena_npc_count = Int(1408, 20000);
    int ranking_top_player_count = Int(1409, 300);
    int refresh_id = Int(1410, 1);
    int haf_MinRandomRanking = Int(1411, 20);
    int MinRandomRanking = haf_MinRandomRanking * 2;
    int TotolRefreshPlayerCount = Int(1413, 5);
    int MoBaiPlayerCount = Int(1415, 3);
    int Stage_ID = Int(1416, 100);
    /// The daily reward time, as a row of the refresh table.
    int arendRewardSend_id = Int(1427, 1);
    /// Only places up to this one can be liked.
    int CanDianZanMaxRanking = Int(1430, 10);
    int QianMingMaxLength = Int(1431, 40);
    int DiZanMaxCount = Int(1432, 20);
    int MaxDianZanNumForOnePlayer = Int(1433, 3);
    int RemovePlayerMaxTime = Int(1434, 7);

    /// The rates of the search bands, read in key order.
    List<float> serchRates{Float(1417, 0.6f), Float(1418, 0.4f), Float(1419, 0.1f), Float(1420, 0.0f)};
    List<RefreshInfo> RefreshDatas;
    int GreaterRefreshPlayerCount = 0;
    List<RefreshInfo> RefreshDatasLimit;
    bool refreshDatasRead = InitRefreshDatas(serchRates);

    int RenQiResetRefreshID = Int(1435, 17);
    int ChallengeScussessRewardID = Int(1437, 101001);
    int ChallengeFailRewardID = Int(1436, 101015);
    /// The element that the bubble announcing the arena points at.
    std::string GuideBubbleOpenArena = String(1438, "");
    int BattleRecordSaveTime = Int(1440, 7) * 86400;
    int RenQiRewardMaxRanking = Int(1441, 20);

    /// Fills the three fields above from the rates.
    bool InitRefreshDatas(List<float>& rates);
};

} // namespace game::arena
