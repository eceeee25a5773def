#pragma once

// The rows of the value table that hold the board's tuning values, by key. The client reads them into its Values, the
// server reads the same rows, so that both count with the same numbers.

namespace game::oracle::rows {

/// The start tile of a mystical layer.
inline constexpr int MysticalStartPos = 2110;
/// The model of a mystical person's tile.
inline constexpr int MysticalPerson = 2111;
/// The share of HP that a step on a burning layer costs, in hundredths.
inline constexpr int Cost_Hp_Rate = 2113;
/// The tutorial: its chapter, its treasure monster, its tiles and its layout.
inline constexpr int DesignStage = 2120;
inline constexpr int DesignStageFindTreasureMonster = 2121;
inline constexpr int DesignStageGrids = 2122;
inline constexpr int Design_Id = 2126;
/// A merchant's trades: how many one person offers, the first one's price, and its factor with each trade after.
inline constexpr int BuyLimitCount = 2129;
inline constexpr int TradesOtherwise = 5;
inline constexpr int InitMoney = 2130;
inline constexpr int FirstPriceOtherwise = 1;
inline constexpr int UpRate = 2131;
inline constexpr int PriceFactorOtherwise = 2;
/// A diviner's divinations, and the second pair of its weights; the divinations that serve while the table has none.
inline constexpr int DivLimitCount = 2132;
inline constexpr int DivinationsOtherwise = 3;
/// The weights of a box and a monster that a divination foretells.
inline constexpr int DivWeights = 2133;
/// The HP that an item gives back, and that a revival does, in hundredths.
inline constexpr int ReplyHPByUseItem = 2134;
inline constexpr int ReplyHP = 2135;
inline constexpr int findTargetArr = 2136;
/// Seconds that a mystical person's interaction takes.
inline constexpr int MysticalPersonInteractTime = 2137;
/// The goddess: the weapons offered after a boss, and the most that a hero wears.
inline constexpr int challengeBossRandWeaponCount = 2138;
inline constexpr int heroMostWeaponCount = 2139;
inline constexpr int TreasureSceneMysticalType = 2141;
inline constexpr int CacodemonItemType = 2142;
inline constexpr int DivBoxPos = 2143;
/// The run's item that pays for weapons and goods.
inline constexpr int MysteriousBuyItemId = 2144;
inline constexpr int MoneyItemOtherwise = 2;
inline constexpr int Monster_max_Lightning_count = 2145;
inline constexpr int shopRandomItemCount = 2146;
/// The layout of the layer behind the red door.
inline constexpr int redDoorFormworkId = 2148;
inline constexpr int MysticalLayoutOtherwise = 2;
inline constexpr int godessRandomWeaponCount = 2149;
/// The goddess's talks.
inline constexpr int godFreeStarTalk = 2150;
inline constexpr int godFreeEndTalk = 2151;
inline constexpr int godStartTalk = 2152;
inline constexpr int godEndTalk = 2153;

} // namespace game::oracle::rows
