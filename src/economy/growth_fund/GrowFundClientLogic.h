#pragma once

// The player's side of the growth fund. The package is the first item of the fund's shop and is bought through the
// shop; whether it is bought is read from that item. While it is for sale, or once it is bought, the fund is a page
// of the welfare window, with a badge for a step that can be fetched. The hub reads the days left of the sale.

#include "economy/growth_fund/api/IGrowFundLogic.h"
#include "records/growth_fund/GrowFundPublicDatas.h"
#include "records/shop/ShopData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::growth_fund {

class GrowFundClientLogic final : public PlayerLogicPublicSingleton<GrowFundClientLogic>, public IGrowFundLogic {
public:
    static constexpr std::string_view repeatError = "Game.GrowFund.GrowFundClientLogic repeat s_singleton error!";

    /// 1 on the creation date.
    double GetCreatePlyDays() const;
    /// Days of the sale after today: -1 once it is over.
    int GetLeftDays() const;
    bool NeedTiShi() const;
    /// To the end of the sale's last day.
    int GetLeftSeconds() const;
    bool IsLevelRewardAlreadyFetch(int id) const override;
    FetchRefusal RefusalOfFetch(int id) const override;
    bool CanFetchLevelReward(int id) const override;
    Ref<shop::ShopItem> GetShopItemPic() const override;
    /// For sale, or bought.
    bool CanShowUI() const;
    int PlayerLevel() const override;
    void AddFetched(int id) override;

    bool NeedTiShiLeftDay() const override { return NeedTiShi(); }
    int LeftDays() const override { return GetLeftDays(); }
    int leftSecond() const override { return GetLeftSeconds(); }

private:
    void OnLogin() override;
    int RedCount() const;

    SavedData<GrowFundPublicDatas> publicData{this, New<GrowFundPublicDatas>()};
};

} // namespace game::growth_fund
