#include "standin/shop/ShopRows.h"

#include "economy/reward/Tables.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/battle/FightRules.h"

namespace game::standin {

using namespace shop;

void ShopRows::Read() {
    if (goods)
        return;
    // A goods row builds its rewards at its initialisation, from the table of reward kinds: the client's in the tests,
    // which it has loaded by the time the stand-in stocks a shelf; in `doziv-standin`, whose own client tables are
    // those of the fights, the stand-in's.
    if (const Ref<BattleAnswers> battles = server.Get<BattleAnswers>())
        battles->ReadyRules();
    if (!reward::rewardEnumTranslateTable::singleton()) {
        kinds = New<reward::rewardEnumTranslateTable>();
        kinds->ReadFromString("Table/RewardEnumTranslate", server.TableText("RewardEnumTranslate"));
        kinds->Init(TableInitType::Client);
    }
    discounts = New<Table<shopDiscount_table_item>>();
    discounts->ReadFromString("Table/shop_discount", server.TableText("shop_discount"));
    goods = New<Table<shopItem_table_item>>();
    goods->ReadFromString("Table/shop_item", server.TableText("shop_item"));
    // Every row now, while the tables that its initialisation reads are there. The server's initialisation of a row
    // draws up its discounts too, which the client's leaves out.
    for (const Ref<shopItem_table_item>& row : goods->items())
        row->CreateDiscount(*discounts);
}

bool ShopRows::CanMake() const {
    return TimeMgr::singleton() && (goods || FightRules::Loaded());
}

Ref<shopItem_table_item> ShopRows::Goods(int templateId) {
    Read();
    if (!server.Table("shop_item").HasRow(templateId))
        return nullptr;
    return goods->GetItemByID(templateId);
}

Ref<ShopDBItem> ShopRows::NewGoods(int templateId) {
    const Ref<shopItem_table_item> row = Goods(templateId);
    if (!row)
        return nullptr;
    // The row stamps its goods by the time manager of the client's framework, which in `doziv-standin` runs no frames:
    // the goods are made at the stand-in's time.
    const Ref<ShopDBItem> made = row->toShopItem(true);
    made->guid = Guid::NewGuid();
    made->createTime = Clock::Current().LocalNow();
    return made;
}

void ShopRows::OnTableSet(const std::string& name) {
    if (name == "shop_item" || name == "shop_discount")
        goods = nullptr;
}

} // namespace game::standin
