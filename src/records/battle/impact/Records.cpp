/*
 * Maps the battle impact records onto numbers for the serializer, in two separate numberings. A
 * Describe binds a class's own members to numbers through member pointers and, for an impact,
 * names the base class and, with one exception, the number that the class holds among the subtypes
 * of that base. RegisterImpactRecords then adds the same classes to the model under a second set
 * of numbers, along with some enums and list types. A new impact therefore needs a Describe, a
 * free subtype number and a free model number. Member names are not passed on, so the writer and
 * the reader have to agree on the numbers.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/battle/impact/DamageModifiers.h"
#include "records/battle/impact/Enums.h"
#include "records/battle/impact/ImpactData.h"
#include "records/battle/impact/InstantImpacts.h"
#include "records/battle/impact/ShowImpacts.h"
#include "records/battle/impact/StatusImpacts.h"
#include "records/codec/PublicSerializer.h"

namespace game::battle {

// The impacts below take these members in through Base. The numbers used here stay below 100,
// where the subtype numbers of ImpactData begin: 100 to 121 with gaps, then 200 to 231 without
// one, so 232 is the next free number of the second block.
void ImpactData::Describe(Class<ImpactData>& c) {
    c.Field<&ImpactData::m_ID>(1);
    c.Field<&ImpactData::m_Type>(2);
    c.Field<&ImpactData::m_Conditions>(3);
    c.Field<&ImpactData::m_ActionList>(4);
    c.Field<&ImpactData::m_tipImgName>(5);
    // The numbers jump from 5 to 29, so the next free one can't be told from the count of lines.
    c.Field<&ImpactData::GUID>(29);
}

// A derived class counts its own members from 1 again: 1 is m_MinDamage here but m_ID in
// ImpactData. A number has to be unique only within the class that declares it.
void ImpactDamage::Describe(Class<ImpactDamage>& c) {
    c.Base<ImpactData>();
    // The counterpart of Base: it gives the number under which ImpactData knows this class. No
    // other Subtype<ImpactData> call may use the same one.
    c.Subtype<ImpactData>(100);
    c.Field<&ImpactDamage::m_MinDamage>(1);
    c.Field<&ImpactDamage::m_MaxDamage>(2);
    c.Field<&ImpactDamage::m_MinDamageScale>(3);
    c.Field<&ImpactDamage::m_MaxDamageScale>(4);
    c.Field<&ImpactDamage::m_CriticalAdd>(5);
    c.Field<&ImpactDamage::m_AttackScale>(6);
    c.Field<&ImpactDamage::m_TrueDamage>(7);
    c.Field<&ImpactDamage::m_TrueDamageScale>(8);
    c.Field<&ImpactDamage::m_TrueDamageScale1>(9);
    c.Field<&ImpactDamage::m_DamageType>(10);
    c.Field<&ImpactDamage::m_ResType>(11);
    // The numbers don't follow the grouping of the members: this one is 12, although m_AttackScale
    // is 6 and the other true damage members are 7 to 9.
    c.Field<&ImpactDamage::m_TrueDamageAttackScale>(12);
    c.Field<&ImpactDamage::m_RangeType>(13);
}

// The one impact here that sits two levels deep. Its parent is ImpactDamage, so its subtype number
// 100 is counted there and doesn't clash with the 100 that ImpactDamage itself has under
// ImpactData. It adds no members to those of its two bases.
void ImpactBackDamage::Describe(Class<ImpactBackDamage>& c) {
    c.Base<ImpactDamage>();
    c.Subtype<ImpactDamage>(100);
}

void ImpactScaleDamage::Describe(Class<ImpactScaleDamage>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(107);
    c.Field<&ImpactScaleDamage::m_LifeScale>(1);
}

void ImpactRecover::Describe(Class<ImpactRecover>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(101);
    c.Field<&ImpactRecover::m_Recover>(1);
    c.Field<&ImpactRecover::m_AttackScale>(2);
    c.Field<&ImpactRecover::m_LifeScale>(3);
    c.Field<&ImpactRecover::m_AttackAssist>(4);
}

void ImpactRelive::Describe(Class<ImpactRelive>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(106);
    c.Field<&ImpactRelive::m_LifeScale>(1);
}

// With no members of its own, the record differs from a plain ImpactData only by its subtype
// number. The same goes for the other impacts whose Describe stops after Subtype.
void ImpactDie::Describe(Class<ImpactDie>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(115);
}

void ImpactChangeMP::Describe(Class<ImpactChangeMP>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(113);
    c.Field<&ImpactChangeMP::m_change_mp_value>(1);
    c.Field<&ImpactChangeMP::m_change_mp_scale>(2);
}

void ImpactGiveMp::Describe(Class<ImpactGiveMp>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(118);
}

void ImpactChangeTargetDamage::Describe(Class<ImpactChangeTargetDamage>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(114);
    c.Field<&ImpactChangeTargetDamage::m_change_damage_scale>(1);
}

void ImpactRemoveBuff::Describe(Class<ImpactRemoveBuff>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(104);
    c.Field<&ImpactRemoveBuff::m_BuffGroup>(1);
    c.Field<&ImpactRemoveBuff::m_BuffId>(2);
    c.Field<&ImpactRemoveBuff::m_BuffNum>(3);
}

// Has the same two members under the same numbers as ImpactChangeAddBuffGroupRound. Only the
// subtype number, 119 here and 230 there, tells the two apart, so mixing them up would still give
// well-formed records.
void ImpactChangeBuffGroupRound::Describe(Class<ImpactChangeBuffGroupRound>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(119);
    c.Field<&ImpactChangeBuffGroupRound::m_GroupIDs>(1);
    c.Field<&ImpactChangeBuffGroupRound::m_ChangeRound>(2);
}

void ImpactSummon::Describe(Class<ImpactSummon>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(108);
    c.Field<&ImpactSummon::m_NpcID>(1);
    c.Field<&ImpactSummon::m_SType>(2);
    c.Field<&ImpactSummon::m_AttackScale>(3);
    c.Field<&ImpactSummon::m_HpScale>(4);
    c.Field<&ImpactSummon::m_EffectID>(5);
    c.Field<&ImpactSummon::m_BuffID>(6);
    c.Field<&ImpactSummon::m_Round>(7);
    c.Field<&ImpactSummon::m_PosType>(8);
}

void ImpactMove::Describe(Class<ImpactMove>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(110);
}

void ImpactNextUseSkill::Describe(Class<ImpactNextUseSkill>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(120);
    c.Field<&ImpactNextUseSkill::m_Uselocate>(1);
}

void ImpactDefense::Describe(Class<ImpactDefense>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(116);
}

// Names ImpactData as its base but claims no subtype number there, unlike the other impacts. Its
// only number as a type is 332, from RegisterImpactRecords.
void ImpactOnlyStatusID::Describe(Class<ImpactOnlyStatusID>& c) {
    c.Base<ImpactData>();
    c.Field<&ImpactOnlyStatusID::m_statusID>(1);
}

// A plain record outside the ImpactData family, hence neither Base nor Subtype. Its GUID is number
// 4, not 29 as in ImpactData.
void ChangeActionData::Describe(Class<ChangeActionData>& c) {
    c.Field<&ChangeActionData::m_actionID>(1);
    c.Field<&ChangeActionData::m_statusID>(2);
    c.Field<&ChangeActionData::m_rate>(3);
    c.Field<&ChangeActionData::GUID>(4);
}

void ImpactChangeAction::Describe(Class<ImpactChangeAction>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(121);
    c.Field<&ImpactChangeAction::m_changeActions>(1);
}

void ImpactShake::Describe(Class<ImpactShake>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(105);
    c.Field<&ImpactShake::m_OffsetX>(1);
    c.Field<&ImpactShake::m_OffsetY>(2);
    c.Field<&ImpactShake::m_OffsetZ>(3);
    c.Field<&ImpactShake::m_Time>(4);
    c.Field<&ImpactShake::m_Attenuation>(5);
}

void ImpactBlur::Describe(Class<ImpactBlur>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(109);
    c.Field<&ImpactBlur::m_Time>(1);
}

// The three times are the phases of one movement: out, hold and back. With the defaults 0.5, 1 and
// 0.5 the whole swing takes 2.
void ImpactPolar::Describe(Class<ImpactPolar>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(111);
    c.Field<&ImpactPolar::m_D>(1);
    c.Field<&ImpactPolar::m_XOffset>(2);
    c.Field<&ImpactPolar::m_ChangeTime>(3);
    c.Field<&ImpactPolar::m_StopTime>(4);
    c.Field<&ImpactPolar::m_ReturnTime>(5);
}

// Shares the three phase times with ImpactPolar, but numbered from 1 instead of 3, because there
// is no distance or offset before them. Lines can't be copied between the two without renumbering.
void ImpactFeature::Describe(Class<ImpactFeature>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(112);
    c.Field<&ImpactFeature::m_ChangeTime>(1);
    c.Field<&ImpactFeature::m_StopTime>(2);
    c.Field<&ImpactFeature::m_ReturnTime>(3);
}

void ImpactScale::Describe(Class<ImpactScale>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(202);
    c.Field<&ImpactScale::m_Scale>(1);
    c.Field<&ImpactScale::m_Time>(2);
}

void ImpactAlpha::Describe(Class<ImpactAlpha>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(206);
    c.Field<&ImpactAlpha::m_Scale>(1);
}

void ImpactChangeModel::Describe(Class<ImpactChangeModel>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(208);
    c.Field<&ImpactChangeModel::m_ModelId>(1);
}

void ImpactChangeHero::Describe(Class<ImpactChangeHero>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(209);
    c.Field<&ImpactChangeHero::m_HeroId>(1);
}

// The first four members are all strings, so two swapped numbers would compile and merely exchange
// the animation names.
void ImpactChangeForm::Describe(Class<ImpactChangeForm>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(210);
    c.Field<&ImpactChangeForm::m_BaseName>(1);
    c.Field<&ImpactChangeForm::m_ChangeStartName>(2);
    c.Field<&ImpactChangeForm::m_ChangeName>(3);
    c.Field<&ImpactChangeForm::m_ReturnStartName>(4);
    c.Field<&ImpactChangeForm::m_EffectID>(5);
}

// The numbers go from 1 straight to 4; 2 and 3 belong to no member here.
void ImpactProperty::Describe(Class<ImpactProperty>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(200);
    c.Field<&ImpactProperty::m_PropertyID>(1);
    c.Field<&ImpactProperty::m_Value1>(4);
    c.Field<&ImpactProperty::m_Scale1>(5);
}

void ImpactAmendProperty::Describe(Class<ImpactAmendProperty>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(221);
    c.Field<&ImpactAmendProperty::m_PropertyID>(1);
    c.Field<&ImpactAmendProperty::m_Scale>(2);
}

// Numbers 1 to 5 describe the watched property and how layers are derived from it, 6 and 7 the
// property that changes and its change per layer.
void ImpactProBindPro::Describe(Class<ImpactProBindPro>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(227);
    c.Field<&ImpactProBindPro::m_ConditionPro>(1);
    c.Field<&ImpactProBindPro::m_CompareFlage>(2);
    c.Field<&ImpactProBindPro::m_CompareScale>(3);
    c.Field<&ImpactProBindPro::m_CompareValueScale>(4);
    c.Field<&ImpactProBindPro::m_LayerMax>(5);
    c.Field<&ImpactProBindPro::m_ChangePro>(6);
    c.Field<&ImpactProBindPro::m_ChangeScale>(7);
}

void ImpactState::Describe(Class<ImpactState>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(205);
    c.Field<&ImpactState::m_State>(1);
    c.Field<&ImpactState::m_effectID>(2);
}

// m_LifeScale is 2 and m_AttackScale is 3, the reverse of ImpactRecover. m_Target decides whose HP
// and attack both shares refer to: false means the caster's, true the holder's.
void ImpactShield::Describe(Class<ImpactShield>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(201);
    c.Field<&ImpactShield::m_Life>(1);
    c.Field<&ImpactShield::m_LifeScale>(2);
    c.Field<&ImpactShield::m_AttackScale>(3);
    c.Field<&ImpactShield::m_Target>(4);
    c.Field<&ImpactShield::m_HitNum>(5);
}

// Despite its name, the record carries the share of maximum HP with which the holder is revived.
void ImpactImmune::Describe(Class<ImpactImmune>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(204);
    c.Field<&ImpactImmune::m_LifeScale>(1);
}

// m_impactID holds an ImpactType value but is declared as a plain int, so it is described as an
// integer and not through the enum type registered below.
void ImpactNull::Describe(Class<ImpactNull>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(223);
    c.Field<&ImpactNull::m_impactID>(1);
}

// Both skill ids are ints: 1 is the skill to be replaced, 2 its replacement. Exchanging them would
// compile and turn the replacement round.
void ImpactChangeSkill::Describe(Class<ImpactChangeSkill>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(207);
    c.Field<&ImpactChangeSkill::m_SkillId>(1);
    c.Field<&ImpactChangeSkill::m_ChangeSkillId>(2);
    c.Field<&ImpactChangeSkill::m_SkillIsUse>(3);
}

// ImpactSkillCure and ImpactSkillDamage follow the same layout, with the slot as 1 and the change
// as 2. Here the change is a whole number of rounds, not a scale.
void ImpactSkillCD::Describe(Class<ImpactSkillCD>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(217);
    c.Field<&ImpactSkillCD::m_locate>(1);
    c.Field<&ImpactSkillCD::m_cdRound>(2);
}

void ImpactSkillCure::Describe(Class<ImpactSkillCure>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(231);
    c.Field<&ImpactSkillCure::m_locate>(1);
    c.Field<&ImpactSkillCure::m_cureScale>(2);
}

// The two MP members have 9 and 10, away from their HP counterparts 3 and 4. m_Round starts as -1
// in a new record, not as 0.
void ImpactCopyRole::Describe(Class<ImpactCopyRole>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(211);
    c.Field<&ImpactCopyRole::m_CopyType>(1);
    c.Field<&ImpactCopyRole::m_CopyCamp>(2);
    c.Field<&ImpactCopyRole::m_CopyRoleHp>(3);
    c.Field<&ImpactCopyRole::m_ReturnRoleHp>(4);
    c.Field<&ImpactCopyRole::m_EffectID>(5);
    c.Field<&ImpactCopyRole::m_CopyConditions>(6);
    c.Field<&ImpactCopyRole::m_BuffId>(7);
    c.Field<&ImpactCopyRole::m_Round>(8);
    c.Field<&ImpactCopyRole::m_CopyRoleMp>(9);
    c.Field<&ImpactCopyRole::m_ReturnRoleMp>(10);
}

void ImpactFightBack::Describe(Class<ImpactFightBack>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(213);
    c.Field<&ImpactFightBack::m_Scale>(1);
    c.Field<&ImpactFightBack::m_skillID>(2);
    c.Field<&ImpactFightBack::m_isTrigger>(3);
}

// A new record resists without limit and with a chance of 100, as num starts as -1 and m_Percent
// as 100. A num of 0 is thus not the unlimited case.
void ImpactResistBuffGroup::Describe(Class<ImpactResistBuffGroup>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(212);
    c.Field<&ImpactResistBuffGroup::buffs>(1);
    c.Field<&ImpactResistBuffGroup::num>(2);
    c.Field<&ImpactResistBuffGroup::m_Percent>(3);
}

void ImpactChangeAddBuffGroupRound::Describe(Class<ImpactChangeAddBuffGroupRound>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(230);
    c.Field<&ImpactChangeAddBuffGroupRound::m_GroupIDs>(1);
    c.Field<&ImpactChangeAddBuffGroupRound::m_ChangeRound>(2);
}

void ImpactBuffInfect::Describe(Class<ImpactBuffInfect>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(219);
    c.Field<&ImpactBuffInfect::m_targetType>(1);
    c.Field<&ImpactBuffInfect::m_cTypes>(2);
}

// 2 and 3 have the same enum type but opposite roles: 2 selects the fighters whose events count, 3
// those who receive the effect.
void ImpactTriggerToMe::Describe(Class<ImpactTriggerToMe>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(229);
    c.Field<&ImpactTriggerToMe::m_triggerConditionType>(1);
    c.Field<&ImpactTriggerToMe::m_TargetType>(2);
    c.Field<&ImpactTriggerToMe::m_ImpactTargetType>(3);
}

void ImpactDamageShare::Describe(Class<ImpactDamageShare>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(203);
    c.Field<&ImpactDamageShare::m_Scale>(1);
    c.Field<&ImpactDamageShare::m_ShareType>(2);
}

void ImpactAbsorbHMP::Describe(Class<ImpactAbsorbHMP>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(214);
    c.Field<&ImpactAbsorbHMP::m_hp>(1);
    c.Field<&ImpactAbsorbHMP::m_absorbScale>(2);
}

// The numbers start at 2 here and in ImpactElementsBeHurt; 1 belongs to no member of either class.
void ImpactBackHurt::Describe(Class<ImpactBackHurt>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(216);
    c.Field<&ImpactBackHurt::m_hurtScale>(2);
    c.Field<&ImpactBackHurt::m_DamageType>(3);
    c.Field<&ImpactBackHurt::m_trueHurtFlage>(4);
}

void ImpactElementsBeHurt::Describe(Class<ImpactElementsBeHurt>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(215);
    c.Field<&ImpactElementsBeHurt::m_hurtScale>(2);
    c.Field<&ImpactElementsBeHurt::m_buffDamageScale>(3);
    c.Field<&ImpactElementsBeHurt::m_noBuffDamageScale>(4);
}

void ImpactBuffDamageChange::Describe(Class<ImpactBuffDamageChange>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(218);
    c.Field<&ImpactBuffDamageChange::m_damageScale>(1);
    c.Field<&ImpactBuffDamageChange::m_attacker>(2);
}

void ImpactSkillDamage::Describe(Class<ImpactSkillDamage>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(220);
    c.Field<&ImpactSkillDamage::m_locate>(1);
    c.Field<&ImpactSkillDamage::m_damageScale>(2);
}

void ImpactAmendTargetDamage::Describe(Class<ImpactAmendTargetDamage>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(222);
    c.Field<&ImpactAmendTargetDamage::m_TargetConditions>(1);
    c.Field<&ImpactAmendTargetDamage::m_Scale>(2);
    c.Field<&ImpactAmendTargetDamage::m_AttackerConditions>(3);
    c.Field<&ImpactAmendTargetDamage::m_DType>(4);
    c.Field<&ImpactAmendTargetDamage::m_OverlayMax>(5);
    c.Field<&ImpactAmendTargetDamage::m_element>(6);
    c.Field<&ImpactAmendTargetDamage::m_ResType>(7);
}

// Not numbered like ImpactAmendTargetDamage, though many member names match: m_Scale is 5 here and
// 2 there, m_ResType 4 here and 7 there.
void ImpactAmendSelfDamage::Describe(Class<ImpactAmendSelfDamage>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(224);
    c.Field<&ImpactAmendSelfDamage::m_SelfConditions>(1);
    c.Field<&ImpactAmendSelfDamage::m_AttackerConditions>(2);
    c.Field<&ImpactAmendSelfDamage::m_DamageType>(3);
    c.Field<&ImpactAmendSelfDamage::m_ResType>(4);
    c.Field<&ImpactAmendSelfDamage::m_Scale>(5);
    c.Field<&ImpactAmendSelfDamage::m_DType>(6);
    c.Field<&ImpactAmendSelfDamage::m_OverlayMax>(7);
}

// Its four members have the same numbers as the first four of ImpactAmendSelfDamage.
void ImpactImmuneSelfDamage::Describe(Class<ImpactImmuneSelfDamage>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(226);
    c.Field<&ImpactImmuneSelfDamage::m_SelfConditions>(1);
    c.Field<&ImpactImmuneSelfDamage::m_AttackerConditions>(2);
    c.Field<&ImpactImmuneSelfDamage::m_DamageType>(3);
    c.Field<&ImpactImmuneSelfDamage::m_ResType>(4);
}

void ImpactIgnoreShield::Describe(Class<ImpactIgnoreShield>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(225);
}

void ImpactChangeResultType::Describe(Class<ImpactChangeResultType>& c) {
    c.Base<ImpactData>();
    c.Subtype<ImpactData>(228);
    c.Field<&ImpactChangeResultType::m_changeResultType>(1);
    c.Field<&ImpactChangeResultType::m_ChangeScale>(2);
    c.Field<&ImpactChangeResultType::m_ChangeValue>(3);
}

} // namespace game::battle

// The qualified name outside any namespace block works only because a header has already declared
// the function in game. The numbers given here are independent of the subtype numbers:
// ImpactRecover is 12 here but 101 under ImpactData, and ImpactSkillCure is 61 here but 231 there.
void game::RegisterImpactRecords(PublicSerializer& model) {
    using namespace battle;

    // Numbers 10 to 61 cover, without a gap, the impacts that declare a subtype number, so a
    // further one can't be squeezed in between.
    model.Add<ImpactDamage>(10);
    model.Add<ImpactBackDamage>(11);
    model.Add<ImpactRecover>(12);
    model.Add<ImpactRemoveBuff>(13);
    model.Add<ImpactShake>(14);
    model.Add<ImpactRelive>(15);
    model.Add<ImpactScaleDamage>(16);
    model.Add<ImpactSummon>(17);
    model.Add<ImpactBlur>(18);
    model.Add<ImpactMove>(19);
    model.Add<ImpactPolar>(20);
    model.Add<ImpactFeature>(21);
    model.Add<ImpactChangeMP>(22);
    model.Add<ImpactChangeTargetDamage>(23);
    model.Add<ImpactDie>(24);
    model.Add<ImpactDefense>(25);
    model.Add<ImpactGiveMp>(26);
    model.Add<ImpactChangeBuffGroupRound>(27);
    model.Add<ImpactNextUseSkill>(28);
    model.Add<ImpactChangeAction>(29);
    model.Add<ImpactProperty>(30);
    model.Add<ImpactShield>(31);
    model.Add<ImpactScale>(32);
    model.Add<ImpactDamageShare>(33);
    model.Add<ImpactImmune>(34);
    model.Add<ImpactState>(35);
    model.Add<ImpactAlpha>(36);
    model.Add<ImpactChangeSkill>(37);
    model.Add<ImpactChangeModel>(38);
    model.Add<ImpactChangeHero>(39);
    model.Add<ImpactChangeForm>(40);
    model.Add<ImpactCopyRole>(41);
    model.Add<ImpactResistBuffGroup>(42);
    model.Add<ImpactFightBack>(43);
    model.Add<ImpactAbsorbHMP>(44);
    model.Add<ImpactElementsBeHurt>(45);
    model.Add<ImpactBackHurt>(46);
    model.Add<ImpactSkillCD>(47);
    model.Add<ImpactBuffDamageChange>(48);
    model.Add<ImpactBuffInfect>(49);
    model.Add<ImpactSkillDamage>(50);
    model.Add<ImpactAmendProperty>(51);
    model.Add<ImpactAmendTargetDamage>(52);
    model.Add<ImpactNull>(53);
    model.Add<ImpactAmendSelfDamage>(54);
    model.Add<ImpactIgnoreShield>(55);
    model.Add<ImpactImmuneSelfDamage>(56);
    model.Add<ImpactProBindPro>(57);
    model.Add<ImpactChangeResultType>(58);
    model.Add<ImpactTriggerToMe>(59);
    model.Add<ImpactChangeAddBuffGroupRound>(60);
    model.Add<ImpactSkillCure>(61);
    // The base class is added after its subtypes, so the order of these calls doesn't follow the
    // inheritance.
    model.Add<ImpactData>(331);
    model.Add<ImpactOnlyStatusID>(332);
    model.Add<ChangeActionData>(333);

    // Enums get model numbers as well, but have no Describe in this group of records.
    model.Add<ImpactType>(765);
    model.Add<StateType>(772);
    model.Add<ImpactDamageType>(777);
    model.Add<ChangeResultType>(778);

    // The list types are registered in addition to their element types. Elements of the second
    // list are typed as ImpactData, so their concrete class shows only through the subtype
    // numbers.
    model.Add<List<Ref<ChangeActionData>>>(780);
    model.Add<List<Ref<ImpactData>>>(788);
}
