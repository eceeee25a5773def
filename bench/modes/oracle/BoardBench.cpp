#include "bench/Allocations.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/ui/main/OracleBoard3D.h"
#include "modes/oracle/ui/main/OracleMainUI.h"
#include "records/oracle/Remote.h"
#include "standin/oracle/OracleAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <benchmark/benchmark.h>

namespace game::oracle {
namespace {

/// Long enough for the game's own timers, which allocate now and then wherever the player is, to come round alike.
constexpr int CountedFrames = 600;

/// Chapter 1 with every tile of its first layer revealed, its monsters, boxes, items and persons standing, and the
/// avatar standing on the start.
class FullLayer final : public GameTest {
public:
    FullLayer() {
        const Ref<standin::OracleAnswers> answers = server.Get<standin::OracleAnswers>();
        const Ref<FightDataTemp> run = answers->NewRun(1);
        for (const auto& [pos, grid] : run->allScene[1]->allGridDic)
            grid->state = pos == 1 ? OracleEnum::eOracleGridState::Pass : OracleEnum::eOracleGridState::Opened;
        answers->db->serverFightData = run;
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        // Past the start of the messaging link, which tries for its first ten seconds when the service is absent.
        StepSeconds(12);
    }
    /// Opens the board and lets the models arrive, the opening tweens end and the idle animations loop.
    bool OpenBoard() {
        OracleLogic::singleton()->EnterOracle(true);
        StepUntil([] { return IsOpen(OracleMainName); });
        StepSeconds(3);
        const Ref<Node> root = Node::FindInScene(OracleMainName);
        const Ref<OracleMainUI> board = root ? root->GetBelow<OracleMainUI>(Search::All) : nullptr;
        return board && board->curLayer3D && board->curLayer3D->oracleGridDic.Count() == 9 &&
               !IsShown("OracleMainUI/MoveBlock");
    }
    double AllocationsAFrame() {
        const int64_t before = AllocationCount();
        Step(CountedFrames);
        return static_cast<double>(AllocationCount() - before) / CountedFrames;
    }
    void Frame() { Step(); }

private:
    void TestBody() override {}
};

/// A frame of the whole client with the board open; "board" is what it adds to a frame at the hub, where the game's
/// other features run as well.
void Idle(benchmark::State& state) {
    FullLayer game;
    const double hub = game.AllocationsAFrame();
    if (!game.OpenBoard()) {
        state.SkipWithError("the board did not open on a full layer");
        return;
    }
    const double withBoard = game.AllocationsAFrame();
    for (auto _ : state)
        game.Frame();
    state.counters["allocations/frame"] = withBoard;
    state.counters["hub allocations/frame"] = hub;
    state.counters["board allocations/frame"] = withBoard - hub;
}
BENCHMARK(Idle)->Name("Oracle/Board/Idle")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game::oracle
