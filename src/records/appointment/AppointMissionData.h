#pragma once

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/appointment/Enums.h"
#include "records/reward/Reward.h"

namespace game::appointment {

/// A timed mission on which heroes are sent.
class DBAppointMission : public Object {
public:
    static void Describe(Class<DBAppointMission>& c);

    Guid guid;
    int cardId = 0;
    AppointMissionEnum::State state = AppointMissionEnum::State::NoStarted;
    DateTime create_time;
    int level = 0;
    List<Guid> heroLst; // the heroes sent
    int lastAppointTime = 0;
    int isSpec = 0;
    int request = 0;
    Guid privilegeGuid;
    Reward heroFragmentReward;
    bool isPushed = false;

    /// The seconds left of a mission that lasts `timeLimit`, by the game clock; never below 0.
    int GetLeftAppointTime(int timeLimit) const;
};

/// All missions on offer or under way, and the player's quest level.
class AppointMissionData : public Object {
public:
    static void Describe(Class<AppointMissionData>& c);

    Dict<Guid, Ref<DBAppointMission>> allAppointMission;
    int times = 0; // how often the missions were refreshed
    int maxCount = 0;
    int leftCount = 0;
    int questLvID = 0;
    int questLvExp = 0;
    int questUseLvID = 0;
};

/// The request to send heroes on a mission.
class AppointData : public Object {
public:
    static void Describe(Class<AppointData>& c);

    Guid appointMissionGuid;
    List<Guid> heroGuiIdLst;
};

/// A mission that is over and the one that takes its place.
class FinishMissionData : public Object {
public:
    static void Describe(Class<FinishMissionData>& c);

    Ref<DBAppointMission> addMission;
    int leftCount = 0;
    Guid guid; // of the one that is over
};

/// The reply to finishing a mission at once.
class ImmediatelyFinishMissionData : public Object {
public:
    static void Describe(Class<ImmediatelyFinishMissionData>& c);

    bool isSuc = false;
    int lastAppointTime = 0;
};

} // namespace game::appointment
