#pragma once

#include "base/Ref.h"
#include "economy/activity/api/ITimedOffers.h"
#include "records/popup_gift/EjectGiftData.h"

namespace game::popup_gift {

/// What the pop-up asks of the gifts; it reaches them as GetPlayerLogic<IEjectGiftLogic>().
class IEjectGiftLogic : public activity::IEjectGiftClientLogic {
public:
    /// Marks the gift shown and tells the server.
    virtual void ConfirmPopGift(const Ref<EjectGiftData>& data) = 0;
};

} // namespace game::popup_gift
