#pragma once

// The shop feature on the client: it takes the server's shops and goods into the shop manager, opens the shop window,
// runs a purchase from the tap on goods to the server's answer (through the buy window, the diamond confirmation or
// the trade flow of goods sold for real money), answers the open checks of the window's tabs and keeps the grids of
// each shop tab. Other features see it as IShopClientLogic.
//
// Split by topic: ShopClientLogic.cpp (loading, pushes, opening), ShopClientLogicBuying.cpp, ShopClientLogicTrade.cpp,
// ShopClientLogicChecks.cpp and ShopClientLogicGrids.cpp.

#include "base/Dict.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "economy/shop/api/ShopTemplates.h"
#include "records/common/PointType.h"
#include "records/shop/Purchases.h"
#include "shell/platform/sdk/PlatformPay.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game {
class AToggle;
class IEventHandle;
class Node;
} // namespace game

namespace game::money {
class IMoneyLogic;
struct BuyMoneyNowData;
} // namespace game::money

namespace game::pay {
class IPayClientLogic;
}

namespace game::team {
class ITeamLogic;
}

namespace game::hero {
class IHero;
}

namespace game::backpack {
class IITemTemplate;
}

namespace game::shop {

class ShopGrid;
class UIShopGroup;
struct shop_table_item;

/// The grids of one shop tab.
class UIShopModel : public Object {
public:
    void Clear() { shopGrid.Clear(); }
    void AddGrid(const Ref<Node>& grid);
    void RemoveGrid(const Ref<Node>& grid);

    int shopid = 0;
    List<Ref<ShopGrid>> shopGrid;
    Ref<AToggle> atoggle;
    Weak<Node> listRoot; // where its grids go
};

class ShopClientLogic final : public PlayerLogicPublicSingleton<ShopClientLogic>, public IShopClientLogic {
public:
    // IShopPublicLogic

    void RegisterShopPublic(Shop_Enum type, Ref<IShopPublic> shopPublic) override;
    Ref<IShopPublic> GetShopPublic(Shop_Enum entry) const { return shopExtDic.Get(entry); }
    Ref<ShopData> GetShop(int shopID) const override;

    // Opening

    void OpenShop(Shop_Enum type) override;
    Task<Ref<View>> OpenShop(Shop_Enum type, int templateId, ViewOpened opened) override;
    void OpenShop() override;
    bool ShopOpenedAfterRefresh(Shop_Enum entry) override;
    void CheckSyncOpen(int shopId) override;
    void NotifyShopNewEnd(int shopId) override;
    void GetShopListFromServer(int shopid);

    // Buying, in ShopClientLogicBuying.cpp

    void OpenItemBuyWindow(const Ref<ShopBuyData>& tobuy, BuyCallback callback) override;
    void BuyShopItem(const Ref<ShopItem>& pic, int count, bool popConfirm) override;
    using IShopClientLogic::BuyShopItem;
    void StartBuyShopItem(const Ref<CommonItemBuyData>& buyData, bool bConfirm);
    void ProcessBuyItem(const Ref<CommonItemBuyData>& buyData);
    /// Sends the purchase.
    Task<> BuyShopItem(Ref<CommonItemBuyData> buyData);
    void CheckItemChip(const Ref<ShopItem>& target);
    void ShowShopChipUpdate(const Ref<ShopItem>& item);
    /// The notice of the step that the goods' purchases have just reached, with its price; nothing at any other count.
    static std::optional<std::pair<std::string, int>> ChipUpdateText(const ShopItem& item);
    void RefreshShop() override;
    money::BuyMoneyNowData GetRefreshPrice(int moneyid) const override;

    // Real money, in ShopClientLogicTrade.cpp

    /// Sets the price of goods sold for real money from the store's products, or marks them invalid.
    void PriceForRealMoney(ShopItem& item) const;
    bool TyrGetShopitemThirdInfo(int templateId, ThirdProduct& info) const;
    /// The platform that selects the store's products.
    static int CurPlat();
    Task<> GetPlatformShopItems();
    void PayCallBack(bool bSuc);
    void EndTrade(Guid targetGuid);

