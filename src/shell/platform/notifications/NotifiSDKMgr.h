#pragma once

#include "base/DateTime.h"
#include "framework/Singleton.h"

namespace game {

class INotifiSDK;
class ISDKPush;

/// Hands reminders to the channel, and drops them on one that has no push. Each player's login makes a new one. Times
/// are in seconds, and an interval of 0 means once.
class NotifiSDKMgr final : public ReplaceableSingleton<NotifiSDKMgr> {
public:
    void Init();

    void AddPushMessage(const std::string& title, const std::string& content, int64_t delay, int64_t interval);
    void AddPushMessage(const std::string& title, const std::string& content, DateTime date, int64_t interval);
    void Clear();

    /// The device's own notifier, past the channel.
    Ref<INotifiSDK> GetNotifiSDK();
    /// The game goes to the background or quits.
    void Start() { SpecialPush(); }

private:
    /// The place for reminders of the client's own. It has none.
    void SpecialPush() {}

    Ref<ISDKPush> sdkPush;
    Ref<INotifiSDK> notisdk;
};

} // namespace game
