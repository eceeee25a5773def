#include "bench/heroes/HeroCopies.h"
#include "engine/assets/Assets.h"
#include "heroes/hero/api/Values.h"
#include "modes/wheel_war/api/Windows.h"
#include "modes/wheel_war/ui/WheelWarMainUI.h"
#include "standin/hero/HeroAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

namespace game::wheel_war {
namespace {

/// Templates above the largest hero id are not heroes and have no relation data, so the largest stable owns every
/// template from the first added one up to it.
constexpr int FirstAddedID = 1101;

/// Every added hero owned, each of its own template, each with its relation data.
class FullStable final : public GameTest {
public:
    FullStable() {
        bench::AddHeroCopies(FirstAddedID, owned);
        const Ref<standin::HeroAnswers> heroes = server.Get<standin::HeroAnswers>();
        heroes->heroes->allHeroData.Clear();
        heroes->newHeros.Clear();
        for (int i = 0; i < owned; ++i)
            heroes->Own(FirstAddedID + i, 1 + i % 30, 1 + i % 5, 3 + i % 3);
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        Open(); // loads the templates and pictures
        Close();
    }

    /// With the frame that lays the window out.
    Ref<WheelWarMainUI> Open() {
        const Task<Ref<View>> opening = UIMgr::singleton()->OpenAsync(WheelWarMainName);
        StepUntil([&] { return opening.IsCompleted(); });
        Step();
        return UIMgr::singleton()->FindView<WheelWarMainUI>(WheelWarMainName);
    }
    /// The filter's list, then the warriors, each with the frame after it, as taps would.
    void ChooseWarriors(WheelWarMainUI& view) {
        view.OnClickOpenOrCloseFilterList(NodeAt("WheelWarMainUI/Filter0"));
        Step();
        view.OnClickOpenOrCloseFilterList(NodeAt("WheelWarMainUI/Filter1"));
        Step();
    }
    void Close() {
        UIMgr::singleton()->Close(WheelWarMainName);
        Step(3);
    }

    const int owned = hero::Values::Get().heroMaxID - FirstAddedID + 1;

private:
    void TestBody() override {}
};

/// The window over the whole stable, then one change of the job filter, as taps would make it.
void PoolOpen(benchmark::State& state) {
    FullStable game;
    for (auto _ : state) {
        const Ref<WheelWarMainUI> view = game.Open();
        if (!view) {
            state.SkipWithError("the window did not open");
            break;
        }
        game.ChooseWarriors(*view);
        state.PauseTiming();
        game.Close();
        state.ResumeTiming();
    }
    state.counters["heroes"] = game.owned;
}
BENCHMARK(PoolOpen)->Name("WheelWar/PoolOpen")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game::wheel_war
