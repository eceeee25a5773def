#pragma once

#include "base/NullableString.h"
#include "shell/channels/NativeSdk.h"

namespace game {

class SorvelLogin final : public NativeLogin {
public:
    /// The player as the SDK wants it. All null without a player, and `serverName` for a server that is not listed.
    struct ServerInfo {
        NullableString roleId;
        NullableString roleName;
        NullableString serverId;
        NullableString serverName;
        NullableString roleLevel;
    };

    SorvelLogin() : NativeLogin("Ovix.com.sorvelsdk.SorvelSDKMain") {}

    /// Null on another channel.
    static Ref<SorvelLogin> Current();

    void SetInitValue() override;
    /// Goes back to the login scene. The SDK is not told.
    void Logout() override { LogoutCallBack(""); }
    void ChangeAccount() override;
    bool LoginCallBack(const std::string& param) override;
    void LogoutCallBack(const std::string& param) override;

    ServerInfo GetServerInfo() const;
    /// The same as a native object; null when that cannot be made.
    Ref<NativeObject> GetServerRoleInfo();
    /// Registers the player with the SDK.
    void SetServerRoleInfo();

private:
    struct LoginInfo;

    Ref<NativeObject> mServerRoleInfoJava;
};

} // namespace game
