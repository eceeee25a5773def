#include "economy/mission/MissionLogic.h"
#include "framework/time/TimeMgr.h"
#include "tests/shell/support/GameTest.h"

#include <benchmark/benchmark.h>

namespace game::mission {
namespace {

/// A thousand achievements over five categories and a hundred daily missions, none of them done: every check walks
/// its whole list.
class ManyMissions final : public GameTest {
public:
    ManyMissions() {
        std::string achievements = "id|type|menu_id|Sorting|icon|reach_condition|appear_condition|countr_condition|"
                                   "pre_quest_id|reward|active_point|refresh_id\n";
        for (int i = 0; i < 1000; ++i)
            achievements += Format("{0}|{1}|-1|{0}|icon|7||7|-1|12|1|-1\n", 10000 + i, 1 + i % 5);
        SetTable("Achievement", achievements);
        std::string daily = "id|type|Sorting|icon|menu_id|reach_condition|appear_condition|countr_condition|"
                            "pre_quest_id|reward|active_point|refresh_id\n";
        for (int i = 0; i < 100; ++i)
            daily += Format("{0}|1|{0}|icon|-1|7||7|-1|11|1|1\n", 1000 + i);
        SetTable("Daily", daily);
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        logic = MissionLogic::singleton();
    }

    /// The badges as the red-point manager asks for them, in a frame of their own, after that frame's scan.
    int Pass() {
        ++TimeMgr::singleton()->total_frames;
        logic->Update(FrameTimer{});
        int shown = logic->GetMissionRedDatasByMainType(eMissionMainType::Daily) +
                    logic->GetMissionRedDatasByMainType(eMissionMainType::Week) +
                    logic->GetMissionRedDatasByMainType(eMissionMainType::TimeLimit);
        shown += logic->HasMissionZongLanRed() ? 1 : 0;
        for (int subType = 1; subType <= 5; ++subType)
            shown += logic->HasMissionRedByType(subType) ? 1 : 0;
        bool any = logic->HasMissionZongLanRed();
        for (int subType = 1; subType <= 5 && !any; ++subType)
            any = logic->HasMissionRedByType(subType);
        return shown + (any ? 1 : 0);
    }

    Ref<MissionLogic> logic;

private:
    void TestBody() override {}
};

void Badges(benchmark::State& state) {
    ManyMissions game;
    for (auto _ : state)
        benchmark::DoNotOptimize(game.Pass());
    if (game.Pass() != 0)
        state.SkipWithError("a badge showed");
}
BENCHMARK(Badges)->Name("Mission/Badges")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game::mission
