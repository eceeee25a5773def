/*
 * Describes the server calls on a growth target, one for its reward and one for entering its page.
 */
#pragma once

#include "records/remote/Method.h"

namespace game::growth_target {

struct IGrowthTargetServer {
    static constexpr RemoteInterface info{"Game.GrowthTarget.NetInterfaces.IGrowthTargetServer",
                                          "E7D81A7D-8444-4800-AFCB-A387F9F09B74"};

    // Both calls take the target's id and answer with a bare bool.
    static constexpr Method<bool(int growthTargetID)> RequestFatchReward{info, 1, "RequestFatchReward"};
    static constexpr Method<bool(int growthTargetID)> RequestEnterPage{info, 2, "RequestEnterPage"};

    using Methods = MethodList<RequestFatchReward, RequestEnterPage>;
};

} // namespace game::growth_target
