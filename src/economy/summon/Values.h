#pragma once

#include "economy/summon/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::summon {

/// The summons' tuning values; those that the server counts with too are the rows of api/ValueRows.h.
struct GetCardValues : TuningValues<GetCardValues> {
    int refreshID = Int(rows::refreshID, rows::RefreshIDOtherwise);
    int maxCount = Int(rows::maxCount, rows::MaxCountOtherwise); // draws a day
    int minChipNum = Int(2707, 1);
    int maxChipNum = Int(2708, 1) + 1;
    int allLowNum = Int(2705, 50);
    int chooseTenMaxNum = Int(rows::chooseTenMaxNum, rows::ChooseTenMaxNumOtherwise); // pools a choose-ten banner deals
    int lowNum = Int(rows::lowNum, rows::LowNumOtherwise); // draws before the pity raises the top rarity
    int firstHeroID = Int(2702, 0);
    int pieceMinChipNum = Int(2710, 1);
    int pieceMaxChipNum = Int(2711, 1) + 1;
    int getCardLimter = Int(2706, 1);
    int falseEffectRate = Int(2712, 1); // percent of top-rarity draws that show the other animation
    int shenxiResetTime = Int(2716, 1);
    int chooseTenTime = Int(2717, 1);
    int chooseTenBuyNum = Int(rows::chooseTenBuyNum, rows::ChooseTenBuyNumOtherwise); // pools kept beyond the first
    int rCardChangeFruit = Int(rows::rCardChangeFruit, rows::CardChangeFruitOtherwise);
    int srCardChangeFruit = Int(rows::srCardChangeFruit, rows::CardChangeFruitOtherwise);
    int ssrCardChangeFruit = Int(rows::ssrCardChangeFruit, rows::CardChangeFruitOtherwise);
    float delayScaleTime = Float(2722, 1.0f); // seconds before a fragment card turns into its currency
    float offsetTime = Float(2723, 1.0f);     // seconds between the two faces of a fragment card
    int oldCardID = Int(6000, 0);
    int newCardID = Int(6001, 0);
};

} // namespace game::summon
