/*
 * Reads a hero's traits from its table row and picks out the passive skills that can stand in for
 * a fetter's own conditions.
 */
#include "battle/rules/fetters/TeamHeroSkill.h"

#include "battle/rules/definitions/ConditionKind.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/definitions/SkillLookups.h"
#include "records/battle/skill/SkillData.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::battle {

TeamHeroSkill::TeamHeroSkill(int heroID)
    : heroID(heroID), heroItem(TableMgr::singleton()->_Hero->GetItemByID(heroID)) {}

int TeamHeroSkill::Trait(int hero_ITEM::* column) const {
    return heroItem ? (*heroItem).*column : 0;
}

int TeamHeroSkill::GetFrom() {
    // Origin 7 becomes 5, so heroes of origins 5 and 7 pass as the same origin in a SameTrait row.
    return std::min(Trait(&hero_ITEM::from), LastOrigin);
}

int TeamHeroSkill::GetSex() {
    return Trait(&hero_ITEM::gender);
}

int TeamHeroSkill::GetJob() {
    return Trait(&hero_ITEM::job);
}

int TeamHeroSkill::GetSpecies() {
    return Trait(&hero_ITEM::species);
}

int TeamHeroSkill::GetCountry() {
    return Trait(&hero_ITEM::country);
}

int TeamHeroSkill::GetIdentity() {
    return Trait(&hero_ITEM::identity_type);
}

int TeamHeroSkill::GetAPType() {
    return Trait(&hero_ITEM::ap_type);
}

void TeamHeroSkill::SetPassiveSkillIDs(const List<int>& ids) {
    _passiveSkillIDs = ids;
    // Starts afresh, since TeamSkillConditions keeps one object per hero and calls this each time
    // it is asked for that hero.
    checkSkills.Clear();
    for (const int id : ids) {
        const Ref<SkillData> skill = FightSkillData::singleton()->GetSkill(id);
        const auto wildcard = skill ? FindCondition(skill->m_Conditions, ConditionKind::FetterWildcard) : nullptr;
        // An empty ps lets the row work for whichever skill lists it; otherwise ps has to contain
        // this skill's id.
        if (wildcard && (wildcard->ps.IsEmpty() || wildcard->ps.Contains(id)))
            checkSkills.Add(skill);
    }
}

} // namespace game::battle
