#pragma once

// What the player has paid: first-pay gift, bonuses of the diamond products, top-up rebates.

#include "base/Decimal.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/Task.h"
#include "records/activity/BaseActivity.h"

namespace game::pay_shop {

constexpr Guid PayShopLogicId{"E6CE8310-9F6E-4055-AED7-C87A9488DA63"};
constexpr const char* FirstPayName = "FirstPay";

class IPayShopClientLogic {
public:
    virtual ~IPayShopClientLogic() = default;

    /// The money that the player has paid in all.
    virtual Decimal SumPayCount() const = 0;
    virtual bool IsFetchFirstPayReward() const = 0;
    /// Arms the first-pay window for when that idle stage is over.
    virtual void OnhookOverShowFirstPay(int onhookID) = 0;
    /// Opens "FirstPay", unless the player has paid and taken the gift.
    virtual void ShowFirstPay() = 0;

    // What its own windows show and send; they reach it as GetPlayerLogic<IPayShopClientLogic>().
    /// Whether the product has not been bought yet.
    virtual bool IsFirst(int id) const = 0;
    /// The bonus diamonds of the next purchase of the product.
    virtual int GetExtDiamo(int id) const = 0;
    virtual int GetActUseCount(Guid actId, int productid) const = 0;
    /// The last running diamond-bonus activity, or null.
    virtual Ref<activity::BaseActivity> GetGMActivity() const = 0;
    /// Sends the claim of the first-pay gift; true once it is taken.
    virtual Task<bool> FetchFirstPay() = 0;
    virtual void FetchFirstRewardOver() = 0;
    /// Claims a stage of a top-up rebate.
    virtual void GetPayRebatReward(Guid guid, int orderId) = 0;
    virtual bool PayRebateIsGetReward(Guid actid, int orderId) const = 0;
    /// Reached; claimed stages pass too.
    virtual bool CanGetPayRebateReward(Guid actid, int orderId) const = 0;
    virtual int GetPayProcess(Guid actid) const = 0;

    /// The rebates changed.
    Event<> OnPayShopRefreshEvent;

    /// The first-pay gift has been taken.
    Event<> FetchFirstPayReward;
};

} // namespace game::pay_shop
