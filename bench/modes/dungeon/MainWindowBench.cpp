#include "bench/Allocations.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/ui/main/ChallengeRoomIconUI.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "standin/dungeon/DungeonAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace game::dungeon {
namespace {

constexpr int FramesASecond = 60;
/// Frames counted in each second, from the frame after its tick to the frame before the next.
constexpr int QuietFrames = FramesASecond - 4;
constexpr int CountedSeconds = 4;
constexpr int TimedFrames = 240;

/// Two of the player's rooms on hook, on the Old Mine and the Vault, each first wave with most of its time to go.
class TwoRoomsOnHook final : public GameTest {
public:
    TwoRoomsOnHook() {
        backend.frameSeconds = 1.0 / FramesASecond;
        const Ref<standin::DungeonAnswers> answers = server.Get<standin::DungeonAnswers>();
        List<Guid> heroes;
        for (const auto& [guid, hero] : server.Get<standin::HeroAnswers>()->heroes->allHeroData)
            heroes.Add(guid);
        answers->AddStartedRoom(105, 1, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, 29);
        answers->AddStartedRoom(205, 2, {"Oren", "Guard Bot"}, {heroes[3], heroes[4], heroes[5]}, 29);
        EnterGame();
        StepSeconds(1);
    }
    bool OpenMain() {
        Open(DiXiaChengMainName);
        StepUntil([] { return IsOpen(DiXiaChengMainName); });
        Settle();
        StepSeconds(1);
        const Ref<DiXiaChengMainUI> main = UIMgr::singleton()->FindView<DiXiaChengMainUI>();
        return main && main->Challenges().Count() == 2;
    }
    /// Operator new calls of a frame in which no second ends.
    double AllocationsAQuietFrame() {
        int64_t allocations = 0;
        for (int second = 0; second < CountedSeconds; ++second) {
            const int tick = DiXiaChengLogic::Now();
            StepUntil([tick] { return DiXiaChengLogic::Now() != tick; });
            Step(2);
            const int64_t before = AllocationCount();
            Step(QuietFrames);
            allocations += AllocationCount() - before;
        }
        return static_cast<double>(allocations) / (CountedSeconds * QuietFrames);
    }
    /// The mean time of a frame, ticks included, in microseconds.
    double MeanFrameMicros() {
        const auto start = std::chrono::steady_clock::now();
        Step(TimedFrames);
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
               TimedFrames;
    }
    bool BothStillCount() const {
        const Ref<DiXiaChengMainUI> main = UIMgr::singleton()->FindView<DiXiaChengMainUI>();
        if (!main || main->Challenges().Count() != 2)
            return false;
        for (const Ref<ChallengeRoomIconUI>& icon : main->Challenges())
            if (icon->State() != OnHookState::offLine)
                return false;
        return true;
    }

private:
    void TestBody() override {}
};

/// "DiXiaChengMain" with two rooms counting down. "dungeon" is what the window adds to a frame at the hub, where the
/// game's other features run as well.
void Idle(benchmark::State& state) {
    TwoRoomsOnHook game;
    const double hubAllocations = game.AllocationsAQuietFrame();
    const double hubFrame = game.MeanFrameMicros();
    if (!game.OpenMain()) {
        state.SkipWithError("the window did not show both rooms");
        return;
    }
    const double allocations = game.AllocationsAQuietFrame();
    double frame = 0;
    for (auto _ : state)
        frame = game.MeanFrameMicros();
    if (!game.BothStillCount()) {
        state.SkipWithError("a wave ended while measuring");
        return;
    }
    state.counters["allocations/quiet frame"] = allocations;
    state.counters["dungeon allocations/quiet frame"] = allocations - hubAllocations;
    state.counters["frame_us"] = frame;
    state.counters["dungeon frame_us"] = frame - hubFrame;
}
BENCHMARK(Idle)->Name("Dungeon/MainWindow/Idle")->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace game::dungeon
