#pragma once

#include "base/Enum.h"

namespace game::activity {

/// The kinds of activity.
GAME_ENUM(ActivityEnum, SignMonth = 1, LevelGift = 2, Privilege = 3, RechargeGift = 4, TimeGift = 5,
          SevenDateMission = 6, SevenDateLogin = 7, GetCardTen = 8, ActivityStage = 9, JumpMenuPage = 10,
          TimeLimitShop = 11, WelfareSetImage = 12, SevenDateDiscount = 13, PayRebate = 14, ConsumeRebate = 15,
          GrowFund = 16, BattleValueRanking = 17, FifteenLogin = 18, ActivityLogin = 19, SorvelOfficialPay = 20,
          BuyDiamRebate = 21, ActivityMission = 22, RiskMission = 23);

/// Where an activity stands in its time window.
GAME_ENUM(ActivityState, Unavailable = 0, Processing = 1, End = 2, Close = 3);

/// Where a tap on an activity's picture leads.
GAME_ENUM(ActivityJumpEnum, NoJump = 1, JumpToFunc = 2, Url = 3);

/// Which players an activity with a personal time window is for.
GAME_ENUM(PlayerConditonEnum, CreateTimeCond = 0, OffLineTimeCond = 1, OldPlayerCond = 2);

/// The window that lists a kind: the welfare window, or the event window.
GAME_ENUM(EActivityShoweType, Welfare = 1, Activity = 2);

/// Whether an activity is timed by dates or by days since the server opened.
GAME_ENUM(ActivityTimeEnum, Other = 1, OpenServer = 2);

} // namespace game::activity
