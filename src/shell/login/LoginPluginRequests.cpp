// The two requests to the login and version service. HttpTool repeats each until something that parses comes back.

#include "base/Excerpt.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/web/WebRequestResourceLoad.h"
#include "shell/http/HttpTool.h"
#include "shell/login/Channel.h"
#include "shell/login/LoginPlugin.h"
#include "shell/login/ServiceRequests.h"
#include "shell/main/Launch.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game {
namespace {

constexpr int AccountNotVerified = 15;
constexpr double RetrySeconds = 5;
constexpr const char* NoAnswer = "login RequestHttp return data = null";

template <class T>
void DropNulls(List<Ref<T>>& records) {
    records.RemoveAll([](const Ref<T>& record) { return record.IsNull(); });
}

// The null servers go first, since the loop reads gateInfos of each server that is left.
void DropNulls(LoginData_V1& answer) {
    DropNulls(answer.servers);
    DropNulls(answer.playerInfo);
    for (const Ref<LoginServerInfo>& server : answer.servers)
        DropNulls(server->gateInfos);
    if (answer.noticeData)
        DropNulls(answer.noticeData->notices);
}

} // namespace

void LoginPlugin::StartGameVersionCheck() {
    watchdog->ShowOverlay();
    const Ref<PlatformSDK> sdk = FindSdk();
    if (!sdk)
        return MyLog::LogError("LoginPlugin-StartGameVersionCheck-platform or sdk not exist");
    if (!sdk->platform)
        return MyLog::LogError("LoginPlugin-StartGameVersionCheck-platform item of current sdk is null");

    // The watch starts ahead of the request, so OnAnswer finds its timer however quickly the
    // answer comes.
    watchdog->Watch(HttpMsgType::GetVersion);
    LogInterval("Time: check downlading send http:{0},use {1}", Clock::Current().LocalNow().ticks());
    RequestVersion(ServiceRequests::VersionCheckUrl());
}

// A retry enters here, not in StartGameVersionCheck, so the address stays the same and the running
// watch goes on.
void LoginPlugin::RequestVersion(const std::string& url) {
    HttpTool::RequestGetHttp<Ref<GetVersionData>>(
        url, Bind(this, [this, url](const Ref<GetVersionData>& answer) { OnVersionAnswer(url, answer); }),
        ServiceRequests::MaxVersionAnswer);
}

void LoginPlugin::OnVersionAnswer(const std::string& url, const Ref<GetVersionData>& answer) {
    LogInterval("Time: check downlading resv http:{0},use {1}", Clock::Current().LocalNow().ticks());
    // A record of nothing is no answer: as after a damaged one, the watchdog's box comes while the same request is
    // asked again after a pause.
    if (!answer) {
        MyLog::Log(NoAnswer);
        TimeMgr::singleton()->AddOnceEvent(RetrySeconds, Bind(this, [this, url] { RequestVersion(url); }));
        return;
    }
    watchdog->OnAnswer(HttpMsgType::GetVersion);

    // From here on the inner downloadData can be read without a check, as is done for
    // webResourceUrl below; an answer without an offer gets an empty one.
    if (!answer->downloadData)
        answer->downloadData = New<DownLoadData>();
    LoginServerUrl = answer->loginUrl;
    downloadData = answer;
    WebRequestResourceLoad::singleton()->WebDownloadRoot = answer->downloadData->webResourceUrl;

    using enum VersionCheckResult;
    // These three results hand the answer to the listeners of the state. Another value, also one
    // unknown here, counts as nothing to download and completes DownloadEndTask.
    if (answer->result == NewExeDownload || answer->result == NewResDownload || answer->result == UseLocal)
        SetLoginState(LoginState::DownLoading, answer);
    else
        OnDownloadEnd();
}

// Open windows and SdkLoginSuccesssEvent hear of the sign-in before the checks, so they are told
// even when no login request follows.
void LoginPlugin::CurSDK_onLoginInitCallback(const Ref<PlatformSDK>& sdk) {
    UIMgr::singleton()->BoradCast(LoginBroadcast::SdkLogin);
    MyLog::Log("sdk login callback CurSDK_onLoginCallback");
    SdkLoginSuccesssEvent.Raise();
    // A callback that comes in another scene than the first sends no request, so a sign-in
    // reported later does not start a second login.
    if (Engine::Current().sceneName() != Launch::FirstScene)
        return MyLog::LogError("sdk login callback invoke");
    if (!sdk)
        return MyLog::LogError("CurSDK_onLoginCallback obj");
    const Ref<PlatformLogin> model = sdk->LoginModel();
    // One of the two is enough: an empty account with a token goes on, and just both being empty
    // stops here.
    if (model->loginParams.Get(PlatformLogin::AccountParam).empty() &&
        model->loginParams.Get(PlatformLogin::TokenParam).empty())
        return MyLog::LogError("LoginCallBack account=,token=");

    // The address from the version answer wins; the configured one serves when that answer named
    // none.
    const std::string service = LoginServerUrl.empty() ? GameConfig::Current().LoginUrl : LoginServerUrl;
    MyLog::Log("Login:" + LogQuote(service)); // the rest of the address holds the token
    Channel::WriteDeviceLog("requestLogin");
    ConnectLogin(ServiceRequests::LoginUrl(service, Channel::Id(), Channel::Login()->loginParams));
    model->onClearAccount.Add(this, ClearLastLoginPlat);
}

// Retries come back here with the finished address, so they send the same parameters and token as
// the first attempt.
void LoginPlugin::ConnectLogin(const std::string& url) {
    watchdog->Watch(HttpMsgType::Login);
    HttpTool::RequestGetHttp<Ref<LoginData_V1>>(
        url, Bind(this, [this, url](const Ref<LoginData_V1>& answer) { OnLoginAnswer(url, answer); }),
        ServiceRequests::MaxLoginAnswer);
}

void LoginPlugin::OnLoginAnswer(const std::string& url, const Ref<LoginData_V1>& answer) {
    // Unlike in OnVersionAnswer, an answer without a record ends the wait too, so neither overlay
    // nor box stays up during the pause before the retry.
    watchdog->OnAnswer(HttpMsgType::Login);
    if (!answer)
        return RetryLogin(url, NoAnswer);
    if (answer->accountCheck == AccountCheckResult::TokenInvalid)
        return FindSdk()->SdkLogin();
    // The message of a locked account is shown when it tries to enter.
    if (answer->accountCheck != AccountCheckResult::AccountLock && !answer->errorMsg.empty())
        return RetryLogin(url, answer->errorMsg);

    DropNulls(*answer);
    loginData = answer;
    // loginData is stored by now, yet the state returns to SDKLogin and GameLoginSuccessEvent is
    // not raised, as the platform is asked to sign in again.
    if (answer->accountCheck == AccountCheckResult::NoSuchUser) {
        SetLoginState(LoginState::SDKLogin);
        PlatformMgrClient::singleton()->Login();
        MessageBoxMgr::singleton()->ShowSimpleMsgbox(AccountNotVerified);
        return;
    }
    GameLoginSuccessEvent.Raise();
    SetLoginState(LoginState::GameLogin);
    Channel::WriteDeviceLog("loginSucReturn", {{"account", answer->account}});
    Channel::Login()->OnGameLogin(answer);
}

void LoginPlugin::RetryLogin(const std::string& url, const std::string& reason) {
    MyLog::Log(Excerpt(reason)); // a server's message may be of any length, and comes again at every retry
    TimeMgr::singleton()->AddOnceEvent(RetrySeconds, Bind(this, [this, url] { ConnectLogin(url); }));
}

} // namespace game
