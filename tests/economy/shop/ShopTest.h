#pragma once

#include "base/Format.h"
#include "economy/shop/ShopClientLogic.h"
#include "economy/shop/ShopMgr.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/Windows.h"
#include "engine/canvas/text/Label.h"
#include "records/shop/Remote.h"
#include "standin/shop/ShopAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

namespace game::shop {

using testing::ElementsAre;
using testing::IsEmpty;

// Of the sample content.
constexpr int Market = 1, HonourShop = 2, DiamondShop = 3, CardPointShop = 4, PrivilegeShop = 5, GiftShop = 6;
constexpr int DiscountedOre = 101, WeeklyPetals = 102, FreeCrate = 103, SoldOutShard = 104, DiamondTimber = 105,
              TimedCrystal = 106, HonourGoods = 201, Product7 = 301, Fragment = 401, CharterGoods = 501;
// Of AddLadderGoods: card-point goods of heroes of quality 4 (ladder 2) and 5 (no ladder).
constexpr int SableFragment = 402, TamsinFragment = 403;

/// The shop window's cell of the goods of that row.
inline std::string Cell(int templateId) {
    return Format("Goods{0}", templateId);
}

class ShopTest : public GameTest {
protected:
    ShopTest() = default;
    explicit ShopTest(DateTime start) : GameTest(start) {}

    static Ref<ShopClientLogic> logic() { return ShopClientLogic::singleton(); }
    static Ref<ShopMgr> mgr() { return ShopMgr::singleton(); }
    /// The kept goods of that row.
    static Ref<ShopItem> Kept(int templateId) {
        for (const Ref<ShopData>& shop : mgr()->shops())
            for (const Ref<ShopItem>& item : shop->shopList)
                if (TemplateOf(*item) == templateId)
                    return item;
        return nullptr;
    }

    /// One purchase through the goods' cell and buy window, which must cost and give exactly what the window showed.
    void BuyOne(int templateId) {
        Ledger ledger(*this);
        Tap(Cell(templateId));
        Settle();
        ASSERT_TRUE(IsOpen(ItemGridBuyTipName));
        const Ledger::Changes price = TextOf("ItemGridBuyTip/moneyCost/txtCount") == "Free"
                                          ? Ledger::Changes{}
                                          : Ledger::Price(NodeAt("ItemGridBuyTip/moneyCost/icon"),
                                                          At<Label>("ItemGridBuyTip/moneyCost/txtCount"));
        Tap("ItemGridBuyTip/btnConfirm");
        Settle();
        ledger.ExpectChanged(price + Ledger::Of(*shopItem_table::Find(templateId)->rewards()));
        StepSeconds(1);
        if (IsOpen("RewardUI"))
            Tap("RewardUI/Close");
    }

    /// The stand-in's goods of that row, which new goods of a row without a limit sell once, sold without a limit.
    void WithoutLimit(int templateId) {
        StartClient(); // the stand-in's shelves are made of the client's rows
        answers->Goods(templateId)->dbItem->canBuyCount = -1;
    }

    void OpenShop(Shop_Enum type) {
        const Ref<ShopWindowData> data = New<ShopWindowData>();
        data->shopEnum = type;
        Open(ShopUIName, data);
        Settle();
    }

    /// A second ladder, and card-point goods of heroes of two more qualities, whose price columns name their ladders.
    void AddLadderGoods() {
        SetTable("shop_chip", SampleWith("shop_chip", {}, "2|20|5|30|-1|0|0\n"));
        // Each row has all 29 cells: the goods' hero is their first reward's, and one purchase gives one.
        SetTable("shop_item", SampleWith("shop_item", {},
                                         "402|4|200|2|0|0|0|0|0|0|||6|1005|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n"
                                         "403|4|200|3|0|0|0|0|0|0|||6|1008|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n"));
        SetTable("en/shop_item_s", SampleWith("en/shop_item_s", {},
                                              "402|A fragment of Sable.|Sable Fragment\n"
                                              "403|A fragment of Tamsin.|Tamsin Fragment\n"));
    }

    const Ref<standin::ShopAnswers> answers = server.Get<standin::ShopAnswers>();
};

} // namespace game::shop
