// Into a rift room from the map, back from a seat's fight, from the main line once the room is held, and from the hub:
// the room covers the screen under it from its first frame, the hub's guide bubbles with it, and so does the main line
// that the room's Back leads to. The one frame of the hub between the loading screen and the room, back from the
// fight, is no window drawn under another. The shadows of the room's fighters lie on its ground in every frame.

#include "battle/stage/fighters/RoleManager.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenBounds.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "modes/main_line/api/Windows.h"
#include "tests/modes/rift/RiftTest.h"
#include "tests/shell/frames/FramesTest.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::rift {
namespace {

using testing::IsEmpty;

/// The fighters' ground shadows in each frame drawn, as the cameras that draw them to the screen show them. A disc that
/// lies on the ground is seen from above at a slant, much wider than high; one that stands up is about as high.
class ShadowShapes final : public Object {
public:
    explicit ShadowShapes(HeadlessBackend& backend) { backend.onDrawn.Add<&ShadowShapes::Look>(this); }

    /// "frame 3: 60x58", at most one a frame and ten in all.
    std::vector<std::string> standing;
    int seen = 0;

private:
    void Look() {
        ++frame;
        bool noted = false;
        for (const Ref<Renderer>& renderer : Engine::Service<RunningRenderers>().all()) {
            if (!renderer || !renderer->node()->GetAbove<stage::RoleShadow>())
                continue;
            for (const Ref<Camera>& camera : Engine::Current().cameras()) {
                if (!camera || !camera->running() || camera->target || !camera->Sees(renderer->node()->layer()))
                    continue;
                const Rect box = ScreenBoundsOf(*renderer->node(), *camera);
                if (box.width < 1 || box.height < 1)
                    continue;
                ++seen;
                if (box.width < 2 * box.height && !noted && standing.size() < 10) {
                    standing.push_back(
                        Format("frame {0}: {1}x{2}", frame, std::lround(box.width), std::lround(box.height)));
                    noted = true;
                }
            }
        }
    }

    int frame = 0;
};

class RiftFramesTest : public FramesTestOf<RiftTest> {
protected:
    void WaitForTheRoom() {
        StepFramesUntil([] {
            return IsOpen(ShiKongLieXiRoomName) && !SceneMgr::IsIn(SceneMgr::SceneType::BattleScene) &&
                   IsShown("ShiKongLieXiRoomUI/Back");
        });
        StepExactly(30);
    }
    /// The faults seen since the last call, which starts a new look.
    std::vector<std::string> Seen() {
        const std::vector<std::string> seen = frames->faults();
        frames = New<FrameCheck>(backend);
        return seen;
    }
};

TEST_P(RiftFramesTest, TheRoomCoversTheMapAsItOpens) {
    EnterMap();
    Tap("ShiKongLieXiUI/room1");
    WaitForTheRoom();
    EXPECT_THAT(frames->faults(), IsEmpty());
}

TEST_P(RiftFramesTest, TheShadowsOfTheRoomsFightersLieOnItsGround) {
    EnterMap();
    const Ref<ShadowShapes> shadows = New<ShadowShapes>(backend);
    Tap("ShiKongLieXiUI/room1");
    WaitForTheRoom();
    Tap("ShiKongLieXiRoomUI/Back");
    StepFramesUntil([] { return !IsOpen(ShiKongLieXiRoomName); });
    EXPECT_GT(shadows->seen, 0);
    EXPECT_THAT(shadows->standing, IsEmpty());
}

TEST_P(RiftFramesTest, TheRoomAndTheMainLineBackFromItCoverWhatIsUnderThemFromEachWayIn) {
    EnterGame();
    StepSeconds(2);
    Tap("MainUI/Adventure");
    Tap("AdventureUI/MainLine");
    StepFramesUntil([] { return CanTap("MainLineUI/Rift"); });
    Tap("MainLineUI/Rift");
    StepFramesUntil([] { return CanTap("ShiKongLieXiUI/room1"); });
    Tap("ShiKongLieXiUI/room1");
    WaitForTheRoom();

    Seen();
    Tap("ShiKongLieXiRoomUI/heads/seat3");
    StepFramesUntil([] { return SceneMgr::IsIn(SceneMgr::SceneType::BattleScene); });
    StepFramesUntil([] { return IsOpen("BattleVictoryUI"); }, 60 * 120);
    StepFramesUntil([] { return CanTap("BattleVictoryUI/shade"); });
    StepExactly(120); // until the window lets itself be tapped away
    Tap("BattleVictoryUI/shade");
    WaitForTheRoom();
    EXPECT_THAT(Seen(), IsEmpty()) << "the seat's fight and back to its room";

    // Back to the main line, which covers the hub under it from its first frame. The room is held now, and the main
    // line's entry leads into it.
    Tap("ShiKongLieXiRoomUI/Back");
    StepFramesUntil([] { return CanTap("MainLineUI/Rift"); });
    StepExactly(30);
    EXPECT_THAT(Seen(), IsEmpty()) << "back to the main line";
    Tap("MainLineUI/Rift");
    WaitForTheRoom();
    EXPECT_THAT(Seen(), IsEmpty()) << "from the main line";

    UIMgr::singleton()->Close(ShiKongLieXiRoomName);
    UIMgr::singleton()->Close(main_line::MainLineName);
    StepFramesUntil([] { return !IsOpen(ShiKongLieXiRoomName) && !IsOpen(main_line::MainLineName); });
    StepExactly(30);
    Seen();
    Logic()->EnterRoom(Room(1), false);
    WaitForTheRoom();
    EXPECT_THAT(Seen(), IsEmpty()) << "from the hub";
}

INSTANTIATE_TEST_SUITE_P(Screens, RiftFramesTest, testing::Values(Vector2{1280, 720}, Vector2{1024, 768}), SizeName);

} // namespace
} // namespace game::rift
