/*
 * Times opening the shop window on a market stocked with 100 goods, through the one frame run
 * after the request. The check on the goods, and the closing, run with the timer paused.
 */
#include "economy/shop/api/Windows.h"
#include "standin/shop/ShopAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

namespace game::shop {
namespace {

constexpr int Market = 1;

class FullMarket final : public GameTest {
public:
    explicit FullMarket(int goods) {
        const Ref<standin::ShopAnswers> answers = server.Get<standin::ShopAnswers>();
        answers->Shop(Market)->shopList.Clear();
        // Five ids in turn, 101 to 105, so 100 goods make 20 entries of each.
        for (int i = 0; i < goods; ++i)
            answers->Stock(Market, 101 + i % 5, -1);
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        OpenWindow(); // loads the templates and pictures
        CloseWindow();
    }

    /// With the frame that lays the window out.
    void OpenWindow() {
        const Ref<ShopWindowData> data = New<ShopWindowData>();
        // This has to name the shop that the constructor stocked under Market, or the window timed
        // would show other goods.
        data->shopEnum = Shop_Enum::BlackMarket;
        UIMgr::singleton()->OpenAsync(ShopUIName, data);
        engine.RunFrame();
    }

    void CloseWindow() {
        UIMgr::singleton()->Close(ShopUIName);
        Step(3);
    }

private:
    void TestBody() override {}
};

void Open(benchmark::State& state) {
    FullMarket game(100);
    for (auto _ : state) {
        game.OpenWindow();
        state.PauseTiming();
        // 101 is the first id stocked, so this grid must be there after a single frame.
        if (!game.IsShown("ShopUI/Goods101"))
            state.SkipWithError("the grids were not filled");
        game.CloseWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(Open)->Name("Shop/Open")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game::shop
