/*
 * Answers questions about one banner by joining its record with its getCard row, the hero table
 * and, for ten-draw prices, the activity. The record is only read, and results are worked out anew
 * at each call; just the row is kept. The two hero lists share one idea: a hero must come from a
 * permitted source and have a weight above 0 under the row's chanceType.
 */
#include "economy/summon/Banner.h"

#include "economy/summon/Values.h"
#include "tables/rows/heroes/HeroTable.h"

#include <algorithm>

namespace game::summon {

Ref<getCard_ITEM> Banner::tmp() const {
    // Once found, the row stays for the life of the object, so a record with another tmpID needs a
    // new Banner.
    if (!cached)
        cached = getCard_Table::Find(data->tmpID);
    return cached;
}

GetType Banner::getCardType() const {
    const Ref<getCard_ITEM> row = tmp();
    return row ? row->getCardType : GetType::Normal;
}

float Banner::GetActivityCostScale() const {
    if (!tenActivity)
        return -1;
    for (const Ref<GetCardTenRoundUnit>& unit : tenActivity->roundUnitList)
        if (unit && unit->roundIndex == data->getCardNum + 1)
            return CostScaleOf(unit->cutOff);
    return -1;
}

TenPrices Banner::Prices() const {
    const Ref<getCard_ITEM> row = tmp();
    if (!row)
        return {};
    return {.ownCurrency = row->exclusiveMoneyId,
            .tenDiamonds = row->moneyValue,
            .oneDiamonds = row->chipCosts.Count() > 0 ? row->chipCosts[0] : 0,
            .scale = GetActivityCostScale()};
}

int Banner::GetRewardNum() const {
    int count = 0;
    for (const Ref<ChipData>& card : data->chipHeroIDs)
        if (card && card->isGet)
            ++count;
    return count;
}

Ref<ChipData> Banner::GetChipData(int pos) const {
    for (const Ref<ChipData>& card : data->chipHeroIDs)
        if (card && card->position == pos)
            return card;
    return nullptr;
}

// Starts from the heroes of rarity 3 to 5, drops those whose source does not fit the card, and
// keeps those with a weight.
List<int> Banner::GetPosRandomHeroID(int pos) const {
    List<int> result;
    const Ref<ChipData> card = GetChipData(pos);
    const Ref<getCard_ITEM> row = tmp();
    const Ref<HeroTable> heroes = HeroTable::singleton();
    if (!card || !row || !heroes)
        return result;
    List<Ref<hero_ITEM>> candidates;
    for (const int rarity : {3, 4, 5})
        candidates.AddRange(heroes->GetHerosByRarity(rarity));
    // Positions count from 1 and the list from 0, so position 1 reads entry 0; a position outside
    // the list gives 0.
    const int fromRow = pos >= 1 && pos <= row->chipFromChances.Count() ? row->chipFromChances[pos - 1] : 0;
    // Without a chance row for the position, or a source on the card, no hero is dropped for its
    // source.
    if (GetCardFromChance_Table::Find(fromRow) && card->from > 0)
        candidates.RemoveAll([&](const Ref<hero_ITEM>& hero) { return !PassesSource(hero->from, card->from); });
    if (row->chanceType <= 0)
        return result;
    for (const Ref<hero_ITEM>& hero : candidates)
        if (row->HeroWeight(hero->id, row->chanceType) > 0)
            result.Add(hero->id);
    return result;
}

List<int> Banner::GetAllSortHeroIDs(Dict<int, int>& upHeroIDs) const {
    List<int> result;
    const Ref<getCard_ITEM> row = tmp();
    const Ref<HeroTable> heroes = HeroTable::singleton();
    if (!row || !heroes)
        return result;
    // Slots 1 to 5 stand for the sources and slot 0 stays unused. A source is marked as soon as
    // one position has a chance for it.
    bool marked[6] = {};
    for (const int fromRow : row->chipFromChances) {
        const Ref<GetCardFromChance_ITEM> sources = fromRow > 0 ? GetCardFromChance_Table::Find(fromRow) : nullptr;
        if (!sources)
            continue;
        for (int k = 1; k <= 5 && k <= sources->fromChances.Count(); ++k)
            if (sources->fromChances[k - 1] > 0)
                marked[k] = true;
    }
    struct Kept {
        int id;
        int key;
    };
    List<Kept> kept;
    for (const Ref<hero_ITEM>& hero : heroes->items()) {
        const int from = hero->from;
        // Sources above 5 share slot 5, so a hero with source 7 is kept when source 5 is marked.
        if (from <= 0 || !marked[std::min(from, 5)])
            continue;
        if (row->chanceType <= 0 || row->HeroWeight(hero->id, row->chanceType) <= 0)
            continue;
        // The dictionary is not cleared here and the sort below reads it, so entries passed in
        // would also count as rate-up.
        if (const int factor = row->FactorOf(hero->id); factor > 1)
            upHeroIDs.Set(hero->id, factor);
        kept.Add({hero->id, 0});
    }
    for (Kept& hero : kept)
        hero.key = (upHeroIDs.ContainsKey(hero.id) ? 0x10000000 : 0) + (1 << HeroTable::Find(hero.id)->rarity);
    kept.Sort([](const Kept& a, const Kept& b) { return a.key > b.key; });
    for (const Kept& hero : kept)
        result.Add(hero.id);
    return result;
}

// The pity weight joins both the top chance and the total. With chances 10, 30 and 60 and a pity
// weight of 25, the share goes from 10/100 to 35/125, and the result is 0.28 - 0.10 = 0.18.
float Banner::GetOrangeScaleUp() const {
    const Ref<getCard_ITEM> row = tmp();
    const int pity = row ? row->PityWeight(data->orangeNoGetNum, GetCardValues::Get().lowNum) : 0;
    // A missing row also gives 0, so this return keeps the lines below from reading a null row.
    if (pity == 0)
        return 0;
    const auto add = static_cast<float>(pity);
    const float all = static_cast<float>(row->orangeChance + row->purpleChance + row->blueChance);
    const float base = static_cast<float>(row->orangeChance) / all;
    const float raised = (static_cast<float>(row->orangeChance) + add) / (all + add);
    return raised - base;
}

} // namespace game::summon
