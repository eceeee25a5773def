/*
 * Tells the serializer how the hero records are laid out. Each Describe ties members to field
 * numbers, and a type with a parent also names that parent and its own number below it.
 * RegisterHeroRecords then adds the types, an enum and containers to the model under type ids.
 * These three kinds of number are separate: HeroLevelActionData has type id 189 and subtype number
 * 111, and its resID is field 1. A new member needs a line in its Describe to become part of the
 * record.
 */
#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/hero/AllHeroDatasInfo.h"
#include "records/hero/Conditions.h"
#include "records/hero/DBHero.h"
#include "records/hero/HeroPercentPros.h"
#include "records/hero/HeroSynData.h"

namespace game::hero {

// The numbers are bound to the members, not to the setters, so reading a level of 30 into a new
// hero raises no DbHeroChangeCallBack. Code that must react to a loaded hero cannot wait for that
// event.
void DBHero::Describe(Class<DBHero>& c) {
    c.Field<&DBHero::guid>(1);
    c.Field<&DBHero::cardId>(2);
    c.Field<&DBHero::starLevel>(3);
    c.Field<&DBHero::create_time>(4);
    c.Field<&DBHero::level>(5);
    c.Field<&DBHero::quality>(6);
    c.Field<&DBHero::getRelationRewardList>(7);
}

// guid() has no field because it is taken from dbHero, so it can be called only on a record that
// has its dbHero.
void HeroBattleDataExt::Describe(Class<HeroBattleDataExt>& c) {
    c.Field<&HeroBattleDataExt::dbHero>(1);
    c.Field<&HeroBattleDataExt::isRobot>(2);
    c.Field<&HeroBattleDataExt::battleValue>(3);
    c.Field<&HeroBattleDataExt::pros>(4);
    c.Field<&HeroBattleDataExt::skills>(5);
}

void DBHeroData::Describe(Class<DBHeroData>& c) {
    c.Field<&DBHeroData::dbhero>(1);
    c.Field<&DBHeroData::exp>(2);
    c.Field<&DBHeroData::heartUpValue>(3);
}

void CityRelationData::Describe(Class<CityRelationData>& c) {
    c.Field<&CityRelationData::heroId>(1);
    c.Field<&CityRelationData::relationNum>(2);
}

void HeartUpValueData::Describe(Class<HeartUpValueData>& c) {
    c.Field<&HeartUpValueData::heroId>(1);
    c.Field<&HeartUpValueData::heartUpValue>(2);
}

void AllHeroDatasInfo::Describe(Class<AllHeroDatasInfo>& c) {
    c.Field<&AllHeroDatasInfo::allHeroData>(1);
    c.Field<&AllHeroDatasInfo::HeroRelationMsges>(2);
    c.Field<&AllHeroDatasInfo::HeroHeartUpValueMsges>(3);
}

void RewardResult::Describe(Class<RewardResult>& c) {
    c.Field<&RewardResult::heroId>(1);
    c.Field<&RewardResult::isNew>(2);
    c.Field<&RewardResult::oldQuery>(3);
    c.Field<&RewardResult::newQuery>(4);
}

// Since a hero without an entry counts as full, an empty dictionary is a valid state in which no
// hero has lost HP or MP.
void HeroPercentPros::Describe(Class<HeroPercentPros>& c) {
    c.Field<&HeroPercentPros::allHeroPros>(1);
}

// The base has no fields of its own; the payload types below attach themselves to it through their
// subtype numbers.
void HeroSynBaseData::Describe(Class<HeroSynBaseData>&) {}

void HeroSynDataValue::Describe(Class<HeroSynDataValue>& c) {
    c.Base<HeroSynBaseData>();
    // The three payload types use field 1 for v with different contents, so the subtype number has
    // to tell them apart: 101 holds an AsyncValueBase, 102 properties by ProType and 103 skill
    // levels by id.
    c.Subtype<HeroSynBaseData>(101);
    c.Field<&HeroSynDataValue::v>(1);
}

void HeroSynAttributeValue::Describe(Class<HeroSynAttributeValue>& c) {
    c.Base<HeroSynBaseData>();
    c.Subtype<HeroSynBaseData>(102);
    c.Field<&HeroSynAttributeValue::v>(1);
}

void HeroSynSkillValue::Describe(Class<HeroSynSkillValue>& c) {
    c.Base<HeroSynBaseData>();
    c.Subtype<HeroSynBaseData>(103);
    c.Field<&HeroSynSkillValue::v>(1);
}

void CityWalkRelationActionData::Describe(Class<CityWalkRelationActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    // Numbers 108 to 117 below ConditionActionData belong to the hero conditions, and the holy
    // mark conditions go on with 118 to 120 under the same parent. A new condition must take a
    // number that none of them uses.
    c.Subtype<statistics::ConditionActionData>(108);
    c.Field<&CityWalkRelationActionData::relationValue>(1);
}

void HeroBattlePowerActionData::Describe(Class<HeroBattlePowerActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(109);
    c.Field<&HeroBattlePowerActionData::resID>(1);
}

void HeroBattlePowerNumActionData::Describe(Class<HeroBattlePowerNumActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(110);
    // Field 1 is battlePower here but resID in HeroBattlePowerActionData. The level, quality and
    // star pairs differ in the same way, so field 1 has a meaning only once the subtype is known.
    c.Field<&HeroBattlePowerNumActionData::battlePower>(1);
}

void HeroLevelActionData::Describe(Class<HeroLevelActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(111);
    c.Field<&HeroLevelActionData::resID>(1);
}

void HeroLevelNumActionData::Describe(Class<HeroLevelNumActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(112);
    c.Field<&HeroLevelNumActionData::level>(1);
}

// With no field of its own, this condition is told from its siblings by its subtype number, 113.
void HeroNumActionData::Describe(Class<HeroNumActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(113);
}

void HeroQualityActionData::Describe(Class<HeroQualityActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(114);
    c.Field<&HeroQualityActionData::resID>(1);
}

void HeroQualityNumActionData::Describe(Class<HeroQualityNumActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(115);
    c.Field<&HeroQualityNumActionData::quality>(1);
}

void HeroStarActionData::Describe(Class<HeroStarActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(116);
    c.Field<&HeroStarActionData::resID>(1);
}

void HeroStarNumActionData::Describe(Class<HeroStarNumActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(117);
    c.Field<&HeroStarNumActionData::starLevel>(1);
}

} // namespace game::hero

