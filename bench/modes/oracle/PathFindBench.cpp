#include "modes/oracle/rules/PathNavigation.h"
#include "records/oracle/GridData.h"

#include <benchmark/benchmark.h>

namespace game::oracle {
namespace {

// From one corner to the other of a layer that may be walked everywhere: the pair with the most routes.
void Corner(benchmark::State& state) {
    List<Ref<OracleMapGrid>> layer;
    for (int pos = 1; pos <= 9; ++pos) {
        const Ref<OracleMapGrid> grid = New<OracleMapGrid>();
        grid->pos = pos;
        grid->state = OracleEnum::eOracleGridState::Pass;
        layer.Add(grid);
    }
    layer.Last()->state = OracleEnum::eOracleGridState::Opened;
    layer.Last()->type = OracleEnum::eOracleGridType::Boss;
    for (auto _ : state) {
        PathNavigation search;
        benchmark::DoNotOptimize(search.GetMinPath(layer, 1, 9));
    }
}

BENCHMARK(Corner)->Name("Oracle/PathFind/Corner")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game::oracle
