#include "tests/shell/support/GameTest.h"

#include <benchmark/benchmark.h>

namespace game::system_open {
namespace {

/// The whole client at its hub, entered into the game, with the stand-in in process and polled between its frames as
/// the tests poll it. The answers that follow the clock (the weekly rotation and its windows, the wheel war's week,
/// the midnight and the refresh rows) do their part at every poll.
class AtTheHub final : public GameTest {
public:
    AtTheHub() {
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        StepSeconds(1);
    }

    void Frame() { Step(); }
    void Poll() { gate.Poll(); }
    std::int64_t standInNanoseconds() const { return GameTest::standInNanoseconds; }

private:
    void TestBody() override {}
};

/// A frame of the hub and the stand-in's two polls beside it; `standInUs` is the stand-in's share of each.
void HubFrame(benchmark::State& state) {
    AtTheHub game;
    for (int i = 0; i < 30; ++i)
        game.Frame();
    const std::int64_t standInStart = game.standInNanoseconds();
    std::int64_t frames = 0;
    for (auto _ : state) {
        game.Frame();
        ++frames;
    }
    state.counters["standInUs"] =
        static_cast<double>(game.standInNanoseconds() - standInStart) / 1e3 / std::max<std::int64_t>(frames, 1);
}
BENCHMARK(HubFrame)->Name("StandIn/Frame/Hub")->Unit(benchmark::kMicrosecond);

/// One poll of the stand-in with nothing to answer, the player online at the hub: what it spends following the clock.
void IdlePoll(benchmark::State& state) {
    AtTheHub game;
    for (auto _ : state)
        game.Poll();
}
BENCHMARK(IdlePoll)->Name("StandIn/Poll/Idle")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game::system_open
