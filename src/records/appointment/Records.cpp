#include "base/Dict.h"
#include "framework/time/TimeMgr.h"
#include "records/FeatureRecords.h"
#include "records/appointment/AppointMissionData.h"
#include "records/appointment/Enums.h"
#include "records/codec/PublicSerializer.h"

namespace game::appointment {

void DBAppointMission::Describe(Class<DBAppointMission>& c) {
    c.Field<&DBAppointMission::guid>(1);
    c.Field<&DBAppointMission::cardId>(2);
    c.Field<&DBAppointMission::state>(3);
    c.Field<&DBAppointMission::create_time>(4);
    c.Field<&DBAppointMission::level>(5);
    c.Field<&DBAppointMission::heroLst>(6);
    c.Field<&DBAppointMission::lastAppointTime>(7);
    c.Field<&DBAppointMission::isSpec>(8);
    c.Field<&DBAppointMission::request>(9);
    c.Field<&DBAppointMission::privilegeGuid>(10);
    c.Field<&DBAppointMission::heroFragmentReward>(11);
    c.Field<&DBAppointMission::isPushed>(12);
}

int DBAppointMission::GetLeftAppointTime(int timeLimit) const {
    const int elapsed = TimeMgr::singleton()->totalSecond() - lastAppointTime;
    return elapsed < timeLimit ? timeLimit - elapsed : 0;
}

void AppointMissionData::Describe(Class<AppointMissionData>& c) {
    c.Field<&AppointMissionData::allAppointMission>(1);
    c.Field<&AppointMissionData::times>(2);
    c.Field<&AppointMissionData::maxCount>(3);
    c.Field<&AppointMissionData::leftCount>(4);
    c.Field<&AppointMissionData::questLvID>(5);
    c.Field<&AppointMissionData::questLvExp>(6);
    c.Field<&AppointMissionData::questUseLvID>(7);
}

void AppointData::Describe(Class<AppointData>& c) {
    c.Field<&AppointData::appointMissionGuid>(1);
    c.Field<&AppointData::heroGuiIdLst>(2);
}

void FinishMissionData::Describe(Class<FinishMissionData>& c) {
    c.Field<&FinishMissionData::addMission>(2);
    c.Field<&FinishMissionData::leftCount>(3);
    c.Field<&FinishMissionData::guid>(4);
}

void ImmediatelyFinishMissionData::Describe(Class<ImmediatelyFinishMissionData>& c) {
    c.Field<&ImmediatelyFinishMissionData::isSuc>(1);
    c.Field<&ImmediatelyFinishMissionData::lastAppointTime>(2);
}

} // namespace game::appointment

void game::RegisterAppointmentRecords(PublicSerializer& model) {
    using namespace appointment;

    model.Add<AppointMissionData>(300);
    model.Add<ImmediatelyFinishMissionData>(301);
    model.Add<FinishMissionData>(302);
    model.Add<AppointData>(303);
    model.Add<DBAppointMission>(304);

    model.Add<AppointMissionEnum::MissionVerifyError>(638);
    model.Add<AppointMissionEnum::State>(745);

    model.Add<Dict<Guid, Ref<DBAppointMission>>>(744);
    model.Add<std::pair<Guid, Ref<DBAppointMission>>>(960);
}
