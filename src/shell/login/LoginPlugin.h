#pragma once

// The login, from the first frame until the player holds a list of servers. Its state only moves forward:
//
//   InitLocalData, Uncompressing     the start face installs the bundles that came with the program
//   CheckDownloading, DownLoading    the version service is asked; a download ends in a relogin
//   LoadLocalResource                start-up loads the game
//   AccountCheckStart, AccountCheck  the channel signs the player in, and may ask for an account
//   SDKLogin, GameLogin              the login service turns the channel's account into a session
//
// The windows follow OnLoginStateChange. LoginNet takes over once a server is entered. A relogin makes a new plugin.
// Main thread only.

#include "base/DateTime.h"
#include "records/login/LoginData.h"
#include "records/login/VersionCheck.h"
#include "shell/login/RequestWatchdog.h"
#include "shell/main/IGameLogin.h"
#include "shell/platform/ILoginPlugin.h"
#include "shell/plugins/FeaturePlugin.h"

#include <optional>

namespace game {

class PlatformSDK;

/// What the login tells all open windows.
namespace LoginBroadcast {
constexpr const char* SdkLogin = "SdkLoginCallBack";
constexpr const char* SdkLogout = "SdkLoginOutCallBack";
constexpr const char* CreationAsked = "RequestCreatePlayer";
constexpr const char* Created = "CreatePlayerResult"; // with an eCreatePlayerResult
constexpr const char* Selected = "VerifyCallBackUI";  // with an eVerifyResult
} // namespace LoginBroadcast

class LoginPlugin final : public Singleton<LoginPlugin, FeaturePlugin>, public IGameLogin, public ILoginPlugin {
public:
    static constexpr const char* LAST_LOGIN_PLATFORM = "LAST_LOGIN_PLATFORM";

    static void DeclareClasses();

    Task<> Create() override;
    Task<> Start() override;
    Task<> Destroy() override;

    // For start-up.

    void InitPlugin() override;
    void CreateGameStart() override;
    Task<> DownloadEndTask() override;
    void Report(float fraction) override;
    void CreateLogin() override;
    void NotifyGameStartEnd() override;

    /// Opens the notice of what the game needs of the device. The task ends when the player has confirmed it.
    void CreatePermission();
    Task<> PermissionTask() const;
    void PermissionEnd();

    LoginState CurLoginState() const { return state; }
    void SetLoginState(LoginState newState, const Value& param = {}) override;

    // For the download screen.

    /// Nothing is to be downloaded: start-up goes on.
    void OnDownloadEnd();
    void OnDownloadError();
    void DownLoadSuccess();

    // For the windows and LoginNet.

    void EnterServer(int serverId) { EnterGameServerEvent.Raise(serverId); }
    void CreatePlayerSuccess() { CreatePlayerSuccessEvent.Raise(); }
    static std::string GetRandomName();
    /// The account's character on that server, or null.
    Ref<PlayerInfo> GetPlayerInfo(int appId) const;

    static void SaveLastLoginPlat();
    /// After it, CanAutoLogin stays false until the program ends.
    static void ClearLastLoginPlat();
    /// The channel through which a player was last selected, or -1.
    static int LastLoginPlat();
    static bool CanAutoLogin();

    /// The last answers that were accepted. Their lists hold no null, and `downloadData->downloadData` is there.
    Ref<GetVersionData> downloadData;
    Ref<LoginData_V1> loginData;

    /// Never with AccountCheckStart. DownLoading comes with the `Ref<GetVersionData>`.
    Event<LoginState, const Value&> OnLoginStateChange{this};
    Event<> CreateGameStartEvent{this};
    Event<> CreateLoginEvent{this};
    /// The server that was picked in the list.
    Event<int /*app_id*/> RefreshEvent{this};
    /// Asks the profile feature for a character's head and level, scaled to `parent`, for the list of servers.
    Event<const Ref<Node>& /*parent*/, const Ref<PlayerInfo>&> onCreatePlayerHead{this};

private:
    void OnConstructed() override;
    void LogInterval(std::string_view format, const FormatArg& time);
    void CheckAccount();
    void SdkCallBack_ELoginOutCallBack();

    // LoginPluginRequests.cpp
    void StartGameVersionCheck();
    void RequestVersion(const std::string& url);
    void OnVersionAnswer(const std::string& url, const Ref<GetVersionData>& answer);
    void CurSDK_onLoginInitCallback(const Ref<PlatformSDK>& sdk);
    void ConnectLogin(const std::string& url);
    void OnLoginAnswer(const std::string& url, const Ref<LoginData_V1>& answer);
    void RetryLogin(const std::string& url, const std::string& reason);

    LoginState state = LoginState::None;
    std::string LoginServerUrl; // as the version service named it
    DateTime timeStart;
    const Ref<RequestWatchdog> watchdog = New<RequestWatchdog>();
    std::optional<TaskSource<>> downloadTask;
    std::optional<TaskSource<>> permissionTask;
};

} // namespace game
