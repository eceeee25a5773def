/*
 * Gives the battle records their wire layout and registers them, with their enumerations and
 * containers, at the serializer. A Describe pairs each field that travels with a number, and
 * RegisterBattleRecords then ties each type to an id. A field that its Describe leaves out stays
 * local, as the replay's own flags do. Writer and reader have to agree on all these numbers, so a
 * new field or type needs one that is still free, and a number in use has to keep its meaning.
 */
#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/battle/Enums.h"
#include "records/battle/ProType.h"
#include "records/battle/record/BattleSetup.h"
#include "records/battle/record/FightStatsData.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/battle/record/PlaceFightProData.h"
#include "records/battle/record/PlaceFightRoundData.h"
#include "records/battle/record/PlaceRoleData.h"
#include "records/battle/record/SceneSync.h"
#include "records/codec/PublicSerializer.h"

namespace game::battle {

void PlaceRoundData::Describe(Class<PlaceRoundData>& c) {
    c.Field<&PlaceRoundData::removeRoles>(1);
}

void FightMonsterData::Describe(Class<FightMonsterData>& c) {
    c.Field<&FightMonsterData::monsters>(1);
    c.Field<&FightMonsterData::startType>(2);
}

// Number 6 has no field, and the later ones do not close up: loadRoleModelIDs stays at 7.
// Renumbering to fill the gap would make data written with the present numbers land in the wrong
// fields.
void PlaceFightData::Describe(Class<PlaceFightData>& c) {
    c.Field<&PlaceFightData::roles>(1);
    c.Field<&PlaceFightData::fightDatas>(2);
    c.Field<&PlaceFightData::winCamp>(3);
    c.Field<&PlaceFightData::roleDatas>(4);
    c.Field<&PlaceFightData::roundDatas>(5);
    c.Field<&PlaceFightData::loadRoleModelIDs>(7);
    c.Field<&PlaceFightData::monsters>(8);
    c.Field<&PlaceFightData::sceneType>(9);
    c.Field<&PlaceFightData::stageID>(10);
    c.Field<&PlaceFightData::raidStageLv>(11);
    c.Field<&PlaceFightData::fightStatsDatas>(12);
}

// endNowHp, endMaxHp and the wildcard replacements travel too, although Clone leaves them out: its
// omissions concern a new fighter made from an old one, not the wire.
void PlaceRoleData::Describe(Class<PlaceRoleData>& c) {
    c.Field<&PlaceRoleData::id>(1);
    c.Field<&PlaceRoleData::cardId>(2);
    c.Field<&PlaceRoleData::camp>(3);
    c.Field<&PlaceRoleData::pros>(4);
    c.Field<&PlaceRoleData::roleType>(5);
    c.Field<&PlaceRoleData::rarity>(6);
    c.Field<&PlaceRoleData::endNowHp>(7);
    c.Field<&PlaceRoleData::endMaxHp>(8);
    c.Field<&PlaceRoleData::passiveSkills>(9);
    c.Field<&PlaceRoleData::basePros>(10);
    c.Field<&PlaceRoleData::passiveWildcardReplaceDatas>(11);
}

// Slot and camp alone do not settle whether a snapshot applies to the fighter standing there, so
// startCardId has to travel with them.
void PlaceRoleRoundData::Describe(Class<PlaceRoleRoundData>& c) {
    c.Field<&PlaceRoleRoundData::id>(1);
    c.Field<&PlaceRoleRoundData::statusValue>(2);
    c.Field<&PlaceRoleRoundData::camp>(3);
    c.Field<&PlaceRoleRoundData::pros>(4);
    c.Field<&PlaceRoleRoundData::buffIDs>(5);
    c.Field<&PlaceRoleRoundData::startCardId>(6);
}

// hurtValue can only be read together with hurtType: ordinarily -3 is a loss of 3 HP, while for a
// summon 3 is the slot it takes.
void ImpactHurtData::Describe(Class<ImpactHurtData>& c) {
    c.Field<&ImpactHurtData::hurtType>(1);
    c.Field<&ImpactHurtData::hurtValue>(2);
    c.Field<&ImpactHurtData::targetStartID>(3);
    c.Field<&ImpactHurtData::absorbValue>(4);
    c.Field<&ImpactHurtData::lessValue>(5);
    c.Field<&ImpactHurtData::absorbHp>(6);
    c.Field<&ImpactHurtData::absorbMp>(7);
    c.Field<&ImpactHurtData::backHurt>(8);
    c.Field<&ImpactHurtData::compareV>(9);
}

// isUse is left out, so an entry read from the wire starts as not yet used, whatever the sender
// had set.
void SkillActionTargets::Describe(Class<SkillActionTargets>& c) {
    c.Field<&SkillActionTargets::skillActionDataID>(1);
    c.Field<&SkillActionTargets::roleIDs>(2);
}

// The numbers go from 1 straight to 4. The condition outcomes have to travel with the results,
// because the replay takes them as they are; a roll repeated there could come out differently.
void PlaceFightRoundSkillData::Describe(Class<PlaceFightRoundSkillData>& c) {
    c.Field<&PlaceFightRoundSkillData::skillID>(1);
    c.Field<&PlaceFightRoundSkillData::impactHurt>(4);
    c.Field<&PlaceFightRoundSkillData::targets>(5);
    c.Field<&PlaceFightRoundSkillData::conditionDos>(6);
}

// doing is left out, so a freshly read attack starts as false and the replay can still start it.
// Numbers 6, 7 and 10 have no field.
void PlaceFightRoundData::Describe(Class<PlaceFightRoundData>& c) {
    c.Field<&PlaceFightRoundData::id>(1);
    c.Field<&PlaceFightRoundData::attackId>(2);
    c.Field<&PlaceFightRoundData::targetId>(3);
    c.Field<&PlaceFightRoundData::attackType>(4);
    c.Field<&PlaceFightRoundData::targetType>(5);
    c.Field<&PlaceFightRoundData::attackCamp>(8);
    c.Field<&PlaceFightRoundData::targetCamp>(9);
    c.Field<&PlaceFightRoundData::skillData>(11);
    c.Field<&PlaceFightRoundData::connectID>(12);
}

void RoleStatsData::Describe(Class<RoleStatsData>& c) {
    c.Field<&RoleStatsData::datas>(1);
}

// The numbering starts at 3 here; 1 and 2 have no field.
void FightStatsData::Describe(Class<FightStatsData>& c) {
    c.Field<&FightStatsData::teamVictorys>(3);
    c.Field<&FightStatsData::deadNum>(4);
    c.Field<&FightStatsData::roleStatsDatas>(5);
}

// Both fields have the same type, so swapping their numbers would still compile and would silently
// exchange heroes and monsters.
void PlaceAllRoleProData::Describe(Class<PlaceAllRoleProData>& c) {
    c.Field<&PlaceAllRoleProData::heroPros>(1);
    c.Field<&PlaceAllRoleProData::monsterPros>(2);
}

void PlaceFightProData::Describe(Class<PlaceFightProData>& c) {
    c.Field<&PlaceFightProData::proData>(1);
    c.Field<&PlaceFightProData::fightData>(2);
}

void BattleHeroData::Describe(Class<BattleHeroData>& c) {
    c.Field<&BattleHeroData::guid>(1);
    c.Field<&BattleHeroData::cardId>(2);
    c.Field<&BattleHeroData::level>(3);
    c.Field<&BattleHeroData::pros>(4);
    c.Field<&BattleHeroData::passiveSkills>(5);
    c.Field<&BattleHeroData::rarity>(6);
}

void BattleRaidData::Describe(Class<BattleRaidData>& c) {
    c.Field<&BattleRaidData::heros>(1);
    c.Field<&BattleRaidData::enemyHeros>(2);
    c.Field<&BattleRaidData::stageID>(3);
    c.Field<&BattleRaidData::stageLv>(4);
    c.Field<&BattleRaidData::uuid>(5);
}

void BattleSkillChangeData::Describe(Class<BattleSkillChangeData>& c) {
    c.Field<&BattleSkillChangeData::skillID>(1);
}

void BattleMonsterProChangeData::Describe(Class<BattleMonsterProChangeData>& c) {
    c.Field<&BattleMonsterProChangeData::normalMonsterScalePros>(1);
    c.Field<&BattleMonsterProChangeData::bossMonsterScalePros>(2);
}

// A new PlayerSync starts with a speedRate of 1, the neutral factor, not with zero.
void PlayerSync::Describe(Class<PlayerSync>& c) {
    c.Field<&PlayerSync::id>(1);
    c.Field<&PlayerSync::speedRate>(4);
}

void SceneSync::Describe(Class<SceneSync>& c) {
    c.Field<&SceneSync::players>(1);
    c.Field<&SceneSync::frame>(2);
}

} // namespace game::battle

