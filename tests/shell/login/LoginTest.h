/*
 * Runs the client's real login plugin against an HTTP login service that lives in the test
 * process. The constructor takes the launch's own login away and points the configured login URL
 * at that service, so both are in place before a test steps its first frame. A test then sets
 * answers or faults, starts or restarts the client, and steps frames until a login state, a
 * message box or the player appears.
 */
#pragma once

#include "base/Json.h"
#include "engine/device/Preferences.h"
#include "records/login/Remote.h"
#include "resources/config/PersonalFile.h"
#include "shell/login/LoginPlugin.h"
#include "shell/main/GameMain.h"
#include "standin/login/AccountAnswers.h"
#include "standin/login/LoginService.h"
#include "tests/shell/support/GameTest.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game {

/// The client with its real login, against the stand-in's login service and gate.
class LoginTest : public GameTest {
protected:
    using Fault = standin::HttpService::Fault;

    static constexpr const char* Account = "ada";
    static constexpr int NoBox = -1;

    LoginTest() {
        Launch::Get().gameLogin = nullptr;
        Launch::Get().onConfig.Add(service, [this](Config& config) { config.LoginUrl = http.url(); });
        Preferences::Current().SetString("account", Account);
    }

    static Ref<LoginPlugin> Plugin() { return LoginPlugin::singleton(); }
    static LoginState State() { return Plugin() ? Plugin()->CurLoginState() : LoginState::None; }

    /// The message of the box that is showing.
    static int Box() {
        const auto boxes = MessageBoxMgr::singleton();
        const auto box = boxes ? boxes->GetCurMessageBox() : nullptr;
        // A box that is open but has not started counts as no box and gives -1, so a test never
        // taps one too early.
        return box && box->HasStart() ? box->GetResID() : NoBox;
    }

    /// Starts the client, or starts it again.
    void Restart() {
        // The weak reference turns empty once the old client is gone, so later calls read the new
        // client's singletons. With no client running this returns at once.
        if (const Weak<GameMain> old = GameMain::singleton()) {
            old->ReLogin(false);
            StepUntil([&] { return !old; });
        }
    }

    void StepTo(LoginState state) {
        // At or past the state: one that is passed within a single frame must not leave the wait
        // hanging.
        StepUntil([&] { return State() >= state; });
        Step(3);
    }
    void SignIn() {
        Restart();
        StepTo(LoginState::GameLogin);
    }
    void StepToBox(int message) {
        StepUntil([&] { return Box() == message; });
    }
    void StepToPlayer() {
        StepUntil([] { return Player::Me() && Player::Me()->hasStarted(); });
    }
    /// Whether that tap makes the client start again.
    bool TapRestarts(std::string_view path) {
        const Weak<GameMain> old = GameMain::singleton();
        Tap(path);
        Step(3);
        return !old;
    }

    /// Changes only the next answer of the login service.
    void AnswerLoginOnce(Action<LoginData_V1&> change) {
        service->ChangeLoginAnswers(
            [change](LoginData_V1& answer) mutable { Invoke(std::exchange(change, {}), answer); });
    }
    void AnswerAlways(const std::string& path, const std::string& body) {
        http.Serve(path, [body](auto) { return body; });
    }

    const Ref<standin::AccountAnswers> accounts = server.Get<standin::AccountAnswers>();
    const Ref<standin::LoginService> service = New<standin::LoginService>(server);
    standin::HttpService& http = service->http;
};

} // namespace game
