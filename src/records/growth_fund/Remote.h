/*
 * Describes the server call that claims a growth fund reward by id, and a client interface without
 * calls.
 */
#pragma once

#include "records/remote/Method.h"

namespace game::growth_fund {

struct IGrowFundServer {
    static constexpr RemoteInterface info{"Game.GrowFund.NetInterfaces.IGrowFundServer",
                                          "D09C3B9C-7C4C-4147-B917-F12055844BE3"};

    // A refusal comes back as false, without a reason.
    static constexpr Method<bool(int id)> FetchFundLevelReward{info, 1, "FetchFundLevelReward"};

    using Methods = MethodList<FetchFundLevelReward>;
};

struct IGrowFundClient {
    static constexpr RemoteInterface info{"Game.GrowFund.NetInterfaces.IGrowFundClient",
                                          "70F09A3C-317A-4942-BC05-81AFA8345485"};
};

} // namespace game::growth_fund
