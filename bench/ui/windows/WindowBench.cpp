/*
 * Times opening and closing a message box and a click block, each with the frames that show and
 * remove it. Screen sets up the app, the tables, the UI managers and a headless engine once for
 * each benchmark function, and its Frame drives them all by one step. The benchmarks reach the
 * managers through their singletons, so a Screen has to exist before they ask for a window.
 */
#include "engine/Setup.h"
#include "engine/assets/Assets.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/device/Device.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "framework/DozivApp.h"
#include "resources/FileSystemImp.h"
#include "resources/Resources.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/GameConfig.h"
#include "tables/TableMgrClient.h"
#include "tests/paths/Paths.h"
#include "ui/Registration.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// The window layer over the sample content.
class Screen {
public:
    Screen() {
        RegisterEngine();
        RegisterResources();
        RegisterUI();
        Assets::Get().AddFolder(ContentDir());
        Device::Current().contentFolder = ContentDir();
        New<GameConfig>();
        New<FileSystemImp>();
        New<_ResourceMgr>();
        const auto tables = New<TableMgrClient>();
        tables->SetLanguage("en");
        tables->CollectClientLoginTables();
        tables->LoadTables();

        const Ref<Node> host = Node::Create("Host");
        const Ref<Camera> camera = Node::Create("UICamera", host)->Add<Camera>();
        camera->orthographic = true;
        // The manager is reached through its singleton further down, so it has to be made before a
        // window is registered with it.
        New<UIMgr>(host, camera);
        New<MessageBoxMgr>();
        New<ConnectingUIMgr>();
        RegisterCommonWindows();
        // Which the login adds.
        UIMgr::singleton()->RegUI(ConnectingUI::Registration());
    }
    // The body runs before the members go, so the app is destroyed, and waited for, while the
    // engine and its backend still exist.
    ~Screen() { app->BlockingMainThreadWaitTask(app->Destroy()); }

    void Frame() {
        // The app is updated first because its timer is what the window manager is updated with.
        const FrameTimer timer = app->Update(backend.frameSeconds);
        MessageBoxMgr::singleton()->Update();
        UIMgr::singleton()->Update(timer);
        backend.WaitForNextFrame();
        engine.RunFrame();
    }

private:
    HeadlessBackend backend;
    // Takes the backend above it, so the two must stay in this order: members are built from the
    // top down and destroyed from the bottom up.
    Engine engine{backend};
    Ref<DozivApp> app = New<DozivApp>();
};

/// With the frame that lays the box out and builds its mesh, and the one that destroys it.
void OpenClose(benchmark::State& state) {
    constexpr int AnyText = 900001;
    Screen screen;
    for (auto _ : state) {
        const auto request = ShowMessage(AnyText, "The connection to the server was lost. Please try again.");
        screen.Frame();
        request->End();
        screen.Frame();
    }
}
BENCHMARK(OpenClose)->Name("Window/OpenClose")->Unit(benchmark::kMicrosecond);

/// What every click on a button costs.
void ClickBlock(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        const auto block = ConnectingUIMgr::singleton()->Open();
        screen.Frame();
        block->Dispose();
        screen.Frame();
    }
}
BENCHMARK(ClickBlock)->Name("Window/ClickBlock")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game
