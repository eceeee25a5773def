// Every place of the formation, both camps full, as the battle camera frames it at rest: each fighter whole on the
// screen and clear of the HUD's panels, on the map of every sample stage, on a wide and on a squarer screen.

#include "tests/battle/replay/Framing.h"
#include "base/Format.h"
#include "battle/stage/camera/FightCamera.h"
#include "tests/battle/replay/ReplayTest.h"

#include <map>
#include <set>

namespace game::replay {
namespace {

using framing::PanelOf;
using framing::ScreenBoundsOf;

/// A stage of each map that the sample stages name.
List<int> StageOfEachMap() {
    List<std::string> lines = SplitLines(File::ReadText(ContentDir() + "/Table/stage.txt"));
    const List<std::string> columns = Split(lines[1], '\t');
    const int map = columns.IndexOf("ScenePrefab");
    std::set<std::string> seen;
    List<int> stages;
    for (int line = 2; line < lines.Count(); ++line) {
        const List<std::string> cells = Split(lines[line], '\t');
        if (map < cells.Count() && seen.insert(cells[map]).second)
            stages.Add(std::atoi(cells[0].c_str()));
    }
    return stages;
}

struct Case {
    Vector2 screen;
    int stage;
};

class FramingTest : public ReplayTest, public testing::WithParamInterface<Case> {
protected:
    /// Both camps in all nine places: nine of the sample's heroes against its monsters and two heroes, the long boar
    /// at both ends of the lane nearest to the camera.
    static Ref<battle::PlaceFightData> FullField(int stage) {
        const auto record = Record(FightResult::Victory);
        record->stageID = stage;
        const auto wave = New<battle::FightMonsterData>();
        const int enemies[] = {MossWolf, 2002, TheOldBoar, 2004, 2003, 1010, 1006, 2003, TheOldBoar};
        for (int slot = 1; slot <= 9; ++slot) {
            record->roles.Add(Fighter(slot, 1, Brann + slot - 1));
            const int enemy = enemies[slot - 1];
            (enemy >= 2000 ? wave->monsters : record->roles).Add(Fighter(slot, 2, enemy));
        }
        record->monsters = {wave};
        // Half-rounds in which nobody acts keep the field standing.
        for (int half = 0; half < 60; ++half)
            record->fightDatas.Add(half, {});
        return record;
    }
};

TEST_P(FramingTest, EveryFighterStandsInsideTheViewAndClearOfTheHud) {
    const Case c = GetParam();
    backend.size = c.screen;
    Enter(FullField(c.stage));
    PastOpening();
    StepUntil([] { return IsShown("BattleUI/content"); });
    Step(120); // the camera eases to rest
    const Ref<Camera> camera = field()->mainCamera()->myCamera;
    ASSERT_TRUE(camera);
    const Rect view{0, 0, c.screen.x, c.screen.y};
    // What the HUD shows, and the columns in which the captions and the tips' bubbles come and go.
    std::map<std::string, Rect> panels;
    for (const char* name : {"top", "controls", "myHeads", "enemyHeads"})
        panels[name] = PanelOf(*NodeAt(std::string("BattleUI/") + name));
    for (const char* name : {"leftTips", "rightTips", "bubbles"})
        panels[name] = ScreenRectOf(*NodeAt(std::string("BattleUI/") + name));
    for (int key = 1; key <= 18; ++key) {
        SCOPED_TRACE(Format("place {0} of camp {1}", (key - 1) % 9 + 1, key <= 9 ? 1 : 2));
        const Ref<PlaceRoleAIData> fighter = At(key);
        ASSERT_TRUE(fighter && fighter->model);
        const Rect box = ScreenBoundsOf(*fighter->model, *camera);
        ASSERT_GT(box.width, 0);
        EXPECT_TRUE(view.Contains(box.min()) && view.Contains(box.max()))
            << box.x << " " << box.y << " " << box.right() << " " << box.top();
        for (const auto& [name, panel] : panels)
            EXPECT_FALSE(box.Overlaps(panel)) << "under " << name;
    }
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Vector2 screen : {Vector2{1280, 720}, Vector2{1024, 768}})
        for (const int stage : StageOfEachMap())
            cases.push_back({screen, stage});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, FramingTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return Format("{0}x{1}_stage{2}", static_cast<int>(info.param.screen.x),
                                           static_cast<int>(info.param.screen.y), info.param.stage);
                         });

} // namespace
} // namespace game::replay
