/*
 * Declares the risk mission's remote interfaces, with one call to the server and none to the
 * client.
 */
#pragma once

#include "base/Guid.h"
#include "records/remote/Method.h"

namespace game::risk_mission {

struct IRiskMissionServer {
    static constexpr RemoteInterface info{"Game.RiskMission.NetInterfaces.IRiskMissionServer",
                                          "4E039B4C-9067-4790-B6B2-851FEC808298"};

    static constexpr Method<bool(Guid actid, int orderId)> GetRiskMissionReward{info, 1, "GetRiskMissionReward"};

    using Methods = MethodList<GetRiskMissionReward>;
};

// There is no method here and, unlike in the server interface, no Methods list for generic code to
// use.
struct IRiskMissionClient {
    static constexpr RemoteInterface info{"Game.RiskMission.NetInterfaces.IRiskMissionClient",
                                          "70AC3455-2264-4455-9F33-65A408564EC7"};
};

} // namespace game::risk_mission
