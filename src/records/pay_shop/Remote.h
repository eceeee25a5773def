/*
 * Declares the pay shop's calls: two reward claims that answer with a bool, and three pushes that
 * return nothing.
 */
#pragma once

#include "base/Decimal.h"
#include "base/Guid.h"
#include "records/remote/Method.h"

namespace game::pay_shop {

struct IPayShopServer {
    static constexpr RemoteInterface info{"Game.PayShop.NetInterfaces.IPayShopServer",
                                          "3D84B745-58AD-4BA1-8FD2-706E8D8DE128"};

    static constexpr Method<bool()> FetchFirstPayReward{info, 1, "FetchFirstPayReward"};
    // `actid` picks the activity and `orderId` the step within it, so claiming two steps takes two
    // calls.
    static constexpr Method<bool(Guid actid, int orderId)> GetPayRebateReward{info, 2, "GetPayRebateReward"};

    using Methods = MethodList<FetchFirstPayReward, GetPayRebateReward>;
};

struct IPayShopClient {
    static constexpr RemoteInterface info{"Game.PayShop.NetInterfaces.IPayShopClient",
                                          "F67364AD-0E68-4A34-A364-89F7739B3B99"};

    // Carries just the version number, no shop contents. Number 0 is valid for a method, though
    // the server interface starts at 1.
    static constexpr Method<void(int version)> SetPayVersion{info, 0, "SetPayVersion"};
    /// The total that the player has paid.
    static constexpr Method<void(Decimal money)> SetPayMoney{info, 1, "SetPayMoney"};
    /// Premium currency bought during an activity.
    static constexpr Method<void(Guid actId, int diaNum)> SyncActDiamond{info, 2, "SyncActDiamond"};

    using Methods = MethodList<SetPayVersion, SetPayMoney, SyncActDiamond>;
};

} // namespace game::pay_shop
