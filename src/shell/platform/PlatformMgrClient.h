#pragma once

// The client is published through several channels, each with its own SDK for login, payment and push. The
// configuration names a channel, that channel's row names the kind of SDK, and the kind's module has registered how its
// objects are made. The rest of the game knows only the current SDK:
//
//     if (const auto service = FindSdk<ICustomerService>())
//         service->OpenCustomerService();
//
// Main thread only.

#include "base/Event.h"
#include "framework/Singleton.h"
#include "shell/platform/sdk/PlatformSDK.h"

namespace game {

class ILoginPlugin;
enum class PlatformLogicEnum;

/// The player as a channel wants it.
struct PlatformRole {
    std::string uId;
    std::string roleId;
    std::string roleName;
    std::string roleLevel;
    std::string serverCode;
    std::string serverName;
    std::string vipLevel;
};

class PlatformMgrClient final : public Singleton<PlatformMgrClient> {
public:
    void SetLoginPlugin(const Ref<ILoginPlugin>& plugin) { login = plugin; }
    Ref<ILoginPlugin> loginPlugin() const { return login.Lock(); }

    /// Makes the SDK of that channel the current one, and raises `onInitCallback` unless the channel is unknown.
    void Create(int plat_id);
    /// Null before Create, and when the channel has no module.
    const Ref<PlatformSDK>& CurSDK() const { return curSDK; }
    const Ref<Platform_TableItem>& platformTab() const { return row; }

    // Both replace the current SDK, by null after a logged failure.
    Ref<PlatformSDK> CreateSDK(const Ref<Platform_TableItem>& platTable);
    Ref<PlatformSDK> GetPlatformbyId(int platid);
    /// Whether the channel's row lists the number of this switch.
    static bool HasPlatformLogic(int platid, PlatformLogicEnum logicEnum);

    /// Starts the channel's login. The first call of the process initialises the channel, which then logs in by itself.
    void Inti(bool isOpenLoginWay);
    void Login();
    void Logout();

    /// A preference key of the channel's account.
    std::string GetLocalSaveName(std::string_view key) const;
    /// Empty while there is no player.
    PlatformRole GetPlatformRole() const;

    Event<const Ref<PlatformSDK>&> onInitCallback{this};

private:
    Weak<ILoginPlugin> login;
    Ref<PlatformSDK> curSDK;
    Ref<Platform_TableItem> row;
};

/// The current SDK as a T, usually one of Capabilities.h. Null when there is none or it does not offer that.
template <class T = PlatformSDK>
Ref<T> FindSdk() {
    const Ref<PlatformMgrClient> platforms = PlatformMgrClient::singleton();
    return platforms ? As<T>(platforms->CurSDK()) : nullptr;
}

} // namespace game
