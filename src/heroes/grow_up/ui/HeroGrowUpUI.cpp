/*
 * Runs the grow-up window: it keeps the current hero, its place in the list and the open tab, and
 * brings the left panel and that tab in line with them. Init stores the hero and builds the tab
 * list, whose clicks load or open tabs; NotifyRefresh then redraws. Tabs and panel load
 * asynchronously, so code after a wait checks that the window still exists. Paging through the
 * list also tells the hero logic which hero is current.
 */
#include "heroes/grow_up/ui/HeroGrowUpUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "framework/log/MyLog.h"
#include "heroes/grow_up/api/GrowUpTabs.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/HeroArtView.h"
#include "heroes/grow_up/ui/HeroInfoGrowUp.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/Values.h"
#include "heroes/hero_widgets/api/HeroSoundMgr.h"
#include "records/hero/Remote.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/pointer/PassClickTipsRootItem.h"
#include "ui/widgets/tabs/TabList.h"
#include "ui/windows/UIMgr.h"

namespace game::grow_up {

using hero::HeroGrowUpMenuType;

namespace {

constexpr int TitleText = 801;
/// The rows of the tab-menu table: every tab, and those of a hero not owned.
constexpr int AllTabsMenu = 1, NotOwnTabsMenu = 2;
constexpr const char* PanelPath = "UI/Hero/HeroInfoGrowUp";
// The loaded panel is given this name, by which later refreshes find it under LeftRootObj instead
// of loading it again.
constexpr const char* PanelName = "HeroInfoGrowUp";
/// The item counters' item type: a normal item.
constexpr int NormalItem = 2;

// A hero is shown only if it has a row in both tables; otherwise the refresh stops before it
// touches the panel.
bool HeroRowsExist(int heroID) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    return HeroTable::Find(heroID) && tables && tables->_Heros && tables->_Heros->GetItemByID(heroID);
}

} // namespace

void HeroGrowUpUI::Describe(Class<HeroGrowUpUI>& c) {
    c.Base<View>();
    c.Implements<IHeroGrowUp>();
    c.Field<&HeroGrowUpUI::DetailInfoObj>();
    c.Field<&HeroGrowUpUI::LeftRootObj>();
    c.Field<&HeroGrowUpUI::topMoneyUIRoot>();
    c.Field<&HeroGrowUpUI::tabList>();
    c.Field<&HeroGrowUpUI::hideObjs>();
    c.Field<&HeroGrowUpUI::greenBg>();
    c.Field<&HeroGrowUpUI::showUIBtn>();
    c.Field<&HeroGrowUpUI::allTipsRoots>();
    c.Method<&HeroGrowUpUI::OnClickMenu>();
    c.Method<&HeroGrowUpUI::LeftHero>();
    c.Method<&HeroGrowUpUI::RightHero>();
    c.Method<&HeroGrowUpUI::Return>();
    c.Method<&HeroGrowUpUI::ShowHeroCardShowUI>();
}

void HeroGrowUpUI::Build() {
    onShow.Add<&HeroGrowUpUI::OnShown>(this);
    _topMoneyTitle = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
        resources(), topMoneyUIRoot, ClientText(TitleText), Bind(this, [this] { Return(); }));
    if (!_topMoneyTitle)
        return;
    // Every counter that a tab may need exists from the start; the tabs only show and hide them.
    const hero::Values& values = hero::Values::Get();
    for (const int id : values.SpecialItems) {
        _topMoneyTitle->ShowItem(id, NormalItem, true);
        _topMoneyTitle->HideItem(id, NormalItem);
    }
    _topMoneyTitle->ShowItem(values.TuPoItemID, NormalItem, false);
    _topMoneyTitle->HideItem(values.TuPoItemID, NormalItem);
    for (const int id : values.weaponeItems) {
        _topMoneyTitle->ShowItem(id, NormalItem, true);
        _topMoneyTitle->HideItem(id, NormalItem);
    }
    _topMoneyTitle->ShowMoneys({money::Currency::Gold, money::Currency::SystemYB});
}

void HeroGrowUpUI::OnEnable() {
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroes->RefreshHeroGrowUpEvent.Add<&HeroGrowUpUI::OnRefreshHeroGrowUp>(this);
    heroes->OnHideHeroInfoUI.Add<&HeroGrowUpUI::HideHeroCardShowUI>(this);
}

