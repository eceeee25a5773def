#include "battle/replay/api/BattleHooks.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/idle/DxcHookFightManager.h"
#include "battle/stage/DestoryConnect.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectManager.h"
#include "bench/Allocations.h"
#include "economy/growth_target/ui/GrowthTargetMainScene.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameTime.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/ui/main/ChallengeRoomIconUI.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "resources/_ResourceMgr.h"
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
#include <functional>
#include <limits>
#include <optional>

namespace game::dungeon {
namespace {

constexpr int FramesASecond = 60;
/// Frames from a second's tick on that still carry its work (a text laid out again, a bar redrawn).
constexpr int TickFrames = 3;
/// Long enough for the hub's own timers, which allocate more in some seconds than in others, to come round alike.
constexpr int CountedSeconds = 8;
/// The fight's first seconds, in which each fighter plays its clips and effects for the first time, which loads them.
constexpr int FirstSeconds = 4;
/// The latest start, in seconds from the window's opening, of a round of the fight that is counted. The monster hits a
/// random hero, who then plays a hurt clip chosen at random and is stunned, so what is new to a round comes by chance
/// and may come late; rounds that bring something new are left to the settling until then.
constexpr int MostSettleSeconds = 80;
/// Longer than any round: the monster attacks once in each.
constexpr int MostRoundSeconds = 20;
/// A timed stretch is a second of frames, so that each holds one tick of every second's timer.
constexpr int TimedFrames = FramesASecond;
/// The frame time is the least mean of these stretches: what the machine's other work adds to a stretch only lengthens
/// it.
constexpr int TimedStretches = 8;
/// Until the routines that entering the game starts have ended and the assets that it let go have been unloaded.
int HubWarmUpSeconds() {
    return static_cast<int>(std::ceil(GameConfig::Current().res_catch_time)) + 1;
}
/// Seconds left of both rooms' first waves: enough for every step of either game below with the longest settling (the
/// Vault's first wave lasts 120 s).
constexpr int WaveLeft = 118;

/// Allocations in the frames of a stretch in which no second's tick ran.
struct QuietFrames {
    std::int64_t allocations = 0;
    int frames = 0;
    bool ended = false; // by the condition it was given
    // Fighters hit in the stretch, by id: on a frame that was counted, and on one that was left out.
    List<int> hitSeen;
    List<int> hitLeftOut;
    double mean() const { return frames ? static_cast<double>(allocations) / frames : 0; }
    /// Whether a fighter was hit only on frames left out: what its hits make was not counted.
    bool HitUnseen() const {
        return hitLeftOut.Exists([this](int fighter) { return !hitSeen.Contains(fighter); });
    }
};

/// What the fight does for the first time, seen between frames: an asset loaded, a clip that a model plays for the
/// first time (its keys are read then), more effects held at once, shown or waiting in their pools, than ever before,
/// or more watches on the ends of the fight's nodes than ever before (an effect from a pool watches a node it has not
/// served on before, and keeps that watch). An asset that was unloaded and is loaded again counts as well, so that a
/// fight that loads something in every round never counts as settled.
class FirstTimes {
public:
    FirstTimes() {
        if (const Ref<_ResourceMgr> resources = _ResourceMgr::singleton())
            watch = resources->onLoad.Add(resources, [this](const Ref<BaseLoadInfo>&) { ++news; });
    }
    FirstTimes(const FirstTimes&) = delete;
    FirstTimes& operator=(const FirstTimes&) = delete;
    ~FirstTimes() {
        if (const Ref<_ResourceMgr> resources = _ResourceMgr::singleton())
            resources->onLoad.Remove(watch);
    }

    /// After each frame.
    void Look() {
        for (const Weak<ClipState>& state : unread)
            if (const Ref<ClipState> live = state.Lock(); live && Read(*live))
                ++news;
        unread.Clear();
        const Ref<replay::PlaceFightManager> show = replay::PlaceFightManager::singleton();
        if (show && show->node())
            for (const Ref<Animation>& animation : show->node()->GetAllBelow<Animation>(Search::All))
                for (const Ref<ClipState>& state : animation->states())
                    if (!Read(*state))
                        unread.Add(state);
        const Ref<stage::EffectManager> effects = stage::EffectManager::singleton();
        const int held = effects && effects->effectRoot
                             ? effects->effectRoot->GetAllBelow<stage::EffectController>(Search::All).Count()
                             : 0;
        if (held > mostEffects && mostEffects >= 0)
            ++news;
        mostEffects = std::max(mostEffects, held);
        int watches = 0;
        if (show && show->node())
            for (const Ref<stage::DestoryConnect>& node : show->node()->GetAllBelow<stage::DestoryConnect>(Search::All))
                watches += node->Connect.Count();
        if (watches > mostWatches && mostWatches >= 0)
            ++news;
        mostWatches = std::max(mostWatches, watches);
    }
    /// How often the fight has done something for the first time.
    int count() const { return news; }

private:
    static bool Read(const ClipState& state) { return state.clip->tracks.IsEmpty() || state.clip->tracks[0].read; }

