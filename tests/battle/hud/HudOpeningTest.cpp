#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "tests/battle/hud/HudTest.h"

#include <gmock/gmock.h>

namespace game::hud {
namespace {

/// The HUD over a battle's first frames, at both sizes of screen.
class HudOpeningTest : public HudTest, public testing::WithParamInterface<Vector2> {
protected:
    HudOpeningTest() { backend.size = GetParam(); }
    // The fixture's teardown still lays frames out, after this part of it is gone.
    ~HudOpeningTest() override { engine.onLayout.Remove(watch); }

    /// From now on every frame is looked at as it is drawn, those that the steps run to settle too.
    void WatchEveryFrame() {
        watch = engine.onLayout.Add(login, [this] { Look(); });
    }

    /// Each frame that drew a head of the HUD while its content was hidden, by the frame's number from the HUD's
    /// first, with the heads it drew.
    std::vector<std::string> headsBeforeTheContent;
    /// Each frame from the one on which the content came that drew a head of the HUD away from its slot's anchor.
    std::vector<std::string> headsAwayFromTheirAnchors;
    int frame = 0;
    int contentFrame = 0;
    EventToken watch;

private:
    static bool Drawn(const Node& head) {
        if (!head.activeInTree())
            return false;
        for (const Ref<Graphic>& graphic : head.GetAllBelow<Graphic>())
            if (IsSeen(*graphic))
                return true;
        return false;
    }

    void Look() {
        const Ref<BattleUI> ui = UIMgr::singleton() ? hud() : nullptr;
        if (!ui || !ui->node()->activeInTree())
            return;
        ++frame;
        const bool content = ui->node()->FindBelow("content", Search::All)->activeInTree();
        if (content && contentFrame == 0)
            contentFrame = frame;
        std::string before;
        std::string away;
        for (const auto& [key, head] : ui->heads()) {
            if (!head || !Drawn(*head->node()))
                continue;
            const int camp = key > 9 ? 2 : 1;
            const int slot = key - (camp - 1) * 9;
            const std::string name = Format("{0}{1}", camp == 1 ? "my" : "en", slot);
            if (!content) {
                before += " " + name;
                continue;
            }
            const Ref<Node> parent = head->node()->parent();
            if (!parent || parent->name() != name || head->node()->localPosition().Length() > 0.01f)
                away += " " + name + (parent ? " under " + parent->name() : "");
        }
        if (!before.empty())
            headsBeforeTheContent.push_back(Format("{0}:{1}", frame, before));
        if (!away.empty() && headsAwayFromTheirAnchors.size() < 8)
            headsAwayFromTheirAnchors.push_back(Format("{0}:{1}", frame, away));
    }
};

// While the HUD's content waits for the start, no head is drawn where the heads are made nor on their way to their
// slots; from the frame on which the content comes, each head stands at its slot's anchor.
TEST_P(HudOpeningTest, NoHeadIsSeenBeforeTheContentAndEachStandsAtItsAnchorWithIt) {
    EnterGame();
    WatchEveryFrame();
    EnterBattle();
    StepSeconds(2);
    EXPECT_GT(contentFrame, 1) << "the content waits for the start";
    EXPECT_THAT(headsBeforeTheContent, testing::IsEmpty());
    EXPECT_THAT(headsAwayFromTheirAnchors, testing::IsEmpty());
    EXPECT_TRUE(HeadOf(1, 1)->haveRole());
}

INSTANTIATE_TEST_SUITE_P(Screens, HudOpeningTest, testing::Values(Vector2{1280, 720}, Vector2{1024, 768}),
                         [](const testing::TestParamInfo<Vector2>& info) {
                             return Format("{0}x{1}", static_cast<int>(info.param.x), static_cast<int>(info.param.y));
                         });

} // namespace
} // namespace game::hud