// The type ids lie in several ranges and do not follow the order of the lines: the conditions have
// 186 to 195, the payloads 262 to 264, and most other records 445 to 452. The ids just after two
// of these ranges are in use elsewhere, 196 by a holy mark condition and 453 by a hero comment
// record, so a new type cannot simply take the next one.
void game::RegisterHeroRecords(PublicSerializer& model) {
    using namespace hero;

    model.Add<CityWalkRelationActionData>(186);
    model.Add<HeroBattlePowerActionData>(187);
    model.Add<HeroBattlePowerNumActionData>(188);
    model.Add<HeroLevelActionData>(189);
    model.Add<HeroLevelNumActionData>(190);
    model.Add<HeroNumActionData>(191);
    model.Add<HeroQualityActionData>(192);
    model.Add<HeroQualityNumActionData>(193);
    model.Add<HeroStarActionData>(194);
    model.Add<HeroStarNumActionData>(195);
    model.Add<HeroSynDataValue>(262);
    model.Add<HeroSynAttributeValue>(263);
    model.Add<HeroSynSkillValue>(264);
    model.Add<RewardResult>(445);
    model.Add<HeroPercentPros>(446);
    model.Add<AllHeroDatasInfo>(447);
    model.Add<CityRelationData>(448);
    model.Add<HeartUpValueData>(449);
    model.Add<DBHero>(450);
    model.Add<DBHeroData>(451);
    model.Add<HeroBattleDataExt>(452);
    model.Add<HeroSynBaseData>(858);

    model.Add<EPercentType>(1030);

    // A dictionary is added along with the pair type of its entries, here 662 with 663 and below
    // 687 with 688.
    model.Add<Dict<int, Ref<HeroBattleDataExt>>>(662);
    model.Add<std::pair<int, Ref<HeroBattleDataExt>>>(663);
    model.Add<Dict<Guid, Ref<DBHeroData>>>(687);
    model.Add<std::pair<Guid, Ref<DBHeroData>>>(688);
    // The nested dictionary of HeroPercentPros has its outer type here, the pair of a hero and its
    // shares at 970, and the pair of a type and its share at 1028.
    model.Add<Dict<Guid, Dict<EPercentType, double>>>(859);
    model.Add<List<Ref<CityRelationData>>>(860);
    model.Add<List<Ref<HeartUpValueData>>>(861);
    model.Add<std::pair<Guid, Dict<EPercentType, double>>>(970);
    model.Add<std::pair<EPercentType, double>>(1028);
}
