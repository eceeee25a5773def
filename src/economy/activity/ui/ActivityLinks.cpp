#include "economy/activity/ui/ActivityLinks.h"

#include "engine/device/Device.h"
#include "tables/SystemSwitchMgr.h"

namespace game::activity {

void OpenJumpUrl(const BaseActivity& activity) {
    // The device refuses, with a warning, what is not an http or https address.
    if (!activity.JumpUrl.empty())
        Device::Current().OpenAddress(activity.JumpUrl);
}

void SwitchToSystem(int switchID) {
    if (const auto switches = SystemSwitchMgr::singleton())
        switches->SwitchToSystem(switchID);
}

} // namespace game::activity
