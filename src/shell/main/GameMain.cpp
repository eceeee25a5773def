#include "shell/main/GameMain.h"

#include "base/Class.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "framework/DozivApp.h"
#include "framework/commands/CommandSet.h"
#include "framework/log/MyLog.h"
#include "framework/threads/TaskMgr.h"
#include "net/connection/MessageProcessor.h"
#include "resources/config/PersonalFile.h"
#include "shell/connection/AccountNet.h"
#include "shell/http/HttpRequests.h"
#include "shell/main/GameLog.h"
#include "shell/main/Launch.h"
#include "shell/main/UIStart.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/screen/UICameraSet.h"
#include "ui/windows/UIMgr.h"

namespace game {
namespace {

/// After the managers, which may still ask for the main object.
constexpr int ClearPriority = 100;

[[clang::no_destroy]] constinit SingletonSlot s_singleton;

void RunLogged(std::string_view errorFormat, const Action<>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        MyLog::LogError(errorFormat, error);
    }
}

} // namespace

/// An operation, because those run before any of the game's logic: nothing that the clear frees is on the stack.
class GameMain::Relogin final : public Operation {
public:
    explicit Relogin(GameMain* main) : main(main) {}

private:
    bool Advance() override {
        main->Clear();
        if (!main->isRun())
            return true;
        Assets::Get().UnloadUnused();
        MyLog::Log("gamemain load login scene");
        Engine::Current().LoadScene(Launch::FirstScene);
        console::Info(Format("GAME LOGIN TIME:{0}", GameTime::real()));
        return true;
    }

    const Ref<GameMain> main;
};

void GameMain::Describe(Class<GameMain>& c) {
    c.Base<AudioHost>();
    c.Field<&GameMain::TempObjectRoot>();
    c.Field<&GameMain::UICamera>();
    c.Field<&GameMain::uiStart>();
    c.Field<&GameMain::escForDeviceBack>();
}

Ref<GameMain> GameMain::singleton() {
    return static_cast<GameMain*>(s_singleton.Get().get());
}

void GameMain::BecomeSingleton() {
    s_singleton.Fill(*this, *this, typeid(GameMain), {}, ClearPriority, OnRepeat::LogError);
    needsClear = true;
}

void GameMain::ClearSingleton() {
    console::Info("GameMain ClearSingleton");
    s_singleton.Empty(this);
}

PersonalInfo& GameMain::personalData() {
    return PersonalFile::singleton()->personalData;
}

std::string GameMain::account() {
    const Ref<Player> me = Player::Me();
    return me ? me->baseInfo()->account.str() : "";
}

void GameMain::OnStart() {
    if (!UICamera)
        return;
    UICamera->node()->GetOrAdd<UICameraSet>();
    UICamera->node()->SetActive(false);
}

void GameMain::OnUpdate() {
    if (!MessageProcessor::singleton())
        return MyLog::Log("MessageProcessor.singleton is null,skip next update{0}", GameTime::now());
    UpdateManagers(DozivApp::singleton()->Update());
    if (escForDeviceBack && Input::Current().WasKeyPressed(Key::Back))
        DeviceBack();
}

void GameMain::DeviceBack() {
    const bool allowed = CanDeviceBackInGameFunc.IsEmpty() || CanDeviceBackInGameFunc.Raise();
    if (allowed && (OnDeviceBackDelagateEvent.IsEmpty() || OnDeviceBackDelagateEvent.Raise()))
        return;
    if (const Ref<MessageBoxMgr> boxes = MessageBoxMgr::singleton())
        boxes->PopQuitConfirm();
}

void GameMain::ReLogin(bool showLoading) {
    if (!needsClear || std::exchange(reloginBegun, true))
        return;
    // First, so that a failure below cannot leave the client with a relogin that is begun and never carried out.
    Engine::Current().Start(New<Relogin>(this));
    if (showLoading)
        UIMgr::singleton()->CreateReloginLoading();
    reloginEvent.Raise();
}

void GameMain::OnAppQuit() {
    running = false;
    if (taskMgr)
        taskMgr->Stop(false);
    MyLog::Log("will exit");
    Clear();
}

void GameMain::OnDestroy() {
    Clear(); // the engine ended without a quit
}

void GameMain::Clear() {
    if (!std::exchange(needsClear, false))
        return;
    const Ref<GameMain> self(this);
    // First, so that no window's or logic's pending step goes on as the game is taken down under it: a box taken away
    // or a window closed by the teardown would otherwise carry on a step whose player and windows are going.
    DestroyWaitingTasks();
    for (const auto& handler : OnClear.Handlers())
        RunLogged("GameMain.OnClear error:{0}", handler);
    RunLogged("GameMain.Clear 1 error:{0}", [this] { ExitPlugins(); });
    RunLogged("GameMain.Clear 2 error:{0}", [this] { DestroyFramework(); });
    DestroyWaitingTasks();
    GameLog::Get().Close();
}

void GameMain::ExitPlugins() {
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->DestroyAllWindows();
    if (const Ref<DozivApp> app = DozivApp::singleton())
        app->BlockingMainThreadWaitTask(app->Exit(false));
}

void GameMain::DestroyFramework() {
    HttpRequests::Get().CancelForRelogin();
    if (taskMgr)
        taskMgr->Stop(false);
    if (const Ref<AccountNet> connection = AccountNet::singleton())
        connection->ClearSingleton();
    commands->Clear();
    invoker.Clrea();
    Player::ClearMe();
    node()->DestroyNow();
    if (const Ref<DozivApp> app = DozivApp::singleton())
        app->BlockingMainThreadWaitTask(app->Destroy());
    taskMgr = nullptr; // with the jobs that never ran
}

} // namespace game
