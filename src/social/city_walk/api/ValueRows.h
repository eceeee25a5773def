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

/// The row of the refresh table at which the moods' day begins.
inline constexpr int CityWalk_RefreshID = 2059;
inline constexpr int CityWalk_RefreshIDOtherwise = 1;

} // namespace game::city_walk::rows
