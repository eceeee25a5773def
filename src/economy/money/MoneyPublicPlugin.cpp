/*
 * Makes the two currency tables and the reward rules for money available, and looks up rows by
 * currency. The lookups find nothing until the tables requested by ReadyResources have been
 * loaded.
 */
#include "economy/money/api/MoneyPublicPlugin.h"

#include "economy/money/MoneyReward.h"
#include "economy/money/Tables.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "framework/log/MyLog.h"

namespace game::money {

Task<> MoneyPublicPlugin::ReadyResources() {
    reward::RewardPublicPlugin::RegisterRewardPublic(eRewardType::Money, New<MoneyReward>());
    WillLoadPublic<moneyTable>("money");
    WillLoadLocalized<money_s_Table>("money_s");
    return {};
}

Ref<IMoneyTemplate> MoneyPublicPlugin::GetMoneyTemplate(Currency t) {
    return moneyTable::Find(ToNumber(t));
}

Ref<IMoneySTemplate> MoneyPublicPlugin::GetMoneySTemplate(Currency t) {
    return money_s_Table::Find(ToNumber(t));
}

bool MoneyPublicPlugin::CheckHaveMoney(int id) {
    if (moneyTable::Find(id))
        return true;
    // Logs only when the table is there. Before that every id would miss, and the line would
    // wrongly blame the data.
    if (moneyTable::singleton())
        MyLog::LogError("{0}页签money中ID {1} 不存在！", TableMgr::DataError(), id);
    return false;
}

} // namespace game::money
