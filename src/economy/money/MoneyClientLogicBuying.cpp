/*
 * Carries out the buying of currencies and the questions that come before it. Both BuyMoney
 * methods find the record and its row, and go straight on when nobody has to be asked. Otherwise
 * the server is asked first, and then the player through MoneyBuyUI, or through the shop's window
 * for gold at the tier price. The direct buys go through SendBuyMoney, which passes the server's
 * answer to the callback. The remaining methods read or change the player's wish to be asked, and
 * show what is lacking.
 */
#include "economy/money/MoneyClientLogic.h"

#include "economy/money/Tables.h"
#include "economy/money/ui/MoneyBuyUI.h"
#include "economy/money/ui/MoneyCostConfirm.h"
#include "records/money/Remote.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::money {
namespace {

constexpr int OfferDiamondsMessage = 110;
constexpr int NotEnoughTip = 1502;

// A null record gives a null row, so callers test only the row and may then dereference both.
Ref<money_ITEM> RowOf(const Ref<SC_Money_Item>& record) {
    return record ? moneyTable::Find(ToNumber(record->mType)) : nullptr;
}

// Both sides have to agree: with buyMoneyConfirm 0 in the row there is no question whatever the
// player chose, and with 1 the player's buyTip decides.
bool NeedsConfirming(const SC_Money_Item& record, const money_ITEM& row) {
    return row.buyMoneyConfirm >= 1 && record.buyTip;
}

} // namespace

Task<> MoneyClientLogic::BuyMoney(Currency t, bool onlyShow, Action<bool> result) {
    const Ref<SC_Money_Item> record = Record(t);
    const Ref<money_ITEM> row = RowOf(record);
    if (!row)
        co_return;
    // With onlyShow nothing is sent here: the caller gets true as consent and does the spending.
    if (!NeedsConfirming(*record, *row))
        co_return onlyShow ? Invoke(result, true) : co_await SendBuyMoney(t, false, result);

    const bool mayAsk = co_await SendR(IMoneyServer::CheckBuyMoneyTip, t, true);
    // The tier is picked after the server's answer, from the record's buyNum at that moment. A row
    // without tiers ends the method here, and result is not called.
    const std::optional<BuyMoneyData> tier = row->Tier(record->buyNum);
    if (!mayAsk || !tier)
        co_return;

    if (tier->buyMoneyCount < 1 || record->NotEnough()) {
        // Not awaited, so this task can end before the server has answered the buy. Callers that
        // need the outcome have to use result, not the end of the task.
        SendBuyMoney(t, true, result);
    } else if (t == Currency::Gold) {
        // Cost first, then yield: the event takes the currency to pay with and its amount, then
        // the currency gained and its amount. onlyShow and result go no further on this path.
        ShowShopBuyUIEvent.Raise(row->I_buyMoneyType(), tier->buyMoneyCount, t, tier->buyMoneyAddCount());
    } else {
        const Ref<MoneyBuyWindowData> data = New<MoneyBuyWindowData>();
        data->mItem = record;
        data->mOnlyShow = onlyShow;
        // The callback is attached once the window is open. If opening gives no MoneyBuyUI, result
        // is not called.
        if (const auto window = As<MoneyBuyUI>(co_await UIMgr::singleton()->OpenAsync(MoneyBuyUI::UIName, data)))
            window->result = result;
    }
}

