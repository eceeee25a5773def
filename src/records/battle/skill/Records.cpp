/*
 * Gives the skill records, their movements, timelines and aiming areas a wire layout, and
 * registers them at the serializer. Three families are polymorphic: movements, timeline events and
 * areas. A derived class names its base, takes a subtype number under it and then lists only its
 * own fields, while the base describes the shared ones. RegisterSkillRecords also gives each of
 * these classes a type id, which is separate from its subtype number. Both kinds of number have to
 * stay as they are for existing data to be readable.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/battle/skill/ControlBaseData.h"
#include "records/battle/skill/Enums.h"
#include "records/battle/skill/SkillActionData.h"
#include "records/battle/skill/SkillData.h"
#include "records/battle/skill/SkillMoveWay.h"
#include "records/codec/PublicSerializer.h"

namespace game::battle {

// allProKeys and skillLevel are left out, so a skill that has just been read has no allProKeys and
// stands at level 1. proKeys does travel, and with it the wildcards that level tables and texts
// refer to.
void SkillData::Describe(Class<SkillData>& c) {
    c.Field<&SkillData::m_ID>(1);
    c.Field<&SkillData::m_NameID>(2);
    c.Field<&SkillData::m_DescID>(3);
    c.Field<&SkillData::m_Conditions>(4);
    c.Field<&SkillData::m_CDTime>(6);
    c.Field<&SkillData::m_CDType>(7);
    c.Field<&SkillData::m_CDShow>(8);
    c.Field<&SkillData::m_SkillType>(9);
    c.Field<&SkillData::m_SkillExpendType>(11);
    c.Field<&SkillData::m_SkillExpendValue>(12);
    c.Field<&SkillData::m_SkillExpendRatio>(13);
    c.Field<&SkillData::m_SkillAddMp>(14);
    c.Field<&SkillData::m_useOrder>(15);
    c.Field<&SkillData::m_ActionList>(25);
    c.Field<&SkillData::typeIds>(26);
    c.Field<&SkillData::proKeys>(27);
    c.Field<&SkillData::GUID>(29);
    c.Field<&SkillData::m_MoveWay>(32);
}

void FTAllSkilldData::Describe(Class<FTAllSkilldData>& c) {
    c.Field<&FTAllSkilldData::skills>(1);
}

// The layout equals that of FTAllSkilldData, one skill list at number 1. Only the type ids, 374
// and 375, tell a bundle from a set of skills to merge.
void SyncSkilldDatas::Describe(Class<SyncSkilldDatas>& c) {
    c.Field<&SyncSkilldDatas::skills>(1);
}

void SkillMoveWay::Describe(Class<SkillMoveWay>& c) {
    c.Field<&SkillMoveWay::m_TargetPointWay>(1);
    c.Field<&SkillMoveWay::m_SkillActionId>(14);
    c.Field<&SkillMoveWay::m_Time>(16);
    c.Field<&SkillMoveWay::m_IsLoopAnim>(17);
    c.Field<&SkillMoveWay::GUID>(29);
}

// Field numbers start again at 1 in a derived class, although the base uses 1 as well, because
// each class has its own numbering. The subtype number 100 belongs to the base's side and has to
// differ from its siblings' numbers and from the base's fields, of which the highest is 29.
void SkillMoveRun::Describe(Class<SkillMoveRun>& c) {
    c.Base<SkillMoveWay>();
    c.Subtype<SkillMoveWay>(100);
    c.Field<&SkillMoveRun::m_TargetPointType>(1);
    c.Field<&SkillMoveRun::m_Distance>(2);
}

void SkillMoveRush::Describe(Class<SkillMoveRush>& c) {
    c.Base<SkillMoveWay>();
    c.Subtype<SkillMoveWay>(101);
    c.Field<&SkillMoveRush::m_PointType>(1);
    c.Field<&SkillMoveRush::m_Distance>(2);
    c.Field<&SkillMoveRush::m_Speed>(3);
    c.Field<&SkillMoveRush::m_Action1>(4);
    c.Field<&SkillMoveRush::m_Action2>(5);
    c.Field<&SkillMoveRush::m_Action3>(6);
}

// Fields and numbers match those of SkillMoveRush, so 102 against 101 is what keeps a jump from
// being taken for a rush.
void SkillMoveJump::Describe(Class<SkillMoveJump>& c) {
    c.Base<SkillMoveWay>();
    c.Subtype<SkillMoveWay>(102);
    c.Field<&SkillMoveJump::m_PointType>(1);
    c.Field<&SkillMoveJump::m_Distance>(2);
    c.Field<&SkillMoveJump::m_Speed>(3);
    c.Field<&SkillMoveJump::m_Action1>(4);
    c.Field<&SkillMoveJump::m_Action2>(5);
    c.Field<&SkillMoveJump::m_Action3>(6);
}

void SkillMoveTeleport::Describe(Class<SkillMoveTeleport>& c) {
    c.Base<SkillMoveWay>();
    c.Subtype<SkillMoveWay>(103);
    c.Field<&SkillMoveTeleport::m_TargetPointType>(1);
    c.Field<&SkillMoveTeleport::m_Distance>(2);
}

void SoundIntData::Describe(Class<SoundIntData>& c) {
    c.Field<&SoundIntData::m_I>(1);
}

void EffectIntData::Describe(Class<EffectIntData>& c) {
    c.Field<&EffectIntData::m_I>(1);
}

// The order of ActionEvent is not that of the subtypes: Effect is 2 and Event is 3, but
// EventActionData has 102 and EffectActionData 103. Adding 100 to the enumeration value therefore
// does not give the subtype.
void BaseActionData::Describe(Class<BaseActionData>& c) {
    c.Field<&BaseActionData::m_Frame>(1);
    c.Field<&BaseActionData::m_ActionEvent>(2);
}

void AudioActionData::Describe(Class<AudioActionData>& c) {
    c.Base<BaseActionData>();
    c.Subtype<BaseActionData>(100);
    c.Field<&AudioActionData::m_AudioId>(1);
}

void PlayerSoundActionData::Describe(Class<PlayerSoundActionData>& c) {
    c.Base<BaseActionData>();
    c.Subtype<BaseActionData>(101);
    c.Field<&PlayerSoundActionData::m_PlayerSoundIds>(1);
}

void EventActionData::Describe(Class<EventActionData>& c) {
    c.Base<BaseActionData>();
    c.Subtype<BaseActionData>(102);
    c.Field<&EventActionData::m_EventMsg>(1);
}

void EffectActionData::Describe(Class<EffectActionData>& c) {
    c.Base<BaseActionData>();
    c.Subtype<BaseActionData>(103);
    c.Field<&EffectActionData::m_EffectIds>(1);
}

// m_Events is a list of the base type, so the subtype numbers above are what lets each event come
// back as its own class.
void SkillActionData::Describe(Class<SkillActionData>& c) {
    c.Field<&SkillActionData::m_ID>(1);
    c.Field<&SkillActionData::m_ActionId>(2);
    c.Field<&SkillActionData::m_ModelId>(3);
    c.Field<&SkillActionData::m_Events>(4);
    c.Field<&SkillActionData::typeIds>(5);
    c.Field<&SkillActionData::m_syncOrigin>(6);
}

void FTAllSkillActionData::Describe(Class<FTAllSkillActionData>& c) {
    c.Field<&FTAllSkillActionData::skillActions>(1);
    c.Field<&FTAllSkillActionData::typeIds>(2);
}

// GUID has number 29 here, as it has in SkillData, SkillMoveWay and CDGroupData.
void ControlBaseData::Describe(Class<ControlBaseData>& c) {
    c.Field<&ControlBaseData::m_SkillTargetType>(1);
    c.Field<&ControlBaseData::GUID>(29);
}

// The subtypes 100 to 104 follow SkillTargetType from Nearly to Rectangle at a distance of 98:
// Nearly is 2 and has 100, Rectangle is 6 and has 104. None and Parabola have no class of their
// own.
void NearlyControl::Describe(Class<NearlyControl>& c) {
    c.Base<ControlBaseData>();
    c.Subtype<ControlBaseData>(100);
    c.Field<&NearlyControl::m_Radius>(1);
}

void PostionControl::Describe(Class<PostionControl>& c) {
    c.Base<ControlBaseData>();
    c.Subtype<ControlBaseData>(101);
    c.Field<&PostionControl::m_TargetRange>(1);
    c.Field<&PostionControl::m_ResPath>(2);
}

void RoundControl::Describe(Class<RoundControl>& c) {
    c.Base<ControlBaseData>();
    c.Subtype<ControlBaseData>(102);
    c.Field<&RoundControl::m_Radius>(1);
    c.Field<&RoundControl::m_ResPath>(2);
}

// m_Radius is number 2 here and in RectangleControl but 1 in RoundControl, which does no harm as
// the numbers count per class.
void SectorControl::Describe(Class<SectorControl>& c) {
    c.Base<ControlBaseData>();
    c.Subtype<ControlBaseData>(103);
    c.Field<&SectorControl::m_Angle>(1);
    c.Field<&SectorControl::m_Radius>(2);
    c.Field<&SectorControl::m_ResPath>(3);
}

void RectangleControl::Describe(Class<RectangleControl>& c) {
    c.Base<ControlBaseData>();
    c.Subtype<ControlBaseData>(104);
    c.Field<&RectangleControl::m_Wide>(1);
    c.Field<&RectangleControl::m_Radius>(2);
    c.Field<&RectangleControl::m_ResPath>(3);
}

void CDGroupData::Describe(Class<CDGroupData>& c) {
    c.Field<&CDGroupData::m_id>(1);
    c.Field<&CDGroupData::m_type>(2);
    c.Field<&CDGroupData::m_cd>(3);
    c.Field<&CDGroupData::m_maxnum>(4);
    c.Field<&CDGroupData::GUID>(29);
}

} // namespace game::battle

// A polymorphic class appears here with its own id besides its subtype number, as SkillMoveRun
// does with 62 and 100, and its base is registered too, here as 335. A new derived class therefore
// needs both numbers.
void game::RegisterSkillRecords(PublicSerializer& model) {
    using namespace battle;

    model.Add<AudioActionData>(6);
    model.Add<PlayerSoundActionData>(7);
    model.Add<EventActionData>(8);
    model.Add<EffectActionData>(9);
    model.Add<SkillMoveRun>(62);
    model.Add<SkillMoveRush>(63);
    model.Add<SkillMoveJump>(64);
    model.Add<SkillMoveTeleport>(65);
    model.Add<NearlyControl>(73);
    model.Add<PostionControl>(74);
    model.Add<RoundControl>(75);
    model.Add<SectorControl>(76);
    model.Add<RectangleControl>(77);
    model.Add<FTAllSkillActionData>(326);
    model.Add<SkillActionData>(327);
    model.Add<BaseActionData>(328);
    model.Add<EffectIntData>(329);
    model.Add<SoundIntData>(330);
    model.Add<SkillData>(334);
    model.Add<SkillMoveWay>(335);
    model.Add<ControlBaseData>(341);
    model.Add<CDGroupData>(345);
    model.Add<FTAllSkilldData>(374);
    model.Add<SyncSkilldDatas>(375);

    model.Add<ActionEvent>(761);
    model.Add<SkillLocate>(774);
    model.Add<SkillCDType>(781);
    model.Add<SkillType>(782);
    model.Add<SkillExpendType>(783);
    model.Add<SkillUseOrder>(784);
    model.Add<TargetPointWay>(785);
    model.Add<TargetPointType>(786);
    model.Add<SkillTargetType>(794);

    // These lists name the base type where the elements are polymorphic, so one entry for
    // BaseActionData serves all four kinds of event.
    model.Add<List<Ref<SkillActionData>>>(758);
    model.Add<List<Ref<BaseActionData>>>(760);
    model.Add<List<Ref<SoundIntData>>>(762);
    model.Add<List<Ref<EffectIntData>>>(763);
    model.Add<List<Ref<SkillData>>>(820);
}
