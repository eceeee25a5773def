/*
 * Describes the call that redeems a gift code on the server and the one that tells the client
 * whether the feature is open.
 */
#pragma once

#include "records/gift_code/Enums.h"
#include "records/remote/Method.h"

#include <string>

namespace game::gift_code {

struct ICdKeyServer {
    static constexpr RemoteInterface info{"Game.CdKey.NetInterfaces.ICdKeyServer",
                                          "CC35A52D-5163-4FF9-83F7-DFBDC9C60D71"};

    // Compare the answer with Succeed (6): 0 is Invalid, and a nonzero test would also accept
    // Overdue (2).
    static constexpr Method<Task<ExchangeResultType>(std::string cdKey)> GetCdKeyReward{info, 0, "GetCdKeyReward"};

    using Methods = MethodList<GetCdKeyReward>;
};

struct ICdKeyClient {
    static constexpr RemoteInterface info{"Game.CdKey.NetInterfaces.ICdKeyClient",
                                          "A8EF394F-1726-49CA-BD76-82DAEE46ECFD"};

    static constexpr Method<void(bool isOpen)> SetCdkState{info, 0, "SetCdkState"};

    using Methods = MethodList<SetCdkState>;
};

} // namespace game::gift_code
