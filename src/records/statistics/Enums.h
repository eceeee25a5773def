#pragma once

#include "base/Enum.h"

namespace game::statistics {

namespace StatisticsEnum {

/// How the server accumulates a counter.
GAME_ENUM(StatisticsType, Count = 1, Max = 2, Min = 3);

/// The kinds of condition. FromStatistics is none: it marks a row that takes its kind from a counter's row.
GAME_ENUM(eConditionType, FromStatistics = 1000, PassMainStageID = 1001, ConsumeMoneyNumActionData = 1002,
          PassOracleIDStarNum = 1003, GetMoneyNumActionData = 1004, PassTowerFloor = 1005, ArenaRank = 1006,
          HeroHolyCoreLevel = 1007, PlayerLevel = 1008, TeamBattlePower = 1009, HolyCoreLevelHeroNum = 1010,
          HeroQuality = 1011, HeroLevel = 1012, HeroStar = 1013, HeroBattlePower = 1014, HeroNum = 2001,
          HeroQualityNum = 2002, HeroLevelNum = 2003, HeroStarNum = 2004, HeroBattlePowerNum = 2005,
          MakeHolyMarkNum = 2006, TeamHeroGodFamilyNum = 2007, TeamHeroQualityNum = 2008, TeamHeroStarNum = 2009,
          TeamHeroLevelNum = 2010, AllFightWinNum = 2011, ArenaWinNum = 2012, SummonHeroTimes = 2013,
          OracleFindTreasureNum = 2014, DesignatedSummonHeroTimes = 2015, AppointMissionQualityNum = 2016,
          CompleteDiXiaChengNum = 2017, CompleteDiXiaChengNumWithOther = 2018, ShiKongLieXiOnHookRoomSeconds = 2020,
          ConsumeItemNum = 2022, GetItemNum = 2023, RechargeGetDiamond = 2024, OwnFriendNum = 2025,
          GiveFriendshipPointNum = 2026, HeroQualityAwakenNum = 2028, HeroQualityBreakThroughNum = 2029,
          RefineHolyMarkTimes = 2030, HolyMarkQualityNum = 2031, SynthetiseFactorTimes = 2032,
          FactorLevelHeroNum = 2033, SendChatTimes = 2034, HeroFavorNum = 2035, GiveGiftTimes = 2036,
          FingerGuessingCompleteTimes = 2037, FingerGuessingWinTimes = 2038, LoginDayNum = 2039,
          CompleteDailyActiveMissionNum = 2040, CompleteEmblemNum = 2041, TrainMaxEmblemNum = 2042,
          StoreKeepsakeNum = 2043, RechargeAppointCurrencyTimes = 2044, DivineTimes = 2045, OnlineSeconds = 2046,
          ContinuousLoginDayNum = 2047, WishFriendTimes = 2048, UpVoteHeroCommentTimes = 2049,
          CityWalkHeroQingTing = 2050, ArenaNum = 2051, SystemOpen = 2052, PerfectPassCopy = 2053,
          AlreadyPerfectPassCopy = 2054, CityWalkInteractive = 2056, HeroStartQuality = 2057, HasPrivilege = 2058,
          TrialFieldPassStage = 2059, SendWorldChat = 2060, SendUnionChat = 2061, OracleStar = 2062, JoinUnion = 2063,
          Share = 2066, GoldGridUpgradeCount = 2067, GoldGridMeetLv = 2068, ShiKongLieXiHook = 2069,
          WeaponUpLevel = 2070, RuneCom = 2071, TowerBabelLayers = 2072, NumberOfUnionDonations = 2073,
          NumberOfPurchasesAtShop = 2074, OracleStarReward = 2075, Explore = 2076, ExploreAmount = 2077);

} // namespace StatisticsEnum

namespace ConditionValueTypeEnum {

/// How a value has to stand to its target. None accepts every value, and a code that is not listed here accepts none.
GAME_ENUM(ConditionValueType, None = -1, GT = 1, EQ = 2, LT = 3, GTE = 4, LTE = 5, NE = 6);

} // namespace ConditionValueTypeEnum

using ConditionValueTypeEnum::ConditionValueType;
using StatisticsEnum::eConditionType;

} // namespace game::statistics
