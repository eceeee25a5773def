#pragma once

#include "economy/shop/ShopClientLogic.h"
#include "economy/shop/ShopMgr.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/Windows.h"
#include "records/shop/Remote.h"
#include "standin/shop/ShopAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::shop {

using testing::ElementsAre;
using testing::IsEmpty;

// Of the sample content.
constexpr int Market = 1, HonourShop = 2, DiamondShop = 3, CardPointShop = 4, PrivilegeShop = 5, GiftShop = 6;
constexpr int DiscountedOre = 101, WeeklyPetals = 102, FreeCrate = 103, SoldOutShard = 104, DiamondTimber = 105,
              TimedCrystal = 106, Product7 = 301, Fragment = 401, CharterGoods = 501;

class ShopTest : public GameTest {
protected:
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
    /// The shown cell of goods of that row.

    void OpenShop(Shop_Enum type) {
        const Ref<ShopWindowData> data = New<ShopWindowData>();
        data->shopEnum = type;
        Open(ShopUIName, data);
        Settle();
    }

    const Ref<standin::ShopAnswers> answers = server.Get<standin::ShopAnswers>();
};

} // namespace game::shop
