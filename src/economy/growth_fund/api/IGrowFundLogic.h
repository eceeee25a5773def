#pragma once

// The growth fund: a package that a new character may buy during its first days, and then a reward at each of a
// ladder of levels. What the hub asks of it is activity::IGrowFundPublicLogic.

#include "base/Guid.h"
#include "base/Ref.h"
#include "economy/activity/api/ITimedOffers.h"
#include "economy/growth_fund/api/GrowthFundRules.h"
#include "records/shop/ShopData.h"

namespace game::growth_fund {

constexpr Guid GrowFundLogicId{"9617227F-1723-4A35-BB33-E5EC0D7C918C"};

/// The template of the fund's page in the welfare window.
constexpr const char* GrowFundPagePath = "UI/GrowFund/GrowFundUI";

/// What the fund's page and its steps ask of the fund; they reach it as GetPlayerLogic<IGrowFundLogic>().
class IGrowFundLogic : public activity::IGrowFundPublicLogic {
public:
    virtual bool IsLevelRewardAlreadyFetch(int id) const = 0;
    /// Why the step may not be fetched now; None when it may.
    virtual FetchRefusal RefusalOfFetch(int id) const = 0;
    virtual bool CanFetchLevelReward(int id) const = 0;
    /// Null, with a line in the log, without the shop or its items.
    virtual Ref<shop::ShopItem> GetShopItemPic() const = 0;
    virtual int PlayerLevel() const = 0;
    /// After the server granted a step.
    virtual void AddFetched(int id) = 0;
};

/// Bought at least once.
bool IsBought(const shop::ShopItem& package);

} // namespace game::growth_fund
