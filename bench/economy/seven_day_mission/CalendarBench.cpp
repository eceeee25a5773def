#include "bench/Allocations.h"
#include "economy/activity/ActivityClientLogic.h"
#include "economy/activity/api/Windows.h"
#include "economy/seven_day_mission/ui/SevenDateWidgets.h"
#include "engine/canvas/controls/ScrollView.h"
#include "records/activity/BaseActivity.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace game::seven_day_mission {
namespace {

/// A player on the calendar's last day, with missions done on every day, on the calendar's page of the welfare window:
/// every day tab carries a badge.
class OpenCalendar final : public GameTest {
public:
    OpenCalendar() {
        server.player->baseInfo->createTime = clock.LocalNow().AddDays(-6);
        const Ref<standin::StatisticsAnswers> counters = server.Get<standin::StatisticsAnswers>();
        for (int counter = 1; counter <= 10; ++counter)
            counters->Count(counter) = 10;
        const auto calendar = New<activity::BaseActivity>();
        calendar->guid = Guid::Parse("00000007-0000-4000-8000-000000000006");
        calendar->type = activity::ActivityEnum::SevenDateMission;
        calendar->startTime = clock.LocalNow().AddDays(-6);
        calendar->endTime = clock.LocalNow().AddDays(7);
        calendar->closeTime = calendar->endTime.AddDays(1);
        server.Get<standin::ActivityAnswers>()->activities.Add(calendar);
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        activity::ActivityClientLogic::singleton()->OpenActivity(activity::ActivityEnum::SevenDateMission);
        StepUntil([] { return IsOpen(activity::UIActivityName); });
        StepSeconds(1.1);
        tabs = NodeAt("UIActivity")->GetAllBelow<SevenDateItem>();
        list = NodeAt("UIActivity")->GetBelow<ScrollView>();
    }

    /// One frame of a scroll: the list moves a step, and every tenth frame the next day is chosen.
    void Frame(int frame) {
        if (list)
            list->SetNormalizedPosition({0, static_cast<float>((frame % 20) / 19.0)});
        if (frame % 10 == 0 && !tabs.IsEmpty())
            tabs[(frame / 10) % tabs.Count()]->Select();
        Step();
    }

    List<Ref<SevenDateItem>> tabs;
    Ref<ScrollView> list;

private:
    void TestBody() override {}
};

/// Frames of a scroll through the calendar's days at 60 frames a second, each second with the badges' pass; the
/// slowest frame is what a player could see drop.
void Scroll(benchmark::State& state) {
    OpenCalendar game;
    if (game.tabs.Count() != 7) {
        state.SkipWithError("the calendar has not seven days");
        return;
    }
    double slowest = 0;
    int frame = 0;
    const std::int64_t start = GameAllocationCount();
    for (auto _ : state) {
        const auto before = std::chrono::steady_clock::now();
        game.Frame(frame++);
        slowest = std::max(
            slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
    }
    state.counters["slowest frame ms"] = slowest;
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(GameAllocationCount() - start), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Scroll)->Name("SevenDate/CalendarScroll")->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
} // namespace game::seven_day_mission