    // Checks of the window's tabs, in ShopClientLogicChecks.cpp

    bool CheckShopOpen(int shopid) const override;
    bool CheckShopAvailable(Shop_Enum type) const override;
    bool CheckShopGroupCondition(UIShopGroup& group) const override;
    bool CheckShopActivity(UIShopGroup& group) const;
    bool CheckCondition(int condition, int val, int val1 = -1) const;
    bool HeroStarCheck(int resid) const override { return CheckCondition(3, resid); }
    void RefreshHeros() override;
    bool CheckRecommand(const ShopItem& pic) const override;
    List<Ref<hero::IHero>> GetHeroNeed(const Ref<backpack::IITemTemplate>& itemTemplate) const override;
    bool CheckNeedDetail(const Ref<IShopTemplate>& shopTemplate) const override;
    Shop_Group_Enum GetShopGroupBelong(int shopId) const override {
        return dicShopBelong.Get(shopId, Shop_Group_Enum::None);
    }
    static RedPointEnum::PointType GetPointType(Shop_Group_Enum type);

    // Grids of the shop tabs, in ShopClientLogicGrids.cpp

    void CreateShop(int shopid, const Ref<Node>& root, const Ref<AToggle>& atoggle) override;
    void RefreshShop(int shopid, bool clean) override;
    void ClearShopModel() override { shopModelList.Clear(); }
    void TryOpenShopItemBuy(int templateId) override;
    const List<Ref<UIShopModel>>& models() const { return shopModelList; }

    // Goods

    Ref<ShopItem> GetShopItemPicture(Guid guid) const override;
    void RefreshItem(Guid guid) override;
    void RefreshShopitemTime(const Ref<ShopItem>& item);
    void UpdateShopItem(const Ref<ShopItem>& item);
    void RemoveShopItem(const Ref<ShopItem>& item);
    /// The countdown of timed goods; false for goods that are not timed.
    bool TryAddShopItemHandle(const Ref<ShopItem>& shopitem, const Ref<IEventHandle>& evt);
    void TryRemoveShopItemHandle(const Ref<ShopItem>& shopitem);

private:
    void Load() override;
    void OnLogin() override;
    void OnDestroy() override;
    void BindPushes(PushTable& pushes) override;
    void RegisterRedPoints();
    void AddGroupBelong(Shop_Group_Enum group, int shopid) { dicShopBelong.TryAdd(shopid, group); }

    // Pushes
    void GetShopList(const List<Ref<ShopData>>& list);
    void RemoveShop(int shopId);
    void UpdateShopRecord(const List<Ref<ShopRecord>>& list);

    void SyncShopOpen(int shopId);
    void ConfirmShopRefresh(bool buy);
    Task<> StartTrade(Guid targetGuid, Ref<CommonItemBuyData> buyData, Ref<IShopTemplate> shopTemplate,
                      Ref<IShopPlatform> templatePlatform);
    void ProcessRMBBuy(const CommonItemBuyData& buyData, const IShopTemplate& shopTemplate,
                       const IShopPlatform* templatePlatform, Guid orderGuid);
    Ref<ShopGrid> CreateShopGrid(const Ref<ShopItem>& item, const Ref<AToggle>& atoggle, const std::string& resPath);
    bool SetGridData(const Ref<ShopGrid>& grid, const Ref<ShopItem>& item);
    Ref<UIShopModel> FindModel(int shopid) const;

    Dict<Shop_Enum, Ref<IShopPublic>> shopExtDic;
    Dict<ShopItem*, Ref<IEventHandle>> dicItemHandler;
    List<Ref<UIShopModel>> shopModelList;
    Dict<int, Shop_Group_Enum> dicShopBelong;
    List<ThirdProduct> thirdProduct;
    Guid curTrade; // the goods of the last trade started; never cleared
    Weak<pay::IPayClientLogic> payLogic;
    Weak<money::IMoneyLogic> moneyLogic;
    Weak<team::ITeamLogic> teamLogic;
    List<Ref<hero::IHero>> herosOnTeam;
};

} // namespace game::shop
