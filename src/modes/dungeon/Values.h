#pragma once

#include "tables/values/TuningValues.h"

#include <string>

namespace game::dungeon {

/// The dungeon's tuning values. Those without a key are fixed; the rest come from the value table.
struct Values : TuningValues<Values> {
    int playerTempLevel = 30;
    int RobotBattleValueOffset = 1000;
    static constexpr int MaxPlayerCountInRoom = 3;
    static constexpr int OnePlayerMaxHeroCount = 3;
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
    int OnePlayerSlotWatchCount = Int(1112, 3);
    int InviteLimitTime = Int(1113, 30);
    int OnePlayerWatchRoomCount = Int(1111, 4);
    int PlayerWatchRoomTimeOut = Int(1110, 1200);
    int PlayerGuideModeWatchRoomTimeOut = Int(1121, 604800);
    /// Seconds of the team editor's count-down in a matched room.
    int PlayerEditerTeamTimeout = Int(1109, 300);
    int PlayerEditerTeamGuideTimeout = Int(1135, 604800);
    int PlayerCreateRoomTimeOut = Int(1108, 1800);
    int Refresh_id = Int(1107, 3);
    /// Players, the owner among them, that a created room needs before it can start.
    int CreateRoomStartOnHookPlayerCountLimit = Int(1114, 3);
    int ChallenegeBossTimesLimit = Int(1101, 1);
    int ChallengeBossDemond = Int(1102, 30);
    /// Seconds between two refreshes of a stage's rooms.
    int RefreshCD = Int(1103, 1);
    /// Rooms that may be entered within the counting window; one more starts the punishment.
    int ExitWatchRoomCountLimit = Int(1104, 5);
    /// Seconds after the last counted entry at which the count goes back to 0.
    int ExitWatchRoomLimitTime = Int(1105, 300);
    /// Seconds the entry punishment lasts.
    int PunishEnterWatchRoomTimes = Int(1106, 300);
    int ApplyRoomWaitTimeout = Int(1116, 600);
    int ApplyRoomGuideModeWaitTimeout = Int(1122, 604800);
    /// Seconds a friend's invite button stays off after an invitation.
    int InviteCDTime = 15;
    int min_room_id = Int(1118, 1);
    /// The tutorial stage: left out of the stage list, the red points and the goods sources.
    int guideRoomResID = Int(1123, 99);
    int firstPosRobotTimeLower = Int(1124, 50);
    int firstPosRobotTimeUpper = Int(1125, 60);
    int secondPosRobotTimeLower = Int(1126, 110);
    int secondPosRobotTimeUpper = Int(1127, 120);
    /// The dungeon's game system.
    int systemOpenID = Int(1128, 19);
    /// The tutorial's heroes, listed first in the team editor while the tutorial runs.
    int Guide_frontHero = Int(1130, 1026);
    int Guide_MidHero = Int(1131, 1041);
    int Guide_BackHero = Int(1132, 1029);
    /// The dungeon's tutorial; its key until the values are read.
    int GuideID = Int(1129, 11, 1129);
    /// The tutorial room stands on the map for this stage.
    int guideRoomRefStageID = Int(1133, 1);
    std::string guideBubbleUIName = String(1134, "");
    std::string teamCountBubbleUIName = String(1136, "");
    std::string battleBubbleUIName = String(1137, "");
};

} // namespace game::dungeon
