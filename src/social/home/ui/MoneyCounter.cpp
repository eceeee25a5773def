/*
 * Shows one currency, chosen in the template, through the TopMoneyItemUI on the same node, and
 * refreshes it when that currency changes.
 */
#include "social/home/ui/MoneyCounter.h"

#include "economy/money/api/TopMoneyItemUI.h"
#include "shell/player/Player.h"

namespace game::home {

void MoneyCounter::Describe(Class<MoneyCounter>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MoneyCounter::currency>();
}

void MoneyCounter::OnStart() {
    // The node must carry a TopMoneyItemUI, as the result is used untested.
    node()->Get<money::TopMoneyItemUI>()->Init(currency);
    GetPlayerLogic<money::IMoneyLogic>()->ChangeMoneyAction.Add<&MoneyCounter::OnMoneyChanged>(this);
}

void MoneyCounter::OnMoneyChanged(const Ref<money::SC_Money_Item>& item) {
    if (item->mType == currency)
        node()->Get<money::TopMoneyItemUI>()->SyncMoneyCount();
}

} // namespace game::home
