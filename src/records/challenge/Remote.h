/*
 * Names the server and client ends of the challenge feature for remote calls, each by a name and a
 * GUID; neither declares a method.
 */
#pragma once

#include "records/remote/Method.h"

namespace game::challenge {

struct IChallengeCommonServer {
    static constexpr RemoteInterface info{"Game.ChallengeCommon.NetInterfaces.IChallengeCommonServer",
                                          "54FFA14A-15D0-4750-80F7-CFB63239812C"};
};

struct IChallengeCommonClient {
    static constexpr RemoteInterface info{"Game.ChallengeCommon.NetInterfaces.IChallengeCommonClient",
                                          "9145DF4C-53D3-4EE0-8134-17992216C989"};
};

} // namespace game::challenge
