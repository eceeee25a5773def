/*
 * Shows the time cards a player owns and carries a use from the tap to the server's answer. A use
 * is checked locally first, then confirmed in a message box, with a purchase in between when cards
 * are short; only after that is the request sent. The answer is handled separately and updates the
 * window's end of protection, which the time bar then draws.
 */
#include "modes/rift/ui/room/RoomTimeCard.h"

#include "economy/money/api/IMoneyLogic.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Values.h"
#include "modes/rift/api/IShiKongLieXiClientLogic.h"
#include "modes/rift/api/RiftRules.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "modes/rift/ui/room/RoomTimeBar.h"
#include "records/money/IMoney.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessgeBoxRequest.h"
#include "ui/widgets/text/MillionText.h"

namespace game::rift {
namespace {

constexpr int ClosedMsg = 430;
constexpr int AttackedMsg = 431;
constexpr int OverCapMsg = 432;
constexpr int PastEndMsg = 433;
constexpr int UseCardBox = 422;
constexpr int BuyCardBox = 429;
constexpr int CardUsedMsg = 424;
constexpr int CardFailedMsg = 425;

} // namespace

void RoomTimeCard::ShowIcon() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui || !ui->moneyRoot)
        return;
    // Each step may yield null, and then no icon is drawn.
    if (const Ref<money::IMoneyLogic> money = GetPlayerLogic<IShiKongLieXiClientLogic>()->moneyLogic.Lock())
        if (const Ref<money::IMoney> card =
                money->GetMoneyItem(static_cast<int>(money::Currency::ShiKongLieXiTimeCard), 0))
            if (const Ref<money::IMoneyGrid> grid = money->CreatGrid(card, ui->moneyRoot))
                grid->OnlyShowIcon();
}

void RoomTimeCard::ShowCount() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    const Ref<money::IMoneyLogic> money = GetPlayerLogic<IShiKongLieXiClientLogic>()->moneyLogic.Lock();
    // Without a record of the card the label keeps its present text instead of showing zero.
    if (!ui || !ui->moneyCountTxt || !money || !money->GetMoneyDBData(money::Currency::ShiKongLieXiTimeCard))
        return;
    SetText(ui->moneyCountTxt, Format("x{0}", money->GetMoneyCount(money::Currency::ShiKongLieXiTimeCard)));
}

// Runs in a fixed order: the rules first, then the number of cards, then the confirmation. Nothing
// is sent or bought before the player presses OK.
void RoomTimeCard::Use() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    const Values& values = Values::Get();
    const Ref<ShiKongLieXiRewardItem> held = room::Held();
    // Without a held seat there is nothing to protect.
    if (!ui || IsEmpty(held))
        return;
    // Clock values and used time go in as seconds, the limits from the values table as minutes.
    // The end of protection is passed as the held seat counts it, while the end of the seat comes
    // from the window and not from the record.
    switch (RefusalOf(TimeCardUse{.open = logic->ActivityIsOpen(),
                                  .attacked = held->offlineType == EOfflineType::Attack,
                                  .safeTime = RoomTimeBar::RoundedSafeTime(ui->SafeTime),
                                  .startTime = held->startTime,
                                  .endTime = ui->EndTime,
                                  .usedSeconds = logic->db()->alreadyUseTime,
                                  .now = room::Now(),
                                  .addMinutes = values.UseTimeCardAddSafemTime,
                                  .everydayMaxMinutes = values.EverydayMaxTime,
                                  .leastMinutes = values.MinAddTime})) {
    case TimeCardRefusal::None:
        // The only case that goes on; each refusal returns with its own tip.
        break;
    case TimeCardRefusal::Closed:
        return ShowTip(ClosedMsg);
    case TimeCardRefusal::Attacked:
        return ShowTip(AttackedMsg);
    case TimeCardRefusal::OverDailyCap:
        return ShowTip(OverCapMsg);
    case TimeCardRefusal::PastEnd:
        return ShowTip(PastEndMsg);
    }
    const Ref<money::IMoneyLogic> money = logic->moneyLogic.Lock();
    if (!money || !money->GetMoneyDBData(money::Currency::ShiKongLieXiTimeCard))
        return;
    const int64_t held_cards = money->GetMoneyCount(money::Currency::ShiKongLieXiTimeCard);
    // Only the shortfall is bought: if a use takes 3 cards and 1 is held, 2 are bought. The count
    // is below an int here, so the cast loses nothing.
    if (held_cards < values.UseTimeCardNum) {
        BuyAndUse(values.UseTimeCardNum - static_cast<int>(held_cards));
        return;
    }
    if (const Ref<MessgeBoxRequest> box =
            MessageBoxMgr::singleton()->ShowReplaceMsgBox(UseCardBox, true, values.UseTimeCardNum))
        box->MessageBoxEvent.Add(ui.get(), [](eEvent event) {
            if (event == eEvent::eEventOK)
                GetPlayerLogic<IShiKongLieXiClientLogic>()->UseTimeCard();
        });
}

