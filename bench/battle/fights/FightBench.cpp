// How long the stand-in takes to compute a fight when a mode asks for one: the wait before the fight starts.

#include "base/GuidSource.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/hero/DBHero.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <benchmark/benchmark.h>

namespace game::standin {
namespace {

/// The whole client in the game, whose tables the stand-in's fights use.
class InGame final : public GameTest {
public:
    InGame() {
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
    }
    BattleAnswers& battles() { return *server.Get<BattleAnswers>(); }
    HeroAnswers& heroes() { return *server.Get<HeroAnswers>(); }

private:
    void TestBody() override {}
};

/// Another player's hero of that card at level 30.
Ref<hero::HeroBattleDataExt> Opponent(int card) {
    const auto hero = New<hero::HeroBattleDataExt>();
    hero->dbHero = New<hero::DBHero>();
    hero->dbHero->cardId = card;
    hero->dbHero->level = 30;
    hero->dbHero->starLevel = 3;
    hero->dbHero->quality = 4;
    return hero;
}

void Run(benchmark::State& state, InGame& game, const FightSetup& setup) {
    int64_t halves = 0;
    // Of every thread: each asks the device once, at its first identity, and setting up the game has done that here.
    const int64_t draws = GuidSource::DeviceDraws();
    for (auto _ : state) {
        const Ref<battle::PlaceFightData> record = game.battles().Fight(setup);
        halves = record->fightDatas.Count();
        benchmark::DoNotOptimize(record.get());
    }
    state.counters["half_rounds"] = static_cast<double>(halves);
    state.counters["device_draws"] =
        benchmark::Counter(static_cast<double>(GuidSource::DeviceDraws() - draws), benchmark::Counter::kAvgIterations);
}

/// Five of the player's heroes against three waves of five monsters of the main line's boss stage.
void MainLine(benchmark::State& state) {
    InGame game;
    FightSetup setup;
    setup.stageID = 703;
    setup.seed = 7;
    const int team[] = {1001, 1002, 1007, 1006, 1009};
    for (int i = 0; i < 5; ++i)
        setup.team.Add(game.battles().Fighter(*game.heroes().Find(team[i]), i + 1));
    for (int wave = 0; wave < 3; ++wave) {
        List<FighterSetup>& monsters = setup.waves.Add({}).monsters;
        for (int slot = 1; slot <= 5; ++slot)
            monsters.Add({.slot = slot, .card = 2000 + slot});
    }
    Run(state, game, setup);
}
BENCHMARK(MainLine)->Name("Standin/Fight/MainLine5v5x3")->Unit(benchmark::kMillisecond);

/// Nine heroes against nine, as in the arena.
void Arena(benchmark::State& state) {
    InGame game;
    FightSetup setup;
    setup.stageID = 1;
    setup.sceneType = battle::PlaceSceneType::JJC;
    setup.seed = 7;
    for (int slot = 1; slot <= 9; ++slot) {
        setup.team.Add(game.battles().Fighter(*Opponent(1000 + slot), slot));
        setup.opponents.Add(game.battles().Fighter(*Opponent(1010 - slot), slot));
    }
    Run(state, game, setup);
}
BENCHMARK(Arena)->Name("Standin/Fight/Arena9v9")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game::standin
