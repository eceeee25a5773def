/*
 * Declares the remote calls of the discounts as compile-time constants, with requests that return
 * a bool in one interface and a push without arguments in the other.
 */
#pragma once

#include "records/remote/Method.h"

namespace game::seven_day_discount {

struct ISevenDateDiscountServer {
    static constexpr RemoteInterface info{"Game.SevenDateDiscount.NetInterfaces.ISevenDateDiscountServer",
                                          "308BED2E-B5E8-4FCE-908A-ACEC6C2214F8"};

    // Numbers start at 1 here, while the shop interfaces start at 0: each is written out, not
    // taken from the order in Methods.
    static constexpr Method<bool()> GetFinalReward{info, 1, "GetFinalReward"};
    /// Sent when the player tries to buy that day's pack.
    static constexpr Method<bool(int nowDays)> ConfirmItemDate{info, 2, "ConfirmItemDate"};

    using Methods = MethodList<GetFinalReward, ConfirmItemDate>;
};

struct ISevenDateDiscountClient {
    static constexpr RemoteInterface info{"Game.SevenDateDiscount.NetInterfaces.ISevenDateDiscountClient",
                                          "B60A7014-27D7-45B4-B7E8-94B0D5375C47"};

    static constexpr Method<void()> OpenBuyPacPermission{info, 1, "OpenBuyPacPermission"};

    using Methods = MethodList<OpenBuyPacPermission>;
};

} // namespace game::seven_day_discount
