/*
 * Switches one window between an info, a search and a ranking page, showing at most one at a time.
 * Whether SelfUnion is set decides the first page, and the tab bar, the invitations button and the
 * side group follow the same test. Init runs ShowMain once; after that, clicks and the logic's
 * create, enter and exit events call the Show and Refresh methods again. The title bar is shared
 * state: its return action and text are swapped when the ranking opens as a sub-view and must be
 * put back on the way out.
 */
#include "social/guild/ui/main/UnionMainUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "shell/player/Player.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"
#include "social/guild/ui/join/UnionSearchPageUI.h"
#include "social/guild/ui/main/UnionInfoPageUI.h"
#include "social/guild/ui/ranking/UnionRankingPageUI.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/tabs/TabList.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {
namespace {

constexpr int TitleText = 9615;
constexpr int RankingTitleText = 9691;
constexpr int HelpMessage = 4245;
constexpr int PartyTip = 4241;
constexpr int GuildlessTabs = 3;
constexpr int MemberTabs = 4;

// Read from the logic on each call and not kept, so a caller sees a guild joined or left a moment
// ago. Null means that the player has none.
Ref<ClientUnion> SelfUnion() {
    return GetPlayerLogic<IUnionClientLogic>()->selfUnion;
}

// Does not wait for the window to open. Callers without window data pass an empty reference.
void OpenWindow(const char* name, const Ref<WindowData>& data = {}) {
    UIMgr::singleton()->OpenAsync(name, data);
}

} // namespace

void UnionMainUI::Describe(Class<UnionMainUI>& c) {
    c.Base<View>();
    c.Field<&UnionMainUI::topMoneyUIRoot>();
    c.Field<&UnionMainUI::unionInfoUI>();
    c.Field<&UnionMainUI::unionSearchUI>();
    c.Field<&UnionMainUI::unionRankingUI>();
    c.Field<&UnionMainUI::OpenInviteListBtn>();
    c.Field<&UnionMainUI::tabList>();
    c.Field<&UnionMainUI::selfUnionBtnGroup>();
    c.Field<&UnionMainUI::unionPartyBtn>();
    c.Field<&UnionMainUI::unionShopBtn>();
    c.Field<&UnionMainUI::unionBattleBtn>();
    c.Field<&UnionMainUI::unionBuildBtn>();
    c.Method<&UnionMainUI::ToBuildUnion>();
    c.Method<&UnionMainUI::OnClickOpenInfoPageBtn>();
    c.Method<&UnionMainUI::OnClickUnionPartyBtn>();
    c.Method<&UnionMainUI::OnClickUnionShopBtn>();
    c.Method<&UnionMainUI::OnClickUnionBattleBtn>();
    c.Method<&UnionMainUI::OnClickOpenRankPageBtn>();
    c.Method<&UnionMainUI::OnClickOpenInviteListBtn>();
    c.Method<&UnionMainUI::Return>();
}

void UnionMainUI::OnEnable() {
    View::OnEnable();
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    // Creating and entering a guild share one handler, since both end on the own guild's page.
    // Each event added here is removed in OnDisable; without that, every further enable would add
    // the handlers once more.
    logic->CreateUnionSuccessAction.Add<&UnionMainUI::CreateUnionSuccess>(this);
    logic->ExitUnionSuccessAction.Add<&UnionMainUI::ExitUnionSuccess>(this);
    logic->EnterUnionAction.Add<&UnionMainUI::CreateUnionSuccess>(this);
}

void UnionMainUI::OnDisable() {
    View::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IUnionClientLogic> logic = FindPlayerLogic<IUnionClientLogic>()) {
        logic->CreateUnionSuccessAction.RemoveAll(this);
        logic->ExitUnionSuccessAction.RemoveAll(this);
        logic->EnterUnionAction.RemoveAll(this);
    }
}

void UnionMainUI::Init() {
    const Ref<UnionWindowData> data = Data<UnionWindowData>();
    const bool hadUnion = SelfUnion() != nullptr;
    ShowMain();
    // The window data may be absent, and the request to contribute counts only for a player who
    // has a guild. The page is set up first, so the window is complete behind the one that opens
    // next.
    if (data && data->menu == UnionMenu::Contribute && hadUnion)
        ToBuildUnion();
}

void UnionMainUI::ShowMain() {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    topMoneyTitle = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
        resources(), topMoneyUIRoot, ClientText(TitleText), Bind<&UnionMainUI::Return>(this));
    // The title can be null, so each later use of it is guarded as well.
    if (topMoneyTitle)
        topMoneyTitle->RegisterRegularHelpBtn(HelpMessage);
    // Chooses the info page or the search page by guild; the tab bar and the side group are then
    // brought in line with that choice.
    OnClickOpenInfoPageBtn();
    const bool inUnion = SelfUnion() != nullptr;
    ShowOpenInviteListBtn(!inUnion);
    RefreshTabList(inUnion);
    RefreshSideMenuBtn();
    // Opening the window counts as having seen all three kinds of notice, whichever page came up.
    logic->RequestRemoveRedPoint(EUnionRedPointType::BeApprovedJoinUnion);
    logic->RequestRemoveRedPoint(EUnionRedPointType::UnionInfoChange);
    logic->RequestRemoveRedPoint(EUnionRedPointType::UnionMemberChange);
}

