/*
 * Turns heroes that enter a battle into battle records, and keeps the shares of HP and MP that
 * heroes carry from fight to fight. The battle half fills a target from a hero and its properties,
 * reusing the target where it can. The other half works on allHeroPros alone: UpdatePercent
 * creates entries, UpdateAllHeroPros overwrites them, and the readers treat a missing one as full.
 */
#include "framework/log/MyLog.h"
#include "records/battle/record/BattleSetup.h"
#include "records/hero/DBHero.h"
#include "records/hero/HeroPercentPros.h"

#include <algorithm>

namespace game::hero {

// Both target and dbHero must be set. The quality goes into rarity, while the star level is not
// passed on.
Ref<battle::BattleHeroData> HeroBattleDataExt::ToBattleHeroData(const Ref<battle::BattleHeroData>& target) const {
    target->cardId = dbHero->cardId;
    target->guid = dbHero->guid;
    target->level = dbHero->dbLevel();
    target->pros = pros;
    target->rarity = dbHero->dbQuality();
    target->passiveSkills = skills;
    return target;
}

List<Ref<battle::BattleHeroData>> HeroBattleDataExt::ToBattleHerosData(const List<Ref<HeroBattleDataExt>>* sources,
                                                                       List<Ref<battle::BattleHeroData>> targets) {
    if (!sources)
        return targets;
    // Any difference in length drops the old targets: with 2 targets and 3 sources the list
    // becomes three nulls, which the loop below replaces with new records. An empty source list
    // therefore gives an empty result, unlike a null one.
    if (targets.Count() != sources->Count()) {
        targets.Clear();
        for (int i = 0; i < sources->Count(); ++i)
            targets.Add(nullptr);
    }
    for (int i = 0; i < sources->Count(); ++i) {
        const Ref<HeroBattleDataExt>& source = (*sources)[i];
        // After a change of length this slot stays null, so callers must allow for null elements.
        if (!source)
            continue;
        // A record that is already there is filled in place, so others that hold it see the new
        // values.
        if (!targets[i])
            targets[i] = New<battle::BattleHeroData>();
        source->ToBattleHeroData(targets[i]);
    }
    return targets;
}

bool HeroPercentPros::IsHeroPropertyZero(Guid heroGuid, EPercentType type) const {
    const Dict<EPercentType, double>* percents = allHeroPros.Find(heroGuid);
    const double* percent = percents ? percents->Find(type) : nullptr;
    // A missing hero or type gives false. The exact comparison works with the clamping in
    // UpdatePercent: -0.2 is stored as 0 and counts as zero, while 0.001 does not.
    return percent && *percent == 0;
}

double HeroPercentPros::GetPercent(Guid heroGuid, EPercentType type) const {
    const Dict<EPercentType, double>* percents = allHeroPros.Find(heroGuid);
    const double* percent = percents ? percents->Find(type) : nullptr;
    return percent ? *percent : 1;
}

double HeroPercentPros::GetCurrentValue(Guid heroGuid, EPercentType type,
                                        const Dict<battle::ProType, double>* heroPros) const {
    if (!heroPros) {
        MyLog::LogError("HeroPercentPros.GetPropertyValue the heroPros is null! heroGuid:{0}, type:{1}", heroGuid,
                        type);
        return -1;
    }
    if (type == EPercentType::MP) {
        if (const double* max = heroPros->Find(battle::ProType::MP_Max))
            return GetPercent(heroGuid, type) * *max;
        MyLog::LogError("HeroPercentPros.GetPropertyValue need GetCurrentMP but maxMP is not found! heroGuid:{0}",
                        heroGuid);
        return -1;
    }
    if (type == EPercentType::HP) {
        // A share of 0.25 with a maximum of 800 gives 200. Without an entry GetPercent gives 1, so
        // the result is the maximum itself.
        if (const double* max = heroPros->Find(battle::ProType::HP_Max))
            return GetPercent(heroGuid, type) * *max;
        MyLog::LogError("HeroPercentPros.GetPropertyValue need GetCurrentHP but maxHP is not found! heroGuid:{0}",
                        heroGuid);
        return -1;
    }
    // Reached by a type other than HP and MP; unlike the failures above, it leaves no log line.
    return -1;
}

void HeroPercentPros::UpdatePercent(Guid heroGuid, EPercentType type, double percent) {
    if (percent > 1) {
        MyLog::LogWarning(
            "HeroPercentPros.UpdatePercent the percent is bigger than 1 now set to 1! type:{0}, heroGuid:{1}", type,
            heroGuid);
        percent = 1;
    } else if (percent < 0) {
        MyLog::LogWarning(
            "HeroPercentPros.UpdatePercent the percent is smaller than 0 now set to 0! type:{0}, heroGuid:{1}", type,
            heroGuid);
        percent = 0;
    }
    // The first share stored for a hero creates its entry, which also brings the hero within reach
    // of UpdateAllHeroPros.
    allHeroPros.GetOrAdd(heroGuid).Set(type, percent);
}

void HeroPercentPros::UpdateAllHeroPros(EPercentType type, double percent) {
    if (percent > 1) {
        MyLog::LogWarning("HeroPercentPros.UpdateAllHeroPros the percent is bigger than 1 now set to 1! type:{0}",
                          type);
        percent = 1;
    } else if (percent < 0) {
        MyLog::LogWarning("HeroPercentPros.UpdateAllHeroPros the percent is smaller than 0 now set to 0! type:{0}",
                          type);
        percent = 0;
    }
    // No hero is added, but a hero that had only an HP share gains an MP share when type is MP.
    for (auto& [guid, percents] : allHeroPros)
        percents.Set(type, percent);
}

} // namespace game::hero
