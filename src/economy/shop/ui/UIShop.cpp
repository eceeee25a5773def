/*
 * Runs the shop view: three levels of tabs, roots over groups over shops, and the panels that
 * follow the selected shop. CreateImp subscribes to ShopMgr, then the tabs are built from the
 * bottom up, each level in the callback of the one before, and OpenEntry chooses where to start.
 * ShopMgr holds the current root, group and shop ids; its change events come back to handlers
 * here, which mark the tabs and redraw money, refresh price and activity time. Changes reported by
 * the shop logic enter through Refresh. One timer handle serves both activity countdowns, and
 * DestroyImp stops it.
 */
#include "economy/shop/ui/UIShop.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/money/api/MoneyCostUI.h"
#include "economy/shop/ShopClientLogic.h"
#include "economy/shop/ShopMgr.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/Windows.h"
#include "economy/shop/ui/UIShopTabs.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Toggle.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "resources/config/GameConfig.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "shell/services/StatisticsMgr.h"
#include "ui/messages/DescriptionBox.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/UINodeBaseTween.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/tabs/TabList.h"

namespace game::shop {
namespace {

// Title is a client text id, while Help goes to the title bar's help button as it is.
constexpr int Title = 3350, Help = 2202;
// Both texts take an argument: the first the formatted time left, the second the end date.
constexpr int ActivityLeftText = 3357, ActivityEndText = 3358;
constexpr int NoticeTitle1 = 110044, Notice1 = 110045, NoticeTitle2 = 110046, Notice2 = 110047;
constexpr int PayRecords = 4402;
constexpr const char* PayRecordList = "UI/Public/RechargeChildRootUI";
constexpr const char* RootIcons = "UI/Dynamic/Shop/";

// The row id that a Build method stored as the tab's data source. Nothing for a button without
// one, which the callers then leave without a toggle set up.
std::optional<int> IdOf(const ITabSimpleBtn& button) {
    if (button.DataSource.IsNull())
        return std::nullopt;
    return button.DataSource.Get<int>();
}

} // namespace

void UIShop::Describe(Class<UIShop>& c) {
    c.Base<View>();
    c.Field<&UIShop::textNextRefreshTime>();
    c.Field<&UIShop::btnRefresh>();
    c.Field<&UIShop::moneyRefresh>();
    c.Field<&UIShop::objRefresh>();
    c.Field<&UIShop::scrollRect>();
    c.Field<&UIShop::npcTalk>();
    c.Field<&UIShop::shopWindowTween>();
    c.Field<&UIShop::shopRechargeWindowTween>();
    c.Field<&UIShop::shopTabList>();
    c.Field<&UIShop::shopGroupTabList>();
    c.Field<&UIShop::shopRootTabList>();
    c.Field<&UIShop::objActivityTime>();
    c.Field<&UIShop::tgEnd>();
    c.Field<&UIShop::tgLeft>();
    c.Field<&UIShop::actText>();
    c.Field<&UIShop::japanRoot>();
    c.Field<&UIShop::commonRoot>();
    c.Field<&UIShop::rechargeRoot>();
    c.Field<&UIShop::listRoot>();
    c.Field<&UIShop::rechargeListRoot>();
    c.Field<&UIShop::talkRoot>();
    c.Field<&UIShop::shopRootTween>();
    c.Method<&UIShop::OnClickRefresh>();
    c.Method<&UIShop::OnClickBack>();
    c.Method<&UIShop::ShowFa_1>();
    c.Method<&UIShop::ShowFa_2>();
    c.Method<&UIShop::PayRecord>();
}

// Order matters: the window data must be settled before the tabs are built, because the last
// callback of the chain, OpenEntry, reads it without a null check.
void UIShop::CreateImp() {
    windowData = Data<ShopWindowData>();
    // Opened without data, the window gets the defaults of ShopWindowData, so it starts at the
    // BlackMarket shop and not at the first open one.
    if (!windowData) {
        windowData = New<ShopWindowData>();
        windowData->Default();
    }
    const Ref<ShopMgr> mgr = ShopMgr::singleton();
    // A window closed other than through Close (by the window manager, as an accepted invitation closes every window
    // above the hub) left its root, group and shop current; a new one starts from its data all the same.
    mgr->CurrentShopRoot(-1);
    mgr->CurrentShopGroup(-1);
    mgr->CurrentShopID(-1);
    // Subscribed after the ids are reset, so that the reset does not run these handlers while
    // there are no tabs yet.
    mgr->shopChangeEvent.Add<&UIShop::OnShopChange>(this);
    mgr->shopGroupChangeEvent.Add<&UIShop::OnShopGroupChange>(this);
    mgr->shopRootChangeEvent.Add<&UIShop::OnShopRootChange>(this);
    mgr->shopTimeChangeEvent.Add<&UIShop::ResetRefreshTime>(this);
    mgr->shopAddEvent.Add<&UIShop::OnShopAdded>(this);
    mgr->shopRemoveEvent.Add<&UIShop::OnShopRemove>(this);
    // This slot holds one listener, so the assignment replaces an earlier one. DestroyImp clears
    // it.
    GetPlayerLogic<IShopClientLogic>()->RefreshShopEvent =
        Bind(this, [this](int shopId, bool playTween, bool clean) { Refresh(shopId, playTween, clean); });
    BuildShopTabs();
}

// First link of the chain. Without a shop tab list the method returns here, and neither groups,
// roots nor the entry are set up, since those steps run only from the callback below.
void UIShop::BuildShopTabs() {
    if (!shopTabList)
        return;
    shopToogleGroup = shopTabList->node()->Get<ToggleGroup>();
    shopTabList->tabs.Clear();
    const Ref<IShopClientLogic> shops = GetPlayerLogic<IShopClientLogic>();
    for (const Ref<shop_table_item>& row : shopGroup_s_table::GetShopTables())
        shopTabList->tabs.Add({.stringID = row->name,
                               .pointType = ShopClientLogic::GetPointType(shops->GetShopGroupBelong(row->id)),
                               .pointID = row->id,
                               .dataSource = Value(row->id)});
    // Fills shopToggles, which BuildGroupTabs searches; that is why the groups are built at the
    // end of this callback and not after the call.
    shopTabList->InitTabList(-1, Bind(this, [this](const TabList::Buttons& buttons) {
        const Ref<IShopClientLogic> logic = GetPlayerLogic<IShopClientLogic>();
        for (const Ref<ITabSimpleBtn>& button : buttons) {
            const Ref<ShopToggle> toggle = As<ShopToggle>(button);
            const std::optional<int> id = IdOf(*button);
            const Ref<shop_table_item> row = id ? shop_table::Find(*id) : nullptr;
            if (toggle && row) {
                button->node()->SetName(ToText(row->Type()));
                toggle->ShopID = row->id;
                toggle->ShopType = row->Type();
                // Diamond goods are laid out under their own list root. BuildGroupTabs makes the
                // same choice for the whole group.
                toggle->listRoot = row->Type() == Shop_Enum::Diamond ? rechargeListRoot : listRoot;
                // The toggle holds the logic weakly, so a tab does not keep it alive. Once the
                // logic is gone, this check answers true and openCheck below answers false, so the
                // shop counts as closed.
                toggle->entryCheck = [logic = Weak(logic)](Shop_Enum type) {
                    const Ref<IShopClientLogic> shops = logic.Lock();
                    return !shops || shops->CheckShopAvailable(type);
                };
                toggle->openCheck = [logic = Weak(logic)](int shopId) {
                    const Ref<IShopClientLogic> shops = logic.Lock();
                    return shops && shops->CheckShopOpen(shopId);
                };
                shopToggles.Add(toggle);
            }
            // Outside the check above, so a button without a row is hidden too.
            button->Show(false);
        }
        BuildGroupTabs();
    }));
}

// Second link: turns the shop toggles into groups. It needs shopToggles complete, and leaves
// shopGroupList for the roots.
void UIShop::BuildGroupTabs() {
    if (!shopGroupTabList)
        return;
    shopGroupToogleGroup = shopGroupTabList->node()->Get<ToggleGroup>();
    shopGroupTabList->tabs.Clear();
    if (const Ref<shopGroup_table> groups = shopGroup_table::singleton())
        for (const Ref<shopGroup_table_item>& row : groups->items())
            shopGroupTabList->tabs.Add({.stringID = row->name,
                                        .pointType = ShopClientLogic::GetPointType(row->Type()),
                                        .dataSource = Value(row->id)});
    shopGroupTabList->InitTabList(-1, Bind(this, [this](const TabList::Buttons& buttons) {
        for (const Ref<ITabSimpleBtn>& button : buttons) {
            const Ref<ShopGroupToggle> toggle = As<ShopGroupToggle>(button);
            const std::optional<int> id = IdOf(*button);
            const Ref<shopGroup_table_item> row = id ? shopGroup_table::Find(*id) : nullptr;
            // The shop ids of a group are in a second table under the same id as the group's row;
            // a group without that entry gets no UIShopGroup.
            const Ref<shopGroup_s_table_item> shops = row ? shopGroup_s_table::Find(row->id) : nullptr;
            if (!toggle || !shops)
                continue;
            const Ref<UIShopGroup> group = New<UIShopGroup>();
            toggle->ShopGroup = group;
            group->GroupToggle(toggle);
            toggle->groupType = row->Type();
            // A shop of two groups belongs to the later one.
            List<Ref<ShopToggle>> listed;
            // Listed in the order of shopToggles, not in that of shopIds. With toggles 1, 2, 3 and
            // shopIds 3, 1 the group gets 1, 3.
            for (const Ref<ShopToggle>& shop : shopToggles)
                if (shops->shopIds.Contains(shop->ShopID))
                    listed.Add(shop);
            group->SetToggles(listed);
            group->groupId = row->id;
            group->openCheck = [](UIShopGroup& checked) {
                // The tabs keep it, and may ask after a relogin took the player away.
                const Ref<IShopClientLogic> logic = FindPlayerLogic<IShopClientLogic>();
                return logic && logic->CheckShopGroupCondition(checked);
            };
            // One Diamond shop is enough to move the whole group to the recharge layout: its root,
            // its list and its tween change together.
            const bool recharge = group->FindShop(Shop_Enum::Diamond);
            toggle->objRoot = recharge ? rechargeRoot : commonRoot;
            toggle->listRoot = recharge ? rechargeListRoot : listRoot;
            toggle->tween = recharge ? shopRechargeWindowTween : shopWindowTween;
            shopGroupList.Add(group);
            button->Show(false);
        }
        BuildRootTabs();
    }));
}

// Last link: gathers the groups into roots. Only when these exist can an entry be selected, so
// OpenEntry is called from the callback.
void UIShop::BuildRootTabs() {
    if (!shopRootTabList)
        return;
    shopRootTabList->tabs.Clear();
    // A row without a picture keeps an empty path, not the bare folder. For example, a tab_res of
    // "gift" gives "UI/Dynamic/Shop/gift".
    if (const Ref<shopRoot_table> roots = shopRoot_table::singleton())
        for (const Ref<shopRoot_table_item>& row : roots->items())
            shopRootTabList->tabs.Add({.stringID = row->name,
                                       .imgPath = row->tab_res.str().empty() ? "" : RootIcons + row->tab_res.str(),
                                       .dataSource = Value(row->id)});
    shopRootTabList->InitTabList(-1, Bind(this, [this](const TabList::Buttons& buttons) {
        for (const Ref<ITabSimpleBtn>& button : buttons) {
            const std::optional<int> id = IdOf(*button);
            const Ref<shopRoot_table_item> row = id ? shopRoot_table::Find(*id) : nullptr;
            if (!row)
                continue;
            // The toggle component is added to the button's node where it has none, then takes
            // over the button.
            const Ref<ShopRootToggle> toggle = button->node()->GetOrAdd<ShopRootToggle>();
            toggle->Take(button);
            const Ref<UIShopRoot> root = New<UIShopRoot>();
            // Toggle and root carry the same id: OnShopChange compares the toggle's with the
            // current root, the other methods compare the root's.
            toggle->ShopRoot = root->rootId = row->id;
            root->RootToggle(toggle);
            List<Ref<ShopGroupToggle>> listed;
            for (const Ref<UIShopGroup>& group : shopGroupList)
                if (row->groupIds.Contains(group->groupId) && group->GroupToggle())
                    listed.Add(group->GroupToggle());
            root->SetToggles(listed);
            shopRootList.Add(root);
        }
        OpenEntry();
    }));
}

// Runs once the roots are built. The first open root is chosen only when the data names no shop;
// otherwise SetShopEntry selects the root that holds the named type.
void UIShop::OpenEntry() {
    if (shopRootTween)
        shopRootTween->RunTween();
    CheckRootAvaliable(windowData->shopEnum == Shop_Enum::None, false);
    if (windowData->shopEnum != Shop_Enum::None)
        SetShopEntry(windowData->shopEnum);
    // Ids start at 1 here: 0, the default, means that no buy window is asked for.
    if (windowData->shopBuyItem < 1)
        return;
    // The goods must exist and belong to the shop type that the window was opened for. Otherwise
    // the shop still opens, and only the buy window is left out, with an error in the log.
    const Ref<shopItem_table_item> goods = shopItem_table::Find(windowData->shopBuyItem);
    if (goods && goods->CanbeFoundInShop(windowData->shopEnum))
        GetPlayerLogic<IShopClientLogic>()->TryOpenShopItemBuy(windowData->shopBuyItem);
    else
        MyLog::LogError("{0}:shop item with templateid={1} not belong to {2}", ToString(), windowData->shopBuyItem,
                        ToText(windowData->shopEnum));
}

// Newly passed data replaces the kept data; without any, the last entry is selected again. Only
// the tab follows it: goods to buy are handled in OpenEntry.
bool UIShop::RefreshView() {
    View::RefreshView();
    if (const Ref<ShopWindowData> data = Data<ShopWindowData>())
        windowData = data;
    SetShopEntry(windowData->shopEnum);
    return true;
}

// Clears the selection from the outside in, root, group, then shop, so that the shared ShopMgr
// keeps none of it.
void UIShop::Close() {
    View::Close();
    const Ref<ShopMgr> mgr = ShopMgr::singleton();
    mgr->CurrentShopRoot(-1);
    mgr->CurrentShopGroup(-1);
    mgr->CurrentShopID(-1);
}

void UIShop::DestroyImp() {
    View::DestroyImp();
    // At a relogin's teardown the player has gone first.
    if (const Ref<IShopClientLogic> logic = FindPlayerLogic<IShopClientLogic>()) {
        // Both calls need the player's logic and are skipped without it. The timer below belongs
        // to the view and is stopped in either case.
        logic->ClearShopModel();
        logic->RefreshShopEvent = nullptr;
    }
    // A negative id stops the timer without a call to Refresh, which would look up the player's
    // logic.
    CleanActivity(-1);
}

// The logic renews the shop first, so that the panels drawn next show its new state. The roots
// come last, as a change may have opened or closed one.
void UIShop::Refresh(int shopId, bool playTween, bool clean) {
    GetPlayerLogic<IShopClientLogic>()->RefreshShop(shopId, clean);
    OnShopChange(playTween);
    CheckRootAvaliable(true, true);
}

// Shows the roots that pass their open check and hides the rest. A current root that has closed is
// deselected. With `setEntry` the first open root then takes its place; with `refreshRoot` a root
// that is still current is refreshed instead. Example: roots 1, 2, 3 with 2 current and now
// closed: the current root becomes -1, then 1 if that is open.
void UIShop::CheckRootAvaliable(bool setEntry, bool refreshRoot) {
    const Ref<ShopMgr> mgr = ShopMgr::singleton();
    int first = -1;
    for (const Ref<UIShopRoot>& root : shopRootList) {
        root->Show(false);
        if (root->OpenCheck()) {
            if (first <= 0)
                first = root->rootId;
            root->Show(true);
        } else if (root->rootId == mgr->CurrentShopRoot()) {
            mgr->CurrentShopRoot(-1);
        }
    }
    // When no root is open, `first` is still -1 and nothing is selected.
    if (setEntry && mgr->CurrentShopRoot() < 0)
        mgr->CurrentShopRoot(first);
    else if (refreshRoot)
        mgr->RefreshShopRoot();
}

// The first root in table order that holds such a shop takes the entry. When none does, the
// selection stays as it is.
void UIShop::SetShopEntry(Shop_Enum shopType) {
    for (const Ref<UIShopRoot>& root : shopRootList)
        if (root->FindShop(shopType))
            return root->SetEntry(shopType);
}

// Null when no root holds the group, as while the current group is -1; RefreshActivity checks for
// it.
Ref<UIShopGroup> UIShop::FindGroupByGroup(int groupId) const {
    for (const Ref<UIShopRoot>& root : shopRootList)
        if (const Ref<UIShopGroup> group = root->FindGroupByGroup(groupId))
            return group;
    return nullptr;
}

// Takes the new root from ShopMgr, not from the argument. The group toggles are switched off
// first, since those that were on may belong to the previous root.
void UIShop::OnShopRootChange(bool) {
    if (shopGroupToogleGroup)
        shopGroupToogleGroup->SwitchAllOff();
    const int current = ShopMgr::singleton()->CurrentShopRoot();
    for (const Ref<UIShopRoot>& root : List(shopRootList))
        if (root->rootId == current) {
            root->Selected(true);
            // Comes after Selected, so the root is already marked when it activates its entry.
            root->ActiveEntry();
        } else {
            root->Selected(false);
        }
}

// The same step one level down: shop toggles off, then the current group is marked and activates
// its entry, and the others are unmarked.
void UIShop::OnShopGroupChange(bool) {
    if (shopToogleGroup)
        shopToogleGroup->SwitchAllOff();
    const int current = ShopMgr::singleton()->CurrentShopGroup();
    for (const Ref<UIShopGroup>& group : List(shopGroupList))
        if (group->groupId == current) {
            group->Selected(true);
            group->ActiveEntry();
        } else {
            group->Selected(false);
        }
}

// Redraws all that depends on the current shop, and does nothing while no row matches its id. With
// `playTween` it is also presented as newly shown: scrolled back, with the talk text and the
// window tween. Refreshes after an activity's end pass false, so that the player's scroll position
// stays.
void UIShop::OnShopChange(bool playTween) {
    const Ref<ShopMgr> mgr = ShopMgr::singleton();
    const Ref<shop_table_item> row = shop_table::Find(mgr->CurrentShopID());
    if (!row)
        return;
    ResetShopMoney();
    ResetRefreshTime();
    ResetRefreshCost();
    RefreshActivity();
    if (playTween) {
        ResetScrollContent();
        game::SetActive(talkRoot, true);
        if (npcTalk) {
            SetText(npcTalk, ClientText(row->talk_id));
            UITween::TextWriter(npcTalk, 1);
        }
        // The current root is read when the callback runs, so a selection made in the meantime
        // decides which tween plays.
        TimeMgr::singleton()->NextFrame(Bind(this, [this] {
            const int current = ShopMgr::singleton()->CurrentShopRoot();
            for (const Ref<UIShopRoot>& root : shopRootList)
                if (root->RootToggle() && root->RootToggle()->ShopRoot == current && root->CurToggle())
                    GroupTweenPlay(root->CurToggle()->tween);
        }));
        // Within the `playTween` branch, so a quiet redraw of the diamond shop is not counted as a
        // store view.
        if (row->Type() == Shop_Enum::Diamond)
            if (const Ref<StatisticsMgr> statistics = StatisticsMgr::singleton())
                statistics->AddStatistics(StatisticsTrackEvent::STORE_VIEW);
    }
    game::SetActive(japanRoot, GameConfig::Current().language == "ja_jp" && row->Type() == Shop_Enum::Diamond);
    // Tab 0 is the one that ShopWindowData declares for shopEnum, hence the shop's type as the
    // value.
    WindowTabActivate(Value(row->Type()), 0);
}

// Waits one more frame. `tween` is passed by value so that the coroutine holds its own reference
// meanwhile; the view may be destroyed during the wait, which is checked after it.
Task<> UIShop::GroupTweenPlay(Ref<UINodeBaseTween> tween) {
    co_await TimeMgr::singleton()->NextFrameAsync();
    if (tween && !IsDestroyed())
        tween->RunTween();
}

void UIShop::ResetShopMoney() {
    const Ref<shop_table_item> row = shop_table::Find(ShopMgr::singleton()->CurrentShopID());
    if (!row)
        return;
    // The title bar is made on the first call and kept, so its back and help buttons are
    // registered once. While it cannot be had, each later call tries again.
    if (!moneyTitle) {
        moneyTitle = money::AddTitleBar(*this, ClientText(Title), Bind<&UIShop::OnClickBack>(this));
        if (moneyTitle)
            moneyTitle->RegisterRegularHelpBtn(Help);
    }
    if (!moneyTitle)
        return;
    // The shop's own currency, if it has one, comes before gold and diamonds.
    List<money::Currency> shown;
    if (row->money_show_id > 0)
        shown.Add(money::Currency{row->money_show_id});
    shown.Add(money::Currency::Gold);
    shown.Add(money::Currency::SystemYB);
    moneyTitle->ShowMoneys(shown);
}

// Called for each change of the shop's time as well as for a change of shop. At 0 or below the
// text is hidden and its content left alone.
void UIShop::ResetRefreshTime() {
    const Ref<ShopData> shop = ShopMgr::singleton()->CurrentShop();
    if (!shop)
        return;
    game::SetActive(textNextRefreshTime, shop->refreshTimeLeft > 0);
    if (shop->refreshTimeLeft > 0)
        SetText(textNextRefreshTime, TransTimeUtils::TransTimeSecondIntToString(shop->refreshTimeLeft));
}

// A row without a currency for refreshing, money_id of 0 or less, offers no manual refresh, so its
// controls are hidden. Otherwise the price is asked of the logic on each call.
void UIShop::ResetRefreshCost() {
    const Ref<shop_table_item> row = shop_table::Find(ShopMgr::singleton()->CurrentShopID());
    if (!row)
        return;
    game::SetActive(objRefresh, row->money_id > 0);
    if (row->money_id > 0 && moneyRefresh) {
        const money::BuyMoneyNowData price = GetPlayerLogic<IShopClientLogic>()->GetRefreshPrice(row->money_id);
        moneyRefresh->SetMoney(price.m_buyType, price.m_buyMoneyCount);
    }
}

void UIShop::OnClickRefresh() {
    GetPlayerLogic<IShopClientLogic>()->RefreshShop();
}

// Shows the countdown of a limited-time group, then lets a running activity of the shop itself
// take its place. Both share activityLeft, activityTimeHandler and the nodes, so the shop's part
// has to come second.
void UIShop::RefreshActivity() {
    game::SetActive(objActivityTime, false);
    const Ref<UIShopGroup> group = FindGroupByGroup(ShopMgr::singleton()->CurrentShopGroup());
    const Ref<shopGroup_table_item> groupRow = group ? shopGroup_table::Find(group->groupId) : nullptr;
    if (!groupRow)
        return;
    // Stops the countdown of the previous selection before a new one starts; otherwise two endless
    // timers would lower the same activityLeft.
    CleanActivity(-1);
    const DateTime now = TimeMgr::singleton()->Now();
    // Whole seconds, the fraction dropped: 59.9 seconds left count as 59. Both countdowns are
    // measured from the same `now`.
    const auto secondsTo = [now](DateTime end) { return static_cast<int>((end - now).totalSeconds()); };
    if (groupRow->bLimitTime() && group->activity) {
        game::SetActive(objActivityTime, true);
        activityLeft = secondsTo(group->activity->endTime);
        activityTimeHandler =
            TimeMgr::singleton()->AddEvent(1, TimeMgr::Endless, Bind(this, [this](const Ref<IEventHandle>&, int count) {
                                               // Lowered by the count passed in, not by a fixed 1.
                                               // From 2 left, two calls with 1 reach 0, which ends
                                               // the countdown.
                                               activityLeft -= count;
                                               // The end of a group's activity only hides the time
                                               // and stops the timer; the shop is not refreshed,
                                               // unlike below.
                                               if (activityLeft < 1)
                                                   CleanActivity(-1);
                                               RefreshActivityTime();
                                           }));
        game::SetActive(tgEnd, true);
        game::SetActive(actText, false);
        SetText(tgEnd, ClientText(ActivityEndText, group->activity->endTime.ToString("yyyy/MM/dd HH:mm")));
        RefreshActivityTime();
    }
    const Ref<ShopData> shop = ShopMgr::singleton()->CurrentShop();
    const Ref<shop_table_item> shopRow = shop ? shop_table::Find(shop->shopId) : nullptr;
    if (!shopRow || shopRow->actid <= 0)
        return;
    const Ref<activity::BaseActivity> running =
        GetPlayerLogic<activity::IActivityPublicLogic>()->GetActivityByGuid(shop->activityGuid);
    if (!running)
        return;
    // The end date belongs to the group's activity, so it gives way here; the shop's own text, if
    // its row has one, is shown.
    game::SetActive(tgEnd, false);
    if (const Ref<shop_table_s_item> texts = shop_s_table::Find(shop->shopId);
        texts && !texts->act_text.str().empty()) {
        game::SetActive(actText, true);
        SetText(actText, texts->act_text.str());
    }
    game::SetActive(objActivityTime, true);
    // Cancels the group's timer, if one was started above, before the handle is overwritten and
    // can no longer be reached.
    if (activityTimeHandler)
        activityTimeHandler->Cancle();
    activityLeft = secondsTo(running->endTime);
    // Copied, so that the callback refreshes the shop it was started for.
    const int shopId = shop->shopId;
    activityTimeHandler = TimeMgr::singleton()->AddEvent(
        1, TimeMgr::Endless, Bind(this, [this, shopId](const Ref<IEventHandle>&, int count) {
            activityLeft -= count;
            // Passing the shop's id makes CleanActivity also refresh the shop and its tabs, as the
            // end of its activity may close it.
            if (activityLeft < 1)
                CleanActivity(shopId);
            RefreshActivityTime();
        }));
    RefreshActivityTime();
}

void UIShop::RefreshActivityTime() {
    // Days, hours, minutes and seconds, in two digits each.
    SetText(tgLeft, ClientText(ActivityLeftText,
                               TransTimeUtils::FormateTime(activityLeft, TIME_FMT::SHOW_ALL | TIME_FMT::PADS_ZERO)));
}

// Ends the running countdown and hides its node. An id of 0 or more then refreshes that shop
// without a tween. The timer is cancelled and its handle cleared before that, because Refresh
// comes back through OnShopChange to RefreshActivity, which may start a new one.
void UIShop::CleanActivity(int shopId) {
    if (activityTimeHandler) {
        activityTimeHandler->Cancle();
        activityTimeHandler = nullptr;
    }
    activityLeft = 0;
    game::SetActive(objActivityTime, false);
    if (shopId >= 0)
        Refresh(shopId, false, false);
}

void UIShop::ResetScrollContent() {
    if (scrollRect)
        scrollRect->SetNormalizedPosition(1, 1);
}

void UIShop::ShowFa_1() {
    MessageBoxMgr::singleton()->ShowDescriptionBox_2(ClientText(NoticeTitle1), "", ClientText(Notice1));
}

void UIShop::ShowFa_2() {
    MessageBoxMgr::singleton()->ShowDescriptionBox_2(ClientText(NoticeTitle2), "", ClientText(Notice2));
}

// The list is created under the box's node and then handed to the box as a child. If either the
// box or the list cannot be made, nothing more happens.
void UIShop::PayRecord() {
    if (const Ref<DescriptionBox> box = MessageBoxMgr::singleton()->ShowDescriptionBox_2(PayRecords))
        if (const Ref<Node> list = resources()->AddGameInstanceAsSubObject(PayRecordList, box->node()))
            box->AddChild(list);
}

} // namespace game::shop
