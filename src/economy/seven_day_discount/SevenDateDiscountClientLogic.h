#pragma once

// The player's side of the seven-day discount. For the first days of a character it puts its page into the welfare
// window; a pack is the shop's item of its day, bought through the shop once the server has confirmed the day. The
// final reward waits for enough bought packs, and the page claims it. The server may lift the day rule for a player.

#include "base/Task.h"
#include "economy/seven_day_discount/api/ISevenDateDiscountLogic.h"
#include "records/seven_day_discount/SevenDateDiscountPublicDatas.h"
#include "records/shop/ShopData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::seven_day_discount {

class SevenDateDiscountClientLogic final : public PlayerLogicPublicSingleton<SevenDateDiscountClientLogic>,
                                           public ISevenDateDiscountLogic {
public:
    static constexpr std::string_view repeatError =
        "Game.SevenDateDiscount.SevenDateDiscountClientLogic repeat s_singleton error!";

    double GetCreatePlyDays() const override;
    bool CanFetchFinaleReward() const override;
    Ref<shop::ShopData> DiscountShop() const override;
    bool TryBuyPac(int NowID, Ref<shop::ShopItem> NowItem) override;
    void ProcessItemBuy(const Ref<shop::ShopItem>& NowItem);
    void OpenBuyPacPermission();
    bool IsActivityOver() const override { return _isActivityOver; }

    const Ref<SevenDateDiscountPublicDatas>& data() const override { return publicData; }

private:
    void Load() override;
    void OnStart() override;
    void BindPushes(PushTable& pushes) override;
    void OnShopBuy(const Ref<shop::ShopItem>& item);

    SavedData<SevenDateDiscountPublicDatas> publicData{this, New<SevenDateDiscountPublicDatas>()};
    bool _isActivityOver = true;
};

/// Whether an item of the shop has that item's GUID.
bool HoldsItem(const shop::ShopData& shop, const shop::ShopItem& item);

} // namespace game::seven_day_discount
