#pragma once

#include "base/List.h"
#include "records/popup_gift/EjectGiftData.h"
#include "records/remote/Method.h"

namespace game::popup_gift {

struct IEjectGiftServer {
    static constexpr RemoteInterface info{"Game.EjectGift.NetInterfaces.IEjectGiftServer",
                                          "1C0DD2D5-68E5-445C-A02D-23B4D0FED8B4"};

    /// The offers that are due now.
    static constexpr Method<List<Ref<EjectGiftData>>()> TryGetEjectGift{info, 0, "TryGetEjectGift"};
    static constexpr Method<List<Ref<EjectGiftData>>()> GetEjectGift{info, 1, "GetEjectGift"};
    /// The player has seen the offer.
    static constexpr Method<bool(Ref<EjectGiftData> data)> ConfirmPopGift{info, 2, "ConfirmPopGift"};

    using Methods = MethodList<TryGetEjectGift, GetEjectGift, ConfirmPopGift>;
};

struct IEjectGiftClient {
    static constexpr RemoteInterface info{"Game.EjectGift.NetInterfaces.IEjectGiftClient",
                                          "75EA1D15-1EDC-4E1B-A2BE-9AF6245FDCA9"};
};

} // namespace game::popup_gift
