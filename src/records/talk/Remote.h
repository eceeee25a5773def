/*
 * Gives the talk client interface its name and GUID; it declares no methods.
 */
#pragma once

#include "records/remote/Method.h"

namespace game::talk {

struct ITalkClient {
    static constexpr RemoteInterface info{"Game.Talk.NetInterfaces.ITalkClient",
                                          "257F5E7E-493F-4861-820B-CC723549F5BA"};
};

} // namespace game::talk
