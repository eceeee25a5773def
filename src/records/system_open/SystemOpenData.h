#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::system_open {

/// The opening of one timed system for everybody.
class SystemTimeInfo : public Object {
public:
    static void Describe(Class<SystemTimeInfo>& c);

    int sys_id = 0;
    int openCount = 0;
    bool dispark_start = false;
    bool startTimer = false;
};

/// The schedule of all timed systems.
class SystemOpenTimeConfig : public Object {
public:
    static void Describe(Class<SystemOpenTimeConfig>& c);

    Ref<SystemTimeInfo> GetSystemTimeInfo(int sys_id) const { return opendSystems.Get(sys_id); }
    Ref<SystemTimeInfo> GetOrCreateSystemTimeInfo(int sys_id);
    bool isTimeStart(int sys_id) const;

    int dispark_id = 0; // the step of the rotation; below the first one while it has never run
    Dict<int, Ref<SystemTimeInfo>> opendSystems;
    int openCount = 0;
    bool hasStart = false;
};

/// The timer of one period of an opening.
class SystemTimerFlag : public Object {
public:
    static void Describe(Class<SystemTimerFlag>& c);

    int period_id = 0;
    int timer_flag = 0;
};

/// The opening of one timed system for the player.
class PlayerSystemTimeInfo : public Object {
public:
    static void Describe(Class<PlayerSystemTimeInfo>& c);

    int sys_id = 0;
    int openCount = 0;
    bool start = false;
    List<Ref<SystemTimerFlag>> timerFlags;
};

/// The saved openings.
class SystemOpenPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<SystemOpenPublicDatas>& c);

    Dict<int, Ref<PlayerSystemTimeInfo>> opendSystems;
};

/// Whether the menu of a system is open.
class MenusData : public Object {
public:
    static void Describe(Class<MenusData>& c);

    int id = 0;
    bool openState = false;
    NullableString system_id;
};

} // namespace game::system_open
