#pragma once

// The timed offers that the hub points at: the seven-day discount, the growth fund and the pop-up gifts.

#include "base/Event.h"
#include "base/Guid.h"
#include "base/Ref.h"

namespace game::activity {

class ISevenDateDiscountClientLogic {
public:
    virtual ~ISevenDateDiscountClientLogic() = default;

    /// Decided once, when the logic loads, from the account's age.
    virtual bool IsActivityOver() const = 0;
};

class IGrowFundPublicLogic {
public:
    virtual ~IGrowFundPublicLogic() = default;

    /// While the days left to buy the fund are 0 or more and not above its reminder threshold.
    virtual bool NeedTiShiLeftDay() const = 0;
    virtual int LeftDays() const = 0;
    /// Seconds to the end of the last day.
    virtual int leftSecond() const = 0;
};

/// The gift that pops up now, by its item in the shop.
class EjectGiftData : public Object {
public:
    Guid giftUID;
};

class IEjectGiftClientLogic {
public:
    virtual ~IEjectGiftClientLogic() = default;

    /// Evaluates the main gift anew, which raises OnEjectGiftOpenEvent again; null when there is none.
    virtual Ref<EjectGiftData> MainGift() = 0;
    /// Opens "EjectGift" with the main gift, when there is one.
    virtual void ShowMainEjectGift() = 0;

    /// The main gift, or null, each time the logic evaluates it.
    Event<const Ref<EjectGiftData>&> OnEjectGiftOpenEvent;
};

} // namespace game::activity
