/*
 * Times opening the backpack window on a bag stocked with 5000 items, through the one frame run
 * after the request. The check that the first item shows, and the closing, run with the timer
 * paused.
 */
#include "economy/backpack/api/Windows.h"
#include "standin/backpack/BackPackAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

namespace game::backpack {
namespace {

class FullBag final : public GameTest {
public:
    explicit FullBag(int items) {
        const Ref<standin::BackPackAnswers> answers = server.Get<standin::BackPackAnswers>();
        answers->bag->items.Clear();
        // The ids cycle through 2001 to 2006. The last argument repeats every 27 items, because 27
        // * 37 is 999: it runs 1, 38, 75 and so on up to 963, then starts at 1 again.
        for (int i = 0; i < items; ++i)
            answers->Stock(BackPackEnum::ItemType::Item_Normal, 2001 + i % 6, 1 + i * 37 % 999);
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        OpenWindow(); // loads the templates and pictures
        CloseWindow();
    }

    /// With the frame that lays the window out.
    void OpenWindow() {
        UIMgr::singleton()->OpenAsync(BackPackUIName);
        engine.RunFrame();
    }

    void CloseWindow() {
        UIMgr::singleton()->Close(BackPackUIName);
        Step(3);
    }

private:
    void TestBody() override {}
};

void Open(benchmark::State& state) {
    FullBag game(5000);
    for (auto _ : state) {
        game.OpenWindow();
        state.PauseTiming();
        if (!game.IsShown("BackPackUI/item0"))
            state.SkipWithError("the window did not open");
        game.CloseWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(Open)->Name("Backpack/Open")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game::backpack
