#pragma once

#include "ui/windows/View.h"

namespace game {
class AButton;
class TabList;
} // namespace game
namespace game::money {
class ITopMoneyTitle;
}

namespace game::guild {

class ClientUnion;
class UnionInfoPageUI;
class UnionRankingPageUI;
class UnionSearchPageUI;

/// The guild window. Without a guild: the search page or the ranking under a tab bar, and the invitations button. In
/// a guild: the own guild's info page and a side group of guild buttons; its ranking button opens the ranking as a
/// sub-view whose return leads back. It follows joining and leaving while open.
class UnionMainUI final : public View {
public:
    static void Describe(Class<UnionMainUI>& c);

    void ShowMain();
    void ToBuildUnion();
    void OnClickOpenInfoPageBtn();
    void ShowUnionInfoUI(const Ref<ClientUnion>& union_);
    void ShowUnionSearchUI();
    void ShowUnionRankingUI();
    void ShowPopRankingUI();
    void ReturnToUnionInfoFromRanking();
    void ShowOpenInviteListBtn(bool show);
    void RefreshTabList(bool isInUnion);
    void RefreshSideMenuBtn();
    void OnClickUnionPartyBtn();
    void OnClickUnionShopBtn();
    void OnClickUnionBattleBtn();
    void OnClickOpenRankPageBtn();
    void OnClickOpenInviteListBtn();
    void Return();
    void CreateUnionSuccess();
    void ExitUnionSuccess();

private:
    void CreateImp() override { Init(); }
    void CreateImp(const Value&) override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void Init();

    Ref<Node> topMoneyUIRoot;
    Ref<UnionInfoPageUI> unionInfoUI;
    Ref<UnionSearchPageUI> unionSearchUI;
    Ref<UnionRankingPageUI> unionRankingUI;
    Ref<Node> OpenInviteListBtn;
    Ref<TabList> tabList;
    Ref<Node> selfUnionBtnGroup;
    Ref<AButton> unionPartyBtn;
    Ref<AButton> unionShopBtn;
    Ref<AButton> unionBattleBtn;
    Ref<AButton> unionBuildBtn;
    Ref<money::ITopMoneyTitle> topMoneyTitle;
};

} // namespace game::guild
