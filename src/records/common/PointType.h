#pragma once

#include "base/Enum.h"

namespace game {

namespace RedPointEnum {

/// The kinds of red badge. The server pushes counts by these numbers.
GAME_ENUM(PointType, None = -1, WP = 0, MainLine_WP_BTN = 1, MX_BTN = 2, Mail = 3, MainLine_ZLP_BTN = 4, Hero_BTN = 5,
          Hero_Person_BTN = 6, Chat = 7, Keepsake_BTN = 8, MissionBtn = 13, MissionActiveCountBtn = 14, FriendBtn = 15,
          ArenaHonorShopBtn = 16, ArenaRankListBtn = 17, HolyMarkCanStrength = 18, ActivityBtn = 19,
          ActivitySignBtn = 20, ActivityLevelRewardBtn = 21, MissionZongLan = 22, MissionMaoXian = 23,
          MissionLiLian = 24, MissionJingJi = 25, MissionSheJiao = 26, MissionOther = 27, MissionTest = 28,
          MissionDaily = 34, MissionTimeLimit = 35, MissionAchieveMent = 36, Fuben_Btn = 37, KeepsakePageItem = 38,
          GetCardTen = 39, SevenDateMission = 40, SevenDateLogin = 41, UnionBtn = 42, UnionInviteListBtn = 43,
          UnionApplyPlayersBtn = 44, MainLineFastBattleFree = 45, GetCardBtn = 46, GetCardChooseTen = 47,
          FirstPayBtn = 48, SevenDateDiscount = 49, HaveRelationReward = 50, CanMakeHolyMark = 51, Shop = 52,
          ShopMarket = 53, ShopGift = 54, ShopLimit = 55, ShopDiamond = 56, ShiKongLieXiReward = 57,
          GrowthTarget_MainUI = 58, GrowFund_Activity = 59, PayRebate = 60, ConsumeRebate = 61, MainUI_LiLian = 62,
          LiLian_TrialField = 63, TrialFieldChapterItem = 64, WeaponRune = 65, WeaponUp = 66, WeaponUp1 = 67,
          GetCardChooseTenBtn = 68, MissionWeek = 69, FifteenLogin = 70, ActivityLogin = 71, GetCardNormalBtn = 72,
          GetCardNormal = 73, Citywalk_Keepsake_Btn = 74, SevenDateDiscount_FinalReward = 75, HeadShow_Icon_MainUI = 76,
          HeadShow_SettingBtn = 77, HeadIcon_SettingTag = 78, HeadFrame_SettingTag = 79, HeadIcon_Select = 80,
          HeadFrame_Select = 81, UnionContribute_Btn = 82, Shop_Root = 83, ActivityMission = 84,
          ActivityMissionDay = 85, UnionBossBattleBtn = 86, RiskMission = 87, OracleReward = 88, GodGridBtn = 89);

} // namespace RedPointEnum

} // namespace game
