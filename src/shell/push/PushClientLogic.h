#pragma once

#include "shell/player/PlayerLogicPublic.h"
#include "shell/push/IPushClientLogic.h"

namespace game {
class ISDKPush;
}

namespace game::push {

/// Connects the player to the channel's push service: gives the game server the device's token, and subscribes to the
/// topics that it names.
class PushClientLogic final : public PlayerLogicPublicSingleton<PushClientLogic>, public IPushClientLogic {
public:
    static constexpr std::string_view repeatError = "Game.Push.PushClientLogic repeat s_singleton error!";

    static constexpr Guid logicGuid{"1EAC6690-BBA4-4902-98B2-4AC9706ACAE3"};

    Ref<push_s_ITEM> GetPushMessage_s(int id) const override;
    Ref<push_ITEM> GetPushMessage(int id) const override;

    /// Null before the login, and on a channel without push.
    const Ref<ISDKPush>& PusdhSDK() const { return pushSdk; }

private:
    void Load() override;
    void OnLogin() override;
    void BindPushes(PushTable& pushes) override;

    void OnPushTokenGet(const std::string& token);
    void SubscribeTopics(bool answered, const List<std::string>& topics);
    void PushMessage(const std::string& title, const std::string& pushContent, DateTime pushTime);

    Ref<ISDKPush> pushSdk;
    std::string mDeviceToken; // never logged
};

} // namespace game::push
