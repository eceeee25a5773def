/*
 * Declares the PC channel's platform object, which answers for account settings, account centre,
 * statistics and push in one class. Callers reach each ability through its own interface, and the
 * fixed answers below tell them which shared services to use beside it.
 */
#pragma once

#include "shell/platform/sdk/Capabilities.h"
#include "shell/platform/sdk/PlatformSDK.h"
#include "shell/services/StatisticBehavior.h"

namespace game {

/// Its tracking and push only write debug lines.
class PlatformPC final : public PlatformSDK,
                         public IAccountSeting,
                         public IAccountCenter,
                         public IStatisticsSDK,
                         public ISDKPush {
public:
    // The same type under which PlatformPCClientPlugin registers this class; the two have to
    // change together.
    PlatformType GetPlatformType() const override { return PlatformType::DE; }
    std::string PreFixStr() const override { return "de"; }

    void OpenAccountSeting() override;
    void OpenAccountCenter() override;

    void TrackEvent(const std::string& eventName, const ExtraData& extraData) override;
    void TrackEvent(const std::string& eventName, const List<Value>& args) override;
    std::string GetTrackName(StatisticsTrackEvent) override { return {}; }
    bool UseEngineTrack() const override { return false; }

    void Init() override;
    void PushMessage(const std::string& title, const std::string& content, DateTime pushTime, int64_t) override;
    void PushMessage(const std::string& title, const std::string& content, int64_t delay, int64_t) override;
    void Clear() override;
    bool UseSystemPush() const override { return true; }
    bool UpdatePushTokenToServer() const override { return false; }
    // Topics and device tokens have no meaning without a push service, so both calls do nothing.
    void SetTopic(const std::string&) override {}
    void GetDeviceToken() override {}
};

} // namespace game
