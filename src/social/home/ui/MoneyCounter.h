#pragma once

#include "economy/money/api/IMoneyLogic.h"
#include "ui/core/UIItemWidget.h"

namespace game::home {

/// Makes the TopMoneyItemUI on its node show and follow a currency that the template chooses.
class MoneyCounter final : public UIItemWidget {
public:
    static void Describe(Class<MoneyCounter>& c);

private:
    void OnStart() override;
    void OnMoneyChanged(const Ref<money::SC_Money_Item>& item);

    money::Currency currency = {};
};

} // namespace game::home