// Use calls this only after it has found the money logic and a shortfall, so need is at least 1.
void RoomTimeCard::BuyAndUse(int need) {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    const Ref<money::IMoneyLogic> money = GetPlayerLogic<IShiKongLieXiClientLogic>()->moneyLogic.Lock();
    const money::BuyMoneyNowData terms = money->GetBuyMoneyData(money::Currency::ShiKongLieXiTimeCard);
    // The price of one card, in whole units: 100 for a pack of 5 gives 20, so 2 missing cards cost
    // 40. A remainder is dropped, and a pack size of 0 gives 0 instead of a division by zero.
    const int unit = terms.m_buyMoneySucAddCount != 0 ? terms.m_buyMoneyCount / terms.m_buyMoneySucAddCount : 0;
    const std::string diamonds = MillionText::GetMillionValue(money->GetMoneyCount(money::Currency::SystemYB));
    const Ref<MessgeBoxRequest> box =
        MessageBoxMgr::singleton()->ShowReplaceMsgBox(BuyCardBox, true, unit * need, diamonds);
    if (!box)
        return;
    // The amount, unit price and purchase type are captured as they were when the box opened, so
    // the purchase asks for the total that the box showed. The money logic is locked afresh, since
    // it may be gone by the time the player answers.
    box->MessageBoxEvent.Add(ui.get(), [this, ui = ui.get(), need, unit, buyType = terms.m_buyType](eEvent event) {
        if (event != eEvent::eEventOK)
            return;
        const Ref<money::IMoneyLogic> purse = GetPlayerLogic<IShiKongLieXiClientLogic>()->moneyLogic.Lock();
        if (!purse)
            return;
        purse->BuyMoney(money::Currency::ShiKongLieXiTimeCard, need, buyType, need * unit, false,
                        Bind(ui, [this](bool bought) {
                            // A failed purchase ends here, and no use is sent.
                            if (!bought)
                                return;
                            // Updates the label with the bought cards before the use is sent,
                            // without asking the player a second time.
                            ShowCount();
                            GetPlayerLogic<IShiKongLieXiClientLogic>()->UseTimeCard();
                        }));
    });
}

void RoomTimeCard::OnUsed(const Ref<UseTimeCardResult>& result) {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui || !result)
        return;
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    if (result->state == eShiKongLieXiResult::Success) {
        // The server's end of protection replaces the local one and is in place before the room is
        // redrawn.
        ui->SafeTime = result->safeTime;
        ui->RefreshRoomInfo(logic->playerRoomData);
        ShowTip(CardUsedMsg);
        // Lets the time bar play its sound and effect on the next segment that becomes protected.
        ui->isPlaySafeTimeEffect = true;
    } else if (result->state == eShiKongLieXiResult::EndingActivity) {
        // Marked as unopened before leaving, so that code run by ExitRoom already finds the new
        // state.
        if (logic->playerRoomData)
            logic->playerRoomData->state = eShiKongLieXiResult::UnopenedActivity;
        logic->ExitRoom();
        ShowTip(room::EndingText());
    } else {
        // Any other state gets the same general failure tip.
        ShowTip(CardFailedMsg);
    }
}

} // namespace game::rift
