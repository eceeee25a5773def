#include "battle/replay/api/IBattleField.h"
#include "battle/replay/idle/SeatShowFight.h"
#include "engine/scene/Engine.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/api/Windows.h"
#include "modes/rift/idle/SKLXFightManager.h"
#include "standin/rift/RiftAnswers.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace game::rift {
namespace {

constexpr int FramesASecond = 30;
constexpr int Minutes = 60;

int NodesBelow(const Ref<Node>& node) {
    int count = 1;
    for (const Ref<Node>& child : node->children())
        count += NodesBelow(child);
    return count;
}

/// Every node of the scene.
int LiveNodes() {
    int count = 0;
    for (const Ref<Node>& root : Engine::Current().roots())
        count += NodesBelow(root);
    return count;
}

/// The middle room of the stand-in's first map, open with its idle show behind its six seats.
class MiddleRoom final : public GameTest {
public:
    MiddleRoom() {
        backend.frameSeconds = 1.0 / FramesASecond;
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        StepSeconds(2); // the calendar opens the rift with its first tick
        ShiKongLieXiLogic::singleton()->EnterShiKongLieXi([] {});
        StepUntil([] { return IsOpen(ShiKongLieXiName); });
        Step(10);
        Tap("ShiKongLieXiUI/room3");
        StepUntil([] {
            return IsOpen(ShiKongLieXiRoomName) && As<replay::SeatShowFight>(replay::IBattleField::singleton());
        });
        Step(10);
        for (const Ref<hero_ITEM>& row : HeroTable::singleton()->items())
            if (TableMgr::singleton()->_Model->GetItemByID(row->model) && cards.Count() < 12)
                cards.Add(row->id);
    }

    /// Sits a hero on every seat, the one of `seat` taken from the next round of cards.
    void Seat(int change) {
        List<int> ids;
        for (int seat = 0; seat < 6; ++seat)
            ids.Add(cards[(seat + (seat == change % 6 ? 6 * (1 + change / 6) : 0)) % cards.Count()]);
        if (SKLXClientBridgeDelegate::InitData)
            SKLXClientBridgeDelegate::InitData(ids, {}, {}, nullptr, nullptr, {}, nullptr);
    }
    void Frame() { Step(); }
    bool ShowRuns() const { return static_cast<bool>(As<replay::SeatShowFight>(replay::IBattleField::singleton())); }

private:
    void TestBody() override {}

    List<int> cards;
};

/// An hour of the show at thirty frames a second, another hero taking one seat every minute: the mean frame of the
/// whole client, and the nodes of the scene after the first minute and at the end.
void IdleShow(benchmark::State& state) {
    MiddleRoom room;
    room.Seat(0);
    for (auto _ : state) {
        double busy = 0;
        int frames = 0, afterFirstMinute = 0, peak = 0;
        for (int minute = 0; minute < Minutes; ++minute) {
            room.Seat(minute);
            for (int frame = 0; frame < 60 * FramesASecond; ++frame) {
                const auto start = std::chrono::steady_clock::now();
                room.Frame();
                busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                ++frames;
            }
            const int nodes = LiveNodes();
            if (minute == 0)
                afterFirstMinute = nodes;
            peak = std::max(peak, nodes);
        }
        if (!room.ShowRuns()) {
            state.SkipWithError("the show ended");
            break;
        }
        state.counters["mean_frame_ms"] = busy / frames * 1000;
        state.counters["nodes_after_1_min"] = afterFirstMinute;
        state.counters["nodes_peak"] = peak;
        state.counters["nodes_at_end"] = LiveNodes();
    }
}
BENCHMARK(IdleShow)->Name("Rift/IdleShow")->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace game::rift
