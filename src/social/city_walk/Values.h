#pragma once

#include "social/city_walk/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::city_walk {

// XianLiao gossip, TanXin heart-to-heart talk, QinTing listening, MeiShi meal, YueHui date, SongLi gift, CaiQuan
// finger game, TongXun phone call, XinQing mood, XinWu keepsake, XingDongLi action points.
struct Values : TuningValues<Values> {
    // The periods at whose start the server places new heroes; the server's limits of how many, and where.
    int PeriodID_CityHero_Morning = Int(rows::PeriodID_CityHero_Morning, rows::PeriodID_CityHero_MorningOtherwise);
    int PeriodID_CityHero_Night = Int(rows::PeriodID_CityHero_Night, rows::PeriodID_CityHero_NightOtherwise);
    int CityHerosMaxCount = Int(rows::CityHerosMaxCount, rows::CityHerosMaxCountOtherwise);
    int RefreshMaxHero_AtSameScene = Int(rows::RefreshMaxHero_AtSameScene, rows::RefreshMaxHero_AtSameSceneOtherwise);
    /// The player's hearts at the start of a finger game, and the hero's.
    int FingerPlayMaxFailedCount = Int(rows::FingerPlayMaxFailedCount, rows::FingerPlayMaxFailedCountOtherwise);
    int FingerPlayHeroRewardBoxCount =
        Int(rows::FingerPlayHeroRewardBoxCount, rows::FingerPlayHeroRewardBoxCountOtherwise);
    int PlaceMaxHeroCount = Int(rows::PlaceMaxHeroCount, rows::PlaceMaxHeroCountOtherwise);
    int PeriodID_CityHero_Noon = Int(rows::PeriodID_CityHero_Noon, rows::PeriodID_CityHero_NoonOtherwise);

    // The first hour of each part of the day; a night start of 0 means midnight.
    int MorningStartHour = Int(2013, 7);
    int NoonStartHour = Int(2014, 10);
    int AfterNoonStartHour = Int(2015, 13);
    int DuskStartHour = Int(2016, 16);
    int EveningStartHour = Int(2017, 19);
    int NightStartHour = Int(2018, 22);

    // The server's; the client does not use them.
    int IsXianLiaoRare = RareFlag(1);
    int IsTanXinRare = RareFlag(2);
    int IsQinTingRare = RareFlag(3);
    int IsMeiShiRare = RareFlag(4);
    int IsYueHuiRare = RareFlag(5);
    int IsSongLiRare = RareFlag(6);
    int IsCaiQuanRare = RareFlag(7);

    /// A cycle of moods in hours, and its spans.
    int XinQingZhouQi = Int(rows::XinQingZhouQi, rows::XinQingZhouQiOtherwise);
    int XinQingFenDuanShu = Int(rows::XinQingFenDuanShu, rows::XinQingFenDuanShuOtherwise);

    // What each event costs in action points.
    int XiaoHaoXingDongLi_XianLiao = Int(rows::XiaoHaoXingDongLi_XianLiao, rows::EventCostOtherwise);
    int XiaoHaoXingDongLi_TanXin = Int(rows::XiaoHaoXingDongLi_TanXin, rows::EventCostOtherwise);
    int XiaoHaoXingDongLi_QinTing = Int(rows::XiaoHaoXingDongLi_QinTing, rows::EventCostOtherwise);
    int XiaoHaoXingDongLi_MeiShi = Int(rows::XiaoHaoXingDongLi_MeiShi, rows::EventCostOtherwise);
    int XiaoHaoXingDongLi_YueHui = Int(rows::XiaoHaoXingDongLi_YueHui, rows::EventCostOtherwise);
    int XiaoHaoXingDongLi_SongLi = Int(rows::XiaoHaoXingDongLi_SongLi, rows::EventCostOtherwise);
    int XiaoHaoXingDongLi_CaiQuan = Int(rows::XiaoHaoXingDongLi_CaiQuan, rows::FingerGameCostOtherwise);
    int XinDongLi_HuiFuZhi = Int(rows::XinDongLi_HuiFuZhi, rows::XinDongLi_HuiFuZhiOtherwise);
    int XinDongLi_HuiFu_RefreshID_1 =
        Int(rows::XinDongLi_HuiFu_RefreshID_1, rows::XinDongLi_HuiFu_RefreshID_1Otherwise);
    /// The refresh rows of the noon and afternoon reminders that action points are back.
    int XinDongLi_HuiFu_RefreshID_2 =
        Int(rows::XinDongLi_HuiFu_RefreshID_2, rows::XinDongLi_HuiFu_RefreshID_2Otherwise);
    int XinDongLi_HuiFu_RefreshID_3 =
        Int(rows::XinDongLi_HuiFu_RefreshID_3, rows::XinDongLi_HuiFu_RefreshID_3Otherwise);
    /// The finger energy that one game needs.
    int CaiQuan_XingDongLi_Limit = Int(rows::CaiQuan_XingDongLi_Limit, rows::CaiQuan_XingDongLi_LimitOtherwise);
    int CaiQuanMaxCount = Int(2047, 10);
    int XunLuo_TIME_Min = Int(2048, 1);
    int XunLuo_TIME_Max = Int(2049, 20);
    int Ani_Time = Int(2050, 10);

