#include "base/GuidSource.h"
#include "battle/replay/BattleLogic.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "bench/Allocations.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "standin/battle/BattleAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace game::replay {
namespace {

constexpr int LongStage = 2; // the "long" record: 30 rounds, 9 against 9
constexpr float FrameSeconds = 1.0f / 30;
constexpr float Speed = 3;

/// The "long" record on the whole client, headless, past its opening show.
class LongBattle final : public GameTest {
public:
    LongBattle() {
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        BattleLogic::singleton()->InBattleScene(
            server.Get<standin::BattleAnswers>()->Record(LongStage, battle::PlaceSceneType::Main));
        StepUntil([] {
            const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton();
            return rounds && rounds->roundId() >= 1;
        });
        GameTime::SetScale(Speed);
    }

    static Ref<PlaceFightManager> field() { return PlaceFightManager::singleton(); }
    void Frame() { Step(); }
    void FramesUntil(const std::function<bool()>& done) { StepUntil(done); }

private:
    void TestBody() override {}
};

/// Frame by frame until the recorded end, timing the field's frames alone.
void Long(benchmark::State& state) {
    for (auto _ : state) {
        // Of every thread, from the start of the game on: each asks the device once, at its first identity.
        const int64_t drawsBefore = GuidSource::DeviceDraws();
        LongBattle game;
        const Ref<PlaceFightManager> field = game.field();
        const int64_t drawsOfTheStart = GuidSource::DeviceDraws();
        int frames = 0;
        std::chrono::steady_clock::duration spent{};
        while (field->aiDoing() && frames < 100000) {
            const auto start = std::chrono::steady_clock::now();
            field->_Update(FrameSeconds * Speed);
            spent += std::chrono::steady_clock::now() - start;
            ++frames;
        }
        if (field->aiDoing())
            state.SkipWithError("the replay did not end");
        state.counters["frames"] = frames;
        state.counters["ms_per_frame"] = std::chrono::duration<double, std::milli>(spent).count() / frames;
        state.counters["device_draws_start"] = static_cast<double>(drawsOfTheStart - drawsBefore);
        state.counters["device_draws"] = static_cast<double>(GuidSource::DeviceDraws() - drawsOfTheStart);
    }
}
BENCHMARK(Long)->Name("Battle/Replay/Long")->Iterations(1)->Unit(benchmark::kMillisecond);

int NodesAtOrBelow(const Node& node) {
    int count = 1;
    for (const Ref<Node>& child : node.children())
        count += NodesAtOrBelow(*child);
    return count;
}

/// The "long" record played to its recorded end, and then its scene destroyed at once, as the next scene's load
/// destroys it: the time of that destruction alone, and the nodes that it took apart.
void LongTeardown(benchmark::State& state) {
    for (auto _ : state) {
        LongBattle game;
        const Ref<PlaceFightManager> field = game.field();
        int frames = 0;
        while (field->aiDoing() && frames++ < 100000)
            field->_Update(FrameSeconds * Speed);
        if (field->aiDoing())
            state.SkipWithError("the replay did not end");
        const Ref<Node> scene = field->node()->Root();
        const int nodes = NodesAtOrBelow(*scene);
        const auto start = std::chrono::steady_clock::now();
        scene->DestroyNow();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        if (field->node())
            state.SkipWithError("the fight's nodes outlived their scene");
        state.counters["nodes"] = nodes;
        state.counters["us_per_node"] = spent.count() * 1e6 / nodes;
    }
}
BENCHMARK(LongTeardown)
    ->Name("Battle/Replay/LongTeardown")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// 18 fighters standing in the pause between two half-rounds, in frames of 1/30 s. The pause is topped up before it
/// runs out, so that every frame is one of standing.
void Idle(benchmark::State& state) {
    constexpr float PauseLeft = 0.5f;
    LongBattle game;
    const Ref<PlaceFightManager> field = game.field();
    const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton();
    int guard = 0;
    while (rounds->rundOffsetTimeing <= PauseLeft && ++guard < 100000)
        field->_Update(FrameSeconds);
    const auto frame = [&] {
        field->_Update(FrameSeconds);
        if (rounds->rundOffsetTimeing < PauseLeft)
            rounds->rundOffsetTimeing += 1;
    };
    for (int i = 0; i < 30; ++i)
        frame(); // warm-up: a second of standing
    const int round = rounds->roundId();
    const std::int64_t before = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    // Read before the counters below take their memory.
    const std::int64_t allocations = AllocationCount() - before;
    if (rounds->roundId() != round || !field->aiDoing())
        state.SkipWithError("the pause did not hold");
    state.counters["fighters"] = field->roles().Count();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / std::max<std::int64_t>(frames, 1);
}
BENCHMARK(Idle)->Name("Battle/Frame/Idle")->Unit(benchmark::kMicrosecond);

/// The whole client's frame, its HUD and the game's other features too, with the 18 fighters standing in the pause
/// between two half-rounds, topped up so that every frame is one of standing. Allocations are counted over ten seconds
/// of frames, so that the once-a-second ones count too.
void WholeIdle(benchmark::State& state) {
    constexpr float PauseLeft = 0.5f;
    constexpr int WarmUpFrames = 12 * 60, CountedFrames = 10 * 60;
    LongBattle game;
    const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton();
    game.FramesUntil([&] { return rounds->rundOffsetTimeing > PauseLeft; });
    const auto frame = [&] {
        game.Frame();
        if (rounds->rundOffsetTimeing < PauseLeft)
            rounds->rundOffsetTimeing += 1;
    };
    // Past what start-up leaves running for its first seconds, such as the wait for the messaging service.
    for (int i = 0; i < WarmUpFrames; ++i)
        frame();
    const int round = rounds->roundId();
    const std::int64_t before = AllocationCount();
    for (int i = 0; i < CountedFrames; ++i)
        frame();
    const double allocations = static_cast<double>(AllocationCount() - before) / CountedFrames;
    for (auto _ : state)
        frame();
    if (rounds->roundId() != round || !game.field()->aiDoing())
        state.SkipWithError("the pause did not hold");
    state.counters["fighters"] = game.field()->roles().Count();
    state.counters["allocs_per_frame"] = allocations;
}
BENCHMARK(WholeIdle)->Name("Battle/Frame/WholeIdle")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game::replay
