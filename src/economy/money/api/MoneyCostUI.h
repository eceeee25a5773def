#pragma once

#include "base/Decimal.h"
#include "economy/money/api/MoneyIconUI.h"

namespace game::money {

/// A price with its currency: "UI/Money/MoneyCost". A price of 0 reads "free", and a negative one "sold out".
class MoneyCostUI final : public UIItemWidget {
public:
    static void Describe(Class<MoneyCostUI>& c);

    void SetMoney(Currency type, int count);
    /// For a price that may be one in real money.
    void SetMoney(Currency type, Decimal count, const std::string& currencyCode);
    /// Whether the player can pay it. If not, a tip says what is lacking.
    bool MoneyCheckWithWarnning() const;

    /// Turns a price red that the player cannot pay.
    bool checkColor = false;

private:
    void OnStart() override;
    void ShowAmount();
    bool CanPay() const;

    Ref<MoneyIconUI> icon;
    Ref<Label> txtCount;
    Ref<Label> MoneyFullText;

    Currency curtype = {};
    Decimal curcount;
};

} // namespace game::money
