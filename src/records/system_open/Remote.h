/*
 * Declares the calls that tell a client which systems are open and when timed ones start and end.
 * The state comes in two forms: whole, as the schedule or the list of open systems, and as single
 * changes named by a system id. The server side has an interface too, but it declares no methods.
 */
#pragma once

#include "base/List.h"
#include "records/remote/Method.h"
#include "records/system_open/SystemOpenData.h"

namespace game::system_open {

// Method numbers start at 0 here, and `Methods` lists them in number order from 0 to 5.
struct ISystemOpenClient {
    static constexpr RemoteInterface info{"Game.SystemOpen.NetInterfaces.ISystemOpenClient",
                                          "59703171-07E2-4EB7-B32D-C9E4862D5142"};

    static constexpr Method<void(Ref<SystemOpenTimeConfig> data)> InitGlobalSystemOpenTime{info, 0,
                                                                                           "InitGlobalSystemOpenTime"};
    // Carries one id, where InitOpenSystemId carries the full list.
    static constexpr Method<void(int id)> UpdateOpenSystemId{info, 1, "UpdateOpenSystemId"};
    /// Every open system, at login.
    static constexpr Method<void(List<int> systemIdlist)> InitOpenSystemId{info, 2, "InitOpenSystemId"};
    /// Shows how a locked system is opened.
    static constexpr Method<void(int systemID)> ShowUnOpenMsgTip{info, 3, "ShowUnOpenMsgTip"};
    // The parameter called `info` is visible only inside the function type. The `info` in the
    // braces is still the interface constant.
    static constexpr Method<void(Ref<PlayerSystemTimeInfo> info, bool isReStart)> SystemTimeStart{info, 4,
                                                                                                  "SystemTimeStart"};
    // Needs just the id, while the start also sends the player's record with its opening count and
    // period timers.
    static constexpr Method<void(int system_id)> SystemTimeEnd{info, 5, "SystemTimeEnd"};

    using Methods = MethodList<InitGlobalSystemOpenTime, UpdateOpenSystemId, InitOpenSystemId, ShowUnOpenMsgTip,
                               SystemTimeStart, SystemTimeEnd>;
};

// Holds only the identity of the interface, with no `Methods` list.
struct ISystemOpenServer {
    static constexpr RemoteInterface info{"Game.SystemOpen.NetInterfaces.ISystemOpenServer",
                                          "B6A9F291-0AF7-454E-9463-D40B1E85775D"};
};

} // namespace game::system_open
