#pragma once

#include "economy/money/api/MoneyTemplates.h"
#include "shell/plugins/FeaturePlugin.h"

namespace game::money {

/// The rows of the currencies. It needs no player.
class MoneyPublicPlugin : public Singleton<MoneyPublicPlugin, FeaturePlugin> {
public:
    // Null without a row.
    static Ref<IMoneyTemplate> GetMoneyTemplate(Currency t);
    static Ref<IMoneySTemplate> GetMoneySTemplate(Currency t);
    /// A missing row is an error line.
    static bool CheckHaveMoney(int id);

    Task<> ReadyResources() override;
};

} // namespace game::money
