#pragma once

#include "shell/platform/ILoginPlugin.h"
#include "ui/windows/View.h"

namespace game {

class AButton;
class GameStartUI;
class InputField;
class LoginData_V1;
class LoginServerInfo;
class OverlayHandle;

/// The window that shows from the first frame until a server has been entered. It has two faces: the start face while
/// the game is updated and loaded, and then the login face with the account and the chosen server.
class Login1UI final : public View {
public:
    static constexpr const char* UIName = "LoginUI";

    static void Describe(Class<Login1UI>& c);

    bool GetEnterBtnVisible() const { return obj_enter && obj_enter->active(); }
    void OnEvent(const std::string& sevent, const Value& obj) override;
    bool OnBack() override { return false; }
    /// Shows the chosen server again, choosing one first when none is, and pops up the notices not read yet. The
    /// window reads the plugin's login data, not the one handed in.
    void ProcessLoginData(const Ref<LoginData_V1>& data);

private:
    enum class LoginShow { GameStart, Login };

    void OnCreate() override;
    void CreateImp(const Value& val) override;

    void ShowFace(LoginShow face);
    void ShowGameStart() { ShowFace(LoginShow::GameStart); }
    void ShowLogin();
    void SetLoginState(LoginState state, const Value& param);
    void SetSdkLogin(bool loginSuc);
    void ShowGameLoginMsg(const std::string& text);

    void ClickSdkLogin();
    void ClickAccountCenter();
    void OnChangeAccountClick();
    void AccountLogin();
    void ShowPlayerAgreement();
    void ShowPrivacyAgreement();
    void ShowNoticeClick();
    void PopUnreadNotices();

    // Login1UIServers.cpp
    void ShowServers();
    void ShowChosenServer();
    void ChangeService();
    void RefreshServer(int app_id);
    void OnEnterGameClick();
    void LoginGoNoGame();

    Ref<GameStartUI> gameStartUI;
    Ref<Node> gameLoginUI;
    Ref<Node> obj_gameLogin;
    Ref<Node> obj_login;
    Ref<Node> obj_server;
    Ref<Node> obj_enter;
    Ref<Node> obj_serverRecent;
    Ref<Node> obj_serverEmpty;
    Ref<Label> serverZone;
    Ref<Label> serverName;
    Ref<Image> img_state;
    List<Ref<Sprite>> sprite_state; // by GameServerStateEnum
    Ref<Node> obj_gameLoginMsg;
    Ref<Label> txt_gameLoginMsg;
    Ref<Node> objAccount;
    Ref<InputField> inputAccount;
    Ref<Label> textAsccountError;
    Ref<Node> obj_agreeMent;
    Ref<Node> loginGameObj;
    Ref<AButton> personCenterBtn;
    Ref<Label> textVersion;

    LoginState mState = LoginState::None;
    Ref<LoginServerInfo> serverData; // the one that will be entered
    Ref<OverlayHandle> loadHandle;
};

} // namespace game
