/*
 * Gives the wire layout of the service records, the call targets and the synchronised values, and
 * registers them with the shared serializer. Targets and values form two families: a subtype names
 * its base and a number under it, so a reference to the base can be read back as the right class.
 * Those numbers belong to one base, which is why both families can use 101 to 107. Model ids are
 * shared by the whole serializer and must not repeat.
 */
#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/services/AppInfo.h"
#include "records/services/DataValues.h"
#include "records/services/NetTargetID.h"
#include "records/services/SerializerTypeConfig.h"

namespace game {

void AppInfo::Describe(Class<AppInfo>& c) {
    c.Field<&AppInfo::app_id>(1);
    c.Field<&AppInfo::app_guid>(2);
    c.Field<&AppInfo::ip>(3);
    c.Field<&AppInfo::port>(4);
    c.Field<&AppInfo::group_id>(5);
    c.Field<&AppInfo::name>(6);
    c.Field<&AppInfo::run_flag>(7);
    // The number goes from 7 to 10 here, so a field's place in the list does not give its number.
    c.Field<&AppInfo::serviceConfigNames>(10);
}

void GateInfo::Describe(Class<GateInfo>& c) {
    c.Field<&GateInfo::app_id>(1);
    c.Field<&GateInfo::game_app_id>(2);
    c.Field<&GateInfo::public_ip>(3);
    c.Field<&GateInfo::public_port>(4);
}

// The base is marked abstract and has no fields; a target takes its content from one of the seven
// subtypes that follow.
void NetTargetID::Describe(Class<NetTargetID>& c) {
    c.Abstract();
}

void NetTargetGuid::Describe(Class<NetTargetGuid>& c) {
    c.Base<NetTargetID>();
    // 101 means a GUID target under NetTargetID, but a flag under DataValueBase.
    c.Subtype<NetTargetID>(101);
    c.Field<&NetTargetGuid::guid>(1);
}

void NetTargetObjectNetGuid::Describe(Class<NetTargetObjectNetGuid>& c) {
    c.Base<NetTargetID>();
    c.Subtype<NetTargetID>(102);
    c.Field<&NetTargetObjectNetGuid::netGuid>(1);
}

void NetTargetIntID::Describe(Class<NetTargetIntID>& c) {
    c.Base<NetTargetID>();
    c.Subtype<NetTargetID>(103);
    c.Field<&NetTargetIntID::id>(1);
}

// The signed and unsigned targets have the same field number, so the subtype number, 103 or 104,
// is what tells them apart.
void NetTargetUIntID::Describe(Class<NetTargetUIntID>& c) {
    c.Base<NetTargetID>();
    c.Subtype<NetTargetID>(104);
    c.Field<&NetTargetUIntID::id>(1);
}

void NetTargetInt64ID::Describe(Class<NetTargetInt64ID>& c) {
    c.Base<NetTargetID>();
    c.Subtype<NetTargetID>(105);
    c.Field<&NetTargetInt64ID::id>(1);
}

void NetTargetUInt64ID::Describe(Class<NetTargetUInt64ID>& c) {
    c.Base<NetTargetID>();
    c.Subtype<NetTargetID>(106);
    c.Field<&NetTargetUInt64ID::id>(1);
}

void NetTargetStringID::Describe(Class<NetTargetStringID>& c) {
    c.Base<NetTargetID>();
    c.Subtype<NetTargetID>(107);
    c.Field<&NetTargetStringID::id>(1);
}

void SerializerType::Describe(Class<SerializerType>& c) {
    c.Field<&SerializerType::typeName>(1);
    c.Field<&SerializerType::id>(2);
}

void SerializerTypeSet::Describe(Class<SerializerTypeSet>& c) {
    c.Field<&SerializerTypeSet::types>(1);
}

void DeriveClass::Describe(Class<DeriveClass>& c) {
    c.Field<&DeriveClass::IncludeTypes>(1);
}

void SerializerTypeConfig::Describe(Class<SerializerTypeConfig>& c) {
    c.Field<&SerializerTypeConfig::AllNetTypes>(1);
    c.Field<&SerializerTypeConfig::deriveClass>(2);
}

void ChangeDataBase::Describe(Class<ChangeDataBase>&) {}

// Unlike NetTargetID and DataNodeBase, this base is not marked abstract. It adds no fields of its
// own.
void DataValueBase::Describe(Class<DataValueBase>&) {}

void DataValueBool::Describe(Class<DataValueBool>& c) {
    c.Base<DataValueBase>();
    c.Subtype<DataValueBase>(101);
    c.Field<&DataValueBool::_v>(1);
}

// The held value is an int, as in DataValueInt. Subtype 102 instead of 103 is what tells a reader
// that it stands for a fraction.
void DataValueFloat::Describe(Class<DataValueFloat>& c) {
    c.Base<DataValueBase>();
    c.Subtype<DataValueBase>(102);
    c.Field<&DataValueFloat::_v>(1);
}

void DataValueInt::Describe(Class<DataValueInt>& c) {
    c.Base<DataValueBase>();
    c.Subtype<DataValueBase>(103);
    c.Field<&DataValueInt::_v>(1);
}

void DataValueInt64::Describe(Class<DataValueInt64>& c) {
    c.Base<DataValueBase>();
    c.Subtype<DataValueBase>(104);
    c.Field<&DataValueInt64::_v>(1);
}

void DataValueString::Describe(Class<DataValueString>& c) {
    c.Base<DataValueBase>();
    c.Subtype<DataValueBase>(105);
    c.Field<&DataValueString::_v>(1);
}

void DataValueUInt::Describe(Class<DataValueUInt>& c) {
    c.Base<DataValueBase>();
    c.Subtype<DataValueBase>(106);
    c.Field<&DataValueUInt::_v>(1);
}

void DataValueUInt64::Describe(Class<DataValueUInt64>& c) {
    c.Base<DataValueBase>();
    c.Subtype<DataValueBase>(107);
    c.Field<&DataValueUInt64::_v>(1);
}

// There is no Subtype call, so no number under DataValueBase leads to a node. A node has to be
// handled by its own type and not through a reference to the value base.
void DataNodeBase::Describe(Class<DataNodeBase>& c) {
    c.Base<DataValueBase>();
    c.Abstract();
}

// It names its base but neither a subtype number nor a field, so its model id, 951, is its one
// number here.
void DataNode::Describe(Class<DataNode>& c) {
    c.Base<DataNodeBase>();
}

// The concrete values take 271 to 277 and the concrete targets 278 to 284, in the order of their
// subtype numbers. Their bases have ids far from these, 950 and 954, and are added later, so a
// subtype's id cannot be worked out from its base.
void RegisterServicesRecords(PublicSerializer& model) {
    model.Add<DataValueBool>(271);
    model.Add<DataValueFloat>(272);
    model.Add<DataValueInt>(273);
    model.Add<DataValueInt64>(274);
    model.Add<DataValueString>(275);
    model.Add<DataValueUInt>(276);
    model.Add<DataValueUInt64>(277);
    model.Add<NetTargetGuid>(278);
    model.Add<NetTargetObjectNetGuid>(279);
    model.Add<NetTargetIntID>(280);
    model.Add<NetTargetUIntID>(281);
    model.Add<NetTargetInt64ID>(282);
    model.Add<NetTargetUInt64ID>(283);
    model.Add<NetTargetStringID>(284);
    model.Add<GateInfo>(621);
    model.Add<AppInfo>(622);
    model.Add<SerializerType>(623);
    model.Add<SerializerTypeSet>(624);
    model.Add<DeriveClass>(625);
    model.Add<SerializerTypeConfig>(626);
    model.Add<ChangeDataBase>(948);
    model.Add<DataNodeBase>(949);
    model.Add<DataValueBase>(950);
    model.Add<DataNode>(951);
    model.Add<NetTargetID>(954);

    model.Add<List<Ref<AppInfo>>>(730);
    model.Add<List<Ref<GateInfo>>>(906);
    // For these two dictionaries the pair that makes up an entry is registered as well, under 976
    // and 977. A change to a key or value type has to be made in both places.
    model.Add<Dict<Guid, Ref<SerializerType>>>(952);
    model.Add<Dict<Guid, Ref<SerializerTypeSet>>>(953);
    model.Add<std::pair<Guid, Ref<SerializerType>>>(976);
    model.Add<std::pair<Guid, Ref<SerializerTypeSet>>>(977);
}

} // namespace game
