/*
 * Runs the friend window as a set of list views, of which one is open at a time. Each tab's method
 * hands its view to ShowView, which closes the open view, shows the new one, keeps it in
 * currentShowView and marks the matching tab button. Buttons and views are paired by index alone,
 * so the list built in ShowView and menuBtns must keep the same order.
 */
#include "social/friends/ui/FriendMainUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "shell/player/Player.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/friends/ui/FriendItemListUIBase.h"

namespace game::friends {
namespace {

constexpr int TitleText = 3829;

} // namespace

void FriendMenuBtnItemUI::Describe(Class<FriendMenuBtnItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&FriendMenuBtnItemUI::selectObj>();
    c.Field<&FriendMenuBtnItemUI::unSelectObj>();
    c.Field<&FriendMenuBtnItemUI::RedPointParent>();
}

void FriendMenuBtnItemUI::SetSelect(bool isSelect) {
    mIsSelect = isSelect;
    if (isSelect)
        SetActive(selectObj, true);
    else
        SetActive(unSelectObj, true);
    // The other picture goes off only after the wanted one is on, so a change of state never
    // passes through a button with neither.
    SetActive(isSelect ? unSelectObj : selectObj, false);
}

void FriendMainUI::Describe(Class<FriendMainUI>& c) {
    c.Base<View>();
    c.Field<&FriendMainUI::moneyTitleRoot>();
    c.Field<&FriendMainUI::myFriendView>();
    c.Field<&FriendMainUI::addFriendView>();
    c.Field<&FriendMainUI::requestListView>();
    c.Field<&FriendMainUI::blackListView>();
    c.Field<&FriendMainUI::lastTeamView>();
    c.Field<&FriendMainUI::menuBtns>();
    c.Method<&FriendMainUI::ShowMyFriendListView>();
    c.Method<&FriendMainUI::ShowAddFriendListView>();
    c.Method<&FriendMainUI::ShowRequestListView>();
    c.Method<&FriendMainUI::ShowBlackListView>();
    c.Method<&FriendMainUI::ShowLastTeamView>();
    c.Method<&FriendMainUI::Return>();
}

void FriendMainUI::CreateImp() {
    topMoneyTitle = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
        resources(), moneyTitleRoot, ClientText(TitleText), Bind<&FriendMainUI::Return>(this));
    using money::Currency;
    // Without a title bar the window still goes on to open its first tab.
    if (topMoneyTitle)
        topMoneyTitle->ShowMoneys({Currency::FriendDegreeAmount, Currency::Gold, Currency::SystemYB});
    ShowMyFriendListView();
}

void FriendMainUI::DestroyImp() {
    View::DestroyImp();
    // The field is emptied before Close runs, so code that asks for the open view during the
    // closing gets null.
    if (currentShowView)
        std::exchange(currentShowView, nullptr)->Close();
}

void FriendMainUI::ShowView(const Ref<FriendItemListUIBase>& view) {
    // Also for the shown tab, whose list then loads again.
    if (currentShowView)
        currentShowView->Close();
    if (view)
        view->Show();
    currentShowView = view;
    const List<Ref<FriendItemListUIBase>> views{myFriendView, addFriendView, requestListView, blackListView,
                                                lastTeamView};
    // The shorter list sets the bound. A null view must select no tab: without the test of `view`,
    // a tab whose own view is unset would compare equal to it and light up.
    for (int n = 0; n < menuBtns.Count() && n < views.Count(); ++n)
        if (menuBtns[n])
            menuBtns[n]->SetSelect(view && views[n] == view);
}

void FriendMainUI::ShowMyFriendListView() {
    ShowView(myFriendView);
}

void FriendMainUI::ShowAddFriendListView() {
    ShowView(addFriendView);
}

void FriendMainUI::ShowRequestListView() {
    ShowView(requestListView);
}

void FriendMainUI::ShowBlackListView() {
    ShowView(blackListView);
}

void FriendMainUI::ShowLastTeamView() {
    ShowView(lastTeamView);
}

} // namespace game::friends
