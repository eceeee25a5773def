#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "framework/Singleton.h"

namespace game::push {

/// Schedules reminders on the device, from the player's login on. Times are in seconds. They can only be cleared all
/// together, so the id that an add gives is always empty.
class PushMgrClient final : public ReplaceableSingleton<PushMgrClient> {
public:
    void Init();

    Guid AddPushMessage(const std::string& title, const std::string& contnet, int64_t delay);
    Guid AddPushMessage(const std::string& title, const std::string& contnet, DateTime date);
    Guid AddRepeatPushMessage(const std::string& title, const std::string& contnet, DateTime date, int64_t interval);
    /// False before the login.
    bool ClearAllPushMessage();
};

} // namespace game::push
