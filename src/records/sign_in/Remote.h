/*
 * Declares the sign-in calls: three requests that return a bool and two pushes that carry no
 * arguments.
 */
#pragma once

#include "records/remote/Method.h"

namespace game::sign_in {

struct ISignInServer {
    // The limit is given to the interface, so it is stated once for the three requests;
    // GetLoginReward of the missions has its limit on the method.
    static constexpr RemoteInterface info{"Game.SignIn.NetInterfaces.ISignInServer",
                                          "E1F6E395-C0B6-4303-ABF1-7021EAD2DBEB",
                                          remote::LimitedTo(SystemOpenTypeID{29})};

    static constexpr Method<bool()> RequestSignIn{info, 0, "RequestSignIn"};
    /// Makes up for a missed day.
    static constexpr Method<bool(int day)> RequestFillSignIn{info, 1, "RequestFillSignIn"};
    static constexpr Method<bool()> RequestFatchMonthlyReward{info, 2, "RequestFatchMonthlyReward"};

    using Methods = MethodList<RequestSignIn, RequestFillSignIn, RequestFatchMonthlyReward>;
};

struct ISignInClient {
    static constexpr RemoteInterface info{"Game.SignIn.NetInterfaces.ISignInClient",
                                          "32E53F67-A58E-4954-84B1-293F897E72EF"};

    // Neither reset carries data, so the receiver learns that a reset happened but not the new
    // state.
    static constexpr Method<void()> ResetDay{info, 0, "ResetDay"};
    static constexpr Method<void()> ResetMonth{info, 1, "ResetMonth"};

    using Methods = MethodList<ResetDay, ResetMonth>;
};

} // namespace game::sign_in
