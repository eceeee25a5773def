#include "battle/hud/BattleHead.h"
#include "battle/hud/BattleUI.h"
#include "battle/replay/BattleLogic.h"
#include "battle/replay/api/Windows.h"
#include "bench/RasterThreads.h"
#include "bench/battle/KeptKinds.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "standin/battle/BattleAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace game::hud {
namespace {

std::int64_t ThreadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

constexpr int LongStage = 2; // the "long" record: 30 rounds, 9 against 9

/// The "long" record on the whole client with its HUD: 18 heads and the panel of the first hero held open.
class HudBattle final : public GameTest {
public:
    HudBattle() {
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        replay::BattleLogic::singleton()->InBattleScene(
            server.Get<standin::BattleAnswers>()->Record(LongStage, battle::PlaceSceneType::Main));
        StepUntil([] { return hud() && IsShown("BattleUI/content"); });
        StepSeconds(1); // the heads have reached their places
        hud()->heads()[1]->DownFunc();
    }

    static Ref<BattleUI> hud() { return UIMgr::singleton()->FindView<BattleUI>(replay::BattleUIName); }
    void Frame() { Step(); }
    std::int64_t standInNanoseconds() const { return GameTest::standInNanoseconds; }

private:
    void TestBody() override {}
};

// Bar: that of Battle/Frame, under 16.7 ms a frame at 1280x720, here for the whole client's frame and its drawing.
void HudFrame(benchmark::State& state) {
    HudBattle game;
    OffscreenDrawer drawer;
    for (int i = 0; i < 30; ++i) {
        game.Frame();
        drawer.Draw();
    }
    int calls = 0;
    const bench::DrawingThreads drawing;
    const int64_t standInStart = game.standInNanoseconds();
    const int64_t mainStart = ThreadNanoseconds();
    int64_t frames = 0;
    for (auto _ : state) {
        game.Frame();
        calls = drawer.Draw();
        ++frames;
    }
    const int64_t standInTime = game.standInNanoseconds() - standInStart;
    const int64_t mainTime = ThreadNanoseconds() - mainStart;
    int bound = 0;
    for (const auto& [key, head] : HudBattle::hud()->heads())
        bound += head->role() ? 1 : 0;
    state.counters["heads"] = bound;
    state.counters["panel"] = HudBattle::hud()->chosen() >= 1 ? 1 : 0;
    state.counters["drawCalls"] = calls;
    drawing.Report(state, frames);
    // The in-process stand-in's polling, on the main thread between the client's frames: part of the CPU column, but
    // no part of the client.
    state.counters["standInMs"] = static_cast<double>(standInTime) / 1e6 / std::max<int64_t>(frames, 1);
    // The main thread's processor time a frame without the stand-in's: the client's own share of the CPU column.
    state.counters["clientMs"] = static_cast<double>(mainTime - standInTime) / 1e6 / std::max<int64_t>(frames, 1);
}
BENCHMARK(HudFrame)->Name("Battle/Frame/Hud")->Unit(benchmark::kMillisecond)->UseRealTime();

void HudFrameKept(benchmark::State& state) {
    bench::WithKeptKinds(state, HudFrame);
}
BENCHMARK(HudFrameKept)
    ->Name("Battle/Frame/Hud/Kept")
    ->ArgNames({"backdrops", "layers"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace game::hud
