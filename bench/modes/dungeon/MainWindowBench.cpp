#include "battle/replay/api/BattleHooks.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "bench/Allocations.h"
#include "economy/growth_target/ui/GrowthTargetMainScene.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/ui/main/ChallengeRoomIconUI.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "resources/config/GameConfig.h"
#include "standin/dungeon/DungeonAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game::dungeon {
namespace {

constexpr int FramesASecond = 60;
/// Frames from a second's tick on that still carry its work (a text laid out again, a bar redrawn).
constexpr int TickFrames = 3;
/// Long enough for the hub's own timers, which allocate more in some seconds than in others, to come round alike.
constexpr int CountedSeconds = 8;
/// The fight's first seconds, in which each fighter plays its clips and effects for the first time, which loads them.
constexpr int FirstSeconds = 4;
/// Until the fight has gone through its first rounds of attacks and plays only what it has played before.
constexpr int SettleSeconds = 8;
/// A timed stretch is a second of frames, so that each holds one tick of every second's timer.
constexpr int TimedFrames = FramesASecond;
/// The frame time is the least mean of these stretches: what the machine's other work adds to a stretch only lengthens
/// it.
constexpr int TimedStretches = 8;
/// Until the routines that entering the game starts have ended and the assets that it let go have been unloaded.
int HubWarmUpSeconds() {
    return static_cast<int>(std::ceil(GameConfig::Current().res_catch_time)) + 1;
}
/// Seconds left of both rooms' first waves: enough for every step below.
constexpr int WaveLeft = 110;

/// Allocations in the frames of a stretch in which no second's tick ran.
struct QuietFrames {
    std::int64_t allocations = 0;
    int frames = 0;
    double mean() const { return frames ? static_cast<double>(allocations) / frames : 0; }
};

/// Two of the player's rooms on hook, on the Vault and the Gate, whose first waves are long enough for the measures
/// below, each with most of its time to go.
class TwoRoomsOnHook final : public GameTest {
public:
    TwoRoomsOnHook() {
        backend.frameSeconds = 1.0 / FramesASecond;
        const Ref<standin::DungeonAnswers> answers = server.Get<standin::DungeonAnswers>();
        List<Guid> heroes;
        for (const auto& [guid, hero] : server.Get<standin::HeroAnswers>()->heroes->allHeroData)
            heroes.Add(guid);
        answers->AddStartedRoom(205, 2, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, WaveLeft);
        answers->AddStartedRoom(305, 3, {"Oren", "Guard Bot"}, {heroes[3], heroes[4], heroes[5]}, WaveLeft);
        EnterGame();
        StepSeconds(HubWarmUpSeconds());
        if (const Ref<View> hub = UIMgr::singleton()->FindView<View>(UIMgr::MainSceneName))
            for (const Ref<growth_target::GrowthTargetMainSceneItemUI>& target :
                 hub->node()->GetAllBelow<growth_target::GrowthTargetMainSceneItemUI>(Search::All))
                hubCountdowns.Add(target);
    }
    bool OpenMain() {
        Open(DiXiaChengMainName);
        StepUntil([] { return IsOpen(DiXiaChengMainName); });
        Settle();
        StepSeconds(1);
        const Ref<DiXiaChengMainUI> main = UIMgr::singleton()->FindView<DiXiaChengMainUI>();
        return main && main->Challenges().Count() == 2 && replay::PlaceFightManager::singleton();
    }
    void LetTheFightSettle() { StepSeconds(SettleSeconds); }
    /// Operator new calls of the frames in which no second ends: neither the clock's second, nor an icon's own
    /// countdown second, which runs on the frames' time from the moment the icon was bound and so falls anywhere in
    /// the clock's second, nor a second of the hub's own: the red points' pass, on a timer of its own, and the
    /// countdowns of its growth targets, which run on the frames' time as the icons do. The tick's frame and the few
    /// after it are left out.
    QuietFrames AllocationsAQuietFrame(int seconds = CountedSeconds) {
        QuietFrames quiet;
        int sinceTick = 0;
        for (int frame = 0; frame < seconds * FramesASecond; ++frame) {
            const int second = DiXiaChengLogic::Now();
            const std::int64_t passes = RedPointPasses();
            const List<float> countdowns = Countdowns();
            const std::int64_t before = AllocationCount();
            Step();
            const std::int64_t made = AllocationCount() - before;
            const List<float> after = Countdowns();
            bool tick = DiXiaChengLogic::Now() != second || RedPointPasses() != passes;
            for (int i = 0; i < after.Count() && i < countdowns.Count(); ++i)
                tick = tick || after[i] < countdowns[i];
            sinceTick = tick ? 0 : sinceTick + 1;
            if (sinceTick < TickFrames)
                continue;
            quiet.allocations += made;
            ++quiet.frames;
        }
        return quiet;
    }
    /// The mean time of a frame, ticks included, in microseconds: the least of the stretches' means.
    double MeanFrameMicros() {
        double least = std::numeric_limits<double>::infinity();
        for (int stretch = 0; stretch < TimedStretches; ++stretch) {
            const auto start = std::chrono::steady_clock::now();
            Step(TimedFrames);
            const double mean =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                TimedFrames;
            least = std::min(least, mean);
        }
        return least;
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
    /// Ends the selected room's fight, leaving the window and its icons.
    bool EndFight() {
        const Ref<DiXiaChengMainUI> main = UIMgr::singleton()->FindView<DiXiaChengMainUI>();
        if (!main || !main->HookAction() || !main->HookAction()->destoryHook)
            return false;
        main->HookAction()->destoryHook();
        Step(2);
        return !replay::PlaceFightManager::singleton();
    }

private:
    static std::int64_t RedPointPasses() {
        const Ref<RedPointManager> points = RedPointManager::singleton();
        return points ? points->passes() : 0;
    }
    /// The countdown clocks that wrap when their second ends: the hub's growth targets' and the two icons'.
    List<float> Countdowns() const {
        List<float> clocks;
        for (const Weak<growth_target::GrowthTargetMainSceneItemUI>& target : hubCountdowns)
            clocks.Add(target.Lock() ? target.Lock()->timeTickOff : 0);
        const Ref<DiXiaChengMainUI> main = UIMgr::singleton()->FindView<DiXiaChengMainUI>();
        for (int i = 0; i < 2; ++i)
            clocks.Add(main && i < main->Challenges().Count() ? main->Challenges()[i]->handleTime : 0);
        return clocks;
    }

    List<Weak<growth_target::GrowthTargetMainSceneItemUI>> hubCountdowns;
    void TestBody() override {}
};

/// "DiXiaChengMain" with two rooms counting down and the selected room's fight. "hub" is a quiet frame of the hub
/// before the window opens, where the game's other features run; "dungeon" is what the window adds to it; "fight" is
/// the part of that which goes when the fight is ended, and "icons" the rest: the window, its stage cards and the two
/// room icons. While the hub's quiet frames allocate nothing, the allocations of "dungeon", "icons" and "fight" are
/// counted exactly, not told apart from the hub's. The fight is measured once it has settled; "first seconds" are its
/// allocations before that.
void Idle(benchmark::State& state) {
    TwoRoomsOnHook game;
    const QuietFrames hub = game.AllocationsAQuietFrame();
    const double hubFrame = game.MeanFrameMicros();
    if (!game.OpenMain()) {
        state.SkipWithError("the window did not show both rooms and a fight");
        return;
    }
    const QuietFrames firstSeconds = game.AllocationsAQuietFrame(FirstSeconds);
    game.LetTheFightSettle();
    const QuietFrames withFight = game.AllocationsAQuietFrame();
    double frame = 0;
    for (auto _ : state)
        frame = game.MeanFrameMicros();
    if (!game.BothStillCount()) {
        state.SkipWithError("a wave ended while measuring");
        return;
    }
    if (!game.EndFight()) {
        state.SkipWithError("the fight did not end");
        return;
    }
    const QuietFrames withoutFight = game.AllocationsAQuietFrame();
    const double frameWithoutFight = game.MeanFrameMicros();
    state.counters["quiet frames"] = withFight.frames;
    state.counters["hub allocations/quiet frame"] = hub.mean();
    state.counters["allocations/quiet frame"] = withFight.mean();
    state.counters["dungeon allocations/quiet frame"] = withFight.mean() - hub.mean();
    state.counters["dungeon allocations/quiet frame, first seconds"] = firstSeconds.mean() - hub.mean();
    state.counters["fight allocations/quiet frame"] = withFight.mean() - withoutFight.mean();
    state.counters["icons allocations/quiet frame"] = withoutFight.mean() - hub.mean();
    state.counters["frame_us"] = frame;
    state.counters["dungeon frame_us"] = frame - hubFrame;
    state.counters["fight frame_us"] = frame - frameWithoutFight;
    state.counters["icons frame_us"] = frameWithoutFight - hubFrame;
}
BENCHMARK(Idle)->Name("Dungeon/MainWindow/Idle")->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace game::dungeon
