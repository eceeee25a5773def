#pragma once

// The player's side of the growth fund. The package is the first item of the fund's shop and is bought through the
// shop; whether it is bought is read from that item. While it is for sale, or once it is bought, the fund is a page
// of the welfare window, with a badge for a step that can be fetched. The hub reads the days left of the sale.

#include "economy/activity/api/ITimedOffers.h"
#include "records/growth_fund/GrowFundPublicDatas.h"
#include "records/shop/ShopData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::growth_fund {

class GrowFundClientLogic final : public PlayerLogicPublicSingleton<GrowFundClientLogic>,
                                  public activity::IGrowFundPublicLogic {
public:
    /// 1 on the creation date.
    double GetCreatePlyDays() const;
    /// Days of the sale after today: -1 once it is over.
    int GetLeftDays() const;
    bool NeedTiShi() const;
    /// To the end of the sale's last day.
    int GetLeftSeconds() const;
    bool IsLevelRewardAlreadyFetch(int id) const;
    bool CanFetchLevelReward(int id) const;
    /// Null, with a line in the log, without the shop or its items.
    Ref<shop::ShopItem> GetShopItemPic() const;
    /// For sale, or bought.
    bool CanShowUI() const;
    int PlayerLevel() const;
    /// After the server granted a step.
    void AddFetched(int id);

    bool NeedTiShiLeftDay() const override { return NeedTiShi(); }
    int LeftDays() const override { return GetLeftDays(); }
    int leftSecond() const override { return GetLeftSeconds(); }

private:
    void OnLogin() override;
    int RedCount() const;

    SavedData<GrowFundPublicDatas> publicData{this, New<GrowFundPublicDatas>()};
};

/// Bought at least once.
bool IsBought(const shop::ShopItem& package);

} // namespace game::growth_fund