void HeroGrowUpUI::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>()) {
        heroes->RefreshHeroGrowUpEvent.Remove<&HeroGrowUpUI::OnRefreshHeroGrowUp>(this);
        heroes->OnHideHeroInfoUI.Remove<&HeroGrowUpUI::HideHeroCardShowUI>(this);
    }
}

void HeroGrowUpUI::Init(int resID, HeroGrowUpInfoState bGrowUpState, HeroGrowUpMenuType heroGrowUpMenuType,
                        const List<int>& heroList) {
    // The state and the hero are stored before the tab list is built, because the list's range and
    // the tabs' loading and refreshing read them.
    m_bGrowUpState = bGrowUpState;
    heroIDList = heroList;
    _curHeroResID = resID;
    // A hero outside the list gets a negative index, and NotifyRefresh then goes by the template
    // id instead of the list.
    _curHeroIndex = heroList.IndexOf(resID);
    InitTabList(heroGrowUpMenuType);
}

void HeroGrowUpUI::Init(Guid guid, HeroGrowUpInfoState bGrowUpState, HeroGrowUpMenuType heroGrowUpMenuType,
                        const List<int>& heroList) {
    // Stays 0 when no owned hero has the GUID, and is handed on as the template id all the same.
    int resID = 0;
    for (const Ref<hero::IHero>& owned : GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros())
        if (owned->guid() == guid) {
            resID = owned->resID();
            break;
        }
    Init(resID, bGrowUpState, heroGrowUpMenuType, heroList);
}

void HeroGrowUpUI::InitTabList(HeroGrowUpMenuType first) {
    if (!tabList)
        return;
    const bool notOwn = m_bGrowUpState == HeroGrowUpInfoState::NotOwn;
    const int lastType = notOwn ? ToNumber(HeroGrowUpMenuType::ShuXing) : ToNumber(HeroGrowUpMenuType::WuQi);
    List<Event<>> actions;
    List<int> hidden;
    for (int type = ToNumber(HeroGrowUpMenuType::ZongLan); type <= lastType; ++type) {
        // Hidden tabs get an action too, so that the action at position n belongs to type n + 1.
        // The type is captured by value because the loop changes it.
        actions.Add({}).Add(this, [this, type] { OnClickMenu(type); });
        if (!GrowUpTabs::Has(static_cast<HeroGrowUpMenuType>(type)))
            hidden.Add(type - 1);
    }
    // A tab that is not in the game gives way to the overview.
    int position = ToNumber(first) - 1;
    // Types count from 1 and positions from 0. If the last type is 2, a first tab of type 3 gives
    // position 2, which is past the end and becomes 0; a hidden type 2 gives position 1, found in
    // the hidden list, and becomes 0 too. A negative position is passed on unchanged.
    if (position >= 0 && (position >= lastType || hidden.Contains(position)))
        position = 0;
    // The buttons are hidden in the list's callback, which holds its own copy of the hidden
    // positions because this function may have returned by then.
    tabList->InitTabList(notOwn ? NotOwnTabsMenu : AllTabsMenu, actions, position,
                         [this, hidden](const TabList::Buttons&) { tabList->HideMenus(hidden); });
}

void HeroGrowUpUI::OnClickMenu(int index) {
    // The old tab must be closed first, since OpenDetail overwrites curMenuType.
    CloseDetail(curMenuType);
    OpenDetail(static_cast<HeroGrowUpMenuType>(index));
}

void HeroGrowUpUI::CloseDetail(HeroGrowUpMenuType type) {
    if (const Ref<MenuDetail> detail = Detail(type))
        detail->Close();
}

Ref<MenuDetail> HeroGrowUpUI::Detail(HeroGrowUpMenuType type) const {
    // A tab that has not finished loading gives null, which OpenDetail takes as the sign to load
    // it and the other callers as nothing to do.
    return MenuDetailDic.Get(type);
}

void HeroGrowUpUI::OpenDetail(HeroGrowUpMenuType type) {
    if (!DetailInfoObj)
        return;
    // Set before any load starts, because LoadDetail compares it on arrival to tell whether its
    // tab is still the chosen one.
    curMenuType = type;
    if (const Ref<MenuDetail> detail = Detail(type)) {
        detail->Open();
        NotifyRefresh(true);
    } else if (!loadingDetails.Contains(type)) {
        LoadDetail(type);
    }
    // A second choice of a tab that is still loading waits for that load, which opens the tab then.
    if (_heroInfoGrowUp) {
        // The panel is null until its first load ends; before that there is no arrow to move.
        if (type == HeroGrowUpMenuType::WuQi)
            _heroInfoGrowUp->RightBtnLeftPos();
        else
            _heroInfoGrowUp->RightBtnInitPos();
    }
}

