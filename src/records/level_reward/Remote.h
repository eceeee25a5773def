#pragma once

#include "records/remote/Method.h"

namespace game::level_reward {

struct ILevelRewardServer {
    static constexpr RemoteInterface info{"Game.LevelReward.NetInterfaces.ILevelRewardServer",
                                          "609B5C2A-92CF-413E-AB7C-A9574523009B"};

    static constexpr Method<bool(int levelRewardID)> RequestFatchLevelReward{info, 0, "RequestFatchLevelReward",
                                                                             remote::LimitedTo(SystemOpenTypeID{21})};

    using Methods = MethodList<RequestFatchLevelReward>;
};

struct ILevelRewardClient {
    static constexpr RemoteInterface info{"Game.LevelReward.NetInterfaces.ILevelRewardClient",
                                          "CB02D739-A7F9-40A7-8F2A-0494DF0DB3DD"};
};

} // namespace game::level_reward