    int TongXunStartTalkID = Int(2051, 3700);
    int TongXunMoneyType = Int(rows::TongXunMoneyType, rows::TongXunMoneyTypeOtherwise);
    int TongXunCost_1 = Int(rows::TongXunCost[0], rows::TongXunCostOtherwise[0]);
    int TongXunCost_2 = Int(rows::TongXunCost[1], rows::TongXunCostOtherwise[1]);
    int TongXunCost_3 = Int(rows::TongXunCost[2], rows::TongXunCostOtherwise[2]);
    int TongXunCost_4 = Int(rows::TongXunCost[3], rows::TongXunCostOtherwise[3]);
    /// Also of every later call.
    int TongXunCost_5 = Int(rows::TongXunCost[4], rows::TongXunCostOtherwise[4]);
    /// The daily refresh point at which moods are drawn again.
    int CityWalk_RefreshID = Int(rows::CityWalk_RefreshID, rows::CityWalk_RefreshIDOtherwise);
    int TongXunLockTalk = Int(2062, 1);
    int ActionPointHuiFuLimit = Int(rows::ActionPointHuiFuLimit, rows::ActionPointHuiFuLimitOtherwise);
    /// The most gossip and heart-to-heart events offered at once.
    int XianLiaoActionCount = Int(2064, 3);
    int TanXinActionCount = Int(2065, 1);
    int FoodActionCount = Int(2066, 4);
    int YueHuiActionCount = Int(2067, 4);
    int FingerPlayToolRefreshID = Int(rows::FingerPlayToolRefreshID, rows::FingerPlayToolRefreshIDOtherwise);
    int FingerPlayToolHuiFuCount = Int(rows::FingerPlayToolHuiFuCount, rows::FingerPlayToolHuiFuCountOtherwise);
    // From these hours the day pictures, and the night pictures, are shown.
    int MorningChangeBGHour = Int(2070, 7);
    int EveningChangeBGHour = Int(2071, 18);
    int FingerPlayWinJudgeHeroLeftHeartCount = Int(2072, 3);

    // The city walk's tutorial: its hero, its id, the hero's place and its gossip row.
    int GuideHero = Int(rows::GuideHero, rows::GuideHeroOtherwise);
    int GuideID = Int(2075, 15);
    int GuidePlaceID = Int(2076, 2);
    int GuideTalkSocialID = Int(rows::GuideTalkSocialID, rows::GuideTalkSocialIDOtherwise);
    int MustWinFingerCount = Int(2074, 3);
    /// With CaiQuan_XingDongLi_Limit, the finger energy of a new player.
    int GuideFingPlayNumber = Int(rows::GuideFingPlayNumber, rows::GuideFingPlayNumberOtherwise);
    int GuideFingerPlayMinusHeartLastNode = Int(2079, 13013);
    int FingerPlaySamePoseValue = Int(rows::FingerPlaySamePoseValue, rows::FingerPlaySamePoseValueOtherwise);
    int FingerPlayDifferentPoseValue =
        Int(rows::FingerPlayDifferentPoseValue, rows::FingerPlayDifferentPoseValueOtherwise);
    // What a finger game's end shows as gained, which the server has given.
    int FingerResultWin_HeartUpValue =
        Int(rows::FingerResultWin_HeartUpValue, rows::FingerResultWin_HeartUpValueOtherwise);
    int FingerResultLose_HeartUpValue =
        Int(rows::FingerResultLose_HeartUpValue, rows::FingerResultLose_HeartUpValueOtherwise);
    int FingerResultWin_RelationValue =
        Int(rows::FingerResultWin_RelationValue, rows::FingerResultWin_RelationValueOtherwise);
    int FingerResultLose_RelationValue =
        Int(rows::FingerResultLose_RelationValue, rows::FingerResultLose_RelationValueOtherwise);

    /// Keepsakes shown per hero.
    int XinWuShowCount = 4;
    int fingerPlayOverRewardCount = 1;
    int BuyFingerToolsMoneyType = 3;
    int BuyFingerTool_BanOneFinger_moneyCount = 50;
    int OneDaySecond = 86400;
    /// Plus the favour stage, the string of a keepsake's unlock text.
    int UnLockItemStringID_Level_1 = 2735;
    /// Hours of moods shown around now.
    int MoodCycle = 2;

    List<int> HeroPeriodIDs{PeriodID_CityHero_Morning, PeriodID_CityHero_Noon, PeriodID_CityHero_Night};
    /// The price of the first call of a period, the second, and so on; the last for every later one.
    List<int> TongXunCostArray{TongXunCost_1, TongXunCost_2, TongXunCost_3, TongXunCost_4, TongXunCost_5};

private:
    /// Whether the events of that kind (1 to 7) are rare, by the row that the server reads too.
    int RareFlag(int kind) const {
        return Int(rows::RareFlagOfKind(kind), rows::IsRareOtherwise[static_cast<size_t>(kind - 1)]);
    }
};

} // namespace game::city_walk
