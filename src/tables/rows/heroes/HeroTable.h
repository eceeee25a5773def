#pragma once

#include "base/Dict.h"
#include "tables/SingletonTable.h"
#include "tables/rows/heroes/hero_ITEM.h"

namespace game {

/// The hero templates. Its indexes and its count cover only the collectible ones.
class HeroTable : public SingletonTable<HeroTable, hero_ITEM, OnClearSingleton::KeepRows> {
public:
    Ref<hero_ITEM> GetHeroItemByHeroKeepsakeID(int heroKeepsakeID) const;

    // In table order; empty when there are none.
    List<Ref<hero_ITEM>> GetHerosByRarity(int rarity) const;
    List<Ref<hero_ITEM>> GetHerosByJob(int job, bool checkArena = false) const;

    /// The id of any row. Throws when the table is empty.
    int GetRandomHero();

    int heroCount = 0;

private:
    void InitImp(TableInitType initType) override;

    Dict<int, List<Ref<hero_ITEM>>> heros;
    Dict<int, List<Ref<hero_ITEM>>> heroRaritys;
    Dict<int, Ref<hero_ITEM>> heroKeepsakeDic;
};

} // namespace game
