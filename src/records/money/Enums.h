#pragma once

#include "base/Enum.h"

namespace game::money {

namespace MoneyEnum {

/// Everything that is counted like a currency, tickets and daily allowances included.
GAME_ENUM(TypeEnum, Gold = 1, RechargeYB = 2, SystemYB = 3, HonorCoin = 4, SoulPiece = 5, FingerPlayBanOnePose = 6,
          LuckyStone = 8, NormalRefineStone = 9, MaxHighRefineStone = 10, HighRefineStone = 11,
          OracleChallengeTicket = 15, ShiKongLieXiTimeCard = 16, ShiKongLieXiChallengeTicket = 17,
          GodGridFaithGold = 18, BlackMarketRefresh = 19, ArenaChallengeCount = 20, BabelCureCount = 21,
          ShopCreditRefresh = 22, ShopHornorRefresh = 23, FriendDegreeAmount = 24, ArenaClearChallengeWaitTime = 25,
          OracleReplyHp = 26, MagicDust = 27, CityWalkActionPoint = 28, YinShi = 29, OneGetCard = 30, TenGetCard = 31,
          DiXiaChengChallengeCount = 32, RMB = 33, MainLineFastBattleNumber = 34, ActivityStageChallengeCount1 = 35,
          JumpFightNum = 36, AppointMissionResetNum = 37, UnionMedal = 41, UnionRefresh = 42, GoldRefresh = 50,
          CardPoint = 200, CardPointRefresh = 201, ExplorePoint = 300, ExplorePoint1 = 301, ExplorePoint2 = 302);

} // namespace MoneyEnum

} // namespace game::money
