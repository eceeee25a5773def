#pragma once

// "EjectGift": the pop-up of one gift: its title, price, time left, its rewards or its description, a publicity
// panel, and its buy and jump buttons. It follows the shop: any change of goods closes it, and so does the offer's
// removal. Closing it marks the gift as shown.

#include "records/popup_gift/EjectGiftData.h"
#include "records/shop/ShopData.h"
#include "ui/windows/View.h"

namespace game {
class Label;
class LanguageTextGroup;
} // namespace game

namespace game::money {
class MoneyCostUI;
}

namespace game::popup_gift {

class UIEjectGift final : public View {
public:
    static constexpr const char* PublicityPath = "UI/EjectGift/xuanchuan/";

    static void Describe(Class<UIEjectGift>& c);

    void Refresh(const Ref<EjectGiftData>& data);
    void RefreshTime();
    void ClickClose();
    void OnClickShop();
    void OnClickBuy();

    Ref<Node> rewardRoot;
    Ref<money::MoneyCostUI> cost;
    Ref<Label> leftTime;
    Ref<Label> title;
    Ref<Node> publicity;
    Ref<Node> textObj;
    Ref<Node> iconObj;
    Ref<Label> rewardText;
    Ref<LanguageTextGroup> switchText;

    Ref<Node> publicityObj;
    Ref<shop::ShopItem> giftPicture;
    Ref<EjectGiftData> mData;

protected:
    void CreateImp() override;
    void DestroyImp() override;

private:
    void ShowReward(int type);
    /// The rewards as icons.
    void ShowIcon();
    void OnShopItem(const Ref<shop::ShopItem>& item);
    void OnShopItemTime(Guid guid, int left);
    void OnShopItemRemove(const Ref<shop::ShopItem>& item);
    int SwitchOfRow() const;
};

} // namespace game::popup_gift
