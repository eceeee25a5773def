/*
 * Declares the Sorvel platform object, which joins account, customer service, user id, push and
 * statistics in one class. Push and account calls go to the native SDK, while the tracking calls
 * are empty.
 */
#pragma once

#include "shell/platform/sdk/Capabilities.h"
#include "shell/platform/sdk/PlatformSDK.h"
#include "shell/services/StatisticBehavior.h"

namespace game {

class SorvelPlatform final : public PlatformSDK,
                             public IAccountSeting,
                             public IAccountCenter,
                             public ICustomerService,
                             public ISDKUserInfo,
                             public ISDKPush,
                             public IStatisticsSDK {
public:
    // Must stay the type under which PlatformSorvelClientPlugin registers the channel.
    PlatformType GetPlatformType() const override { return PlatformType::Sorvel; }
    std::string PreFixStr() const override { return "Sorvel"; }
    // The answer to GetDeviceToken, which itself returns nothing: the token arrives here later.
    void PushGetTokenCallBack(const std::string& token) override;

    void OpenAccountSeting() override;
    void OpenAccountCenter() override;
    void OpenCustomerService() override;
    std::string GetUserID() override;

    // Push needs no start of its own here.
    void Init() override {}
    void PushMessage(const std::string& title, const std::string& content, DateTime pushTime,
                     int64_t interval) override;
    void PushMessage(const std::string& title, const std::string& content, int64_t delay, int64_t interval) override;
    void Clear() override;
    bool UseSystemPush() const override { return true; }
    // Unlike the PC channel, this one obtains a real device token, so the server is to be told of
    // it.
    bool UpdatePushTokenToServer() const override { return true; }
    void SetTopic(const std::string& topic) override;
    void GetDeviceToken() override;

    // Tracking is left to the scene's component.
    void TrackEvent(const std::string&, const ExtraData&) override {}
    void TrackEvent(const std::string&, const List<Value>&) override {}
    std::string GetTrackName(StatisticsTrackEvent) override { return {}; }
    // Goes with the empty TrackEvent methods: if this were false, events sent through this class
    // would be lost.
    bool UseEngineTrack() const override { return true; }
};

} // namespace game
