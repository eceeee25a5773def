#pragma once

#include "economy/money/api/IMoneyLogic.h"
#include "ui/windows/View.h"

namespace game {
class Toggle;
}

namespace game::money {

struct MoneyBuyWindowData final : WindowData {
    Ref<SC_Money_Item> mItem;
    bool mOnlyShow = false;
};

/// Asks before a currency is bought: at the price of its next tier when it is opened with data, or else at the price
/// given to SetData.
class MoneyBuyUI final : public View {
public:
    static constexpr const char* UIName = "MoneyBuyUI";

    static void Describe(Class<MoneyBuyUI>& c);

    void SetData(const Ref<SC_Money_Item>& mItem, int addCount, Currency costT, int costCount, bool onlyS);

    Action<bool> result;

private:
    void CreateImp() override;
    /// A second buy takes the window over, so it must show the second offer.
    bool RefreshView() override;
    void ShowOffer(int cost, int amount, int64_t buysLeft);
    void OnBuyClick();
    void OnCancelClick();

    Ref<Label> m_content;
    Ref<Toggle> m_choose; // "do not ask again"

    Currency moneyType = {};
    bool onlyShow = false;
    bool isFlag = false; // the price below was given
    int moneyAddCount = 0;
    Currency moneyCostType = {};
    int moneyCostCount = 0;
};

} // namespace game::money
