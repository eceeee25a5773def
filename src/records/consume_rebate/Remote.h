/*
 * Declares the calls between client and server for the spending rebate as compile-time constants.
 * Each method ties a signature to its interface, a number and a name, and the Methods list gathers
 * those of one interface.
 */
#pragma once

#include "base/Guid.h"
#include "records/remote/Method.h"

namespace game::consume_rebate {

struct IConumeRewardServer {
    static constexpr RemoteInterface info{"Game.ConumeReward.NetInterfaces.IConumeRewardServer",
                                          "8D237235-1013-4F07-91B5-72C6A50714C2"};

    // The signature fixes both the argument order and the reply: this call answers with a bool,
    // while SyncActConsume returns nothing.
    static constexpr Method<bool(Guid actid, int orderId)> GetConsumeReward{info, 1, "GetConsumeReward"};

    using Methods = MethodList<GetConsumeReward>;
};

struct IConumeRewardClient {
    static constexpr RemoteInterface info{"Game.ConumeReward.NetInterfaces.IConumeRewardClient",
                                          "48042F02-CAAB-4668-8B8D-2DFF29C9BDE9"};

    /// Premium currency spent during an activity.
    static constexpr Method<void(Guid actId, int diaNum)> SyncActConsume{info, 2, "SyncActConsume"};

    using Methods = MethodList<SyncActConsume>;
};

} // namespace game::consume_rebate
