/*
 * Looks up timed systems in the schedule, either adding a missing one or treating it as not
 * started.
 */
#include "records/system_open/SystemOpenData.h"

namespace game::system_open {

Ref<SystemTimeInfo> SystemOpenTimeConfig::GetOrCreateSystemTimeInfo(int sys_id) {
    // A reference to the dictionary's own slot, so the assignment below stores the new record in
    // the schedule. With a copy, the record would be lost to later lookups.
    Ref<SystemTimeInfo>& info = opendSystems.GetOrAdd(sys_id);
    if (!info) {
        info = New<SystemTimeInfo>();
        info->sys_id = sys_id;
    }
    return info;
}

// An unknown system counts as not started, and asking does not add an entry for it.
bool SystemOpenTimeConfig::isTimeStart(int sys_id) const {
    const Ref<SystemTimeInfo> info = GetSystemTimeInfo(sys_id);
    return info && info->startTimer;
}

} // namespace game::system_open
