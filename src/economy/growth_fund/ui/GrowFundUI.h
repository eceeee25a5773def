#pragma once

// The growth fund's page of the welfare window: the ladder of steps, the package's price and buy button, and the days
// left of the sale, counted down to the second on its last day. A purchase rebuilds the ladder.

#include "records/shop/ShopData.h"
#include "ui/windows/ComplexView.h"

namespace game {
class IEventHandle;
class Label;
} // namespace game

namespace game::money {
class MoneyCostUI;
}

namespace game::growth_fund {

class GrowFundUI final : public ComplexChildWidget {
public:
    static constexpr const char* RowPath = "UI/GrowFund/GrowFundRewardItemUI";

    static void Describe(Class<GrowFundUI>& c);

    void ShowItems();
    void RefreshDaoJiShi();
    void BuyPac();

    Ref<Node> ItemRoot;
    List<Ref<Label>> priceTxt;
    Ref<Node> buyButton;
    Ref<Node> LeftDayObj;
    Ref<Label> leftDays;
    Ref<Node> timeLimitObj;
    Ref<Label> demondCount;
    Ref<money::MoneyCostUI> moneyCostUI;

    Ref<IEventHandle> timeHandle;
    Ref<shop::ShopItem> pic;

private:
    void OnStart() override;
    void DestroyImp() override;
    void OnShopBuy(const Ref<shop::ShopItem>& item);
};

} // namespace game::growth_fund
