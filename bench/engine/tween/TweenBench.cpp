/*
 * Times a frame that advances a thousand position tweens on a headless backend, and reports the
 * allocations per frame beside it.
 */
#include "bench/Allocations.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

// Target: 1,000 running tweens in under 100 µs a frame, without allocating.
void TweenStep(benchmark::State& state) {
    HeadlessBackend backend;
    Engine engine(backend);
    const Ref<Node> root = Node::Create();
    // The last argument runs from 1 to 10.99, so the tweens do not all loop in the same frame;
    // endless loops keep all thousand running however many iterations are measured.
    for (int i = 0; i < 1000; ++i)
        TweenLocalPosition(Node::Create({}, root), {100, 50, 0}, 1 + i * 0.01f)->SetLoops(Tween::Endless);
    // Takes the first frame's work out of both the time and the count.
    engine.RunFrame();

    const int64_t before = AllocationCount();
    for (auto _ : state) {
        backend.WaitForNextFrame();
        engine.RunFrame();
    }
    const int64_t allocations = AllocationCount() - before;
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
BENCHMARK(TweenStep)->Name("Tween/Step")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game
