#include "tests/shell/support/GameTest.h"

#include "app/Game.h"
#include "app/Options.h"
#include "base/Text.h"
#include "engine/Setup.h"
#include "engine/assets/Assets.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "framework/threads/TaskMgr.h"
#include "net/connection/ClientNet.h"
#include "records/login/Remote.h"
#include "shell/connection/AccountNet.h"
#include "shell/http/HttpRequests.h"
#include "shell/main/GameMain.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/chat/ChatAnswers.h"
#include "standin/summon/SummonAnswers.h"
#include "tests/paths/Paths.h"
#include "ui/loading/UILoadingMgr.h"
#include "ui/windows/UIMgr.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int PatienceFrames = 60 * 60;
// Only a hang should reach it: packing and downloading the whole sample content takes half a minute on a busy machine.
// The whole client runs about 1,600 frames a second while it waits, so a hang spends its frames well within the
// seconds, and a machine that stalls for minutes (memory reclaimed from another program) spends hardly any.
constexpr Patience::Bounds RestPatience{.seconds = 120, .frames = 50'000, .stalledSeconds = 600};

Ref<ClientNet> Connection() {
    const Ref<AccountNet> connection = AccountNet::singleton();
    return connection ? connection->net() : nullptr;
}

bool AreThreadsBusy() {
    const Ref<GameMain> main = GameMain::singleton();
    return (main && main->taskMgr->hasTaskWorking()) || HttpRequests::Get().busy();
}

} // namespace

GameTest::GameTest() : GameTest(ManualClock::DefaultStart()) {}

GameTest::GameTest(DateTime start) : clock(start), server(ContentDir()) {
    standin::AddFeatures(server);
    // The stand-in's clock is the test's: what moves it on moves the hand-driven clock.
    server.moveClock = [this](TimeSpan span) { clock.Set(clock.LocalNow() + span); };
    // Each launch of the stand-in draws the seeds of its fights and summons; a test fights and summons alike in every
    // run.
    server.Get<standin::BattleAnswers>()->nextSeed = standin::BattleAnswers::FirstSeed;
    server.Get<standin::SummonAnswers>()->nextSeed = standin::BattleAnswers::FirstSeed;
    RegisterEngine();
    RegisterGame();
    Assets::Get().AddFolder(ContentDir());
    Device::Current().contentFolder = ContentDir();
    Preferences::Current().SetInt("videoPlay", 1);

    Launch& launch = Launch::Get();
    launch.gameLogin = login;
    launch.onConfig.Add(login, [](Config& config) { config.foceUseEngineLog = true; }); // so that `log` sees all
    launch.onAddPlugins.Add(login, [this] { NoteStart(); });
    StartGame({});
}

GameTest::~GameTest() {
    engine.Quit();
    engine.RunFrame();
    TaskMgr::JoinDisposed();
}

void GameTest::NoteStart() {
    const Ref<GameMain> main = Node::FindInScene("GameMain")->Get<GameMain>();
    main->OnInitEnd.Add(login, [this] { startedMain = GameMain::singleton(); });
}

void GameTest::SetTable(const std::string& name, const std::string& lines) {
    const std::string text = Replace(lines, "|", "\t");
    // A file begins with a line for people.
    const std::string file = SplitLines(text).First() + "\n" + text;
    Assets::Get().AddFile("Table/" + name + ".txt", file);
    server.SetTable(name, file);
}

void GameTest::StartClient() {
    StepUntil([this] { return static_cast<bool>(startedMain); });
}

Ref<standin::ImService> GameTest::StartMessaging() {
    StartClient();
    const Ref<standin::ImService> im = server.Get<standin::ChatAnswers>()->StartIm(0);
    config().ImAddress = "127.0.0.1:" + std::to_string(im->port());
    return im;
}

