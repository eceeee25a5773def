#pragma once

// The bar at the top of a full-screen window: its title, the way back, help, and counters of currencies and items. The
// window's template is a `<Use template="UI/Money/Page">`, which leaves room for it:
//
//     title = money::AddTitleBar(*this, ClientText(ArenaTitle));
//     title->RegisterRegularHelpBtn(ArenaRules);
//     title->ShowMoneys({Currency::HonorCoin, Currency::SystemYB});

#include "economy/money/api/TopMoneyItemUI.h"

namespace game {
class View;
}

namespace game::money {

/// The counter of an item.
class ITopItemUI {
public:
    virtual ~ITopItemUI() = default;

    virtual int ItemID() const = 0;
    virtual int ItemType() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class ITopMoneyTitle {
public:
    virtual ~ITopMoneyTitle() = default;

    /// Sets up a new bar, with gold and diamonds.
    virtual void ReInit() = 0;
    virtual void SetTitle(const std::string& newTitle) = 0;
    virtual void HideBg() = 0;

    /// For the return button and the back key.
    virtual void RegisterReturnAction(Action<> ac) = 0;
    virtual void HideReturnBtn() = 0;
    virtual Ref<Node> GetBackObject() const = 0;
    /// The help button shows that message, and below it the nodes that `func` makes.
    virtual void RegisterRegularHelpBtn(int msgID, std::function<List<Ref<Node>>()> func = {}) = 0;
    virtual void UnRegisterRegularHelpBtn() = 0;
    virtual void ShowChatButton(bool bShow) = 0;
    virtual void DisableAllButtons(bool isIncludeReturn) = 0;
    virtual void EnableAllButtons() = 0;

    /// Replaces the counters of currencies, and gives the new ones. A repeated currency moves to the end.
    virtual List<Ref<TopMoneyItemUI>> ShowMoneys(const List<Currency>& items) = 0;
    /// Adds one; null when it is there already.
    virtual Ref<TopMoneyItemUI> ShowMoney(Currency t) = 0;
    virtual void HideGoldAndDemond() = 0;
    /// Null without that counter.
    virtual Ref<Node> GetMoneyIconObj(Currency type) const = 0;
    /// Freezes the amounts, until the second call lets them catch up.
    virtual void CloseMoneyCountLister() = 0;
    virtual void OpenMoneyCountLister() = 0;

    /// Without `showDefaultIcon` the counter has the item's second icon.
    virtual Ref<ITopItemUI> ShowItem(int itemId, int itemType, bool showDefaultIcon) = 0;
    virtual void HideItem(int itemId, int itemType) = 0;
};

/// Gives a window its bar, under the node "m_topMoneyRoot" of its page. Going back closes the window, unless
/// `onReturn` is given.
Ref<ITopMoneyTitle> AddTitleBar(View& view, const std::string& title, Action<> onReturn = {});

} // namespace game::money
