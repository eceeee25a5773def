#pragma once

#include "base/DateTime.h"
#include "base/Ref.h"

namespace game {

class NativeObject;

/// The device's local notifications. A failure is logged, and Add gives true all the same.
class INotifiSDK {
public:
    virtual ~INotifiSDK() = default;

    virtual bool Add(const std::string& title, const std::string& alterBody, DateTime fireDate, int64_t interval) = 0;
    virtual bool Add(const std::string& alterBody, DateTime fireDate, int64_t interval) = 0;
    virtual void Clear() = 0;
};

/// The native notifier knows neither titles nor repeats.
class AndroidNotifiSDK final : public Object, public INotifiSDK {
public:
    bool Add(const std::string&, const std::string&, DateTime, int64_t) override { return true; }
    bool Add(const std::string& alterBody, DateTime fireDate, int64_t interval) override;
    void Clear() override;

    void ClearLocalNotifications();
    void CancelAllLocalNotifications();

private:
    Ref<NativeObject> Notifier();
    void CallWithActivity(const std::string& method, std::string_view errorText);

    Ref<NativeObject> notifier;
};

/// Only logs.
class PCNotifiSDK final : public Object, public INotifiSDK {
public:
    bool Add(const std::string& title, const std::string& alterBody, DateTime fireDate, int64_t interval) override;
    bool Add(const std::string& alterBody, DateTime fireDate, int64_t interval) override;
    void Clear() override;
};

} // namespace game