Task<> HeroGrowUpUI::LoadDetail(HeroGrowUpMenuType type) {
    const std::string path = MenuDetail::LayoutPath(type, m_bGrowUpState);
    if (path.empty())
        co_return;
    // Marked before the wait, so choosing the tab again meanwhile starts no second load. The mark
    // is cleared on failure as well, so a later choice can try again.
    loadingDetails.Add(type);
    const Ref<Node> made = co_await resources()->AddGameInstanceAsSubObjectAsync(path, DetailInfoObj);
    loadingDetails.Remove(type);
    if (IsDestroyed())
        co_return;
    const Ref<MenuDetail> detail = made ? made->Get<MenuDetail>() : nullptr;
    if (!detail) {
        DeleteInstance(made);
        co_return MyLog::LogError("HeroGrowUpUI: no MenuDetail in {0}", path);
    }
    made->SetLocalPosition({});
    made->SetLocalRotation({});
    // The tab is initialised before it enters the dictionary, so no refresh or touch can reach it
    // half set up.
    detail->Init(type, m_bGrowUpState, _topMoneyTitle);
    detail->SetAllTipsRoot(allTipsRoots);
    MenuDetailDic.Set(type, detail);
    // If the player chooses tab A and then B while A loads, A arrives closed and is kept for
    // later, and B stays the chosen tab.
    if (curMenuType == type)
        detail->Open();
    else
        detail->Close();
    NotifyRefresh(true);
}

// With a valid place in the list the refresh also reports the hero to the hero logic and clears
// its new mark; without one it only redraws.
void HeroGrowUpUI::NotifyRefresh(bool change) {
    if (_curHeroIndex >= 0 && heroIDList && heroIDList->Count() > _curHeroIndex)
        RefreshHeroByIndex(_curHeroIndex, change);
    else
        RefreshHeroByResID(change);
}

void HeroGrowUpUI::RefreshHeroByIndex(int index, bool change) {
    // Both the current and the requested index must lie in the list, so a window whose hero is
    // outside it ignores the call.
    if (_curHeroIndex < 0 || !heroIDList || heroIDList->IsEmpty() || _curHeroIndex >= heroIDList->Count() ||
        !heroIDList->HasIndex(index))
        return;
    _curHeroResID = (*heroIDList)[index];
    _curHeroIndex = index;
    // The redraw is not awaited: the hero logic learns of the change even while the panel is still
    // loading.
    RefreshHeroByResID(change);
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroes->ChangeHero(_curHeroResID);
    if (heroes->NewHeros().Contains(_curHeroResID))
        LookCard(_curHeroResID);
}

Task<> HeroGrowUpUI::LookCard(int heroID) {
    const std::optional<bool> looked = co_await Player::Me()->SendR(hero::IHeroServer::LookCard, heroID).Reply();
    // The reply may come after the player has left.
    const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>();
    // Without a reply the hero keeps its new mark, so the question is asked again the next time it
    // is shown from the list.
    if (!looked || !heroes)
        co_return;
    // The id that was asked about: the window may show another hero by now.
    if (*looked) {
        heroes->RemoveNewHero(heroID);
        heroes->RemoveNewHeroEvent.Raise(heroID);
    } else {
        MyLog::LogError("the card not in newHeros,id:{0}", heroID);
    }
}

Task<Ref<Node>> HeroGrowUpUI::LoadHeroInfoGrowUpAsync() {
    return resources()->AddGameInstanceAsSubObjectAsync(PanelPath, LeftRootObj);
}

