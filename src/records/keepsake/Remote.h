#pragma once

#include "records/keepsake/KeepsakeData.h"
#include "records/remote/Method.h"

namespace game::keepsake {

struct IKeepSakeServer {
    static constexpr RemoteInterface info{"Game.KeepSake.NetInterfaces.IKeepSakeServer",
                                          "B05663BB-DF56-437E-A37F-EC019416EC98",
                                          remote::LimitedTo(SystemOpenTypeID::Keepsake)};

    static constexpr Method<bool(int keepSakeID, int index)> Collect{info, 1, "Collect"};
    static constexpr Method<void()> CollectNextKeepsake_GM{info, 3, "CollectNextKeepsake_GM", remote::GmOnly};
    static constexpr Method<Task<bool>(int keepSakeID)> CollectUseCollectPoints{info, 4, "CollectUseCollectPoints"};

    using Methods = MethodList<Collect, CollectNextKeepsake_GM, CollectUseCollectPoints>;
};

struct IKeepSakeClient {
    static constexpr RemoteInterface info{"Game.KeepSake.NetInterfaces.IKeepSakeClient",
                                          "C8943558-1A69-4C4C-92E7-85FA7248237B"};

    static constexpr Method<void(Ref<KeepsakeInitData> data)> SetAllInitData{info, 1, "SetAllInitData"};
    static constexpr Method<void(bool isCanCollect, int keepsakeID)> KeepsakeCanCollecStateChange{
        info, 2, "KeepsakeCanCollecStateChange"};

    using Methods = MethodList<SetAllInitData, KeepsakeCanCollecStateChange>;
};

} // namespace game::keepsake
