/*
 * Indexes the collectible heroes by job, rarity and keepsake while the table loads, and answers
 * lookups from those indexes. Other heroes stay reachable as plain rows.
 */
#include "tables/rows/heroes/HeroTable.h"

#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"

namespace game {

void HeroTable::InitImp(TableInitType initType) {
    for (const auto& hero : items()) {
        if (!hero->IsCollectible())
            continue;
        heros.GetOrAdd(hero->job).Add(hero);
        heroRaritys.GetOrAdd(hero->rarity).Add(hero);
        ++heroCount;
        // The first hero in table order keeps a shared keepsake id. A later one is logged, but
        // remains in the job and rarity lists and in the count.
        if (!heroKeepsakeDic.TryAdd(hero->hero_keepsake_id, hero))
            MyLog::LogError("the hero:{0} , hero_keepsake_id,{1} is already to hero:{2}", hero->id,
                            hero->hero_keepsake_id, heroKeepsakeDic[hero->hero_keepsake_id]->id);
    }
}

Ref<hero_ITEM> HeroTable::GetHeroItemByHeroKeepsakeID(int heroKeepsakeID) const {
    return heroKeepsakeDic.Get(heroKeepsakeID);
}

List<Ref<hero_ITEM>> HeroTable::GetHerosByRarity(int rarity) const {
    return heroRaritys.Get(rarity);
}

List<Ref<hero_ITEM>> HeroTable::GetHerosByJob(int job, bool checkArena) const {
    if (!heros.ContainsKey(job)) {
        MyLog::Log("hero_Item:HeroTable,not hava the job:{0}", job);
        return {};
    }
    return heros[job].FindAll([&](const auto& hero) { return !checkArena || hero->in_arena == 1; });
}

// Draws from all rows, so the id may belong to a hero that is not collectible.
int HeroTable::GetRandomHero() {
    return items()[BaseRandom::Next(0, itemCount())]->id;
}

} // namespace game
