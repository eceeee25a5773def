/*
 * Keeps the registries of attribute and skill sources for heroes and registers the sources it
 * provides itself. The registries hold their sources weakly, so whoever registers one must keep it
 * alive. Card attributes are cached on the hero and recomputed when its flag is set, while card
 * skills are looked up on each call.
 */
#include "heroes/hero/HeroPublicLogic.h"

#include "battle/rules/definitions/FightSkillData.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "heroes/hero/api/BattleProperty.h"
#include "heroes/hero/api/HeroShares.h"
#include "heroes/hero/api/HeroTables.h"
#include "records/battle/skill/SkillData.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"

namespace game::hero {

// The source points back weakly because the logic owns it; a strong reference would form a cycle
// that keeps both alive.
HeroRelationPros::HeroRelationPros(HeroPublicLogic& logic) : heroPublicLogic(&logic) {}

PropertySet HeroRelationPros::GetPros(IHeroPublic& hero) {
    const Ref<HeroPublicLogic> logic = heroPublicLogic.Lock();
    const Ref<HeroRelationData> relation = logic ? logic->GetRelationData(hero.resID()) : nullptr;
    return relation ? RelationShare(hero.resID(), relation->relationLevel) : PropertySet();
}

HeroRarityPros::HeroRarityPros(HeroPublicLogic& logic) : heroPublicLogic(&logic) {}

PropertySet HeroRarityPros::GetPros(IHeroPublic& hero) {
    // The bonus depends on the template and quality alone, so the logic is not needed here.
    return RarityShare(hero.resID(), hero.dbHero()->dbQuality());
}

void HeroPublicLogic::Load() {
    // Both sources go into members before they are registered, since the registry alone would not
    // keep them alive.
    relationPros = New<HeroRelationPros>(*this);
    rarityPros = New<HeroRarityPros>(*this);
    backPackPublicLogic = GetPlayerLogic<backpack::IBackPackPublicLogic>();
    systemOpenLogic = GetPlayerLogic<system_open::ISystemOpenPublicLogic>();
    RegisterCalculateProsTemplates(ProFrom_Type::Card, this);
    RegisterCalculateProsTemplates(ProFrom_Type::Relation, relationPros);
    RegisterCalculateProsTemplates(ProFrom_Type::Rarity, rarityPros);
    RegisterGetSkillTemplates(SkillFrom_Type::Card, this);
}

void HeroPublicLogic::RegisterCalculateProsTemplates(ProFrom_Type type,
                                                     const Ref<ICalculateProsTemplates>& contributor) {
    LogTemp("RegisterCalculateProsTemplates ProFrom_Type:{0}", type);
    // Registering a type again replaces its earlier source.
    calculateProsTemplates.Set(type, contributor);
}

void HeroPublicLogic::RegisterGetSkillTemplates(SkillFrom_Type type, const Ref<IGetSkillTemplates>& contributor) {
    LogTemp("RegisterGetSkillTemplates ProFrom_Type:{0}", type);
    getSkillTemplates.Set(type, contributor);
}

PropertySet HeroPublicLogic::GetPros(IHeroPublic& hero) {
    // A change to the hero shows here only once cardBattleChange is set; until then the cached
    // attributes are returned.
    if (hero.cardBattleChange()) {
        hero.tempPros(BattleProperty::ComputeHeroCardGrowPros(hero));
        hero.cardBattleChange(false);
    }
    return hero.tempPros();
}

SkillLevels HeroPublicLogic::GetSkills(IHeroPublic& hero) {
    // The member is overwritten on each call and holds the skills of the hero asked about last.
    skillsDic = CardSkills(hero.resID(), hero.dbHero()->dbStarLevel());
    return skillsDic;
}

void HeroPublicLogic::RefreshBattle() {
    for (const Ref<IHeroPublic>& hero : heros())
        hero->RefreshBattle();
}

int HeroPublicLogic::GetHeroMaxMP(int heroID) const {
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    if (!row) {
        LogError("HeroPublicLogic GetHeroMaxMP heroItem == null,heroId:{0}", heroID);
        // -1 means an unknown hero, while 0 below means that no skill was found for it.
        return -1;
    }
    const Ref<battle::FightSkillData> skills = battle::FightSkillData::singleton();
    const auto skill = skills ? skills->GetPoolSkill(row->speskill) : nullptr;
    return skill ? skill->m_SkillExpendValue : 0;
}

bool HeroPublicLogic::GetHeroInTeamFormationFunc(int heroID) const {
    // With no listener attached, every hero counts as being in the team.
    return GetHeroInTeamFormation.IsEmpty() || GetHeroInTeamFormation.Raise(heroID);
}

int HeroPublicLogic::PlayerLevel() const {
    return baseInfo()->level;
}

void HeroPublicLogic::OnHeroChange(eHeroChangeType flag, const Ref<IHeroPublic>& hero,
                                   const Ref<HeroSynBaseData>& value) {
    onHeroChanged.Raise(flag, hero, value);
}

} // namespace game::hero
