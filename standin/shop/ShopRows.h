#pragma once

#include "economy/reward/Tables.h"
#include "economy/shop/Tables.h"
#include "standin/server/GameServer.h"

namespace game::standin {

/// The goods rows of the shop tables as the server holds them, read through the client's own row class so that the two
/// ends cannot part: the binding of "shop_item", its rewards and its weighted discounts are the client's code.
///
/// The rows are the stand-in's own, bound from its text of "shop_item" and "shop_discount" (as GameServer::SetTable
/// last gave it), not the client's process-wide rows, which a table set after the client's start would not reach. A row
/// is initialised as the process's table manager initialises rows, as the client: in the tests the client's manager, in
/// `doziv-standin` the one over which the battle's answers load the fights' tables at the start. A goods row builds its
/// rewards from the process-wide table of reward kinds, the client's in the tests and the stand-in's own otherwise.
/// What only the server's initialisation adds (`TableInitType` Server), `CreateDiscount`, the stand-in runs on each row
/// it reads, over its own discount rows. `toShopItem` stamps goods by the process's time manager: the client's in the
/// tests, the fights' framework root's in `doziv-standin`. The rows are all read at once, on first use, so that none is
/// built later while the client in this process has taken its tables down for a relogin.
class ShopRows {
public:
    explicit ShopRows(GameServer& server) : server(server) {}

    /// Whether goods can be made now: there is a time manager to stamp them, and the rows are read or can be. In the
    /// tests a relogin of the client takes both its time manager and its tables down until its next start.
    bool CanMake() const;

    /// The row of those goods, with their discounts; null where "shop_item" has none.
    Ref<shop::shopItem_table_item> Goods(int templateId);
    /// New goods of that row as the server makes them (`toShopItem`), their discount drawn from its rows, created now
    /// by the stand-in's clock; null where "shop_item" has no such row.
    Ref<shop::ShopDBItem> NewGoods(int templateId);
    /// A table was set again: its rows are read anew on their next use.
    void OnTableSet(const std::string& name);

private:
    void Read();

    GameServer& server;
    /// The stand-in's own table of reward kinds, where the process has none.
    Ref<reward::rewardEnumTranslateTable> kinds;
    Ref<Table<shop::shopDiscount_table_item>> discounts;
    Ref<Table<shop::shopItem_table_item>> goods;
};

} // namespace game::standin
