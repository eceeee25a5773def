#pragma once

// The discount's page of the welfare window: the seven days with their bought marks and locks, the selected day's
// pack with its picture, contents and price, the days left, a bar over the seven days, and the final reward with its
// claim. It follows the shop's updates of its packs.

#include "records/shop/ShopData.h"
#include "ui/windows/ComplexView.h"

namespace game {
class Label;
class Slider;
} // namespace game

namespace game::money {
class MoneyCostUI;
}

namespace game::seven_day_discount {

class ISevenDateDiscountLogic;
class SevenDateDiscountIconUI;

class SevenDataDiscountUI final : public ComplexChildWidget {
public:
    static void Describe(Class<SevenDataDiscountUI>& c);

    void InitNormalMsg();
    /// Selects the day of index `id`, 0 to 6, and shows its pack.
    void InitShowPacMsg(int id);
    void BuyPac();
    void FetchFifnalReward();

    Ref<Label> dayIndex;
    Ref<Node> rewardRoot;
    List<Ref<Node>> NotBuyObj;
    Ref<Label> priceTxt;
    Ref<Image> discountPackImg;
    Ref<Label> leftTimeTxt;
    List<Ref<SevenDateDiscountIconUI>> iconUIs;
    Ref<Slider> daySlider;
    Ref<Node> BuyButton;
    Ref<Node> SelectEffect;
    Ref<money::MoneyCostUI> moneyIcon;
    Ref<Node> FetchFinalRewardSign;
    Ref<Node> FinalRewardRoot;
    Ref<Label> FetchStateTxt;
    Ref<Node> FinalRewardEffect;
    Ref<Node> FetchFinalRewardClick;

    Ref<shop::ShopData> ret;
    Ref<shop::ShopItem> NowItem;
    int NowID = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShopBuy(const Ref<shop::ShopItem>& item);
    void OnFinalRewardFetched(ISevenDateDiscountLogic& logic);
    void ShowPack(const shop::ShopItem& item, const std::string& picture);
    /// A label with a ClientStringByID shows its text around the value; any other shows the value alone.
    static void SetTxt(const Ref<Label>& text, const std::string& tx);
};

} // namespace game::seven_day_discount
