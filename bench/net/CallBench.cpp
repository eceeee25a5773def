#include "framework/time/TimeMgr.h"
#include "net/NetworkLayer.h"
#include "net/registry/RemotingTypeCatchMgr.h"
#include "standin/gate/Gate.h"
#include "tests/net/sample/Sample.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// Sends all calls at once, and runs until each is answered and its answer confirmed. The gate's work is in the time.
void Pipelined(benchmark::State& state) {
    const auto app = New<DozivApp>(New<NetworkLayer>());
    app->BlockingMainThreadWaitTask(app->Create());
    LoadSampleRegistry(*RemotingTypeCatchMgr::singleton());
    {
        standin::Gate gate(RemotingTypeCatchMgr::singleton());
        gate.recordCalls = false;
        gate.On(ISample::Echo, [](int value) { return value; });
        const auto net = New<SampleClient>();
        const auto runUntil = [&](const auto& done) {
            while (!done()) {
                net->Update(app->Update().t);
                gate.Poll();
            }
        };
        net->Connect("127.0.0.1", gate.port());
        runUntil([&] { return net->state() == ClientNet::eState::Connected; });

        const int calls = static_cast<int>(state.range(0));
        for (auto _ : state) {
            int answered = 0;
            for (int i = 0; i < calls; ++i)
                net->SendR(ISample::Echo, i).SetCallback([&](bool, int) { ++answered; });
            runUntil([&] { return answered == calls && gate.IsIdle(); });
        }
        state.SetItemsProcessed(state.iterations() * calls);
    }
    app->BlockingMainThreadWaitTask(app->Destroy());
}
// Long enough for many rounds: the first one of the larger size mostly measures the page faults of a growing heap.
BENCHMARK(Pipelined)
    ->Name("Call/Pipelined")
    ->MinTime(3)
    ->Arg(5000)
    ->Arg(50000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
