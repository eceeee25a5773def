/*
 * Describes the shared records to the codec and enters them in the serializer's model. Each
 * Describe lists a class's fields under numbers and, for a derived class, names its base and its
 * number among that base's subtypes. RegisterCommonRecords then gives the classes, enums and
 * containers their own numbers in the model. These three kinds of number are independent of one
 * another, so equal values in different roles do not clash.
 */
#include "base/Dict.h"
#include "base/Format.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/common/AsyncValue.h"
#include "records/common/ConditionData.h"
#include "records/common/Flags.h"
#include "records/common/LogLevel.h"
#include "records/common/ObjectNetGuid.h"
#include "records/common/PointType.h"
#include "records/common/SceneData.h"
#include "records/common/StatisticsTrackEvent.h"
#include "records/common/UnlockSetData.h"
#include "records/common/WebResource.h"

namespace game {

void ObjectNetGuid::Describe(Class<ObjectNetGuid>& c) {
    // The application is described as a field although equality, ordering and hashing ignore it,
    // so two identities that compare equal can still differ in this number.
    c.Field<&ObjectNetGuid::app_id>(1);
    c.Field<&ObjectNetGuid::guid>(2);
}

void UIntFlag::Describe(Class<UIntFlag>& c) {
    c.Field<&UIntFlag::mValue>(1);
}

void UInt64Flag::Describe(Class<UInt64Flag>& c) {
    c.Field<&UInt64Flag::mValue>(1);
}

// The base has no fields, so a box tells its receiver two things: the kind, through the subtype
// number, and the value v.
void AsyncValueBase::Describe(Class<AsyncValueBase>&) {}

void AsyncValueBool::Describe(Class<AsyncValueBool>& c) {
    c.Base<AsyncValueBase>();
    // Subtype numbers count per base: 101 is the flag under AsyncValueBase but the
    // single-precision condition under ConditionDataBase. The model number of this class is
    // another one again, 162.
    c.Subtype<AsyncValueBase>(101);
    c.Field<&AsyncValueBool::v>(1);
}

void AsyncValueInt::Describe(Class<AsyncValueInt>& c) {
    c.Base<AsyncValueBase>();
    c.Subtype<AsyncValueBase>(102);
    c.Field<&AsyncValueInt::v>(1);
}

void AsyncValueInt64::Describe(Class<AsyncValueInt64>& c) {
    c.Base<AsyncValueBase>();
    c.Subtype<AsyncValueBase>(103);
    c.Field<&AsyncValueInt64::v>(1);
}

void AsyncValueString::Describe(Class<AsyncValueString>& c) {
    c.Base<AsyncValueBase>();
    c.Subtype<AsyncValueBase>(104);
    c.Field<&AsyncValueString::v>(1);
}

void AsyncValueFloat::Describe(Class<AsyncValueFloat>& c) {
    c.Base<AsyncValueBase>();
    c.Subtype<AsyncValueBase>(105);
    c.Field<&AsyncValueFloat::v>(1);
}

void AsyncValueDouble::Describe(Class<AsyncValueDouble>& c) {
    c.Base<AsyncValueBase>();
    c.Subtype<AsyncValueBase>(106);
    c.Field<&AsyncValueDouble::v>(1);
}

void AsyncValueBytes::Describe(Class<AsyncValueBytes>& c) {
    c.Base<AsyncValueBase>();
    c.Subtype<AsyncValueBase>(107);
    c.Field<&AsyncValueBytes::v>(1);
}

void ConditionDataBase::Describe(Class<ConditionDataBase>& c) {
    c.Field<&ConditionDataBase::template_guid>(1);
    c.Field<&ConditionDataBase::conditionType>(2);
}

void ConditionDataInt::Describe(Class<ConditionDataInt>& c) {
    c.Base<ConditionDataBase>();
    c.Subtype<ConditionDataBase>(100);
    // Field numbers count per class, so this 1 does not collide with template_guid, which is field
    // 1 of the base.
    c.Field<&ConditionDataInt::intValue>(1);
}

void ConditionDataFloat::Describe(Class<ConditionDataFloat>& c) {
    c.Base<ConditionDataBase>();
    c.Subtype<ConditionDataBase>(101);
    c.Field<&ConditionDataFloat::floatValue>(1);
}

void ConditionDataDouble::Describe(Class<ConditionDataDouble>& c) {
    c.Base<ConditionDataBase>();
    c.Subtype<ConditionDataBase>(102);
    c.Field<&ConditionDataDouble::doubleValue>(1);
}

void ConditionDataDateTime::Describe(Class<ConditionDataDateTime>& c) {
    c.Base<ConditionDataBase>();
    c.Subtype<ConditionDataBase>(103);
    c.Field<&ConditionDataDateTime::dateTimeValue>(1);
}

void SceneDesc::Describe(Class<SceneDesc>& c) {
    c.Field<&SceneDesc::sceneType>(1);
    c.Field<&SceneDesc::scene>(2);
    c.Field<&SceneDesc::switchScene>(3);
}

void BattleStateData::Describe(Class<BattleStateData>&) {}

void SceneAsyncData::Describe(Class<SceneAsyncData>& c) {
    c.Field<&SceneAsyncData::desc>(1);
    // Fields are identified by number, not by position, so the gaps between 1, 4 and 7 have to
    // stay; closing them would give guid and states a different identity.
    c.Field<&SceneAsyncData::guid>(4);
    c.Field<&SceneAsyncData::states>(7);
}

void UnlockSetData::Describe(Class<UnlockSetData>& c) {
    c.Field<&UnlockSetData::FinilFinishStages>(1);
}

void WebResource::Describe(Class<WebResource>& c) {
    c.Field<&WebResource::url>(1);
    c.Field<&WebResource::version>(2);
    c.Field<&WebResource::isPrefab>(3);
}

std::string ObjectNetGuid::ToString() const {
    // The result of empty() has app_id -1 and therefore prints as "(-1:" followed by the GUID and
    // a closing bracket.
    return Format("({0}:{1})", app_id, guid);
}

// No number occurs twice in this function, and a new entry needs one that is free in the whole
// model, since the feature records are added to a PublicSerializer as well. Changing a number
// changes what data written with the old one refers to.
void RegisterCommonRecords(PublicSerializer& model) {
    model.Add<ConditionDataInt>(91);
    model.Add<ConditionDataFloat>(92);
    model.Add<ConditionDataDouble>(93);
    model.Add<ConditionDataDateTime>(94);
    model.Add<AsyncValueBool>(162);
    model.Add<AsyncValueInt>(163);
    model.Add<AsyncValueInt64>(164);
    model.Add<AsyncValueString>(165);
    model.Add<AsyncValueFloat>(166);
    model.Add<AsyncValueDouble>(167);
    model.Add<AsyncValueBytes>(168);
    model.Add<WebResource>(520);
    // Entries follow their numbers and not inheritance: the base comes here at 539, after its
    // subtypes at 91 to 94.
    model.Add<ConditionDataBase>(539);
    model.Add<UnlockSetData>(542);
    model.Add<SceneDesc>(543);
    model.Add<BattleStateData>(544);
    model.Add<SceneAsyncData>(545);
    model.Add<ObjectNetGuid>(647);
    model.Add<AsyncValueBase>(712);
    model.Add<UIntFlag>(900);
    model.Add<UInt64Flag>(901);

    // Enums draw on the same numbers as classes and containers; 707, for example, lies between the
    // pair at 703 and the map at 708.
    model.Add<LogLevel>(707);
    model.Add<RedPointEnum::PointType>(713);
    model.Add<StatisticsTrackEvent>(714);
    model.Add<EConditionType>(910);

    // Every map below has a matching pair type for its entries, with a number of its own that need
    // not be adjacent: Dict<int, List<bool>> is 743 and its pair is 959. A new map type should be
    // added together with its pair.
    model.Add<Dict<int, bool>>(418);
    model.Add<std::pair<int, bool>>(419);
    model.Add<List<int>>(640);
    model.Add<Dict<int, int>>(641);
    model.Add<std::pair<int, int>>(642);
    model.Add<List<NullableString>>(654);
    model.Add<List<Guid>>(677);
    model.Add<List<ObjectNetGuid>>(678);
    model.Add<Dict<std::string, bool>>(685);
    // A map keyed by std::string has a pair keyed by NullableString, so the key types of the two
    // entries differ on purpose of the pairing; the same holds for 709 and 1005.
    model.Add<std::pair<NullableString, bool>>(686);
    model.Add<Dict<int, Guid>>(691);
    model.Add<std::pair<int, Guid>>(692);
    model.Add<Dict<int, NullableString>>(702);
    model.Add<std::pair<int, NullableString>>(703);
    model.Add<Dict<std::string, NullableString>>(708);
    model.Add<std::pair<NullableString, NullableString>>(709);
    model.Add<Dict<int, List<bool>>>(743);
    model.Add<Dict<Guid, int>>(752);
    model.Add<Dict<Guid, bool>>(754);
    model.Add<Dict<std::string, int>>(759);
    model.Add<Dict<int64_t, int>>(815);
    // The elements are typed by the base, so one list can mix boxes of different kinds, told apart
    // by subtype numbers 101 to 107.
    model.Add<List<Ref<AsyncValueBase>>>(822);
    model.Add<Dict<Guid, List<int>>>(830);
    model.Add<Dict<int, Dict<int, bool>>>(839);
    model.Add<Dict<int, DateTime>>(856);
    model.Add<Dict<int, Dict<int, int>>>(857);
    model.Add<Dict<Guid, Dict<int, int>>>(886);
    model.Add<List<Ref<BattleStateData>>>(913);
    model.Add<Dict<int, List<int>>>(920);
    model.Add<std::pair<int, List<bool>>>(959);
    model.Add<std::pair<Guid, bool>>(961);
    model.Add<std::pair<int, Dict<int, bool>>>(969);
    model.Add<std::pair<Guid, List<int>>>(973);
    model.Add<std::pair<Guid, int>>(982);
    model.Add<std::pair<int, List<int>>>(993);
    model.Add<std::pair<Guid, Dict<int, int>>>(998);
    model.Add<std::pair<int, Dict<int, int>>>(1000);
    model.Add<std::pair<NullableString, int>>(1005);
    model.Add<std::pair<int64_t, int>>(1009);
    model.Add<std::pair<int, DateTime>>(1013);
}

} // namespace game