    EventToken watch;
    int news = 0;
    List<Weak<ClipState>> unread;
    int mostEffects = -1;
    int mostWatches = -1;
};

/// Allocations of a round of the fight, and when it began.
struct Round {
    QuietFrames quiet;
    double startSeconds = 0; // from the window's opening
    bool brandNew = false;   // the fight did something in it for the first time
    /// Whole, with nothing done for the first time, and every fighter hit in it hit on a counted frame.
    bool Settled() const { return quiet.ended && !brandNew && !quiet.HitUnseen(); }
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
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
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
        openedAt = GameTime::now();
        Settle();
        StepSeconds(1);
        const Ref<DiXiaChengMainUI> main = UIMgr::singleton()->FindView<DiXiaChengMainUI>();
        return main && main->Challenges().Count() == 2 && replay::PlaceFightManager::singleton();
    }
    /// The first round of the fight in which it did nothing for the first time, and whose hits were counted. A round
    /// is the frames after one in which the monster begins an attack up to the next such frame, so that each fighter
    /// attacks once in it whatever the phase of the clocks. The monster hits one hero a round, on one frame, which may
    /// be one that a tick leaves out: a round in which a fighter was hit only on such frames is not taken either.
    /// Rounds that began after `MostSettleSeconds` are not tried; the last one tried is given then. Null when no round
    /// began. It follows the stretch counted before.
    std::optional<Round> SettledRound() {
        FirstTimes firstTimes;
        MonsterBegan(); // not in a frame of its own: one that began before does not count
        HitFighters();  // from the health as it is now
        const auto began = [this] { return MonsterBegan(); };
        if (!AllocationsAQuietFrame(MostRoundSeconds, began, &firstTimes).ended)
            return std::nullopt;
        Round round;
        do {
            round.startSeconds = GameTime::now() - openedAt;
            const int before = firstTimes.count();
            round.quiet = AllocationsAQuietFrame(MostRoundSeconds, began, &firstTimes);
            round.brandNew = firstTimes.count() != before;
        } while (!round.Settled() && round.quiet.ended && GameTime::now() - openedAt <= MostSettleSeconds);
        return round;
    }
    /// Operator new calls of the frames in which no second ends: neither the clock's second, nor an icon's own
    /// countdown second, which runs on the frames' time from the moment the icon was bound and so falls anywhere in
    /// the clock's second, nor a second of the hub's own: the red points' pass, on a timer of its own, and the
    /// countdowns of its growth targets, which run on the frames' time as the icons do. The tick's frame and the few
    /// after it are left out.
    ///
    /// With `until`, it ends with the frame after which that holds, within `seconds`, and it goes on from the stretch
    /// before, which it follows at once: a tick in that one's last frames leaves out its first ones. `firstTimes` is
    /// shown each frame, and the fighters hit are noted.
    QuietFrames AllocationsAQuietFrame(int seconds = CountedSeconds, const std::function<bool()>& until = {},
                                       FirstTimes* firstTimes = nullptr) {
        QuietFrames quiet;
        if (!until)
            sinceTick = 0;
        for (int frame = 0; frame < seconds * FramesASecond; ++frame) {
            const int second = DiXiaChengLogic::Now();
            const std::int64_t passes = RedPointPasses();
            const List<float> countdowns = Countdowns();
            const std::int64_t before = AllocationCount();
            Step();
            const std::int64_t made = AllocationCount() - before;
            const bool done = until && until();
            if (firstTimes)
                firstTimes->Look();
            const List<float> after = Countdowns();
            bool tick = DiXiaChengLogic::Now() != second || RedPointPasses() != passes;
            for (int i = 0; i < after.Count() && i < countdowns.Count(); ++i)
                tick = tick || after[i] < countdowns[i];
            sinceTick = tick ? 0 : sinceTick + 1;
            const bool counted = sinceTick >= TickFrames;
            if (counted) {
                quiet.allocations += made;
                ++quiet.frames;
            }
            if (until)
                for (const int fighter : HitFighters())
                    (counted ? quiet.hitSeen : quiet.hitLeftOut).Add(fighter);
            if (done) {
                quiet.ended = true;
                break;
            }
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
    /// Whether the monster began an attack in the last frame. The attacker's step is 0 between its attacks.
    bool MonsterBegan() {
        const Ref<replay::PlaceFightManager> show = replay::PlaceFightManager::singleton();
        const Ref<replay::PlaceRoleAIData> monster =
            show ? show->FindFighter(replay::DxcHookFightManager::MonsterKey) : nullptr;
        const bool attacking = monster && monster->Step() != 0;
        const bool began = attacking && !monsterAttacking;
        monsterAttacking = attacking;
        return began;
    }
    /// The fighters whose health changed since the last call, that is, that were hit.
    const List<int>& HitFighters() {
        hit.Clear();
        if (const Ref<replay::PlaceFightManager> show = replay::PlaceFightManager::singleton())
            for (const auto& [fighter, role] : show->roles()) {
                const double now = role->GetProValue(battle::ProType::HP_Current);
                if (const double* before = health.Find(fighter); before && *before != now)
                    hit.Add(fighter);
                health.Set(fighter, now);
            }
        return hit;
    }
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
    double openedAt = 0;
    bool monsterAttacking = false;
    Dict<int, double> health; // each fighter's, as last seen
    List<int> hit;
    int sinceTick = 0; // frames since the last tick, in the stretch counted last
    void TestBody() override {}
};

/// The fight's part of the measures, in a game of its own, which opens the window once the hub has warmed up: the
/// fight then has most of the rooms' waves for settling.
struct Fight {
    QuietFrames firstSeconds;
    Round round;
    double frameMicros = 0;
};

/// "DiXiaChengMain" with two rooms counting down and the selected room's fight. "hub" is a quiet frame of the hub
/// before the window opens, where the game's other features run; "dungeon" is what the window adds to it; "fight" is
/// the part of that which goes when the fight is ended, and "icons" the rest: the window, its stage cards and the two
/// room icons. While the hub's quiet frames allocate nothing, the allocations of "dungeon", "icons" and "fight" are
/// counted exactly, not told apart from the hub's. The fight is measured over a round in which it did nothing for the
/// first time and each fighter hit in it was hit on a counted frame ("settled" 1; 0 when no round before the limit was
/// one, or the monster stopped attacking), which began "settle seconds" after the window opened; "first seconds" are
/// its allocations in its first seconds. The fight is measured in one game, the hub and the window without the fight
/// in a second one, made alike.
void Idle(benchmark::State& state) {
    Fight fight;
    {
        TwoRoomsOnHook game;
        if (!game.OpenMain()) {
            state.SkipWithError("the window did not show both rooms and a fight");
            return;
        }
        fight.firstSeconds = game.AllocationsAQuietFrame(FirstSeconds);
        const std::optional<Round> round = game.SettledRound();
        if (!round) {
            state.SkipWithError("the monster did not attack");
            return;
        }
        fight.round = *round;
        for (auto _ : state)
            fight.frameMicros = game.MeanFrameMicros();
        if (!game.BothStillCount()) {
            state.SkipWithError("a wave ended while measuring");
            return;
        }
    }

    TwoRoomsOnHook game;
    const QuietFrames hub = game.AllocationsAQuietFrame();
    const double hubFrame = game.MeanFrameMicros();
    if (!game.OpenMain()) {
        state.SkipWithError("the window did not show both rooms and a fight");
        return;
    }
    if (!game.EndFight()) {
        state.SkipWithError("the fight did not end");
        return;
    }
    const QuietFrames withoutFight = game.AllocationsAQuietFrame();
    const double frameWithoutFight = game.MeanFrameMicros();
    if (!game.BothStillCount()) {
        state.SkipWithError("a wave ended while measuring");
        return;
    }
    const QuietFrames& withFight = fight.round.quiet;
    const double frame = fight.frameMicros;
    state.counters["quiet frames"] = withFight.frames;
    state.counters["settle seconds"] = fight.round.startSeconds;
    state.counters["settled"] = fight.round.Settled() ? 1 : 0;
    state.counters["hub allocations/quiet frame"] = hub.mean();
    state.counters["allocations/quiet frame"] = withFight.mean();
    state.counters["dungeon allocations/quiet frame"] = withFight.mean() - hub.mean();
    state.counters["dungeon allocations/quiet frame, first seconds"] = fight.firstSeconds.mean() - hub.mean();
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
