#pragma once

#include "economy/money/api/MoneyTemplates.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class UINodeNumberRunTween;
}

namespace game::money {

/// The counter of one currency, with its buy button: "UI/Money/MoneyTopItem". It does not follow the amount by itself;
/// whoever placed it does.
class TopMoneyItemUI final : public UIItemWidget {
public:
    static void Describe(Class<TopMoneyItemUI>& c);

    void Init(Currency type);
    Currency MoneyType() const { return moneyType; }
    /// Rolls the number to `count`.
    void UpdateCount(int64_t count);
    /// The same, to what the player has.
    void SyncMoneyCount();

    /// Shows the limit too, at which the buy button goes. Without `limit` it is that of the currency's row.
    void SwitchToCountLimitState(std::optional<int64_t> limit = {});
    bool IsOverLimit() const { return isHasLimit && curMoneyCount >= maxMoneyCount; }
    void RefreshBuyMoneyBtnStatus() { SetActive(buyMoneyBtn, !IsOverLimit()); }

    void Show() { node()->SetActive(true); }
    void Hide() { node()->SetActive(false); }
    void EnableBuyMoneyBtn() { SetInteractable(buyMoneyBtn, true); }
    void DisableBuyMoneyBtn() { SetInteractable(buyMoneyBtn, false); }

    void BuyMoneyBtn();
    void OnClickPressGold();

    Ref<Image> moneyImg;

private:
    bool IsOnSale(const IMoneyTemplate& row) const;
    bool isDiamond() const { return moneyType == Currency::RechargeYB || moneyType == Currency::SystemYB; }
    void SetLimit(int64_t limit);
    void FitCount(int64_t count);

    Ref<Button> buyMoneyBtn;
    Ref<UINodeNumberRunTween> moneyCount;
    Ref<Label> maxCount;
    Ref<Node> countGo;

    Currency moneyType = {};
    int64_t maxMoneyCount = 0;
    int64_t curMoneyCount = 0;
    bool isHasLimit = false;
    int fullSize = 0; // of the amount's text, as the template gives it
};

} // namespace game::money
