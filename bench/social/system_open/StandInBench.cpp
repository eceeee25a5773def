#include "base/Format.h"
#include "tests/shell/support/GameTest.h"

#include <benchmark/benchmark.h>

namespace game::system_open {
namespace {

/// The sample's period rows, and as many more as it takes: every day at a time of their own, an hour long, spread
/// over the day so that a few begin or end in any hour.
std::string PeriodRows(std::string text, int count) {
    int rows = -2; // the two lines of titles
    for (const char c : text)
        rows += c == '\n';
    for (int n = 0; rows < count; ++n, ++rows) {
        const int minuteOfDay = n * 37 % (24 * 60);
        text += Format("{0}\t-1\tDate\t-1\t-1\t-1\t{1}\t{2}\t0\t-1\t3600\tA period of many\n", 100000 + n,
                       minuteOfDay / 60, minuteOfDay % 60);
    }
    return text;
}

/// The whole client at its hub, entered into the game, with the stand-in in process and polled between its frames as
/// the tests poll it. The answers that follow the clock (the weekly rotation and its windows, the wheel war's week,
/// the midnight and the refresh rows) do their part at every poll.
class AtTheHub final : public GameTest {
public:
    /// With the stand-in's period table at that many rows, or as the sample has it.
    explicit AtTheHub(int periodRows = 0) {
        if (periodRows > 0)
            server.SetTable("period", PeriodRows(server.TableText("period"), periodRows));
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        StepSeconds(1);
    }

    void Frame() { Step(); }
    void Poll() { gate.Poll(); }
    /// The clock moves on by a frame, as between two polls of a game that runs.
    void Tick() { clock.Advance(1.0 / 60); }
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

/// One poll of the stand-in with nothing to answer, the clock moving a frame between polls, the period table at that
/// many rows: what following the clock costs, which should not grow with the table.
void MovingPoll(benchmark::State& state) {
    AtTheHub game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.Tick();
        game.Poll();
    }
}
BENCHMARK(MovingPoll)->Name("StandIn/Poll/PeriodRows")->Arg(9)->Arg(900)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game::system_open
