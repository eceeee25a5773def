/*
 * Decides which of the hub's offers and outside links are visible, and keeps their countdowns
 * running. The growth fund's reminder is refreshed by a timer that lives from OnCreate to
 * OnDestroy, and on the last day it starts a second, faster one that DestroyImp cancels. The gift
 * button follows events from the gift and shop logics, the fan link an event sent to the window. A
 * single value, NeedHideButtons, hides the first-pay, seven-day, growth fund and fan entries
 * together.
 */
#include "economy/activity/api/ITimedOffers.h"
#include "economy/pay_shop/api/IPayShopClientLogic.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "engine/device/Device.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "records/shop/ShopData.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/main/GameMain.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/player/Player.h"
#include "social/home/Values.h"
#include "social/home/ui/MainUI.h"
#include "social/home/ui/PrivilegePanel.h"
#include "tables/SystemSwitchMgr.h"
#include "tables/rows/platform/Platform_Table.h"
#include "ui/core/UIItemReturnInstance.h"
#include "ui/windows/UIMgr.h"

namespace game::home {
namespace {

constexpr int SevenDiscountSwitch = 2311;
constexpr int GrowFundSwitch = 4002;
constexpr int DaysLeftText = 7347;
constexpr double GrowFundRefresh = 3;
constexpr const char* FanBtnOpenFlg = "FanBtnOpenFlg";

bool HideMarked() {
    return Values::Get().NeedHideButtons == 1;
}

std::string Duration(int seconds) {
    return TransTimeUtils::TransTimeSecondIntToString(seconds);
}

// Null when there is no platform manager, and possibly also when the manager has no row, so
// callers test the result before they read an address.
Ref<Platform_TableItem> PlatformRow() {
    const Ref<PlatformMgrClient> platforms = PlatformMgrClient::singleton();
    return platforms ? platforms->platformTab() : nullptr;
}

// True for an empty text and for one of spaces, tabs and line breaks alone; with " a" the search
// stops at index 1 and the text counts as filled.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

void MainUI::OnCreate() {
    View::OnCreate();
    // Sets the reminder at once, as the timer's first run comes only after its interval.
    RefreshGrowFunTiShi();
    growFundHandle =
        TimeMgr::singleton()->AddEvent(GrowFundRefresh, [self = Weak<MainUI>(this)](const Ref<IEventHandle>& handle) {
            if (const Ref<MainUI> hub = self.Lock())
                hub->RunTime(handle);
        });
}

void MainUI::OnDestroy() {
    View::OnDestroy();
    if (growFundHandle)
        growFundHandle->Cancle();
}

void MainUI::DestroyImp() {
    View::DestroyImp();
    if (timeHandle)
        timeHandle->Cancle();
}

void MainUI::OnEvent(const std::string& sevent, const Value& obj) {
    View::OnEvent(sevent, obj);
    // The event carries no state that is used here; SetFanBtn works out all its conditions afresh.
    if (sevent == FanBtnOpenFlg)
        SetFanBtn();
}

void MainUI::ShowSevenDiscount() {
    if (!SevenDateDiscountObj)
        return;
    SevenDateDiscountObj->SetActive(!HideMarked() &&
                                    !GetPlayerLogic<activity::ISevenDateDiscountClientLogic>()->IsActivityOver());
}

void MainUI::OpenSevenDiscount() {
    SystemSwitchMgr::singleton()->SwitchToSystem(SevenDiscountSwitch);
}

void MainUI::RefreshGrowFunTiShi() {
    // It also runs from the hub's timer, which a relogin may fire once the player has gone.
    const auto fund = FindPlayerLogic<activity::IGrowFundPublicLogic>();
    // True only if the fund was found, so the code after the early return can use fund without
    // another test.
    const bool shown = !HideMarked() && fund && fund->NeedTiShiLeftDay();
    SetActive(GrowFundLeftDayObj, shown);
    if (!shown || !LeftGrowFunDayTxt)
        return;
    // With 3 days left the label gets text 7347 with the number 3; with 0 it passes on to the
    // countdown.
    if (fund->LeftDays() >= 1) {
        SetText(LeftGrowFunDayTxt, ClientText(DaysLeftText, fund->LeftDays()));
        return;
    }
    // On the last day the reminder counts the seconds down.
    RefreshDaoJiShi();
    // The hub's timer comes through here again and again on the last day. Cancelling the previous
    // countdown keeps a single one running instead of adding another at each refresh.
    if (timeHandle)
        timeHandle->Cancle();
    timeHandle = TimeMgr::singleton()->AddEvent(1, [self = Weak<MainUI>(this)] {
        if (const Ref<MainUI> hub = self.Lock())
            hub->RefreshDaoJiShi();
    });
}

void MainUI::RefreshDaoJiShi() {
    // It runs from a timer, which a relogin may fire once the player has gone.
    const auto fund = FindPlayerLogic<activity::IGrowFundPublicLogic>();
    // Without a fund the label is emptied, so no old time stays on it.
    SetText(LeftGrowFunDayTxt, fund ? Duration(fund->leftSecond()) : std::string());
}

void MainUI::OpenGrowFund() {
    SystemSwitchMgr::singleton()->SwitchToSystem(GrowFundSwitch);
}

void MainUI::EjectGiftOpen(const Ref<activity::EjectGiftData>& data) {
    if (!EjectBtn)
        return;
    // A null gift hides the button, so the same event serves for showing and for hiding.
    EjectBtn->SetActive(static_cast<bool>(data));
    if (!data)
        return;
    // The time comes from the shop item that belongs to the gift. If the shop does not have it,
    // the button still shows and the label keeps its text until RefreshEjectTime writes one.
    if (const Ref<shop::ShopItem> item = GetPlayerLogic<shop::IShopClientLogic>()->GetShopItemPicture(data->giftUID))
        SetText(EjectTime, Duration(item->leftTime));
}

void MainUI::RefreshEjectTime(Guid guid, int left) {
    // The event covers shop items in general, so the item's id is compared with the main gift's
    // and others are ignored. With no main gift left the button is hidden, whichever item changed.
    const Ref<activity::EjectGiftData> main = GetPlayerLogic<activity::IEjectGiftClientLogic>()->MainGift();
    if (!main) {
        SetActive(EjectBtn, false);
        return;
    }
    if (guid == main->giftUID && EjectTime)
        SetText(EjectTime, Duration(left));
}

void MainUI::ClickEject() {
    GetPlayerLogic<activity::IEjectGiftClientLogic>()->ShowMainEjectGift();
}

void MainUI::OpenGongLueUrl() {
    if (const Ref<Platform_TableItem> row = PlatformRow())
        Device::Current().OpenAddress(row->strategyUrl);
}

void MainUI::SetFanBtn() {
    const Ref<Platform_TableItem> row = PlatformRow();
    // Without a platform row neither link shows.
    SetActive(fanUrlBtn, !HideMarked() && row && !IsBlank(row->fansUrl) && GameMain::singleton()->FanBtnOpen());
}

void MainUI::ClickFanUrlBtn() {
    const Ref<Platform_TableItem> row = PlatformRow();
    if (!row)
        return;
    // A failure to open the address ends in the log and does not leave the button's handler.
    try {
        Device::Current().OpenAddress(row->fansUrl);
    } catch (const std::exception& e) {
        MyLog::LogError("ClickFanUrlBtn MainScenes.Values.fansUrl={0} e={1}", row->fansUrl, e.what());
    }
}

void MainUI::ShowFirstPay() {
    if (!FirstPayBtn)
        return;
    if (Values::Get().NeedHideButtons == 1)
        return FirstPayBtn->SetActive(false);
    // When the buttons are hidden the method has already returned, so the reward event is not
    // subscribed to either.
    const Ref<pay_shop::IPayShopClientLogic> payShop = GetPlayerLogic<pay_shop::IPayShopClientLogic>();
    // Shown to those who never paid, and to payers until they take the gift.
    FirstPayBtn->SetActive(payShop->SumPayCount() <= Decimal(0) || !payShop->IsFetchFirstPayReward());
    // Taking the reward hides the button at once through FetchFirstPayReward, without working out
    // the condition again.
    payShop->FetchFirstPayReward.Add<&MainUI::FetchFirstPayReward>(this);
}

void MainUI::OpenFirstPayUI() {
    UIMgr::singleton()->OpenAsync(pay_shop::FirstPayName);
}

void MainUI::OpenPrivilegeTip() {
    const Ref<Node> panel =
        privilegeRoot ? resources()->AddGameInstanceAsSubObject(PrivilegeMsgUI::Path, privilegeRoot) : nullptr;
    if (!panel)
        return;
    // The mask goes up only once the panel exists, so a missing root or a failed load does not
    // leave the hub covered. The panel's OnClose takes it down again.
    SetActive(MaskImg, true);
    if (const Ref<PrivilegeItemAtMainUI> row = panel->Get<PrivilegeItemAtMainUI>())
        row->OnClose.Add(this, [this] { SetActive(MaskImg, false); });
    AddReturnInstance(panel->Add<UIItemReturnInstance_Delete>());
}

} // namespace game::home
