#pragma once

#include "base/List.h"
#include "modes/arena/api/ValueRows.h"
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

/// The arena's tuning values, from the rows of api/ValueRows.h.
struct Values : TuningValues<Values> {
    static constexpr int awaitTaskTimeOut = 5;
    /// Places up to this one are drawn as pictures.
    static constexpr int ImageTexRanking = 3;
    static constexpr int teamHerosCount = 9;
    static constexpr int SendRewardsMaxTime = 3;

    int ArenaFightVictoryRewardID = Int(rows::ArenaFightVictoryRewardID, 103);
    int ArenaFightfailRewardID = Int(rows::ArenaFightfailRewardID, 104);
    /// Seconds between two fetches of the opponents.
    int RefreshTimeLimit = Int(rows::RefreshTimeLimit, 1);
    int ChallengeFaildWaitTime = Int(rows::ChallengeFaildWaitTime, rows::WaitAfterLossOtherwise);
    int RecordingLifeTime = Int(rows::RecordingLifeTime, 86400);
    int arena_npc_count = Int(rows::arena_npc_count, 20000);
    int ranking_top_player_count = Int(rows::ranking_top_player_count, 300);
    int refresh_id = Int(rows::refresh_id, 1);
    int haf_MinRandomRanking = Int(rows::haf_MinRandomRanking, 20);
    int MinRandomRanking = haf_MinRandomRanking * 2;
    int TotolRefreshPlayerCount = Int(rows::TotolRefreshPlayerCount, 5);
    int MoBaiPlayerCount = Int(rows::MoBaiPlayerCount, 3);
    int Stage_ID = Int(rows::Stage_ID, rows::StageOtherwise);
    /// The daily reward time, as a row of the refresh table.
    int arendRewardSend_id = Int(rows::arendRewardSend_id, rows::RewardRefreshOtherwise);
    /// Only places up to this one can be liked.
    int CanDianZanMaxRanking = Int(rows::CanDianZanMaxRanking, rows::LastLikedPlaceOtherwise);
    int QianMingMaxLength = Int(rows::QianMingMaxLength, rows::LongestMottoOtherwise);
    int DiZanMaxCount = Int(rows::DiZanMaxCount, rows::DailyLikesOtherwise);
    int MaxDianZanNumForOnePlayer = Int(rows::MaxDianZanNumForOnePlayer, rows::LikesForOnePlayerOtherwise);
    int RemovePlayerMaxTime = Int(rows::RemovePlayerMaxTime, 7);

    /// The rates of the search bands, read in key order.
    List<float> serchRates{Float(rows::serchRates[0], 0.6f), Float(rows::serchRates[1], 0.4f),
                           Float(rows::serchRates[2], 0.1f), Float(rows::serchRates[3], 0.0f)};
    List<RefreshInfo> RefreshDatas;
    int GreaterRefreshPlayerCount = 0;
    List<RefreshInfo> RefreshDatasLimit;
    bool refreshDatasRead = InitRefreshDatas(serchRates);

    int RenQiResetRefreshID = Int(rows::RenQiResetRefreshID, rows::LikesRefreshOtherwise);
    int ChallengeScussessRewardID = Int(rows::ChallengeScussessRewardID, rows::WinRewardOtherwise);
    int ChallengeFailRewardID = Int(rows::ChallengeFailRewardID, rows::LossRewardOtherwise);
    /// The element that the bubble announcing the arena points at.
    std::string GuideBubbleOpenArena = String(rows::GuideBubbleOpenArena, "");
    int BattleRecordSaveTime = Int(rows::BattleRecordSaveTime, 7) * 86400;
    int RenQiRewardMaxRanking = Int(rows::RenQiRewardMaxRanking, 20);

    /// Fills the three fields above from the rates.
    bool InitRefreshDatas(List<float>& rates);
};

} // namespace game::arena