void GameTest::EnterGame() {
    StartClient();
    const Ref<AccountNet> connection = AccountNet::singleton();
    const Ref<Player> previous = Player::Me();
    if (!IsLinkUp()) {
        gate.On(IGateServer::Verify, [this] { gate.Notify(IGateClient::SuccessHandshake); });
        connection->SetActiveCycleTime(0);
        connection->SetReciveActiveTimeOut(0);
        login->Connect(gate.port());
        WaitFor([this] { return IsLinkUp(); });
    }
    server.PushSelection();
    StepUntil([&] { return Player::Me() && Player::Me() != previous && Player::Me()->hasStarted(); });
    StepToHome();
}

void GameTest::StepToHome() {
    StepUntil([] { return IsOpen(UIMgr::MainSceneName) && !UIMgr::singleton()->Find(UILoadingMgr::GAME_LOADING); });
    Step(2);
}

void GameTest::Relogin() {
    GameMain::singleton()->ReLogin(false);
    startedMain = nullptr;
    StartClient();
}

Ref<View> GameTest::Open(const std::string& windowName, const Ref<WindowData>& data) {
    const Ref<View> view = Await(UIMgr::singleton()->OpenAsync(windowName, data));
    StepFrame();
    return view;
}

namespace {

std::int64_t ThreadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

void GameTest::PollStandIn() {
    const std::int64_t start = ThreadNanoseconds();
    gate.Poll();
    standInNanoseconds += ThreadNanoseconds() - start;
}

void GameTest::RunFrame(double seconds) {
    clock.Advance(seconds);
    backend.Advance(seconds);
    PollStandIn();
    engine.RunFrame();
    PollStandIn();
}

void GameTest::WaitFor(const std::function<bool()>& done) {
    Patience patience(RestPatience, restClock);
    for (RunFrame(0); !done(); RunFrame(0)) {
        if (!patience.Frame())
            Throw(ErrorKind::Timeout, "the client and the stand-in did not come to rest " + patience.Spent());
        std::this_thread::sleep_for(50us);
    }
}

bool GameTest::IsLinkUp() const {
    const Ref<ClientNet> net = Connection();
    return net && net->IsConnected() && net->state() == ClientNet::eState::Connected && gate.link.IsConnected() &&
           !gate.link.stalled;
}

bool GameTest::IsUnderWay() const {
    const Ref<ClientNet> net = Connection();
    return AreThreadsBusy() || !gate.IsIdle() || (net && !net->messageQueue()->allMsgs().empty());
}

void GameTest::Settle() {
    WaitFor([] { return !AreThreadsBusy(); });
    if (!IsLinkUp() && !gate.link.stalled && IsUnderWay())
        std::this_thread::sleep_for(1ms); // a link may be in the making

    // A link keeps its order, so once the client has answered a push, each end has all that the other sent before.
    // When a whole round brought no call, nothing is left that could cause one.
    for (int quietRounds = 0; quietRounds < 2 && IsLinkUp();) {
        const int calls = gate.calls.Count();
        const Task<> echo = gate.Push(IClientNetObject::NotifyVersion, "", "");
        WaitFor([&] { return (echo.IsCompleted() || !IsLinkUp()) && !AreThreadsBusy(); });
        quietRounds = gate.calls.Count() == calls ? quietRounds + 1 : 0;
    }
}

void GameTest::StepFrame() {
    RunFrame(backend.frameSeconds);
    Settle();
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        RunFrame(backend.frameSeconds);
        if (IsUnderWay())
            Settle();
    }
}

void GameTest::StepExactly(int frames) {
    for (int i = 0; i < frames; ++i)
        RunFrame(backend.frameSeconds);
}

void GameTest::StepSeconds(double seconds) {
    Step(static_cast<int>(std::lround(seconds / backend.frameSeconds)));
}

void GameTest::StepUntil(const std::function<bool()>& done) {
    Settle();
    for (int frame = 0; !done(); ++frame) {
        if (frame == PatienceFrames)
            Throw(ErrorKind::Timeout, "what the test waits for did not happen");
        StepFrame();
    }
}

void GameTest::SetClock(DateTime time) {
    clock.Set(time);
    StepFrame();
}

void GameTest::Skip(double seconds) {
    RunFrame(seconds);
    Settle();
}

Config& GameTest::config() {
    return GameConfig::singleton()->config;
}

} // namespace game
