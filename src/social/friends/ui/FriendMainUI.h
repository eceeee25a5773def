#pragma once

#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

namespace game::money {
class ITopMoneyTitle;
}

namespace game::friends {

class FriendItemListUIBase;

/// A tab button of the friend window.
class FriendMenuBtnItemUI final : public UIItemWidget {
public:
    static void Describe(Class<FriendMenuBtnItemUI>& c);

    void SetSelect(bool isSelect);

private:
    void OnCreate() override { SetSelect(false); }

    Ref<Node> selectObj;
    Ref<Node> unSelectObj;
    Ref<Node> RedPointParent; // where the template hangs the tab's dot
    bool mIsSelect = false;
};

/// The friend window: a title bar with the friendship points, gold and diamonds, and five tabs of which one is shown.
/// It opens on the player's friends. Selecting the shown tab again reloads it.
class FriendMainUI final : public View {
public:
    static void Describe(Class<FriendMainUI>& c);

    static constexpr const char* UIName = "FriendMain";

    void ShowMyFriendListView();
    void ShowAddFriendListView();
    void ShowRequestListView();
    void ShowBlackListView();
    void ShowLastTeamView();
    void Return() { Close(); }

    const Ref<FriendItemListUIBase>& CurrentShowView() const { return currentShowView; }

private:
    void CreateImp() override;
    void CreateImp(const Value& value) override { CreateImp(); }
    void DestroyImp() override;
    void ShowView(const Ref<FriendItemListUIBase>& view);

    Ref<Node> moneyTitleRoot;
    Ref<FriendItemListUIBase> myFriendView;
    Ref<FriendItemListUIBase> addFriendView;
    Ref<FriendItemListUIBase> requestListView;
    Ref<FriendItemListUIBase> blackListView;
    Ref<FriendItemListUIBase> lastTeamView;
    /// In the order of the views above.
    List<Ref<FriendMenuBtnItemUI>> menuBtns;

    Ref<FriendItemListUIBase> currentShowView;
    Ref<money::ITopMoneyTitle> topMoneyTitle;
};

} // namespace game::friends
