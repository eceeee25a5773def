#include "base/Guid.h"
#include "shell/helpers/ranking/RankingTemplate.h"

#include <benchmark/benchmark.h>

#include <random>

namespace game {
namespace {

/// Gives a random entry of a full ranking a random new score.
void UpdateRanking(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const auto ranking = New<RankingTemplate<Guid, int, Ref<Object>>>(size);
    std::minstd_rand random;
    std::vector<Guid> players;
    for (int i = 0; i < size; ++i)
        ranking->AddOrUpdate(players.emplace_back(Guid::NewGuid()), static_cast<int>(random()), New<Object>());

    for (auto _ : state)
        ranking->UpdateSortKey(players[random() % size], static_cast<int>(random()));
}
BENCHMARK(UpdateRanking)->Name("Ranking/Update")->Arg(1000)->Arg(100000);

} // namespace
} // namespace game
