#pragma once

// What a channel's SDK may offer besides login and payment; IStatisticsSDK is one more. A caller asks with FindSdk, and
// hides or skips the feature when it gets null.

#include "base/DateTime.h"
#include "base/Event.h"

#include <string>

namespace game {

class Node;

/// Local notifications and remote push. Times are in seconds, and an interval of 0 means once.
class ISDKPush {
public:
    virtual ~ISDKPush() = default;

    virtual void Init() = 0;
    virtual void PushMessage(const std::string& title, const std::string& pushContent, DateTime pushTime,
                             int64_t interval) = 0;
    virtual void PushMessage(const std::string& title, const std::string& pushContent, int64_t delay,
                             int64_t interval) = 0;
    virtual void Clear() = 0;
    /// The system delivers the server's messages, so the game need not show them.
    virtual bool UseSystemPush() const = 0;
    virtual bool UpdatePushTokenToServer() const = 0;
    virtual void SetTopic(const std::string& topic) = 0;
    /// The token comes later, through the event.
    virtual void GetDeviceToken() = 0;

    Event<const std::string& /*token*/> GetPushTokenCallBack;
};

/// The button that switches the account.
class IAccountSeting {
public:
    virtual ~IAccountSeting() = default;

    virtual std::string GetButtonText() const;
    virtual void OpenAccountSeting() = 0;
};

class IAccountCenter {
public:
    virtual ~IAccountCenter() = default;
    virtual void OpenAccountCenter() = 0;
};

class ICustomerService {
public:
    virtual ~ICustomerService() = default;
    virtual void OpenCustomerService() = 0;
};

class ISDKUserInfo {
public:
    virtual ~ISDKUserInfo() = default;
    /// Empty when the channel cannot tell.
    virtual std::string GetUserID() = 0;
};

class IShareUI {
public:
    virtual ~IShareUI() = default;
    virtual void Init(const std::string& path, const std::string& des) = 0;
};

class IShareSDK {
public:
    virtual ~IShareSDK() = default;

    /// The answer comes later, through the event.
    virtual void IsSupport(int type) = 0;
    virtual void ShowShard(int type, const std::string& path, const std::string& descript) = 0;
    virtual Ref<IShareUI> LoadShareTrans(const Ref<Node>& parent) = 0;

    Event<int /*type*/, bool /*supported*/> IsSupportCallBack;
};

} // namespace game
