#pragma once

// The rows of the value table that both the client and the server read for the city walk, by key, with the value that
// serves where the table lacks the row. The client reads them into its Values, the server reads the same rows, so that
// a hero's mood, an event's price, a phone call's and a finger game's gains are the same at both ends.

namespace game::city_walk::rows {

/// A cycle of moods in hours, and its spans.
inline constexpr int XinQingZhouQi = 2028;
inline constexpr int XinQingZhouQiOtherwise = 2;
inline constexpr int XinQingFenDuanShu = 2029;
inline constexpr int XinQingFenDuanShuOtherwise = 8;

/// The action points of each event kind: gossip, heart-to-heart talk, listening, a meal, a date, a gift and the
/// finger game.
inline constexpr int XiaoHaoXingDongLi_XianLiao = 2035;
inline constexpr int XiaoHaoXingDongLi_TanXin = 2036;
inline constexpr int XiaoHaoXingDongLi_QinTing = 2037;
inline constexpr int XiaoHaoXingDongLi_MeiShi = 2038;
inline constexpr int XiaoHaoXingDongLi_YueHui = 2039;
inline constexpr int XiaoHaoXingDongLi_SongLi = 2040;
inline constexpr int XiaoHaoXingDongLi_CaiQuan = 2041;
inline constexpr int EventCostOtherwise = 1;
inline constexpr int FingerGameCostOtherwise = 0;

/// The action points that a recovery gives back, and the refresh rows of the morning's, noon's and afternoon's.
inline constexpr int XinDongLi_HuiFuZhi = 2042;
inline constexpr int XinDongLi_HuiFuZhiOtherwise = 4;
inline constexpr int XinDongLi_HuiFu_RefreshID_1 = 2043;
inline constexpr int XinDongLi_HuiFu_RefreshID_1Otherwise = 9;
inline constexpr int XinDongLi_HuiFu_RefreshID_2 = 2044;
inline constexpr int XinDongLi_HuiFu_RefreshID_2Otherwise = 18;
inline constexpr int XinDongLi_HuiFu_RefreshID_3 = 2045;
inline constexpr int XinDongLi_HuiFu_RefreshID_3Otherwise = 10;
/// The most action points that recoveries give back to.
inline constexpr int ActionPointHuiFuLimit = 2063;
inline constexpr int ActionPointHuiFuLimitOtherwise = 48;

/// The finger energy that one game needs, and the games' worth of it that a new player holds.
inline constexpr int CaiQuan_XingDongLi_Limit = 2046;
inline constexpr int CaiQuan_XingDongLi_LimitOtherwise = 6;
inline constexpr int GuideFingPlayNumber = 2078;
inline constexpr int GuideFingPlayNumberOtherwise = 1;

/// The currency of phone calls, and the price of the first call of a period, the second and so on; the last also of
/// every later call.
inline constexpr int TongXunMoneyType = 2052;
inline constexpr int TongXunMoneyTypeOtherwise = 2;
inline constexpr int TongXunCost[] = {2053, 2054, 2055, 2056, 2057};
inline constexpr int TongXunCostOtherwise[] = {25, 50, 75, 150, 300};

/// The player's hearts at the start of a finger game, and the hero's: a side whose hearts are gone has lost.
inline constexpr int FingerPlayMaxFailedCount = 2009;
inline constexpr int FingerPlayMaxFailedCountOtherwise = 3;
inline constexpr int FingerPlayHeroRewardBoxCount = 2010;
inline constexpr int FingerPlayHeroRewardBoxCountOtherwise = 5;

/// What a finger game brings the hero's heart-up and favour, won and lost; giving up is losing.
inline constexpr int FingerResultWin_HeartUpValue = 2082;
inline constexpr int FingerResultWin_HeartUpValueOtherwise = 100;
inline constexpr int FingerResultLose_HeartUpValue = 2083;
inline constexpr int FingerResultLose_HeartUpValueOtherwise = 50;
inline constexpr int FingerResultWin_RelationValue = 2084;
inline constexpr int FingerResultWin_RelationValueOtherwise = 100;
inline constexpr int FingerResultLose_RelationValue = 2085;
inline constexpr int FingerResultLose_RelationValueOtherwise = 100;

/// The periods at whose starts the city's heroes change: the morning's, the noon's and the night's. The client counts
/// down to the next of them.
inline constexpr int PeriodID_CityHero_Morning = 2001;
inline constexpr int PeriodID_CityHero_MorningOtherwise = 9;
inline constexpr int PeriodID_CityHero_Noon = 2012;
inline constexpr int PeriodID_CityHero_NoonOtherwise = 18;
inline constexpr int PeriodID_CityHero_Night = 2002;
inline constexpr int PeriodID_CityHero_NightOtherwise = 10;

/// The most heroes in the city, at one place in one draw, and at one place at all.
inline constexpr int CityHerosMaxCount = 2005;
inline constexpr int CityHerosMaxCountOtherwise = 8;
inline constexpr int RefreshMaxHero_AtSameScene = 2006;
inline constexpr int RefreshMaxHero_AtSameSceneOtherwise = 3;
inline constexpr int PlaceMaxHeroCount = 2011;
inline constexpr int PlaceMaxHeroCountOtherwise = 3;

/// Whether the events of a kind are rare, by kind: the row of gossip (1) first, to the finger game (7); a rare event
/// comes with its hero only at some draws.
inline constexpr int IsXianLiaoRare = 2019;
inline constexpr int RareFlagOfKind(int kind) {
    return IsXianLiaoRare + kind - 1;
}
inline constexpr int IsRareOtherwise[] = {0, 1, 1, 1, 1, 0, 0};

/// The refresh row at which the lock-one-finger tool comes back, and the count that it comes back to.
inline constexpr int FingerPlayToolRefreshID = 2068;
inline constexpr int FingerPlayToolRefreshIDOtherwise = 8;
inline constexpr int FingerPlayToolHuiFuCount = 2069;
inline constexpr int FingerPlayToolHuiFuCountOtherwise = 1;

/// The weights with which the hero's hand in the finger game is that of the round before, or another.
inline constexpr int FingerPlaySamePoseValue = 2080;
inline constexpr int FingerPlaySamePoseValueOtherwise = 50;
inline constexpr int FingerPlayDifferentPoseValue = 2081;
inline constexpr int FingerPlayDifferentPoseValueOtherwise = 50;

/// The row of the refresh table at which the moods' day begins.
inline constexpr int CityWalk_RefreshID = 2059;
inline constexpr int CityWalk_RefreshIDOtherwise = 1;

/// The hero of the city's tutorial, and the topic that it offers besides its own.
inline constexpr int GuideHero = 2073;
inline constexpr int GuideHeroOtherwise = 1026;
inline constexpr int GuideTalkSocialID = 2077;
inline constexpr int GuideTalkSocialIDOtherwise = 379;

} // namespace game::city_walk::rows