// Classes, enumerations and containers draw their ids from one number space. The run from 352 to
// 373 has no hole only because the lists 361, 363 and 371, added further down, fill the places
// that the classes skip.
void game::RegisterBattleRecords(PublicSerializer& model) {
    using namespace battle;

    model.Add<BattleHeroData>(352);
    model.Add<BattleRaidData>(353);
    model.Add<BattleSkillChangeData>(354);
    model.Add<BattleMonsterProChangeData>(355);
    model.Add<SceneSync>(356);
    model.Add<PlayerSync>(357);
    model.Add<PlaceAllRoleProData>(358);
    model.Add<PlaceFightProData>(359);
    model.Add<PlaceFightData>(360);
    model.Add<PlaceFightRoundData>(362);
    model.Add<PlaceRoleRoundData>(364);
    model.Add<PlaceRoundData>(365);
    model.Add<FightStatsData>(366);
    model.Add<RoleStatsData>(367);
    model.Add<FightMonsterData>(368);
    model.Add<PlaceRoleData>(369);
    model.Add<PlaceFightRoundSkillData>(370);
    model.Add<ImpactHurtData>(372);
    model.Add<SkillActionTargets>(373);

    model.Add<FightResult>(652);
    model.Add<PlaceRoleDamageType>(768);
    model.Add<PlaceRoleResType>(769);
    model.Add<PlaceRoleDamageRangeType>(770);
    model.Add<BaseProType>(771);
    model.Add<PlaceSceneType>(810);
    model.Add<RoleType>(814);
    model.Add<PlaceRoleFightType>(816);
    model.Add<PlaceRoleHurtType>(819);
    model.Add<ProType>(1026);
    model.Add<Stats>(1027);

    // A nested container needs an entry at each level. The impactHurt dictionary is 817, its key
    // and value pair 967, the list inside it 371 and the listed ImpactHurtData 372.
    model.Add<List<Ref<PlaceFightRoundData>>>(361);
    model.Add<List<Ref<PlaceRoleRoundData>>>(363);
    model.Add<List<Ref<ImpactHurtData>>>(371);
    model.Add<Dict<Guid, Dict<ProType, double>>>(755);
    model.Add<Dict<ProType, double>>(803);
    model.Add<List<Ref<PlayerSync>>>(804);
    model.Add<List<Ref<PlaceRoleData>>>(805);
    model.Add<Dict<int, List<Ref<PlaceFightRoundData>>>>(806);
    model.Add<Dict<int, List<Ref<PlaceRoleRoundData>>>>(807);
    model.Add<Dict<int, Ref<PlaceRoundData>>>(808);
    model.Add<List<Ref<FightMonsterData>>>(809);
    model.Add<Dict<int, Ref<FightStatsData>>>(811);
    model.Add<Dict<int, Ref<RoleStatsData>>>(812);
    model.Add<Dict<Stats, double>>(813);
    model.Add<Dict<int, List<Ref<ImpactHurtData>>>>(817);
    model.Add<List<Ref<SkillActionTargets>>>(818);
    // Each dictionary registered above has its pair type here, such as 803 with 963 or 808 with
    // 1006, so a dictionary added there needs a pair here as well.
    model.Add<std::pair<Guid, Dict<ProType, double>>>(962);
    model.Add<std::pair<ProType, double>>(963);
    model.Add<std::pair<int, List<Ref<PlaceFightRoundData>>>>(964);
    model.Add<std::pair<int, List<Ref<PlaceRoleRoundData>>>>(965);
    model.Add<std::pair<Stats, double>>(966);
    model.Add<std::pair<int, List<Ref<ImpactHurtData>>>>(967);
    model.Add<std::pair<int, Ref<PlaceRoundData>>>(1006);
    model.Add<std::pair<int, Ref<FightStatsData>>>(1007);
    model.Add<std::pair<int, Ref<RoleStatsData>>>(1008);
}