void UnionMainUI::ToBuildUnion() {
    OpenWindow(UnionContributeUIName);
}

// Serves three callers: the first showing, the first tab, and the return from the ranking
// sub-view.
void UnionMainUI::OnClickOpenInfoPageBtn() {
    if (const Ref<ClientUnion> own = SelfUnion())
        ShowUnionInfoUI(own);
    else
        ShowUnionSearchUI();
}

void UnionMainUI::ShowUnionInfoUI(const Ref<ClientUnion>& union_) {
    SetActive(unionSearchUI, false);
    if (unionInfoUI) {
        SetActive(unionInfoUI, true);
        // The page's own field for the window is weak, so page and window do not keep each other
        // alive.
        unionInfoUI->ShowUnionDetail(union_, this);
    }
    SetActive(unionRankingUI, false);
}

void UnionMainUI::ShowUnionSearchUI() {
    if (unionSearchUI) {
        SetActive(unionSearchUI, true);
        unionSearchUI->SetData();
    }
    SetActive(unionInfoUI, false);
    SetActive(unionRankingUI, false);
}

void UnionMainUI::ShowUnionRankingUI() {
    SetActive(unionSearchUI, false);
    SetActive(unionInfoUI, false);
    if (unionRankingUI) {
        SetActive(unionRankingUI, true);
        // Not awaited: the page is visible at once and fills itself when the server's answer
        // arrives.
        unionRankingUI->Show();
    }
}

// The ranking as reached from inside a guild. ShowUnionRankingUI only swaps the pages, which is
// enough for the tab; here the title's return action, its text and the side group change too.
void UnionMainUI::ShowPopRankingUI() {
    ShowUnionRankingUI();
    if (topMoneyTitle) {
        topMoneyTitle->RegisterReturnAction(Bind<&UnionMainUI::ReturnToUnionInfoFromRanking>(this));
        topMoneyTitle->SetTitle(ClientText(RankingTitleText));
    }
    SetActive(selfUnionBtnGroup, false);
}

void UnionMainUI::ReturnToUnionInfoFromRanking() {
    if (topMoneyTitle) {
        // Undoes ShowPopRankingUI. If the action stayed as it was, the return button would go on
        // reloading the info page and would not close the window.
        topMoneyTitle->RegisterReturnAction(Bind<&UnionMainUI::Return>(this));
        topMoneyTitle->SetTitle(ClientText(TitleText));
    }
    // Brings the side group back, which ShowPopRankingUI hid, provided that the player still has a
    // guild. If he has left it meanwhile, the tab bar appears and the next call shows the search
    // page.
    RefreshSideMenuBtn();
    OnClickOpenInfoPageBtn();
}

void UnionMainUI::ShowOpenInviteListBtn(bool show) {
    SetActive(OpenInviteListBtn, show);
}

void UnionMainUI::RefreshTabList(bool isInUnion) {
    if (!tabList)
        return;
    // The handlers are in tab order: the info or search page first, then the ranking. Add returns
    // the new entry, to which the handler is then attached.
    List<Event<>> clicks;
    clicks.Add({}).Add<&UnionMainUI::OnClickOpenInfoPageBtn>(this);
    clicks.Add({}).Add<&UnionMainUI::OnClickOpenRankPageBtn>(this);
    tabList->InitTabList(isInUnion ? MemberTabs : GuildlessTabs, clicks, 0);
}

// The side group and the tab bar exclude each other: with a guild only the group is active,
// without one only the bar.
void UnionMainUI::RefreshSideMenuBtn() {
    const bool inUnion = SelfUnion() != nullptr;
    SetActive(selfUnionBtnGroup, inUnion);
    SetActive(tabList, !inUnion);
}

void UnionMainUI::OnClickUnionPartyBtn() {
    ShowTip(PartyTip);
}

void UnionMainUI::OnClickUnionShopBtn() {
    GetPlayerLogic<shop::IShopClientLogic>()->OpenShop(shop::Shop_Enum::UnionMedal);
}

void UnionMainUI::OnClickUnionBattleBtn() {
    // Without a guild the click does nothing, not even a tip.
    if (SelfUnion())
        OpenWindow(UnionPersonBattleBossUIName, New<UnionPersonBattleUIData>());
}

void UnionMainUI::OnClickOpenRankPageBtn() {
    ShowUnionRankingUI();
}

void UnionMainUI::OnClickOpenInviteListBtn() {
    OpenWindow(InviteJoinUnionUIName);
}

void UnionMainUI::Return() {
    UIMgr::singleton()->Close(UnionMainUIName);
}

void UnionMainUI::CreateUnionSuccess() {
    // Needs selfUnion to be set before the event is raised, because the page and both refreshes
    // read it here.
    ShowUnionInfoUI(SelfUnion());
    ShowOpenInviteListBtn(false);
    RefreshTabList(SelfUnion() != nullptr);
    RefreshSideMenuBtn();
}

void UnionMainUI::ExitUnionSuccess() {
    // The search page and the invitations button are set outright, but the tab bar and the side
    // group are read from SelfUnion. The logic must therefore have cleared the guild before
    // raising the event, or the tab bar would stay hidden.
    ShowUnionSearchUI();
    ShowOpenInviteListBtn(true);
    RefreshTabList(SelfUnion() != nullptr);
    RefreshSideMenuBtn();
}

} // namespace game::guild
