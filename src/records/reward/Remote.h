/*
 * Declares the calls that make the client show rewards, as one list or in groups.
 */
#pragma once

#include "records/remote/Method.h"
#include "records/reward/RewardData.h"

namespace game {

struct IRewardClient {
    static constexpr RemoteInterface info{"Game.Rewards.NetInterfaces.IRewardClient",
                                          "7FFA49B3-0FD9-422E-98C5-5AC2EA888073"};

    static constexpr Method<void(Ref<RewardData> rewardList)> ShowRewardList{info, 0, "ShowRewardList"};
    // Shares the name "ShowRewardList" with the method above; the id 1 and the parameter type tell
    // the two apart.
    static constexpr Method<void(Ref<RewardGroupData> reward)> ShowRewardListGroup{info, 1, "ShowRewardList"};

    using Methods = MethodList<ShowRewardList, ShowRewardListGroup>;
};

} // namespace game
