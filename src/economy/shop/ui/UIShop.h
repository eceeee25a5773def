#pragma once

// "ShopUI": every shop of the player behind three levels of tabs (roots, groups, shops), with the title bar and its
// currencies, the time to the next refresh, the price of a manual refresh and the keeper's talk. The grids of a shop
// are the shop logic's; this window selects them through the tabs.

#include "records/shop/Enums.h"
#include "ui/windows/View.h"

namespace game {
class IEventHandle;
class ScrollView;
class TabList;
class ToggleGroup;
class UINodeBaseTween;
} // namespace game

namespace game::money {
class ITopMoneyTitle;
class MoneyCostUI;
} // namespace game::money

namespace game::shop {

class ShopToggle;
class UIShopGroup;
class UIShopRoot;
struct ShopWindowData;

class UIShop final : public View {
public:
    static void Describe(Class<UIShop>& c);

    bool RefreshView() override;
    void Close() override;
    void OnClickBack() { Close(); }

    /// The shop logic's one listener of shop changes.
    void Refresh(int shopId, bool playTween, bool clean);
    void CheckRootAvaliable(bool setEntry, bool refreshRoot);
    void SetShopEntry(Shop_Enum shopType);
    Ref<UIShopGroup> FindGroupByGroup(int groupId) const;

    void OnClickRefresh();
    void ShowFa_1();
    void ShowFa_2();
    void PayRecord();

    Ref<Label> textNextRefreshTime;
    Ref<Node> btnRefresh;
    Ref<money::MoneyCostUI> moneyRefresh;
    Ref<Node> objRefresh;
    Ref<ScrollView> scrollRect;
    Ref<Label> npcTalk;
    Ref<UINodeBaseTween> shopWindowTween;
    Ref<UINodeBaseTween> shopRechargeWindowTween;
    Ref<TabList> shopTabList;
    Ref<TabList> shopGroupTabList;
    Ref<TabList> shopRootTabList;
    Ref<Node> objActivityTime;
    Ref<Label> tgEnd;
    Ref<Label> tgLeft;
    Ref<Label> actText;
    Ref<Node> japanRoot;
    Ref<Node> commonRoot;
    Ref<Node> rechargeRoot;
    Ref<Node> listRoot;
    Ref<Node> rechargeListRoot;
    Ref<Node> talkRoot;
    Ref<UINodeBaseTween> shopRootTween;

protected:
    void CreateImp() override;
    void DestroyImp() override;

private:
    void BuildShopTabs();
    void BuildGroupTabs();
    void BuildRootTabs();
    void OpenEntry();

    void OnShopChange(bool playTween);
    void OnShopGroupChange(bool);
    void OnShopRootChange(bool);
    void OnShopAdded(int) { CheckRootAvaliable(true, true); }
    void OnShopRemove(int) { CheckRootAvaliable(true, true); }

    void ResetShopMoney();
    void ResetRefreshTime();
    void ResetRefreshCost();
    void RefreshActivity();
    void RefreshActivityTime();
    void CleanActivity(int shopId);
    void ResetScrollContent();
    Task<> GroupTweenPlay(Ref<UINodeBaseTween> tween);

    Ref<ShopWindowData> windowData;
    List<Ref<UIShopRoot>> shopRootList;
    List<Ref<UIShopGroup>> shopGroupList;
    List<Ref<ShopToggle>> shopToggles;
    Ref<money::ITopMoneyTitle> moneyTitle;
    Ref<ToggleGroup> shopToogleGroup;
    Ref<ToggleGroup> shopGroupToogleGroup;
    Ref<IEventHandle> activityTimeHandler;
    int activityLeft = 0;
};

} // namespace game::shop
