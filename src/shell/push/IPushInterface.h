#pragma once

namespace game::push {

/// A logic of the player that schedules reminders on the device. They are scheduled whenever the application goes to
/// the background or quits, and all cleared when it comes back, so each call schedules them anew.
class IPushInterface {
public:
    virtual ~IPushInterface() = default;

    virtual void RegisterPushMessage() = 0;
};

} // namespace game::push
