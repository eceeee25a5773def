#include "bench/Allocations.h"
#include "bench/heroes/HeroCopies.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Toggle.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/Values.h"
#include "heroes/hero_list/api/IHeroPersonal.h"
#include "heroes/hero_list/ui/HeroPersonalUI1.h"
#include "standin/hero/HeroAnswers.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tests/shell/support/GameTest.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

namespace game::hero_list {
namespace {

/// The player owns 500 added templates and lacks the other added ones and the sample's own.
constexpr int Owned = 500, FirstAddedID = 1101, AddedTemplates = 590;

/// The collection lists one card per hero template, owned or not, however many the sample table has.
int HeroTemplates() {
    const int heroMaxID = hero::Values::Get().heroMaxID;
    int templates = 0;
    for (const Ref<hero_ITEM>& row : HeroTable::singleton()->items())
        templates += row->id <= heroMaxID ? 1 : 0;
    return templates;
}

/// Five hundred owned heroes and a hundred templates that the player lacks.
class BigCollection final : public GameTest {
public:
    BigCollection() {
        bench::AddHeroCopies(FirstAddedID, AddedTemplates);
        const Ref<standin::HeroAnswers> answers = server.Get<standin::HeroAnswers>();
        answers->heroes->allHeroData.Clear();
        answers->newHeros.Clear();
        for (int i = 0; i < Owned; ++i)
            answers->Own(FirstAddedID + i, 1 + i % 30, 1 + i % 5, 3 + i % 3);
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        // The battle values are computed before the first opening.
        for (const Ref<hero::IHero>& hero : Player::Me()->GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros())
            benchmark::DoNotOptimize(hero->BattleValue());
    }

    /// Opens the collection and waits for its first page.
    Ref<HeroPersonalUI1> Open() {
        const Task<Ref<View>> opening = UIMgr::singleton()->OpenAsync(HeroPersonalName);
        StepUntil([&] { return opening.IsCompleted(); });
        Step();
        return UIMgr::singleton()->FindView<HeroPersonalUI1>(HeroPersonalName);
    }
    void Close() {
        UIMgr::singleton()->Close(HeroPersonalName);
        Step(2);
    }
    void Frame() { Step(); }

private:
    void TestBody() override {}
};

void Open(benchmark::State& state) {
    BigCollection game;
    const int templates = HeroTemplates();
    for (auto _ : state) {
        const Ref<HeroPersonalUI1> view = game.Open();
        state.PauseTiming();
        if (!view || view->listed().Count() != templates) {
            state.SkipWithError(
                Format("the collection listed {0} heroes of {1}", view ? view->listed().Count() : -1, templates)
                    .c_str());
            break;
        }
        game.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(Open)->Name("HeroList/Open")->Unit(benchmark::kMillisecond);

/// Each order by the drop-down, then the second star colour, each with the cells' rebinding in the next frame.
void Sort(benchmark::State& state) {
    BigCollection game;
    const Ref<HeroPersonalUI1> view = game.Open();
    const int order = static_cast<int>(state.range(0));
    for (auto _ : state) {
        view->dropdown->SetValue(order);
        game.Frame();
        if (order == 2) {
            view->starTogs[2]->SetOn(true);
            game.Frame();
            view->starTogs[0]->SetOn(true);
            game.Frame();
        }
        state.PauseTiming();
        view->dropdown->SetValue(order == 0 ? 1 : 0);
        game.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(Sort)->Name("HeroList/Sort")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

/// A frame that moves the list by one row, which rebinds that row's cells; over a whole scroll down and back the
/// allocations and the cards' handlers must not grow.
void Scroll(benchmark::State& state) {
    BigCollection game;
    const Ref<HeroPersonalUI1> view = game.Open();
    const Ref<Node> content = view->aLoopList->node();
    const float row = view->aLoopList->cellSize().y + view->aLoopList->cellSpace().y;
    const int rows = (view->listed().Count() + 5) / 6;
    const auto handlers = [] { return Player::Me()->GetPlayerLogic<hero::IHeroLogic>()->RemoveNewHeroEvent.Count(); };
    const auto wholeScroll = [&] {
        for (int line = 0; line <= rows; ++line) {
            content->SetAnchoredPosition({content->anchoredPosition().x, line * row});
            game.Frame();
        }
        content->SetAnchoredPosition({content->anchoredPosition().x, 0});
        game.Frame();
    };
    wholeScroll();
    // The game's own timers allocate too, more in some scrolls than in others; scrolling leaks if the later scrolls
    // allocate more than the earlier ones, whatever the timers did.
    const int before = handlers();
    std::array<int64_t, 4> scrolls{};
    int64_t gamePerScroll = 0;
    for (int64_t& allocated : scrolls) {
        const int64_t start = AllocationCount(), gameStart = GameAllocationCount();
        wholeScroll();
        allocated = AllocationCount() - start;
        if (&allocated == &scrolls[0])
            gamePerScroll = GameAllocationCount() - gameStart;
    }
    const int64_t earlier = std::max(scrolls[0], scrolls[1]), later = std::min(scrolls[2], scrolls[3]);
    if (later > earlier + earlier / 20 || handlers() != before)
        state.SkipWithError(Format("scrolls allocated {0}, {1}, {2} then {3} times; handlers {4} then {5}", scrolls[0],
                                   scrolls[1], scrolls[2], scrolls[3], before, handlers())
                                .c_str());
    const int64_t perScroll = scrolls[0];
    // Frames that leave the list where it is, and frames that bring a row of cells into view, each of whose cards has
    // been bound before: the game's own allocations, and beside them all that the process took.
    constexpr int Settled = 60;
    int64_t start = AllocationCount(), gameStart = GameAllocationCount();
    for (int i = 0; i < Settled; ++i)
        game.Frame();
    const int64_t settled = AllocationCount() - start, gameSettled = GameAllocationCount() - gameStart;
    start = AllocationCount();
    gameStart = GameAllocationCount();
    wholeScroll();
    const int64_t rowFrames = AllocationCount() - start, gameRowFrames = GameAllocationCount() - gameStart;

    int line = 0;
    for (auto _ : state) {
        line = line < rows ? line + 1 : 0;
        content->SetAnchoredPosition({content->anchoredPosition().x, line * row});
        game.Frame();
    }
    state.counters["allocations/scroll"] = static_cast<double>(gamePerScroll);
    state.counters["allocations/scroll, all"] = static_cast<double>(perScroll);
    state.counters["allocations/settled frame"] = static_cast<double>(gameSettled) / Settled;
    state.counters["allocations/settled frame, all"] = static_cast<double>(settled) / Settled;
    state.counters["allocations/row frame"] = static_cast<double>(gameRowFrames) / (rows + 2);
    state.counters["allocations/row frame, all"] = static_cast<double>(rowFrames) / (rows + 2);
}
BENCHMARK(Scroll)->Name("HeroList/Scroll")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game::hero_list
