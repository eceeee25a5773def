#include "battle/replay/field/PlaceFightManager.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "modes/main_line/api/Windows.h"
#include "tests/shell/support/GameTest.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include <benchmark/benchmark.h>

namespace game::main_line {
namespace {

constexpr int FramesASecond = 60;
/// Past the first waves of the show, when the screen's opening routines have run and the monster has walked in.
constexpr int ShowSeconds = 12;
/// The frame time is the least mean of these stretches of a second: what the machine's other work adds to a stretch
/// only lengthens it.
constexpr int TimedStretches = 5;

struct Usage {
    double cpuSeconds = 0;
    int64_t minorFaults = 0;
    int64_t peakKilobytes = 0;
};

Usage UsageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_minflt, usage.ru_maxrss};
}

/// The main line's screen over its idle show, headless, at the play's window size.
class MainLineShow final : public GameTest {
public:
    MainLineShow() {
        backend.frameSeconds = 1.0 / FramesASecond;
        backend.size = {1280, 720};
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        Open(MainLineName);
        StepSeconds(ShowSeconds);
    }
    static bool ShowRuns() {
        const Ref<replay::PlaceFightManager> show = replay::PlaceFightManager::singleton();
        return show && show->roles().Count() >= 2;
    }
    /// The mean time of a frame, in microseconds: the least of the stretches' means.
    double MeanFrameMicros() {
        double least = std::numeric_limits<double>::infinity();
        for (int stretch = 0; stretch < TimedStretches; ++stretch) {
            const auto start = std::chrono::steady_clock::now();
            Step(FramesASecond);
            least = std::min(
                least, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                           FramesASecond);
        }
        return least;
    }

private:
    void TestBody() override {}
};

/// "MainLine" with its idle show: the headless frame of the screen and its show ("frame_us"), and a shot of it as the
/// headless client takes one, with a drawer of its own that brings every picture onto the device anew: its time, the
/// processor time of the whole process for it (the drawing threads too), the pages that it touched for the first
/// time, and how much the process's peak memory rose with the first shot.
void Idle(benchmark::State& state) {
    MainLineShow game;
    if (!MainLineShow::ShowRuns()) {
        state.SkipWithError("the screen showed no idle fight");
        return;
    }
    const double frame = game.MeanFrameMicros();
    const Usage before = UsageNow();
    OffscreenDrawer().Capture();
    const Usage afterFirst = UsageNow();
    int64_t shots = 1;
    for (auto _ : state) {
        OffscreenDrawer().Capture();
        ++shots;
    }
    const Usage after = UsageNow();
    if (!MainLineShow::ShowRuns())
        state.SkipWithError("the idle fight ended while measuring");
    state.counters["frame_us"] = frame;
    state.counters["shot_cpu_ms"] = (after.cpuSeconds - before.cpuSeconds) * 1e3 / static_cast<double>(shots);
    state.counters["shot_minor_faults"] =
        static_cast<double>(after.minorFaults - before.minorFaults) / static_cast<double>(shots);
    state.counters["first_shot_peak_rise_MB"] =
        static_cast<double>(afterFirst.peakKilobytes - before.peakKilobytes) / 1024;
}
BENCHMARK(Idle)->Name("MainLine/Window/Idle")->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();

} // namespace
} // namespace game::main_line
