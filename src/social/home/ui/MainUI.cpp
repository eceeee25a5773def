/*
 * Builds the hub's window and keeps its changing parts current through events. CreateImp asks for
 * the player's figure, subscribes to the backpack, gift and shop events and sets the first state
 * of the offers; OnStart then fills the bubbles, money, mail and player badge. Where a value can
 * change later, the code subscribes to its event and also shows the present value once. Most of
 * the logics are reached through IMainSceneLogic.
 */
#include "social/home/ui/MainUI.h"

#include "economy/activity/api/ITimedOffers.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/TopMoneyItemUI.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "engine/canvas/text/Label.h"
#include "modes/arena/api/IArenaLogic.h"
#include "modes/trial_field/api/ITrialFieldLogic.h"
#include "shell/player/Player.h"
#include "social/game_wrapper/api/Windows.h"
#include "social/guide/api/GuideManager.h"
#include "social/home/Values.h"
#include "social/home/api/IMainSceneLogic.h"
#include "social/mail/api/IMailClientLogic.h"
#include "social/offline_report/api/IOffLineReportClientLogic.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/windows/UIMgr.h"

namespace game::home {
namespace {

using money::Currency;
using profile::PlayerUserClientPlugin;

constexpr int NoModel = 0;
constexpr int MostMailsShown = 99;
constexpr int TrialFieldSystem = 12;
constexpr int TrialFieldHasOpened = 4004;

} // namespace

void MainUI::Describe(Class<MainUI>& c) {
    c.Base<View>();
    c.Field<&MainUI::notReadMailRoot>();
    c.Field<&MainUI::notReadMailCount>();
    c.Field<&MainUI::transInfoRoot>();
    c.Field<&MainUI::playerRoot>();
    c.Field<&MainUI::moreRoot>();
    c.Field<&MainUI::goldItem>();
    c.Field<&MainUI::zuanShiItem>();
    c.Field<&MainUI::backPackBtn>();
    c.Field<&MainUI::playerRiskRoot>();
    c.Field<&MainUI::FirstPayBtn>();
    c.Field<&MainUI::privilegeRoot>();
    c.Field<&MainUI::MaskImg>();
    c.Field<&MainUI::SevenDateDiscountObj>();
    c.Field<&MainUI::GrowFundLeftDayObj>();
    c.Field<&MainUI::LeftGrowFunDayTxt>();
    c.Field<&MainUI::EjectBtn>();
    c.Field<&MainUI::EjectTime>();
    c.Field<&MainUI::fanUrlBtn>();
    c.Field<&MainUI::btnSwitchModel>();
    c.Field<&MainUI::emotionObj>();
    c.Method<&MainUI::OpenMore>();
    c.Method<&MainUI::CloseMore>();
    c.Method<&MainUI::InitUI>();
    DescribeEntries(c);
}

void MainUI::CreateImp() {
    // With a display_id of 0 no figure is requested and playerModel stays empty, so code that uses
    // the model has to test it first.
    if (Player::Me()->baseInfo()->display_id != NoModel)
        PlayerUserClientPlugin::CreatePlayerModel(playerRoot, resources(), nullptr, Bind<&MainUI::ShowModel>(this));

    const Ref<IMainSceneLogic> logic = GetPlayerLogic<IMainSceneLogic>();
    const Ref<offline_report::IOffLineReportClientLogic> report = logic->offlineReportLogic.Lock();
    // These two events frame the time in which the backpack's entry stands alone: the first hides
    // its neighbours, the second brings them back.
    report->OnShowBackPackIcon.Add<&MainUI::OpenBackPack>(this);
    report->OnCloseBackPackIcon.Add<&MainUI::CloseBackPack>(this);
    GetPlayerLogic<activity::IEjectGiftClientLogic>()->OnEjectGiftOpenEvent.Add<&MainUI::EjectGiftOpen>(this);
    GetPlayerLogic<shop::IShopClientLogic>()->shopItemTimeChangeEvent.Add<&MainUI::RefreshEjectTime>(this);
    ShowFirstPay();
    ShowSevenDiscount();
    // The gift button starts hidden. EjectGiftOpen shows it when the event brings a gift.
    SetActive(EjectBtn, false);
    SetFanBtn();
    if (playerRiskRoot)
        logic->playerUserLogic->CreatePlayerRisker(playerRiskRoot);
}

void MainUI::OnStart() {
    ShowBubbles();
    // Besides hiding the buttons this sets modleSwitchEnd to 0, the state in which the next click
    // on the model shows them again.
    HideModelButtons();
    ShowMoney();
    ShowMail();
    ShowPlayer();
}

void MainUI::LoseTopView() {
    View::LoseTopView();
    // The hub holds the model weakly, so it may be gone by the time another window covers the hub.
    if (playerModel)
        playerModel->StopTalk();
    HideModelButtons();
}

// Receives the figure as a callback from CreatePlayerModel. A null model is stored too, which
// leaves the hub without a figure and without a click handler.
void MainUI::ShowModel(const Ref<ICardModel>& model) {
    playerModel = model;
    if (!model)
        return;
    model->SetClickCallback(Bind<&MainUI::ClickPlayerModel>(this));
    model->SetAdjustTransformType(AdjustType::HeadGrowUpImage);
}

void MainUI::ShowPlayer() {
    using namespace profile;
    playerUserUI =
        PlayerUserClientPlugin::CreatePlayerUserUI(transInfoRoot, Player::Me()->baseInfo(), PlayerUIStyle::Main,
                                                   PlayerUserUIFlag_All | PlayerUserUIFlag_BattleValue);
    // The badge is optional: without one the scaling and the click that opens the personal window
    // are skipped.
    if (!playerUserUI)
        return;
    playerUserUI->SetIconScaleWithParent();
    playerUserUI->SetIconClick([](const Ref<IPlayerIcon>&) {
        UIMgr::singleton()->OpenAsync(game_wrapper::PlayerPersonalUIName,
                                      New<game_wrapper::PlayerPersonalWindowData>());
    });
}

void MainUI::ShowMoney() {
    goldItem->Init(Currency::Gold);
    zuanShiItem->Init(Currency::SystemYB);
    const Ref<IMainSceneLogic> logic = GetPlayerLogic<IMainSceneLogic>();
    // Without a money logic both counters keep what Init gave them, and no later change reaches
    // them.
    if (!logic->moneyLogic) {
        MyLog::Log("MainSceneLogic-monetLogic is {0} , money logic :{1}", logic.ToString(), "");
        return;
    }
    logic->moneyLogic->ChangeMoneyAction.Add<&MainUI::ChangeGoldCount>(this);
}

// The item only tells which currency changed; the amount is read again from the money logic. A
// change of RechargeYB or of SystemYB refreshes the same counter, each time with the count for
// SystemYB.
void MainUI::ChangeGoldCount(const Ref<money::SC_Money_Item>& item) {
    const Ref<money::IMoneyLogic> purse = GetPlayerLogic<IMainSceneLogic>()->moneyLogic.Lock();
    if (item->mType == Currency::Gold)
        goldItem->UpdateCount(purse->GetMoneyCount(Currency::Gold));
    else if (item->mType == Currency::RechargeYB || item->mType == Currency::SystemYB)
        zuanShiItem->UpdateCount(purse->GetMoneyCount(Currency::SystemYB));
}

void MainUI::ShowMail() {
    const Ref<mail::IMailClientLogic> mail = GetPlayerLogic<IMainSceneLogic>()->mailLogic.Lock();
    mail->NotReadMailCountChange.Add<&MainUI::MailCountChange>(this);
    // The event reports changes only, so the present count is passed through the same handler once
    // to set the first state.
    MailCountChange(mail->notReadMailCount());
}

void MainUI::MailCountChange(int count) {
    if (!notReadMailCount)
        return;
    // The count is held between 0 and 99: 150 unread mails show as 99, while 0 or a negative count
    // gives 0 and hides the marker.
    const int shown = std::clamp(count, 0, MostMailsShown);
    SetText(notReadMailCount, shown);
    SetActive(notReadMailRoot, shown != 0);
}

void MainUI::ShowBubbles() {
    // A trial field that opens while the hub is up is caught by this event; one that is open
    // already is handled by the direct call below.
    GetPlayerLogic<IMainSceneLogic>()->systemOpenLogic->OnSystemOpenEvent.Add<&MainUI::OnSystemOpenEvent>(this);
    GetPlayerLogic<arena::IArenaPublicLogic>()->OpenBubble();
    ShowTrialFieldBubble();
}

void MainUI::OnSystemOpenEvent(int id) {
    if (id == TrialFieldSystem)
        ShowTrialFieldBubble();
}

void MainUI::ShowTrialFieldBubble() {
    // The bubble needs two things: it has not been dealt with yet, and system 12 is open.
    // EnterMainUI_ShiLian tests the same flag before it removes the bubble.
    if (GetPlayerLogic<trial_field::ITrialFieldLogic>()->IsSystemOpenBubbleOver() ||
        !GetPlayerLogic<IMainSceneLogic>()->systemOpenLogic->GetOpenState(TrialFieldSystem))
        return;
    using namespace guide;
    GuideManager::singion()->AddGuideBubble(GuideEnum::BubbleType::TrialField_Open, Values::Get().TrialFieldOpenBubble,
                                            ClientText(TrialFieldHasOpened), GuideEnum::Direct::Right);
}

void MainUI::OpenBackPack() {
    if (!backPackBtn)
        return;
    // The panel of further entries is opened first, then the entry's siblings are hidden. The
    // entry's own state is not touched.
    OpenMore();
    for (const Ref<Node>& entry : backPackBtn->parent()->children())
        if (entry != backPackBtn)
            entry->SetActive(false);
}

void MainUI::CloseBackPack() {
    if (!backPackBtn)
        return;
    // Turns on every child of the parent, the backpack's entry included. The states from before
    // OpenBackPack are not remembered.
    for (const Ref<Node>& entry : backPackBtn->parent()->children())
        entry->SetActive(true);
    CloseMore();
}

} // namespace game::home