Task<> MoneyClientLogic::BuyMoney(Currency t, int addCount, Currency costT, int costCount, bool onlyShow,
                                  Action<bool> result) {
    const Ref<SC_Money_Item> record = Record(t);
    const Ref<money_ITEM> row = RowOf(record);
    if (!row)
        co_return;
    // A currency whose row names nothing to pay with cannot be bought: the player hears that it is short, and no call
    // goes out that the wire could not carry.
    if (!IsDefined(costT)) {
        ShowMoneyNotEnoughTips(t);
        co_return Invoke(result, false);
    }
    if (!NeedsConfirming(*record, *row))
        co_return onlyShow ? Invoke(result, true) : co_await SendBuyMoney(t, addCount, costT, costCount, false, result);
    // Price and amount come from the caller, so no tier is consulted, and the server judges
    // exactly the figures that a later buy would send.
    if (!co_await SendR(IMoneyServer::CheckBuyMoneyTipForCost, t, addCount, costT, costCount))
        co_return;

    if (costCount < 1) {
        SendBuyMoney(t, addCount, costT, costCount, true, result);
    } else if (const auto window = As<MoneyBuyUI>(co_await UIMgr::singleton()->OpenAsync(MoneyBuyUI::UIName))) {
        // This overload opens the window without data and fills it afterwards, because the price
        // is not in the record.
        window->SetData(record, addCount, costT, costCount, onlyShow);
        window->result = result;
    }
}

Task<> MoneyClientLogic::SendBuyMoney(Currency t, bool buyTip, Action<bool> result) {
    const bool bought = co_await SendR(IMoneyServer::BuyMoney, t, buyTip);
    Invoke(result, bought);
}

Task<> MoneyClientLogic::SendBuyMoney(Currency t, int addCount, Currency costT, int costCount, bool buyTip,
                                      Action<bool> result) {
    const bool bought = co_await SendR(IMoneyServer::BuyMoneyForCost, t, addCount, costT, costCount, buyTip);
    Invoke(result, bought);
}

BuyMoneyNowData MoneyClientLogic::GetBuyMoneyData(Currency t) const {
    const Ref<SC_Money_Item> record = Record(t);
    const Ref<money_ITEM> row = RowOf(record);
    if (!row)
        return {};
    // Without tiers the cost and the yield are both 0 while m_type is still t; without a row
    // m_type is empty too. A cost of 0 alone therefore does not prove a free buy; look at the
    // yield as well.
    const BuyMoneyData tier = row->Tier(record->buyNum).value_or(BuyMoneyData());
    return {t, row->I_buyMoneyType(), tier.buyMoneyCount, tier.buyMoneyAddCount()};
}

bool MoneyClientLogic::GetMoneyTip(Currency type) const {
    const Ref<SC_Money_Item> record = Record(type);
    // Without a record the answer is yes, so the player is asked rather than charged unasked.
    return !record || record->buyTip;
}

void MoneyClientLogic::SyncMoneyBuyTip(Currency type, bool buyTip) {
    // The local flag changes at once, so the next GetMoneyTip agrees without waiting. The server
    // is told even when there is no record here.
    if (const Ref<SC_Money_Item> record = Record(type))
        record->buyTip = buyTip;
    SendR(IMoneyServer::SyncMoneyBuyTip, type, buyTip);
}

void MoneyClientLogic::TryYBCostConfirm(const std::string& content, Action<bool> callback) {
    if (!GetMoneyTip(Currency::SystemYB))
        return Invoke(callback, true);
    const Ref<MoneyCostConfirmWindowData> data = New<MoneyCostConfirmWindowData>();
    data->content = content;
    // From here on the window's data owns the callback, and the answer comes from the confirm
    // window.
    data->callback = std::move(callback);
    UIMgr::singleton()->OpenAsync(MoneyCostConfirm::UIName, data);
}

void MoneyClientLogic::ShowMoneyNotEnoughTips(Currency t) const {
    // A currency without texts shows no tip, as the message needs its tpname.
    if (const Ref<money_s_ITEM> texts = money_s_Table::Find(ToNumber(t)))
        ShowTip(NotEnoughTip, texts->tpname);
}

// Leads to the diamond shop only if the player accepts the offer; declining does nothing.
Task<> MoneyClientLogic::YBNotEnough() {
    if (co_await Confirm(OfferDiamondsMessage))
        AddMoneyUIEvent.Raise();
}

} // namespace game::money
