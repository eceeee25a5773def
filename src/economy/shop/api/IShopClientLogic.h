#pragma once

// The player's shops as other features use them. The server owns the shelves: the client keeps what it pushes, counts
// the goods' time down and asks for a shop again when its refresh is due.
//
//     GetPlayerLogic<shop::IShopClientLogic>()->OpenShop(shop::Shop_Enum::Diamond);
//
// Every player has it, so its own windows and other features alike take it with the lookup that throws.
//
// A goods item is a ShopItem record; what its row makes of it (price, purchases left, validity) is in Goods.h.

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "economy/shop/api/ShopBuyData.h"
#include "economy/shop/api/ShopTemplates.h"
#include "records/shop/Purchases.h"
#include "records/shop/ShopData.h"

#include <optional>

namespace game {
class AToggle;
class Node;
class View;
} // namespace game

namespace game::money {
struct BuyMoneyNowData;
}

namespace game::hero {
class IHero;
}

namespace game::backpack {
class IITemTemplate;
}

namespace game::shop {

constexpr Guid ShopLogicId{"62578F50-B642-4179-88BC-28ABE51C4D9D"};

/// What another feature says about the shops of one type.
class IShopPublic {
public:
    virtual ~IShopPublic() = default;
    virtual bool ShopAvailable(Shop_Enum shopType) = 0;
};

/// An extension that the client's check of a shop tab consults.
class IShopPublicClient : public IShopPublic {};

class IShopPublicLogic {
public:
    virtual ~IShopPublicLogic() = default;

    /// Replaces an earlier extension of the type.
    virtual void RegisterShopPublic(Shop_Enum type, Ref<IShopPublic> shopPublic) = 0;
    /// Null when the player has no such shop.
    virtual Ref<ShopData> GetShop(int shopID) const = 0;
};

class UIShopGroup;

using ViewOpened = Action<const Ref<View>&>;
using BuyCallback = Action<const Ref<ShopBuyData>&>;
using ShopRefresh = Action<int /*shopId*/, bool /*playTween*/, bool /*clean*/>;

class IShopClientLogic : public IShopPublicLogic {
public:
    /// The server changed a goods item.
    Event<const Ref<ShopItem>&> RefreshShopItemEvent;
    /// A timed goods item ticked; 0 left once it has gone.
    Event<Guid, int> shopItemTimeChangeEvent;
    /// A goods item left its shop.
    Event<const Ref<ShopItem>&> shopItemRemoveEvent;

    /// Shows a tip instead when the player has no such shop.
    virtual void OpenShop(Shop_Enum type) = 0;
    /// Also starts buying the first goods of that "shop_item" row. Null, with a tip, without such a shop.
    virtual Task<Ref<View>> OpenShop(Shop_Enum type, int templateId, ViewOpened opened) = 0;
    /// With no shop preselected.
    virtual void OpenShop() = 0;
    /// The value is taken as a shop id.
    virtual bool ShopOpenedAfterRefresh(Shop_Enum entry) = 0;
    /// "ItemGridBuyTip". `callback` runs once, when the player confirms, with the count chosen.
    virtual void OpenItemBuyWindow(const Ref<ShopBuyData>& tobuy, BuyCallback callback) = 0;
    /// Redraws the shown shop.
    virtual void RefreshItem(Guid guid) = 0;
    /// With `popConfirm` false the shop's buy window is skipped.
    virtual void BuyShopItem(const Ref<ShopItem>& pic, int count, bool popConfirm) = 0;
    void BuyShopItem(const Ref<ShopItem>& pic, int count) { BuyShopItem(pic, count, true); }
    /// Also goods that have run out of time, which are invalid. Null for an unknown GUID.
    virtual Ref<ShopItem> GetShopItemPicture(Guid guid) const = 0;

    // What the shop window, its tabs, grids and tips use.

    virtual void CheckSyncOpen(int shopId) = 0;
    virtual void NotifyShopNewEnd(int shopId) = 0;
    /// The manual refresh of the shown shop, after the player has agreed to its price.
    virtual void RefreshShop() = 0;
    virtual money::BuyMoneyNowData GetRefreshPrice(int moneyid) const = 0;
    virtual bool CheckShopOpen(int shopid) const = 0;
    virtual bool CheckShopAvailable(Shop_Enum type) const = 0;
    virtual bool CheckShopGroupCondition(UIShopGroup& group) const = 0;
    virtual bool HeroStarCheck(int resid) const = 0;
    /// Reads the heroes placed on any of the player's teams again, for the marks and the hero lists.
    virtual void RefreshHeros() = 0;
    /// Goods that are a backpack item which a hero on a team, as last read, can equip.
    virtual bool CheckRecommand(const ShopItem& pic) const = 0;
    /// The heroes on teams, as last read, that can equip the item, in team order; none for no item.
    virtual List<Ref<hero::IHero>> GetHeroNeed(const Ref<backpack::IITemTemplate>& itemTemplate) const = 0;
    virtual bool CheckNeedDetail(const Ref<IShopTemplate>& shopTemplate) const = 0;
    virtual Shop_Group_Enum GetShopGroupBelong(int shopId) const = 0;
    virtual void CreateShop(int shopid, const Ref<Node>& root, const Ref<AToggle>& atoggle) = 0;
    virtual void RefreshShop(int shopid, bool clean) = 0;
    virtual void ClearShopModel() = 0;
    virtual void TryOpenShopItemBuy(int templateId) = 0;

    /// The single listener of shop changes: the shop window while it is open.
    ShopRefresh RefreshShopEvent;
    /// The player's payments for real money, as last pushed.
    std::optional<List<Ref<ShopRecord>>> PayRecords;
};

} // namespace game::shop
