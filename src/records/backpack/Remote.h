/*
 * Declares the backpack calls: requests to sell, use or exchange items, and the notices that keep
 * the client's copy current. Init delivers the whole backpack, and the later notices each concern
 * one item.
 */
#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "records/backpack/Enums.h"
#include "records/backpack/ItemData.h"
#include "records/remote/Method.h"

namespace game::backpack {

struct IBackPackServer {
    static constexpr RemoteInterface info{"Game.BackPack.NetInterfaces.IBackPackServer",
                                          "16DF86C2-D01F-45CB-8482-C509AB252296"};

    // Returns nothing, unlike UseItem, so the reply does not tell a caller whether the sale took
    // place.
    static constexpr Method<void(Guid guid, int count)> SellItem{info, 1, "SellItem"};
    // Names the goods by an int id and an ItemType, so the caller needs no item Guid.
    static constexpr Method<void(int id, BackPackEnum::ItemType itemType, int count)> SellItemByTmpID{
        info, 2, "SellItemByTmpID"};
    static constexpr Method<bool(Guid guid, int count)> UseItem{info, 3, "UseItem"};
    /// `indexs` are the positions of the choices taken.
    static constexpr Method<bool(Guid guid, List<int> indexs)> UseChooseItem{info, 4, "UseChooseItem"};
    /// The crystal exchange.
    static constexpr Method<bool(Guid guid, int changeCount)> CrystallcChangeItem{info, 5, "CrystallcChangeItem"};

    using Methods = MethodList<SellItem, SellItemByTmpID, UseItem, UseChooseItem, CrystallcChangeItem>;
};

struct IBackPackClient {
    static constexpr RemoteInterface info{"Game.BackPack.NetInterfaces.IBackPackClient",
                                          "88AEF48E-23F6-4B7D-8443-A0BA55BC0407"};

    // The items arrive in a dictionary keyed by Guid, the same kind of key that ChangeItemCount,
    // ChangeItemQuality and RemoveItem use.
    static constexpr Method<void(Ref<DBItemDatas> data)> Init{info, 0, "Init"};
    static constexpr Method<void(Guid guid, int count)> ChangeItemCount{info, 1, "ChangeItemCount"};
    static constexpr Method<void(Guid guid, BackPackEnum::ItemQualityEnum quality)> ChangeItemQuality{
        info, 2, "ChangeItemQuality"};
    static constexpr Method<void(Guid guid)> RemoveItem{info, 3, "RemoveItem"};
    static constexpr Method<void(Ref<ItemData> data)> AddItem{info, 4, "AddItem"};
    // Sends a full ItemData, where ChangeItemCount and ChangeItemQuality send one value and the
    // Guid.
    static constexpr Method<void(Ref<ItemData> data)> ChangeItem{info, 5, "ChangeItem"};

    using Methods = MethodList<Init, ChangeItemCount, ChangeItemQuality, RemoveItem, AddItem, ChangeItem>;
};

} // namespace game::backpack
