/*
 * Holds the part of payment that channels share: a mask over the screen that is released by hand
 * or by a timer.
 */
#include "shell/platform/sdk/PlatformPay.h"

#include "base/Class.h"
#include "framework/time/TimeMgr.h"
#include "ui/loading/CommMaskUIMgr.h"

namespace game {

namespace {
constexpr double MaskSeconds = 60;
}

void ThirdProduct::Describe(Class<ThirdProduct>& c) {
    c.Field<&ThirdProduct::productId>();
    c.Field<&ThirdProduct::productTitle>();
    c.Field<&ThirdProduct::priceAmount>();
    c.Field<&ThirdProduct::priceCurrencyCode>();
    c.Field<&ThirdProduct::priceFormatted>();
}

void PlatformPay::OpenMaskUI() {
    // Releases an earlier mask first, or its handle would be overwritten and lost.
    CancleMask();
    maskhandel = CommMaskUIMgr::singleton()->Open();
    TimeMgr::singleton()->AddOnceEvent(MaskSeconds, Bind<&PlatformPay::CancleMask>(this));
}

void PlatformPay::CancleMask() {
    // The field is emptied before Dispose, so a later timer finds null and does nothing.
    if (const Ref<OverlayHandle> handle = std::exchange(maskhandel, nullptr))
        handle->Dispose();
}

} // namespace game
