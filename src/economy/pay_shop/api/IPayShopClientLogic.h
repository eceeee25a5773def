#pragma once

// What the player has paid: first-pay gift, bonuses of the diamond products, top-up rebates.

#include "base/Decimal.h"
#include "base/Event.h"
#include "base/Guid.h"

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

    /// The first-pay gift has been taken.
    Event<> FetchFirstPayReward;
};

} // namespace game::pay_shop
