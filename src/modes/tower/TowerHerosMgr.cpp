/*
 * Turns the stored share of each hero into the hit points that the screens show, by joining it
 * with the properties that BabelLogic gives. The logic is held weakly, so each method that needs
 * it locks it first and copes with its absence.
 */
#include "modes/tower/api/TowerHerosMgr.h"

#include "heroes/hero/api/IHero.h"
#include "modes/tower/BabelLogic.h"

namespace game::tower {

using battle::ProType;
using hero::EPercentType;

void TowerHerosMgr::CureAllHeros() {
    // A share of 1 is full health. Without a store nobody is hurt, so there is nothing to write.
    if (allHeroPros)
        allHeroPros->UpdateAllHeroPros(EPercentType::HP, 1);
}

bool TowerHerosMgr::IsHeroDead(Guid heroGuid) const {
    return allHeroPros && allHeroPros->IsHeroDead(heroGuid);
}

double TowerHerosMgr::GetHeroCurrentHp(Guid heroGuid) const {
    const Ref<BabelLogic> owner = logic.Lock();
    const team::ProValues pros = owner ? owner->GetHeroProp(heroGuid) : team::ProValues{};
    // Without a store every hero is full.
    const Ref<hero::HeroPercentPros> store = allHeroPros ? allHeroPros : New<hero::HeroPercentPros>();
    return store->GetCurrentValue(heroGuid, EPercentType::HP, &pros);
}

double TowerHerosMgr::GetHeroMaxHp(Guid heroGuid) const {
    const Ref<BabelLogic> owner = logic.Lock();
    const team::ProValues pros = owner ? owner->GetHeroProp(heroGuid) : team::ProValues{};
    // An owner that is gone leaves the properties empty, so that case also ends in the log and -1.
    if (const double* max = pros.Find(ProType::HP_Max))
        return *max;
    MyLog::LogError("BabelClient-BabelLogic-Start: hero pro not have MAX_HP:hero:{0}", heroGuid);
    return -1;
}

team::HeroProValues TowerHerosMgr::GetAllShowHeroProps() const {
    team::HeroProValues result;
    const Ref<BabelLogic> owner = logic.Lock();
    if (!owner)
        return result;
    for (const Ref<hero::IHero>& hero : owner->GetMyHeros()) {
        if (!hero)
            continue;
        const team::ProValues pros = owner->GetHeroProp(hero->guid());
        // A hero without properties gets no entry at all, since his hit points could not be worked
        // out.
        if (pros.IsEmpty())
            continue;
        team::ProValues shown;
        shown.Add(ProType::HP_Current, GetHeroCurrentHp(hero->guid()));
        // HP_Current from the property sources is skipped, so that the value from the store, added
        // above, is the one shown.
        for (const auto& [type, value] : pros)
            if (type != ProType::HP_Current)
                shown.Add(type, value);
        result.Set(hero->guid(), std::move(shown));
    }
    return result;
}

} // namespace game::tower
