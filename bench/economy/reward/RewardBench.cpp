#include "base/Format.h"
#include "base/Text.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/server/SampleTable.h"
#include "tests/shell/support/GameTest.h"

#include <benchmark/benchmark.h>

#include <string>

namespace game::reward {
namespace {

constexpr int Row = 1;

/// The reward table of one row of `slots` slots: gold, iron ore, timber and moonpetal in turn, which merge into four
/// cells however many slots there are.
std::string TableOfSlots(int slots) {
    std::string kinds = "number";
    std::string titles = "id";
    std::string row = Format("{0}", Row);
    const char* const rewards[] = {"1\t1\t10", "2\t2001\t1", "2\t2002\t1", "2\t2003\t1"};
    for (int n = 1; n <= slots; ++n) {
        kinds += "\tnumber\tnumber\tnumber\tnumber\ttext";
        titles += Format("\tr{0}\tr{0}_p1\tr{0}_p2\tr{0}_p3\tr{0}_p4", n);
        row += Format("\t{0}\t0\t", rewards[(n - 1) % 4]);
    }
    return kinds + "\n" + titles + "\n" + row + "\n";
}

class Stand final : public GameTest {
public:
    using GameTest::server;

private:
    void TestBody() override {}
};

// A grant's reading of its row, slot by slot, merged as it is paid: linear in the slots.
void GrantRow(benchmark::State& state) {
    Stand game;
    game.server.SetTable("reward", TableOfSlots(static_cast<int>(state.range(0))));
    const Ref<standin::RewardAnswers> rewards = game.server.Get<standin::RewardAnswers>();
    for (auto _ : state) {
        const List<Reward> paid = rewards->RewardsAtTurn(Row);
        if (paid.Count() != 4)
            state.SkipWithError("the slots did not merge into four cells");
        benchmark::DoNotOptimize(paid);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(GrantRow)->Name("Reward/GrantRow")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A cell of the hero table by its column, first and last of its 95: the same cost.
void HeroLookup(benchmark::State& state, const char* column) {
    Stand game;
    const standin::SampleTable& heroes = game.server.Table("hero");
    if (heroes.columns().First() != "id" || heroes.columns().Last() != "notch6_type")
        state.SkipWithError("the hero table's first and last columns are others");
    const std::string title = column;
    for (auto _ : state)
        benchmark::DoNotOptimize(heroes.Text(1001, title));
}
BENCHMARK_CAPTURE(HeroLookup, First, "id")->Name("Table/HeroLookup/First");
BENCHMARK_CAPTURE(HeroLookup, Last, "notch6_type")->Name("Table/HeroLookup/Last");

// A table of 100,000 rows read from its text, each row kept at its size.
void ReadRows(benchmark::State& state) {
    Stand game;
    const List<std::string> lines = SplitLines(game.server.TableText("reward"));
    const std::string cells = lines[2].substr(lines[2].find('\t'));
    std::string text = lines[0] + "\n" + lines[1] + "\n";
    for (int id = 1; id <= 100000; ++id)
        text += std::to_string(id) + cells + "\n";
    for (auto _ : state) {
        const standin::SampleTable table = standin::SampleTable::FromText("reward", text);
        if (table.Count() != 100000)
            state.SkipWithError("the rows were not read");
    }
}
BENCHMARK(ReadRows)->Name("Table/Read100000Rows")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game::reward
