/*
 * Declares the calls that pass between client and server for summons, one interface for each
 * receiving side. The server receives the player's choice for a draw, named by its Guid, and the
 * client receives the draws as a whole, changes to single draws, and rewards. Each method is bound
 * to its interface through `info` and is listed again in `Methods`.
 */
#pragma once

#include "base/Guid.h"
#include "records/remote/Method.h"
#include "records/reward/RewardSet.h"
#include "records/summon/GetCardData.h"

namespace game::summon {

// The limit to system 17 is part of `info`, which both methods are built from, so it belongs to
// the interface and not to a single call.
struct IGetCardServer {
    static constexpr RemoteInterface info{"Game.GetCard.NetInterfaces.IGetCardServer",
                                          "8056B617-B054-4399-BEBF-7DD284F60A91",
                                          remote::LimitedTo(SystemOpenTypeID{17})};

    /// Takes the fragment at `pos` of a draw.
    static constexpr Method<void(Guid id, int pos)> GetClipData{info, 1, "GetClipData"};
    // Method numbers count within one interface: GiveUpData is 2 here and 5 in IGetCardClient.
    static constexpr Method<void(Guid id)> GiveUpData{info, 2, "GiveUpData"};

    using Methods = MethodList<GetClipData, GiveUpData>;
};

struct IGetCardClient {
    static constexpr RemoteInterface info{"Game.GetCard.NetInterfaces.IGetCardClient",
                                          "FC892545-0237-4D90-8C67-ECF4B0FF5173"};

    // Carries the whole GetCardDatas record, while UpdateData carries a single GetCardDataItem and
    // RemoveData just the Guid of one.
    static constexpr Method<void(Ref<GetCardDatas> data)> InitData{info, 1, "InitData"};
    static constexpr Method<void(Guid id)> RemoveData{info, 2, "RemoveData"};
    static constexpr Method<void(Ref<GetCardDataItem> data)> UpdateData{info, 3, "UpdateData"};
    // Unlike the server's method of the same name, this one also carries the hero and the item
    // count, so the client is told what the position held.
    static constexpr Method<void(Guid id, int pos, int heroid, int itemCount)> GetClipData{info, 4, "GetClipData"};
    static constexpr Method<void(Guid id)> GiveUpData{info, 5, "GiveUpData"};
    /// The draws left today.
    static constexpr Method<void(int count)> UpdateCount{info, 6, "UpdateCount"};
    /// To be shown after the draw.
    static constexpr Method<void(Ref<RewardSet> reward)> AddReward{info, 7, "AddReward"};

    using Methods = MethodList<InitData, RemoveData, UpdateData, GetClipData, GiveUpData, UpdateCount, AddReward>;
};

} // namespace game::summon
