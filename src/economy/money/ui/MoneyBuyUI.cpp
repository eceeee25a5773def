/*
 * Fills and answers the window that confirms buying a currency. There are two ways in, CreateImp
 * with the window's data and SetData with a given price; each stores the currency and mode that
 * OnBuyClick later reads. isFlag tells OnBuyClick which form of SendBuyMoney to use. Both buttons
 * close the window before `result` is invoked or handed to the purse.
 */
#include "economy/money/ui/MoneyBuyUI.h"

#include "economy/money/api/MoneyPublicPlugin.h"
#include "engine/canvas/controls/Toggle.h"
#include "records/money/Remote.h"
#include "shell/player/Player.h"

namespace game::money {

void MoneyBuyUI::Describe(Class<MoneyBuyUI>& c) {
    c.Base<View>();
    c.Field<&MoneyBuyUI::m_content>();
    c.Field<&MoneyBuyUI::m_choose>();
    c.Method<&MoneyBuyUI::OnBuyClick>();
    c.Method<&MoneyBuyUI::OnCancelClick>();
}

void MoneyBuyUI::CreateImp() {
    const Ref<MoneyBuyWindowData> data = Data<MoneyBuyWindowData>();
    if (!data || !data->mItem)
        return;
    isFlag = false;
    onlyShow = data->mOnlyShow;
    moneyType = data->mItem->mType;
    const BuyMoneyNowData next = GetPlayerLogic<IMoneyLogic>()->GetBuyMoneyData(moneyType);
    // Buys left are the maximum less those already made: with 10 allowed and 3 used, the text gets
    // 7.
    ShowOffer(next.m_buyMoneyCount, next.m_buyMoneySucAddCount, data->mItem->buyMoneyMaxNum - data->mItem->buyNum);
    // The toggle means the reverse of buyTip, so it starts ticked when buyTip is false.
    m_choose->SetOn(!data->mItem->buyTip);
}

bool MoneyBuyUI::RefreshView() {
    CreateImp();
    return true;
}

void MoneyBuyUI::SetData(const Ref<SC_Money_Item>& mItem, int addCount, Currency costT, int costCount, bool onlyS) {
    if (!mItem)
        return;
    isFlag = true;
    onlyShow = onlyS;
    moneyType = mItem->mType;
    moneyAddCount = addCount;
    moneyCostType = costT;
    moneyCostCount = costCount;
    // One text serves both kinds of price, so it gets all three arguments here too.
    ShowOffer(costCount, addCount, mItem->buyMoneyMaxNum - mItem->buyNum);
}

void MoneyBuyUI::ShowOffer(int cost, int amount, int64_t buysLeft) {
    if (const Ref<IMoneySTemplate> texts = MoneyPublicPlugin::GetMoneySTemplate(moneyType))
        SetText(m_content, Format(texts->I_buyBoxTips(), cost, amount, buysLeft));
}

void MoneyBuyUI::OnBuyClick() {
    const Ref<IMoneyLogic> purse = GetPlayerLogic<IMoneyLogic>();
    const bool askAgain = !m_choose->isOn();
    // Closed first, since the callback may start another buy.
    Close();
    // In this mode no purchase is sent: a ticked toggle only turns the question off on the server,
    // and `result` gets true at once.
    if (onlyShow) {
        if (!askAgain)
            Player::Me()->SendR(IMoneyServer::SyncMoneyBuyTip, moneyType, false);
        Invoke(result, true);
    } else if (isFlag) {
        purse->SendBuyMoney(moneyType, moneyAddCount, moneyCostType, moneyCostCount, askAgain, result);
    } else {
        purse->SendBuyMoney(moneyType, askAgain, result);
    }
}

void MoneyBuyUI::OnCancelClick() {
    Close();
    Invoke(result, false);
}

} // namespace game::money
