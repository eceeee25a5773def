#pragma once

#include "modes/dungeon/api/DungeonRules.h"
#include "modes/dungeon/api/ValueRows.h"
#include "tables/values/TuningValues.h"

#include <string>

namespace game::dungeon {

/// The dungeon's tuning values. Those without a key are fixed; the rest come from the value table, by the rows of
/// api/ValueRows.h.
struct Values : TuningValues<Values> {
    int playerTempLevel = 30;
    int RobotBattleValueOffset = 1000;
    static constexpr int MaxPlayerCountInRoom = RoomPlayers;
    static constexpr int OnePlayerMaxHeroCount = PlayerHeroes;
    /// Slots of a room, 0 to 8: each player's lane holds three.
    static constexpr int MaxCardInRoom = MaxPlayerCountInRoom * OnePlayerMaxHeroCount;
    int playerCatchTime = 1800;
    static constexpr int SecondOfMinute = 60;
    /// A minutes or seconds part below this gets the leading-zero text.
    static constexpr int TimeAddZeroLimit = 10;
    /// An invitation older than this many seconds is dropped.
    int MsgReceiveTimeout = 30;
    /// Leaving a room at this many entries warns.
    int ExitRoomWaringCountLimit = 3;
    int OnePlayerSlotWatchCount = Int(rows::OnePlayerSlotWatchCount, 3);
    int InviteLimitTime = Int(rows::InviteLimitTime, 30);
    int OnePlayerWatchRoomCount = Int(rows::OnePlayerWatchRoomCount, 4);
    int PlayerWatchRoomTimeOut = Int(rows::PlayerWatchRoomTimeOut, 1200);
    int PlayerGuideModeWatchRoomTimeOut = Int(rows::PlayerGuideModeWatchRoomTimeOut, 604800);
    /// Seconds of the team editor's count-down in a matched room.
    int PlayerEditerTeamTimeout = Int(rows::PlayerEditerTeamTimeout, 300);
    int PlayerEditerTeamGuideTimeout = Int(rows::PlayerEditerTeamGuideTimeout, 604800);
    int PlayerCreateRoomTimeOut = Int(rows::PlayerCreateRoomTimeOut, 1800);
    int Refresh_id = Int(rows::Refresh_id, rows::BossRefreshOtherwise);
    /// Players, the owner among them, that a created room needs before it can start.
    int CreateRoomStartOnHookPlayerCountLimit =
        Int(rows::CreateRoomStartOnHookPlayerCountLimit, rows::StartPlayersOtherwise);
    int ChallenegeBossTimesLimit = Int(rows::ChallenegeBossTimesLimit, rows::BossChallengesOtherwise);
    int ChallengeBossDemond = Int(rows::ChallengeBossDemond, 30);
    /// Seconds between two refreshes of a stage's rooms.
    int RefreshCD = Int(rows::RefreshCD, 1);
    /// Rooms that may be entered within the counting window; one more starts the punishment.
    int ExitWatchRoomCountLimit = Int(rows::ExitWatchRoomCountLimit, rows::EntriesOtherwise);
    /// Seconds after the last counted entry at which the count goes back to 0.
    int ExitWatchRoomLimitTime = Int(rows::ExitWatchRoomLimitTime, rows::EntryLapseOtherwise);
    /// Seconds the entry punishment lasts.
    int PunishEnterWatchRoomTimes = Int(rows::PunishEnterWatchRoomTimes, rows::PunishmentOtherwise);
    int ApplyRoomWaitTimeout = Int(rows::ApplyRoomWaitTimeout, 600);
    int ApplyRoomGuideModeWaitTimeout = Int(rows::ApplyRoomGuideModeWaitTimeout, 604800);
    /// Seconds a friend's invite button stays off after an invitation.
    int InviteCDTime = 15;
    int min_room_id = Int(rows::min_room_id, 1);
    /// The tutorial stage: left out of the stage list, the red points and the goods sources.
    int guideRoomResID = Int(rows::guideRoomResID, 99);
    int firstPosRobotTimeLower = Int(rows::firstPosRobotTimeLower, 50);
    int firstPosRobotTimeUpper = Int(rows::firstPosRobotTimeUpper, 60);
    int secondPosRobotTimeLower = Int(rows::secondPosRobotTimeLower, 110);
    int secondPosRobotTimeUpper = Int(rows::secondPosRobotTimeUpper, 120);
    /// The dungeon's game system.
    int systemOpenID = Int(rows::systemOpenID, 19);
    /// The tutorial's heroes, listed first in the team editor while the tutorial runs.
    int Guide_frontHero = Int(rows::Guide_frontHero, 1026);
    int Guide_MidHero = Int(rows::Guide_MidHero, 1041);
    int Guide_BackHero = Int(rows::Guide_BackHero, 1029);
    /// The dungeon's tutorial; its key until the values are read.
    int GuideID = Int(rows::GuideID, 11, 1129);
    /// The tutorial room stands on the map for this stage.
    int guideRoomRefStageID = Int(rows::guideRoomRefStageID, 1);
    std::string guideBubbleUIName = String(rows::guideBubbleUIName, "");
    std::string teamCountBubbleUIName = String(rows::teamCountBubbleUIName, "");
    std::string battleBubbleUIName = String(rows::battleBubbleUIName, "");
};

} // namespace game::dungeon
