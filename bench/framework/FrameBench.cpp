#include "bench/Allocations.h"
#include "framework/DozivApp.h"
#include "framework/entity/Entity.h"
#include "framework/time/TimeMgr.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

struct Ticker : Componant, IUpdate {
    void Update(const FrameTimer& ft) override { seconds += ft.deltaTimeD; }

    double seconds = 0;
};

/// One frame with 100 updating components and many timed events, none of them due.
void IdleFrame(benchmark::State& state) {
    constexpr double OneDay = 86400;
    const auto app = New<DozivApp>();
    for (int i = 0; i < 100; ++i)
        Entity::root()->AddChild("ticker")->AddComponent<Ticker>();
    for (int i = 0; i < state.range(0); ++i)
        TimeMgr::singleton()->AddOnceEvent(OneDay + i, [] {});
    app->Update();

    const int64_t allocationsBefore = AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(app->Update());
    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["allocations"] = allocations;
    app->BlockingMainThreadWaitTask(app->Destroy());
}
BENCHMARK(IdleFrame)->Name("Frame/Idle")->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

struct Resting : Componant {};

/// One frame of 100 updating components among many entities that have nothing to update: each idle entity holds a
/// component that does not update, and every hundredth of them holds a ticker's entity, so that the tickers lie
/// spread over the tree.
void IdleEntities(benchmark::State& state) {
    const auto app = New<DozivApp>();
    const int64_t idle = state.range(0);
    for (int64_t i = 0; i < idle; ++i) {
        const Ref<Entity> entity = Entity::root()->AddChild("idle");
        entity->AddComponent<Resting>();
        if (i % (idle / 100) == 0)
            entity->AddChild("ticker")->AddComponent<Ticker>();
    }
    app->Update();

    const int64_t allocationsBefore = AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(app->Update());
    state.counters["allocations"] = static_cast<double>(AllocationCount() - allocationsBefore);
    app->BlockingMainThreadWaitTask(app->Destroy());
}
BENCHMARK(IdleEntities)->Name("Frame/IdleEntities")->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game
