/*
 * Declares one push that gives the Sorvel client its payment callback address, and two Tolvane
 * interfaces that consist of a name and a GUID.
 */
#pragma once

#include "records/remote/Method.h"

#include <string>

namespace game::platform {

struct IPlatformSorvelClient {
    static constexpr RemoteInterface info{"Game.PlatformSorvel.IPlatformSorvelClient",
                                          "B3358353-4077-4641-BA0E-B1162F421C69"};

    static constexpr Method<void(std::string url)> SetPayCallBackUrl{info, 0, "SetPayCallBackUrl"};

    using Methods = MethodList<SetPayCallBackUrl>;
};

// With no calls there is no Methods list; a first call would need both its Method and the list.
struct IPlatformTolvaneClient {
    static constexpr RemoteInterface info{"Game.PlatformTolvane.NetInterfaces.IPlatformTolvaneClient",
                                          "2FD88CAE-5ADB-45BA-A757-D204A2E6CC4D"};
};

struct IPlatformTolvaneServer {
    static constexpr RemoteInterface info{"Game.PlatformTolvane.NetInterfaces.IPlatformTolvaneServer",
                                          "E9782C12-6D95-4208-B8D8-869BC8A10A54"};
};

} // namespace game::platform
