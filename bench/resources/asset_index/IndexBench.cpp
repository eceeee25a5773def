#include "framework/log/MyLog.h"
#include "resources/index/AssetIndex.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// Two bundles that name each other `range(0)` times each, as a crafted index may: every link of the second closes a
/// cycle, and every later link of the first leads to a bundle already walked.
void LinkDependencies(benchmark::State& state) {
    const int links = static_cast<int>(state.range(0));
    AssetBundleDatas index;
    for (const int id : {1, 2}) {
        const auto record = index.bundles.Add(New<AssetBundleData>());
        record->id = id;
        record->name = std::to_string(id);
        record->download = true;
        record->Assets = {record->name + ".txt"};
        for (int i = 0; i < links; ++i)
            record->depends.Add(3 - id);
    }
    const auto quiet = [](std::string_view) {};
    MyLog::SetSinks(quiet, quiet, quiet);
    AssetIndex assets;
    for (auto _ : state)
        assets.Build(index);
    MyLog::SetSinks(nullptr, nullptr, nullptr);
    state.SetItemsProcessed(state.iterations() * 2 * links);
}
BENCHMARK(LinkDependencies)
    ->Name("AssetIndex/LinkDependencies")
    ->RangeMultiplier(10)
    ->Range(1000, 1'000'000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
