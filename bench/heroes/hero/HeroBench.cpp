#include "heroes/hero/HeroLogic.h"
#include "standin/hero/HeroAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <benchmark/benchmark.h>

namespace game::hero {
namespace {

/// A growth system with a flat amount, a card percent, a total percent and two skills for every hero.
class Contributor final : public Object, public ICalculateProsTemplates, public IGetSkillTemplates {
public:
    explicit Contributor(int seed) : seed(seed) {}

    PropertySet GetPros(IHeroPublic& hero) override {
        // The seed makes the sources differ: seed 3 gives 13 attack and 0.03 card health, while
        // the last percent is the same for all.
        return {{battle::ProType::Attack, 10.0 + seed},
                {battle::ProType::Card_Base_Hp, 0.01 * seed},
                {battle::ProType::All_Base_Attack, 0.02}};
    }
    SkillLevels GetSkills(IHeroPublic& hero) override { return {{4, 1 + seed % 3}, {5, 2}}; }

private:
    const int seed;
};

class ManyHeroes final : public GameTest {
public:
    explicit ManyHeroes(int count) {
        const Ref<standin::HeroAnswers> answers = server.Get<standin::HeroAnswers>();
        answers->heroes->allHeroData.Clear();
        // The remainders spread the arguments: i = 37 gives 1008, 8, 3 and 4. Only ten templates
        // are used, so 500 heroes are 50 of each.
        for (int i = 0; i < count; ++i)
            answers->Own(1001 + i % 10, 1 + i % 30, 1 + i % 5, 3 + i % 3);
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        const Ref<HeroLogic> heroes = HeroLogic::singleton();
        int seed = 0;
        for (const ProFrom_Type bit : {ProFrom_Type::Factor, ProFrom_Type::HolyMark, ProFrom_Type::GodGrid,
                                       ProFrom_Type::Weapon, ProFrom_Type::Keepsake}) {
            // The seed runs on through both loops: 1 to 5 for the attribute sources, 6 and 7 for
            // the skill sources.
            contributors.Add(New<Contributor>(++seed));
            heroes->RegisterCalculateProsTemplates(bit, contributors.Last());
        }
        for (const SkillFrom_Type key : {SkillFrom_Type::WenZhang, SkillFrom_Type::WuQi}) {
            contributors.Add(New<Contributor>(++seed));
            heroes->RegisterGetSkillTemplates(key, contributors.Last());
        }
        // Skills are calculated once here, after their sources are registered; the timed refresh
        // does not make this call.
        for (const Ref<IHero>& hero : heroes->GetMyHeros())
            hero->CalculateSkills(SkillFrom_Type::All);
        announced = 0;
        heroes->onHeroChanged.Add(contributors.First(),
                                  [this](eHeroChangeType flag, const Ref<IHeroPublic>&, const Ref<HeroSynBaseData>&) {
                                      // The comparison adds 1 for an attribute change and 0 for
                                      // any other kind.
                                      announced += flag == eHeroChangeType::attributeValue;
                                  });
        // The first recomputation happens during setup and is not measured.
        Recompute();
    }

    /// The logic's refresh, and the frame in which every hero recomputes.
    void Recompute() {
        HeroLogic::singleton()->RefreshBattle();
        Step();
    }

    // Counts events, not distinct heroes, hence the check of each hero as well; more announcements
    // than heroes are accepted.
    bool AllDone(int count) const {
        for (const Ref<IHero>& hero : HeroLogic::singleton()->GetMyHeros())
            if (Cast<Hero>(hero)->IsBattleValueStale())
                return false;
        return announced >= count;
    }

    int announced = 0;

private:
    // Empty because the benchmark drives the fixture itself instead of running it as a test.
    void TestBody() override {}

    List<Ref<Contributor>> contributors;
};

void Recompute(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ManyHeroes game(count);
    for (auto _ : state) {
        state.PauseTiming();
        // Without this reset, the announcements of earlier rounds would satisfy the check.
        game.announced = 0;
        state.ResumeTiming();
        game.Recompute();
        state.PauseTiming();
        if (!game.AllDone(count))
            state.SkipWithError("not every hero recomputed and announced");
        state.ResumeTiming();
    }
}
BENCHMARK(Recompute)->Name("Hero/Recompute")->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game::hero
