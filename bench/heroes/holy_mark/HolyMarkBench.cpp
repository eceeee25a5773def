#include "base/Format.h"
#include "bench/Allocations.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/holy_mark/HolyMarkLogic.h"
#include "heroes/holy_mark/api/Windows.h"
#include "heroes/holy_mark/ui/selection/HolyMarkConfigUI.h"
#include "shell/player/Player.h"
#include "standin/holy_mark/HolyMarkAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace game::holy_mark {
namespace {

constexpr int Marks = 2000;
/// The templates of the type of slot 1 of hero 1001, of every level and hero level.
constexpr int SlotType = 2, Slot = 1, HeroID = 1001;
constexpr int Templates[] = {10203, 10204, 10205, 20203, 20204, 20205};

/// Two thousand bag marks of the type of one slot of the sample hero, of every template of that type and with two to
/// five lines of every colour, besides the sample's own.
class FullBag final : public GameTest {
public:
    FullBag() {
        const Ref<standin::HolyMarkAnswers> answers = server.Get<standin::HolyMarkAnswers>();
        for (int i = 0; i < Marks; ++i) {
            List<int> colours;
            for (int line = 0; line < 2 + i % 4; ++line)
                colours.Add(1 + (i * 7 + line * 3) % 5);
            answers->Stock(Templates[i % std::size(Templates)], colours);
        }
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        // The pictures and templates of the window are loaded before the first timed opening.
        Open();
        Close();
    }

    static Ref<hero::IHero> Hero() { return Player::Me()->GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(HeroID); }
    static Ref<HolyMarkConfigUI> Window() { return UIMgr::singleton()->FindView<HolyMarkConfigUI>(); }

    /// With the frame that lays the list out.
    Ref<HolyMarkConfigUI> Open() {
        HolyMarkConfigUI::OpenFor(Hero(), SlotType, Slot);
        StepUntil([] { return Window() && Window()->Content; });
        Step();
        return Window();
    }
    void Close() {
        UIMgr::singleton()->Close(HolyMarkConfigName);
        Step(2);
    }
    void Frame() { Step(); }
    using GameTest::Settle;
    /// Lets the stand-in answer, and runs the frame after the answer.
    void Answered() {
        Settle();
        Step();
    }

private:
    void TestBody() override {}
};

/// Opening the selection for a slot: every bag mark of its type scored, sorted and the first cells bound.
void Selection(benchmark::State& state) {
    FullBag game;
    int listed = 0;
    for (auto _ : state) {
        const Ref<HolyMarkConfigUI> view = game.Open();
        state.PauseTiming();
        listed = view && view->Content ? view->Content->Count() : -1;
        game.Close();
        state.ResumeTiming();
        if (listed < Marks) {
            state.SkipWithError(Format("the selection listed {0} marks", listed).c_str());
            break;
        }
    }
    state.counters["listed"] = listed;
}
BENCHMARK(Selection)->Name("HolyMark/Selection")->Unit(benchmark::kMillisecond);

/// A frame that moves the open selection's list by one row, which binds that row's cells; the allocations of a whole
/// scroll down and back are reported.
void SelectionScroll(benchmark::State& state) {
    FullBag game;
    const Ref<HolyMarkConfigUI> view = game.Open();
    if (!view || !view->Content) {
        state.SkipWithError("the selection did not open");
        return;
    }
    const Ref<Node> content = view->Content->node();
    const float row = view->Content->cellSize().y + view->Content->cellSpace().y;
    const int columns = std::max(1, static_cast<int>(view->Content->m_Page.x));
    const int rows = (view->Content->Count() + columns - 1) / columns;
    const auto moveTo = [&](int line) {
        content->SetAnchoredPosition({content->anchoredPosition().x, line * row});
        game.Frame();
    };
    int line = 0;
    for (auto _ : state) {
        line = line < rows ? line + 1 : 0;
        moveTo(line);
    }
    // The game's own allocations, and beside them all that the process took.
    const auto counted = [](const char* name, double frames, benchmark::State& into, auto&& run) {
        const int64_t start = AllocationCount(), gameStart = GameAllocationCount();
        run();
        // Both read before a counter's name takes its memory.
        const int64_t all = AllocationCount() - start, own = GameAllocationCount() - gameStart;
        into.counters[name] = static_cast<double>(own) / frames;
        into.counters[std::string(name) + ", all"] = static_cast<double>(all) / frames;
    };
    counted("allocations/scroll", 1, state, [&] {
        for (int each = 0; each <= rows; each += 8)
            moveTo(each);
        moveTo(0);
    });
    // Frames that leave the list where it is, and frames that bring a row into view, each of whose cells has been
    // bound before.
    constexpr int Settled = 60;
    counted("allocations/settled frame", Settled, state, [&] {
        for (int i = 0; i < Settled; ++i)
            game.Frame();
    });
    counted("allocations/row frame", 8, state, [&] {
        for (int each = 1; each <= 8; ++each)
            moveTo(each);
    });
    moveTo(0);
}
BENCHMARK(SelectionScroll)->Name("HolyMark/SelectionScroll")->Unit(benchmark::kMillisecond);

/// The one-key equip of the sample hero over the full bag: planning, the request, its answer and the frame after it,
/// in which the badges are reckoned again. Each equip is taken off again, untimed.
void OneKeyEquip(benchmark::State& state) {
    FullBag game;
    const Ref<HolyMarkLogic> logic = HolyMarkLogic::singleton();
    const Guid hero = FullBag::Hero()->guid();
    const auto worn = [&] {
        const Ref<HolyMarkData> data = logic->GetHeroHolyMarkData(hero);
        return data ? data->holyMarkSlots.Count() : 0;
    };
    logic->OneKeyUnEquipHolyMark(hero);
    game.Answered();
    int equipped = 0;
    // Where the time goes: the planning and the request, the answer, and the frame after it.
    std::chrono::duration<double, std::milli> planning{}, answer{}, frame{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        logic->OneKeyEquipHolyMark(hero);
        const auto planned = std::chrono::steady_clock::now();
        game.Settle();
        const auto answered = std::chrono::steady_clock::now();
        game.Frame();
        state.PauseTiming();
        planning += planned - start;
        answer += answered - planned;
        frame += std::chrono::steady_clock::now() - answered;
        equipped = worn();
        logic->OneKeyUnEquipHolyMark(hero);
        game.Answered();
        state.ResumeTiming();
        if (equipped == 0) {
            state.SkipWithError("the one-key equip put on no mark");
            break;
        }
    }
    state.counters["equipped"] = equipped;
    const double runs = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["planning_ms"] = planning.count() / runs;
    state.counters["answer_ms"] = answer.count() / runs;
    state.counters["frame_ms"] = frame.count() / runs;
}
BENCHMARK(OneKeyEquip)->Name("HolyMark/OneKeyEquip")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game::holy_mark
