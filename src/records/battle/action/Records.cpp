/*
 * Gives the numbers by which the records of battle actions are written and read: for members, for
 * subclasses within their base, and for types within the model. A Describe method numbers only the
 * members of its own class and leaves inherited ones to the base. The element of an action list is
 * followed through subclass numbers to its concrete class, and bullets and passives hold action
 * lists again, so records nest. RegisterActionRecords enters the classes, enums and lists into the
 * model it is given.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/battle/action/ActionData.h"
#include "records/battle/action/BuffActionData.h"
#include "records/battle/action/BulletActionData.h"
#include "records/battle/action/BulletFlyData.h"
#include "records/battle/action/Enums.h"
#include "records/battle/action/ListEntries.h"
#include "records/battle/action/PassiveActionData.h"
#include "records/battle/action/TargetBaseData.h"
#include "records/battle/impact/ImpactData.h"
#include "records/codec/PublicSerializer.h"

namespace game::battle {

// Wrapping the int in an object lets a list entry carry a GUID of its own. The argument fixes a
// member's number, not the position of the line, so lines may move but a number must stay unique
// within its class.
void ConditionIntData::Describe(Class<ConditionIntData>& c) {
    c.Field<&ConditionIntData::m_I>(1);
    c.Field<&ConditionIntData::GUID>(29);
}

void ConditionTypeData::Describe(Class<ConditionTypeData>& c) {
    c.Field<&ConditionTypeData::m_CType>(1);
    // The id is 2 here and in ParamData but 29 in the other list entries, so check the class
    // before copying the pattern.
    c.Field<&ConditionTypeData::GUID>(2);
}

void ParamData::Describe(Class<ParamData>& c) {
    c.Field<&ParamData::m_P>(1);
    c.Field<&ParamData::GUID>(2);
}

void BuffGroupData::Describe(Class<BuffGroupData>& c) {
    c.Field<&BuffGroupData::m_ID>(1);
    c.Field<&BuffGroupData::GUID>(29);
}

void BuffRejectGroupData::Describe(Class<BuffRejectGroupData>& c) {
    c.Field<&BuffRejectGroupData::m_ID>(1);
    c.Field<&BuffRejectGroupData::GUID>(29);
}

void TargetBaseData::Describe(Class<TargetBaseData>& c) {
    c.Field<&TargetBaseData::m_TargetType>(1);
    c.Field<&TargetBaseData::GUID>(29);
}

// Has a Base but no Subtype line, so no number leads from TargetBaseData to this class. An
// action's target can't carry it, and the inherited m_TargetType and GUID stay out of its record.
void SkillRangeTarget::Describe(Class<SkillRangeTarget>& c) {
    c.Base<TargetBaseData>();
    c.Field<&SkillRangeTarget::m_TargetRelation>(1);
    c.Field<&SkillRangeTarget::m_TargetmCondition>(2);
    c.Field<&SkillRangeTarget::m_TargetCount>(3);
}

// Repeats the first three members of SkillRangeTarget without deriving from it, so a change to one
// does not reach the other.
void RelativeRangeTarget::Describe(Class<RelativeRangeTarget>& c) {
    c.Base<TargetBaseData>();
    c.Field<&RelativeRangeTarget::m_TargetRelation>(1);
    c.Field<&RelativeRangeTarget::m_TargetmCondition>(2);
    c.Field<&RelativeRangeTarget::m_TargetCount>(3);
    c.Field<&RelativeRangeTarget::m_Radius>(4);
}

// Members end at 29 and subclasses begin at 100, so both can grow without meeting. Of the low
// numbers, 1 to 5 and 9 to 13 are taken.
void ActionData::Describe(Class<ActionData>& c) {
    c.Field<&ActionData::m_ID>(1);
    c.Field<&ActionData::m_EventMsg>(2);
    c.Field<&ActionData::m_Type>(3);
    c.Field<&ActionData::m_TargetData>(4);
    c.Field<&ActionData::m_Conditions>(5);
    c.Field<&ActionData::m_HitSoundID>(9);
    c.Field<&ActionData::m_HitEffectID>(10);
    c.Field<&ActionData::m_EffectID>(11);
    c.Field<&ActionData::m_SoundID>(12);
    c.Field<&ActionData::m_TargetConditions>(13);
    c.Field<&ActionData::GUID>(29);
}

void ImpactActionData::Describe(Class<ImpactActionData>& c) {
    c.Base<ActionData>();
    // Leads from an ActionData to this class; a list declared with the base needs it to bring back
    // the right object.
    c.Subtype<ActionData>(100);
    // Does not clash with m_ID, which is 1 in ActionData, because each class level has its own
    // numbering.
    c.Field<&ImpactActionData::m_ImpactList>(1);
}

// The subclass numbers run parallel to m_FlyType: FromCaster is 0 and 100, Round is 4 and 104.
// They remain separate facts: the subclass number picks the class, while m_FlyType is an ordinary
// member that starts as FromCaster in a new object of any subclass.
void BulletFlyData::Describe(Class<BulletFlyData>& c) {
    c.Field<&BulletFlyData::m_FlyType>(1);
    c.Field<&BulletFlyData::GUID>(29);
}

void BulletFlyFromCaster::Describe(Class<BulletFlyFromCaster>& c) {
    c.Base<BulletFlyData>();
    c.Subtype<BulletFlyData>(100);
    c.Field<&BulletFlyFromCaster::m_Speed>(1);
    c.Field<&BulletFlyFromCaster::m_IsBack>(2);
    c.Field<&BulletFlyFromCaster::m_IsFollow>(3);
}

void BulletFlyFromSky::Describe(Class<BulletFlyFromSky>& c) {
    c.Base<BulletFlyData>();
    c.Subtype<BulletFlyData>(101);
    c.Field<&BulletFlyFromSky::m_Speed>(1);
    c.Field<&BulletFlyFromSky::m_Angle>(2);
    c.Field<&BulletFlyFromSky::m_Height>(3);
}

void BulletFlyParabola::Describe(Class<BulletFlyParabola>& c) {
    c.Base<BulletFlyData>();
    c.Subtype<BulletFlyData>(102);
    // The offset is 2 here but 3 in BulletFlyRound; a shared name does not imply a shared number.
    c.Field<&BulletFlyParabola::m_directOffset>(2);
}

void BulletFlyStatic::Describe(Class<BulletFlyStatic>& c) {
    c.Base<BulletFlyData>();
    c.Subtype<BulletFlyData>(103);
}

void BulletFlyRound::Describe(Class<BulletFlyRound>& c) {
    c.Base<BulletFlyData>();
    c.Subtype<BulletFlyData>(104);
    c.Field<&BulletFlyRound::m_Speed>(1);
    c.Field<&BulletFlyRound::m_IsBack>(2);
    c.Field<&BulletFlyRound::m_directOffset>(3);
}

void BulletActionData::Describe(Class<BulletActionData>& c) {
    c.Base<ActionData>();
    c.Subtype<ActionData>(101);
    c.Field<&BulletActionData::m_ResName>(2);
    // Declared as the base class, so the concrete path is found through the numbers 100 to 104
    // under BulletFlyData.
    c.Field<&BulletActionData::m_FlyData>(3);
    c.Field<&BulletActionData::m_IsFollow>(4);
    c.Field<&BulletActionData::m_IsDieWithOwner>(5);
    c.Field<&BulletActionData::m_Time>(6);
    c.Field<&BulletActionData::m_TargetNode>(7);
    c.Field<&BulletActionData::m_Multiple>(8);
    c.Field<&BulletActionData::m_BulletTargetPos>(9);
    // The elements are ActionData again, so a bullet may carry another bullet, each level with the
    // same numbering.
    c.Field<&BulletActionData::m_ActionList>(10);
    c.Field<&BulletActionData::m_DoActionTime>(11);
    c.Field<&BulletActionData::m_IsConnect>(12);
    c.Field<&BulletActionData::m_DoNum>(13);
    c.Field<&BulletActionData::m_MoveDelayMs>(14);
}

void BuffActionData::Describe(Class<BuffActionData>& c) {
    c.Base<ActionData>();
    c.Subtype<ActionData>(102);
    c.Field<&BuffActionData::m_NameID>(2);
    c.Field<&BuffActionData::m_DescID>(3);
    c.Field<&BuffActionData::m_CastTime>(4);
    c.Field<&BuffActionData::m_MaxRepeatTimes>(5);
    c.Field<&BuffActionData::m_ClearWhenDie>(6);
    c.Field<&BuffActionData::m_GroupIDs>(7);
    c.Field<&BuffActionData::m_RejectGroupIDs>(8);
    c.Field<&BuffActionData::m_DiffOrigionReject>(9);
    c.Field<&BuffActionData::m_IsShowIcon>(10);
    c.Field<&BuffActionData::m_Icon>(11);
    c.Field<&BuffActionData::m_ActionList>(12);
    c.Field<&BuffActionData::typeIds>(13);
    c.Field<&BuffActionData::m_ResultNum>(14);
    c.Field<&BuffActionData::m_RoundStart>(15);
    c.Field<&BuffActionData::m_tipImgName>(16);
    c.Field<&BuffActionData::m_LayerNum>(17);
    c.Field<&BuffActionData::m_RepeatID>(18);
    c.Field<&BuffActionData::m_BuffType>(19);
    c.Field<&BuffActionData::m_Start>(20);
    c.Field<&BuffActionData::m_systemType>(21);
}

void BuffTriggerActionData::Describe(Class<BuffTriggerActionData>& c) {
    c.Base<BuffActionData>();
    c.Subtype<BuffActionData>(100);
    c.Field<&BuffTriggerActionData::m_triggerConditionType>(1);
    c.Field<&BuffTriggerActionData::m_Percent>(2);
    c.Field<&BuffTriggerActionData::m_ShowMsgId>(3);
    c.Field<&BuffTriggerActionData::m_OneRoundMaxNum>(4);
    c.Field<&BuffTriggerActionData::m_AllMaxNum>(5);
    c.Field<&BuffTriggerActionData::hpScale>(6);
    c.Field<&BuffTriggerActionData::m_TriggerTargetType>(7);
    c.Field<&BuffTriggerActionData::m_ContainGroupIDs>(8);
    c.Field<&BuffTriggerActionData::m_ConditionMaxNum>(9);
    c.Field<&BuffTriggerActionData::m_ParamDatas>(10);
    c.Field<&BuffTriggerActionData::m_SelfConditions>(11);
    c.Field<&BuffTriggerActionData::m_AttackerConditions>(12);
    c.Field<&BuffTriggerActionData::m_impactDoUser>(13);
}

void BuffAddPercentData::Describe(Class<BuffAddPercentData>& c) {
    c.Base<BuffTriggerActionData>();
    // Reached from ActionData by 102, 100, 100, one number per level. BuffLessPercentData has the
    // same single member and is reached by 102, 100, 101, so swapping the last numbers would turn
    // one class into the other on reading.
    c.Subtype<BuffTriggerActionData>(100);
    c.Field<&BuffAddPercentData::m_PercentValue>(1);
}

void BuffLessPercentData::Describe(Class<BuffLessPercentData>& c) {
    c.Base<BuffTriggerActionData>();
    c.Subtype<BuffTriggerActionData>(101);
    c.Field<&BuffLessPercentData::m_PercentValue>(1);
}

void PassiveImpactDeleteIDData::Describe(Class<PassiveImpactDeleteIDData>& c) {
    c.Field<&PassiveImpactDeleteIDData::m_SkillID>(1);
    c.Field<&PassiveImpactDeleteIDData::m_Type>(2);
    c.Field<&PassiveImpactDeleteIDData::m_ImpactID>(3);
    c.Field<&PassiveImpactDeleteIDData::GUID>(29);
}

// Numbers 1 and 3 say where the node goes, 4 and 5 where it comes from. Mixing up the two pairs
// would reverse the copy.
void PassiveImpactAddIDData::Describe(Class<PassiveImpactAddIDData>& c) {
    c.Field<&PassiveImpactAddIDData::m_SkillID>(1);
    c.Field<&PassiveImpactAddIDData::m_Type>(2);
    c.Field<&PassiveImpactAddIDData::m_ActionID>(3);
    c.Field<&PassiveImpactAddIDData::m_AddSkillID>(4);
    c.Field<&PassiveImpactAddIDData::m_AddImpactID>(5);
    c.Field<&PassiveImpactAddIDData::GUID>(29);
}

void WildcardReplaceData::Describe(Class<WildcardReplaceData>& c) {
    c.Field<&WildcardReplaceData::m_Wildcard>(1);
    c.Field<&WildcardReplaceData::m_Value>(2);
    c.Field<&WildcardReplaceData::GUID>(29);
}

void PassiveWildcardReplaceData::Describe(Class<PassiveWildcardReplaceData>& c) {
    c.Field<&PassiveWildcardReplaceData::m_SkillID>(1);
    c.Field<&PassiveWildcardReplaceData::m_Datas>(2);
    c.Field<&PassiveWildcardReplaceData::GUID>(29);
}

void PassiveActionData::Describe(Class<PassiveActionData>& c) {
    c.Base<ActionData>();
    c.Subtype<ActionData>(103);
    // The list is 1 here but 10 in BulletActionData; carriedActions hides which member holds it
    // from code that walks the actions.
    c.Field<&PassiveActionData::m_ActionList>(1);
    c.Field<&PassiveActionData::m_DeleteIDs>(2);
    c.Field<&PassiveActionData::m_AddIDs>(3);
    c.Field<&PassiveActionData::m_ChangeDatas>(4);
}

} // namespace game::battle

void game::RegisterActionRecords(PublicSerializer& model) {
    using namespace battle;

    // These number types within the whole model and are unrelated to the member numbers above. The
    // caller supplies the model, which may hold other types, so a gap such as 73 to 77 does not
    // prove a number free.
    model.Add<ImpactActionData>(66);
    model.Add<BulletActionData>(67);
    model.Add<BuffActionData>(68);
    model.Add<BuffTriggerActionData>(69);
    model.Add<BuffAddPercentData>(70);
    model.Add<BuffLessPercentData>(71);
    model.Add<PassiveActionData>(72);
    model.Add<BulletFlyFromCaster>(78);
    model.Add<BulletFlyFromSky>(79);
    model.Add<BulletFlyParabola>(80);
    model.Add<BulletFlyStatic>(81);
    model.Add<BulletFlyRound>(82);
    model.Add<ActionData>(336);
    model.Add<PassiveImpactDeleteIDData>(337);
    model.Add<PassiveImpactAddIDData>(338);
    model.Add<PassiveWildcardReplaceData>(339);
    model.Add<WildcardReplaceData>(340);
    model.Add<TargetBaseData>(342);
    model.Add<SkillRangeTarget>(343);
    model.Add<RelativeRangeTarget>(344);
    model.Add<BulletFlyData>(346);
    model.Add<BuffGroupData>(347);
    model.Add<BuffRejectGroupData>(348);
    model.Add<ConditionIntData>(349);
    model.Add<ParamData>(350);
    model.Add<ConditionTypeData>(351);

    model.Add<ActionFrameEvent>(764);
    model.Add<ActionTargetType>(775);
    model.Add<TriggerConditionType>(779);
    model.Add<ActionType>(787);
    model.Add<PassiveParentNodeType>(792);
    model.Add<TargetRelation>(795);
    model.Add<BulletTargetPos>(796);
    model.Add<BulletType>(797);
    model.Add<BuffType>(799);
    model.Add<BuffStartType>(800);
    model.Add<BuffSystemType>(802);

    // Lists and enums draw on one range: 775 is an enum, 776 a list, 779 an enum again. The last
    // line of either group therefore does not show the next free number.
    model.Add<List<Ref<ConditionIntData>>>(766);
    model.Add<List<Ref<ActionData>>>(767);
    model.Add<List<Ref<BuffGroupData>>>(773);
    model.Add<List<Ref<ConditionTypeData>>>(776);
    model.Add<List<Ref<PassiveImpactDeleteIDData>>>(789);
    model.Add<List<Ref<PassiveImpactAddIDData>>>(790);
    model.Add<List<Ref<PassiveWildcardReplaceData>>>(791);
    model.Add<List<Ref<WildcardReplaceData>>>(793);
    model.Add<List<Ref<ParamData>>>(798);
    model.Add<List<Ref<BuffRejectGroupData>>>(801);
}
