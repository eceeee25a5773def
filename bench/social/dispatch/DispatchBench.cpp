#include "bench/heroes/HeroCopies.h"
#include "engine/assets/Assets.h"
#include "engine/input/Autopilot.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "social/dispatch/AppointMissionLogic.h"
#include "social/dispatch/api/Windows.h"
#include "social/dispatch/ui/AppointMissionItemUI.h"
#include "social/dispatch/ui/AppointMissionUI.h"
#include "social/dispatch/ui/AppointOptionUI.h"
#include "standin/dispatch/AppointMissionAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

namespace game::dispatch {
namespace {

constexpr int FreeHeroes = 200, FirstAddedID = 1101;
/// The old watchtower, which takes more than one hero.
constexpr int Watchtower = 103;

/// Two hundred heroes, none of them away, and one mission on offer, with the dispatch list open.
class FullRoster final : public GameTest {
public:
    FullRoster() {
        bench::AddHeroCopies(FirstAddedID, FreeHeroes);
        const Ref<standin::HeroAnswers> heroes = server.Get<standin::HeroAnswers>();
        heroes->heroes->allHeroData.Clear();
        heroes->newHeros.Clear();
        for (int i = 0; i < FreeHeroes; ++i)
            heroes->Own(FirstAddedID + i, 1 + i % 30, 1 + i % 5, 3 + i % 3);
        const Ref<standin::AppointMissionAnswers> missions = server.Get<standin::AppointMissionAnswers>();
        missions->db->allAppointMission.Clear();
        mission = missions->Offer(Watchtower);
        mission->state = appointment::AppointMissionEnum::State::NoStarted;
        mission->lastAppointTime = standin::AppointMissionAnswers::Now();
        missions->db->allAppointMission.Add(mission->guid, mission);
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        Open(AppointMissionName);
        StepSeconds(1); // the rows come in one by one
    }

    Ref<AppointMissionUI> List() const { return UIMgr::singleton()->FindView<AppointMissionUI>(); }
    Ref<AppointOptionUI> Panel() const { return List()->appointOption->Get<AppointOptionUI>(); }
    /// The selection panel, by a tap on the mission's row.
    void OpenPanel() { TapNode(List()->DicMissionItemObj.Get(mission->guid)->node()); }
    void ClosePanel() {
        List()->ReturnAppointMission();
        Step();
    }
    /// Closes the list window and opens it anew, so that its panel has made no card yet.
    void Reopen() {
        UIMgr::singleton()->Close(AppointMissionName);
        StepSeconds(1);
        Open(AppointMissionName);
        StepSeconds(1);
    }
    bool PanelHasNoCards() const {
        const Ref<AppointMissionUI> list = List();
        const Ref<AppointOptionUI> panel = list && list->appointOption ? Panel() : nullptr;
        return !panel || panel->DicAllHeroCardObj.IsEmpty();
    }
    void TapCard(const Ref<hero_widgets::IHeroHeadCard>& card) { TapNode(As<Component>(card)->node()); }
    /// Whether the panel lists every hero but those chosen.
    bool ListsTheRest() const {
        return Panel()->ListedFreeCount() + Panel()->DicOptionHeroCardObj.Count() == FreeHeroes;
    }
    /// Out of the timing: the block after the last tap ends.
    void Rest() { WaitOutClickBlock(); }

private:
    void TapNode(const Ref<Node>& node) {
        WaitOutClickBlock();
        const std::optional<Vector2> point = autopilot::TapPoint(node);
        if (!point)
            throw std::runtime_error("out of reach: " + autopilot::Obstacle(node->Path()));
        TapAt(*point);
    }
    void TestBody() override {}

    Ref<appointment::DBAppointMission> mission;
};

/// Called with the timing paused, and leaves it paused: times the tap that opens the panel; false, with the benchmark
/// marked, where the panel did not list every hero.
bool TimedOpen(benchmark::State& state, FullRoster& game) {
    game.Rest();
    state.ResumeTiming();
    game.OpenPanel();
    state.PauseTiming();
    if (game.ListsTheRest())
        return true;
    state.SkipWithError("the panel did not list every hero");
    return false;
}

/// A tap on the row until the panel has listed the two hundred heroes.
void Open(benchmark::State& state) {
    FullRoster game;
    for (auto _ : state) {
        state.PauseTiming();
        if (!TimedOpen(state, game))
            break;
        game.ClosePanel();
        state.ResumeTiming();
    }
}
BENCHMARK(Open)->Name("Dispatch/Choose/Open")->Unit(benchmark::kMillisecond);

/// The same tap in a list window opened anew, whose panel makes the two hundred cards.
void FirstOpen(benchmark::State& state) {
    FullRoster game;
    for (auto _ : state) {
        state.PauseTiming();
        game.Reopen();
        if (!game.PanelHasNoCards()) {
            state.SkipWithError("the panel kept its cards");
            break;
        }
        if (!TimedOpen(state, game))
            break;
        state.ResumeTiming();
    }
}
BENCHMARK(FirstOpen)->Name("Dispatch/Choose/FirstOpen")->Unit(benchmark::kMillisecond);

/// A tap on a chosen hero, which puts it back and lists the free heroes anew.
void Remove(benchmark::State& state) {
    FullRoster game;
    game.OpenPanel();
    for (auto _ : state) {
        state.PauseTiming();
        game.TapCard(game.Panel()->DicAllHeroCardObj.Values()[0]);
        const Ref<hero_widgets::IHeroHeadCard> chosen = game.Panel()->DicOptionHeroCardObj.Values()[0];
        game.Rest();
        state.ResumeTiming();
        game.TapCard(chosen);
        state.PauseTiming();
        if (!game.Panel()->DicOptionHeroCardObj.IsEmpty() || !game.ListsTheRest()) {
            state.SkipWithError("the hero did not go back to the list");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(Remove)->Name("Dispatch/Choose/Remove")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game::dispatch
