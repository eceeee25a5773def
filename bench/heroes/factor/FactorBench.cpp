#include "heroes/factor/api/FactorRules.h"

#include <benchmark/benchmark.h>

namespace game::factor {
namespace {

using ItemType = backpack::BackPackEnum::ItemType;

constexpr int Crown = 5005;
constexpr int Gale = 5003;
constexpr int Shard = 5101;

/// Plans a crown of that many gale factors, each built from a shard or, for the largest count, from nothing, with a
/// bag of no gale factor and a shard for each.
void PlanCrown(benchmark::State& state) {
    const int gales = static_cast<int>(state.range(0));
    const int shardsEach = gales == 2147483647 ? 0 : 1;
    const RecipeOf recipeOf = [gales, shardsEach](int id) -> std::optional<List<RecipeEntry>> {
        if (id == Crown)
            return List<RecipeEntry>{{ItemType::Item_Factor, Gale, gales}};
        if (id == Gale)
            return List<RecipeEntry>{{ItemType::Item_Factor_Fragment, Shard, shardsEach}};
        return std::nullopt;
    };
    const HeldOf held = [gales](ItemType kind, int item) -> int64_t {
        return kind == ItemType::Item_Factor_Fragment && item == Shard ? gales : 0;
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(SynthesisTakes(Crown, recipeOf, held));
}
BENCHMARK(PlanCrown)->Name("Factor/PlanCrown")->Arg(2)->Arg(1000)->Arg(1'000'000)->Arg(2147483647);

} // namespace
} // namespace game::factor
