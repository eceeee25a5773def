#pragma once

// The player's currencies: gold and diamonds, but also tickets, attempts and points. The server owns every amount.
//
// Diamonds come in two kinds, bought (RechargeYB) and granted (SystemYB). Asking for SystemYB gives their sum.

#include "base/Callback.h"
#include "base/Guid.h"
#include "base/Task.h"
#include "economy/money/api/MoneyTemplates.h"
#include "economy/reward/api/ICountableGrid.h"
#include "records/money/MoneyData.h"

namespace game {
class ResourceSet;
}

namespace game::money {

class ITopItemUI;
class ITopMoneyTitle;

constexpr Guid MoneyLogicId{"C9AAE63E-083C-40BF-A33E-274B791E1498"};

/// The cell of a currency: "UI/Money/MoneyGrid".
class IMoneyGrid : public ICountableGrid {
public:
    virtual void SetData(const Ref<IMoney>& data) = 0;

    Event<const Ref<IMoneyGrid>&> clickAction;
};

/// The next buy of a currency.
struct BuyMoneyNowData {
    Currency m_type = {};
    Currency m_buyType = {};
    int m_buyMoneyCount = 0; // the cost
    int m_buyMoneySucAddCount = 0;
};

class IMoneyPublicLogic {
public:
    virtual ~IMoneyPublicLogic() = default;

    /// An amount to show. Null for a currency without a row.
    virtual Ref<IMoney> GetMoneyItem(int tID, int count) const = 0;
    /// Null while the server has sent none.
    virtual Ref<IMoneyDBData> GetMoneyDBData(Currency t) const = 0;

    /// The factor on bought gold at a player level.
    Event<float(int level)> GetPlayerLvGoldFixEvent;
};

class IMoneyLogic : public IMoneyPublicLogic {
public:
    virtual int64_t GetMoneyCount(Currency t) const = 0;
    virtual void ShowMoneyNotEnoughTips(Currency t) const = 0;

    /// Null for a null item. The cell lives as long as `parent`.
    virtual Ref<IMoneyGrid> CreatGrid(const Ref<IMoney>& item, const Ref<Node>& parent) = 0;
    /// Null when it cannot be made. A window calls AddTitleBar of ITopMoneyTitle.h instead.
    virtual Ref<ITopMoneyTitle> CreateTopMoneyTitle(const Ref<ResourceSet>& res, const Ref<Node>& parent,
                                                    const std::string& title, Action<> returnEvent) = 0;

    // Buying, after asking the player if the currency calls for it. `result` gets the server's answer, or false when
    // the player cancels. It is never called for an unknown currency, when the server refuses to let the player be
    // asked, or for gold, which the shop's window sells.
    //
    // With `onlyShow` the caller spends by itself and only wants the player's consent. Even so, a buy that is free or
    // beyond the limit is sent once the server has agreed.

    /// At the price of the next tier.
    virtual Task<> BuyMoney(Currency t, bool onlyShow, Action<bool> result) = 0;
    void BuyMoney(Currency t, Action<bool> result = {}) { BuyMoney(t, false, std::move(result)); }
    /// At the caller's price.
    virtual Task<> BuyMoney(Currency t, int addCount, Currency costT, int costCount, bool onlyShow,
                            Action<bool> result) = 0;
    /// The buy itself, without asking: `result` gets the server's answer. `buyTip` tells the server whether the player
    /// wants to be asked again.
    virtual Task<> SendBuyMoney(Currency t, bool buyTip, Action<bool> result) = 0;
    virtual Task<> SendBuyMoney(Currency t, int addCount, Currency costT, int costCount, bool buyTip,
                                Action<bool> result) = 0;
    virtual BuyMoneyNowData GetBuyMoneyData(Currency t) const = 0;

    /// Whether the player wants to confirm buys of that currency; for SystemYB, the spending of diamonds.
    virtual bool GetMoneyTip(Currency type) const = 0;
    virtual void SyncMoneyBuyTip(Currency type, bool buyTip) = 0;
    /// Asks before diamonds are spent, unless the player has switched that off.
    virtual void TryYBCostConfirm(const std::string& content, Action<bool> callback) = 0;

    Event<const Ref<SC_Money_Item>&> ChangeMoneyAction;

    // Filled by other features.

    /// Opens the shop's window that sells gold.
    Event<Currency /*buyType*/, int /*buyCount*/, Currency /*addType*/, int /*addCount*/> ShowShopBuyUIEvent;
    /// Opens the diamond shop.
    Event<> AddMoneyUIEvent;
    /// Makes the title bar's counter of an item.
    Event<Ref<ITopItemUI>(int itemId, int itemType, const Ref<Node>& parent, bool showDefaultIcon)> CreateTopItemUI;
};

} // namespace game::money
