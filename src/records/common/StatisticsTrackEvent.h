#pragma once

#include "base/Enum.h"

namespace game {

/// The milestones that are reported to analytics.
GAME_ENUM(StatisticsTrackEvent, CREATE_ROLE = 1, FIRST_DAY_LOGIN = 2, SEND_DAY_LOGON = 3, THD_DAY_LOGIN = 4,
          SEV_DAY_LOGIN = 5, ONLINE_OVER_5_M = 6, ONLINE_OVER_10_H = 7, ONLINE_OVER_24_H = 8, ONLINE_OVER_48_H = 9,
          ONLINE_OVER_72_H = 10, GM_CALL = 11, DYA_FIRST_PAY = 12, FIRST_PAY = 13, PURCHASE_CANCEL = 14,
          STORE_VIEW = 15, SHARE = 16, FIRST_SSR = 17, JOIN_UNION = 18, TEN_CARD = 19, COIN_COLLECT1 = 20,
          COIN_COLLECT3 = 21, COIN_COLLECT5 = 22, STAGE_5 = 23, CHALLENGER_1 = 24, CITY_TUTORIAL = 25, NICE_GUY = 26,
          MISSION_20 = 27, EXPLORE1_10 = 28, Level_10 = 29, Level_20 = 30, Level_40 = 31, Level_60 = 32,
          daily_clear = 33, partner_1 = 34, partner_5 = 35, chapter1_7 = 36, taskday1 = 37, taskday2 = 38,
          taskday3 = 39, taskday7 = 40, ranking_2000 = 41, ranking_x = 42, store_2 = 43, store_10 = 44, store_50 = 45,
          store_100 = 46, store_300 = 47, store_500 = 48, store_1000 = 49, store_3000 = 50, store_5000 = 51,
          Game_Init = 52, HotDownloadOver = 53, LoadResOver = 54, UserRegisterOver = 55, LoginOver = 56, StartPay = 57,
          PayOver = 58, GuideOver = 59, RewardGetCard = 60, TimeLimitGetCard = 61, TimeLimitGetCard_Ten = 62,
          NormalGetCard = 63, NormalGetCard_Ten = 64, GodGetCard = 65);

} // namespace game
