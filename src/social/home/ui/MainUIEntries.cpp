/*
 * Holds the handlers behind the hub's entry buttons and the list that registers them by name. Most
 * handlers pass a window name to Enter, which opens it through UIMgr; the others call a player
 * logic that opens its own window. Only those that go through OpenUI close the panel of further
 * entries first. The two entries with a guide bubble, trials and arena, also clear that bubble.
 */
#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "modes/arena/api/IArenaLogic.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/trial_field/api/ITrialFieldLogic.h"
#include "shell/player/Player.h"
#include "social/chat/api/IChatLogic.h"
#include "social/home/api/IMainSceneLogic.h"
#include "social/home/ui/MainUI.h"
#include "social/notice/api/INoticeLogic.h"
#include "social/notice/api/Windows.h"
#include "ui/windows/UIMgr.h"

namespace game::home {
namespace {

// Most windows here need no data, so the default is an empty reference; ClickNotice is the one
// that passes some.
void Enter(const std::string& windowName, const Ref<WindowData>& data = {}) {
    UIMgr::singleton()->OpenAsync(windowName, data);
}

} // namespace

// Called at the end of Describe, so that both lists end up in the same class description. The
// empty handlers are listed as well, because a template that still binds one of them has to find
// it.
void MainUI::DescribeEntries(Class<MainUI>& c) {
    c.Method<&MainUI::OpenUI>();
    c.Method<&MainUI::EnterFam>();
    c.Method<&MainUI::EditTeam>();
    c.Method<&MainUI::EnterPlotPlayBack>();
    c.Method<&MainUI::EnterAdvanture>();
    c.Method<&MainUI::EnterRadaDa>();
    c.Method<&MainUI::EnterMainUI_ShiLian>();
    c.Method<&MainUI::EntertArena>();
    c.Method<&MainUI::EnterGetCard>();
    c.Method<&MainUI::EnterHeroCenter>();
    c.Method<&MainUI::EnterGridMain>();
    c.Method<&MainUI::EnterKeepsake>();
    c.Method<&MainUI::Divine>();
    c.Method<&MainUI::EnterWalkMain>();
    c.Method<&MainUI::EnterUnion>();
    c.Method<&MainUI::Friends>();
    c.Method<&MainUI::Mail>();
    c.Method<&MainUI::OnClickChat>();
    c.Method<&MainUI::ClickNotice>();
    c.Method<&MainUI::OnClickMission>();
    c.Method<&MainUI::SignIn>();
    c.Method<&MainUI::LevelReward>();
    c.Method<&MainUI::OnClickShop>();
    c.Method<&MainUI::BugDemondBtn>();
    c.Method<&MainUI::OpenFirstPayUI>();
    c.Method<&MainUI::OpenPrivilegeTip>();
    c.Method<&MainUI::OpenSevenDiscount>();
    c.Method<&MainUI::OpenGrowFund>();
    c.Method<&MainUI::ClickEject>();
    c.Method<&MainUI::OpenGongLueUrl>();
    c.Method<&MainUI::ClickFanUrlBtn>();
    c.Method<&MainUI::OnClickSwitch>();
    c.Method<&MainUI::OnSelectEmotionE>();
    c.Method<&MainUI::OnSelectEmotion>();
    c.Method<&MainUI::TalkOver>();
    c.Method<&MainUI::EntertBattleScene>();
    c.Method<&MainUI::PublicNotice>();
    c.Method<&MainUI::System>();
    c.Method<&MainUI::EnterDiXiaCheng>();
    c.Method<&MainUI::AddDemond>();
    c.Method<&MainUI::Recharge>();
    c.Method<&MainUI::Ranking>();
    c.Method<&MainUI::UpdateMoney>();
    c.Method<&MainUI::OnClickIcon>();
}

// The way in for a button that names its window itself. The name goes to UIMgr unchecked, so it
// has to match a window's name exactly.
void MainUI::OpenUI(const std::string& uiName) {
    CloseMore();
    Enter(uiName);
}

// Opens the main line's window. As with EnterAdvanture and EnterRadaDa below, the string decides
// where the button leads, not the method's name.
void MainUI::EnterFam() {
    Enter("MainLine");
}

void MainUI::EnterAdvanture() {
    Enter("AppointMission");
}

void MainUI::EnterRadaDa() {
    Enter("OracleChapterSelectUI");
}

void MainUI::EnterGetCard() {
    Enter("GetCardUI");
}

void MainUI::EnterHeroCenter() {
    Enter("HeroPersonal");
}

void MainUI::EnterGridMain() {
    Enter("GodGridMain");
}

void MainUI::EnterKeepsake() {
    Enter("KeepsakeMainUI");
}

void MainUI::Divine() {
    Enter("Divine");
}

void MainUI::EnterWalkMain() {
    Enter("CityWalkMain");
}

void MainUI::EnterUnion() {
    Enter("UnionMainUI");
}

void MainUI::Friends() {
    Enter("FriendMain");
}

void MainUI::Mail() {
    Enter("Mail");
}

void MainUI::OnClickChat() {
    GetPlayerLogic<chat::IChatLogic>()->OpenChatRoom();
}

void MainUI::OnClickMission() {
    Enter("Mission");
}

void MainUI::LevelReward() {
    Enter("LevelRewardUI");
}

void MainUI::EnterPlotPlayBack() {
    // Goes through OpenUI and not Enter, so the panel of further entries is closed before the
    // window opens.
    OpenUI("PlotPlayBackMainUI");
}

void MainUI::ClickNotice() {
    const auto data = New<NoticeWindowData>();
    // The data is filled before the window is asked for, since opening takes it as an argument.
    data->openAnim = true;
    Enter(notice::GameNoticeUIName, data);
}

void MainUI::EnterMainUI_ShiLian() {
    // This string has to stay equal to MainUI_LiLian::UIName, just as the one in EntertArena has
    // to match MainUI_Arena::UIName; the compiler checks neither.
    Enter("MainUI_LiLian");
    // The bubble is removed only while it still counts as not over. Once it is over,
    // ShowTrialFieldBubble no longer adds it either.
    if (const auto trials = GetPlayerLogic<trial_field::ITrialFieldLogic>(); !trials->IsSystemOpenBubbleOver())
        trials->RemoveSystemOpenBubble();
}

void MainUI::EntertArena() {
    // Unlike the other entries this one uses Open, not OpenAsync, and then closes the arena's
    // bubble, which ShowBubbles asked for when the hub started.
    UIMgr::singleton()->Open("MainUI_Arena");
    GetPlayerLogic<arena::IArenaPublicLogic>()->CloseArenaBubble();
}

void MainUI::EditTeam() {
    // The main line's logic opens the team editor. EditTeam, SignIn and the two shop entries use
    // the logics held by IMainSceneLogic without a test, so those must exist by the time a button
    // is pressed.
    GetPlayerLogic<IMainSceneLogic>()->mainLineLogic->EditMainLineTeam();
}

void MainUI::SignIn() {
    GetPlayerLogic<IMainSceneLogic>()->activityLogic->OpenActivity();
}

void MainUI::OnClickShop() {
    GetPlayerLogic<IMainSceneLogic>()->shopLogic->OpenShop();
}

void MainUI::BugDemondBtn() {
    // Opens the same shop as OnClickShop, but names the Diamond section.
    GetPlayerLogic<IMainSceneLogic>()->shopLogic->OpenShop(shop::Shop_Enum::Diamond);
}

} // namespace game::home