Task<> HeroGrowUpUI::RefreshHeroByResID(bool change) {
    // Copied before the wait, so that the panel, the tab and the red points of this call all use
    // one hero even if the player pages on meanwhile.
    const int resID = _curHeroResID;
    if (!HeroRowsExist(resID) || !LeftRootObj)
        co_return;
    const Ref<HeroInfoGrowUpData> data = New<HeroInfoGrowUpData>();
    data->state = m_bGrowUpState;
    data->type = curMenuType;
    data->resID = resID;
    data->liHuiHero = Bind(this, [this](int id) { LiHuiHero(id); });
    data->leftHeroClick = Bind(this, [this] { LeftHero(); });
    data->rightHeroClick = Bind(this, [this] { RightHero(); });

    // Anything else under the left root is switched off, leaving the hero panel as the only one in
    // view.
    for (const Ref<Node>& child : LeftRootObj->children())
        if (child->name() != PanelName)
            child->SetActive(false);
    Ref<Node> panel = LeftRootObj->Find(PanelName);
    if (!panel) {
        // A refresh while the panel loads waits for that load.
        if (!panelLoad)
            panelLoad = LoadHeroInfoGrowUpAsync();
        // Refreshes that overlap share one load: each waits on its own copy of the same task, and
        // so only one panel is made.
        const Task<Ref<Node>> loading = *panelLoad;
        panel = co_await loading;
        if (IsDestroyed() || !panel)
            co_return;
        panel->SetName(PanelName);
    }
    panel->SetActive(true);
    _heroInfoGrowUp = panel->Get<HeroInfoGrowUp>();
    if (_heroInfoGrowUp) {
        _heroInfoGrowUp->Init(data);
        // The arrows need a list to page through; an empty one hides them.
        if (heroIDList && !heroIDList->IsEmpty())
            _heroInfoGrowUp->ShowArrow();
        else
            _heroInfoGrowUp->HideArrow();
    }
    if (const Ref<MenuDetail> detail = Detail(curMenuType))
        detail->Refresh(resID, change);

    // After the panel's load, which may have outlasted the player.
    const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>();
    if (!heroes)
        co_return;
    // Red points follow a hero only when the window may grow it. Viewing a hero, or a template the
    // player lacks, clears the current one.
    if (m_bGrowUpState == HeroGrowUpInfoState::GrowUp) {
        const Ref<hero::IHero> owned = heroes->FindHeroByResID(resID);
        heroes->currentRedPointHero(owned);
        // Both values are the same battle value, so a newly shown hero starts with no difference
        // between them. When the same hero changes on the server, `change` is false and the stored
        // pair is left as it was.
        if (change && owned)
            heroes->SetCurrentRedPointHeroBattle(owned->BattleValue(), owned->BattleValue());
    } else {
        heroes->currentRedPointHero(nullptr);
    }
}

void HeroGrowUpUI::LeftHero() {
    if (!heroIDList || heroIDList->IsEmpty())
        return;
    // Wraps at the front: in a list of three, left from index 0 goes to 2, and from 2 to 1.
    const int position = _curHeroIndex - 1 < 0 ? heroIDList->Count() - 1 : _curHeroIndex - 1;
    RefreshHeroByIndex(position, true);
}

void HeroGrowUpUI::RightHero() {
    if (!heroIDList || heroIDList->IsEmpty())
        return;
    // Wraps at the end: in a list of three, right from index 2 goes to 0.
    const int position = _curHeroIndex + 1 < heroIDList->Count() ? _curHeroIndex + 1 : 0;
    RefreshHeroByIndex(position, true);
}

void HeroGrowUpUI::LiHuiHero(int resID) {
    UIMgr::singleton()->Open(CardShowUIName, Value(resID));
}

void HeroGrowUpUI::Return() {
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    // The hero logic belongs to the player and outlives the window, so the red-point hero and its
    // battle pair are reset before closing.
    heroes->currentRedPointHero(nullptr);
    heroes->SetCurrentRedPointHeroBattle(-1, -1);
    if (const Ref<hero_widgets::HeroSoundMgr> voices = hero_widgets::HeroSoundMgr::Get())
        voices->StopPlayHeroSound();
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        windows->Close(HeroGrowUpName);
}

void HeroGrowUpUI::OnShown(bool isCreated) {
    if (!isCreated)
        return;
    // Only the chosen tab is redrawn here; the left panel keeps what it shows. A tab still loading
    // is skipped, as LoadDetail refreshes when it arrives.
    if (const Ref<MenuDetail> detail = Detail(curMenuType))
        detail->Refresh(_curHeroResID, true);
}

void HeroGrowUpUI::HideHeroCardShowUI(bool showGreenBg) {
    HideForHeroArt(hideObjs, greenBg, showUIBtn, showGreenBg);
}

void HeroGrowUpUI::ShowHeroCardShowUI() {
    ShowAfterHeroArt(hideObjs, greenBg, showUIBtn);
}

void HeroGrowUpUI::OnPointerUp(const PointerEvent& event) {
    // Closed tabs get the touch as well as the open one, so a tab that reacts to it has to allow
    // for being hidden.
    for (const Ref<MenuDetail>& detail : MenuDetailDic.Values())
        if (detail)
            detail->OnPointerUp(event);
}

} // namespace game::grow_up
