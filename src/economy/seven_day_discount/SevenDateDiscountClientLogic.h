#pragma once

// The player's side of the seven-day discount. For the first days of a character it puts its page into the welfare
// window; a pack is the shop's item of its day, bought through the shop once the server has confirmed the day. The
// final reward waits for enough bought packs, and the page claims it. The server may lift the day rule for a player.

#include "base/Task.h"
#include "economy/activity/api/ITimedOffers.h"
#include "records/seven_day_discount/SevenDateDiscountPublicDatas.h"
#include "records/shop/ShopData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::seven_day_discount {

class SevenDateDiscountClientLogic final : public PlayerLogicPublicSingleton<SevenDateDiscountClientLogic>,
                                           public activity::ISevenDateDiscountClientLogic {
public:
    /// 1 on the creation date.
    double GetCreatePlyDays() const;
    bool CanFetchFinaleReward() const;
    /// The shop of the packs; null without it.
    Ref<shop::ShopData> DiscountShop() const;
    /// Day `NowID` + 1 of the pack: false, with a tip, while that day lies ahead; otherwise asks the server to confirm
    /// it and buys on a yes.
    bool TryBuyPac(int NowID, Ref<shop::ShopItem> NowItem);
    void ProcessItemBuy(const Ref<shop::ShopItem>& NowItem);
    void OpenBuyPacPermission();
    bool IsActivityOver() const override { return _isActivityOver; }

    const Ref<SevenDateDiscountPublicDatas>& data() const { return publicData; }

    /// 1 while the final reward can be claimed: the badge's count.
    int canFetchFinalReward = 0;

private:
    void Load() override;
    void OnStart() override;
    void OnDestroy() override;
    void BindPushes(PushTable& pushes) override;
    void OnShopBuy(const Ref<shop::ShopItem>& item);

    SavedData<SevenDateDiscountPublicDatas> publicData{this, New<SevenDateDiscountPublicDatas>()};
    bool _isActivityOver = true;
};

/// Whether an item of the shop has that item's GUID.
bool HoldsItem(const shop::ShopData& shop, const shop::ShopItem& item);

} // namespace game::seven_day_discount
