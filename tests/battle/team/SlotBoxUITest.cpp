#include "battle/stage/fighters/RoleSimple.h"
#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/SlotBoxes.h"
#include "battle/team/api/Windows.h"
#include "battle/team/ui/editor/TeamEditorUI.h"
#include "battle/team/ui/editor/TeamOrganizeUI_2.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/scene/Camera.h"
#include "heroes/hero/api/HeroPublic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "records/team/Remote.h"
#include "tests/battle/replay/Framing.h"
#include "tests/battle/team/LockFloors.h"
#include "tests/battle/team/TeamTest.h"
#include "tests/ui/support/Drawn.h"
#include "ui/effects/UIEffect.h"

namespace game::team {
namespace {

/// A mode's temporary team whose back row, slots 2, 5 and 8, is locked, with a fighter standing on locked slot 5 and
/// one on the open slot 4.
class LockFloorTest : public TeamTest {
protected:
    LockFloorTest() {
        EnterGame();
        HeroBattleDataExts exts;
        for (const int id : {0, 0, 0, 0, 1004, 1005, 0, 0, 0})
            exts.Add(id ? heroes()->FindHeroByResID(id)->GetHeroBattleDataExt() : nullptr);
        editor = As<TeamEditorUI>(
            Await(logic()->OpenTeamEditAsync(logic()->CreateEditTeam(exts), {}, {2, 5, 8}, {}, nullptr, {}, {}, {})));
        Settle();
        StepSeconds(1);
    }
    Ref<BoxUI_2> Box(int slot) const { return editor->teamOrganizeUI->GetBox(slot); }

    Ref<TeamEditorUI> editor;
};

// The floor of a locked slot shows while another's fighter stands on it, and lies under him: where the two meet the
// fighter is drawn, on a 16:9 and a 4:3 screen.
TEST_F(LockFloorTest, ALockedSlotsFloorShowsUnderTheFighterWhoStandsOnIt) {
    ASSERT_TRUE(editor);
    ASSERT_TRUE(Box(5)->IsLock());
    ASSERT_TRUE(Box(5)->Model());
    const Ref<UIEffect> floor = Box(5)->lockDiBan;
    ASSERT_TRUE(floor);
    const Ref<Camera> camera = CanvasCameraOf(*editor->teamOrganizeUI->node());
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(size.x);
        backend.size = size;
        Step(3);
        EXPECT_TRUE(floor->node()->activeInTree());
        const Rect floorBox = framing::ScreenBoundsOf(*floor->node(), *camera);
        const std::optional<Rect> ring = DrawnRectOf(*Box(4)->effe->node());
        ASSERT_TRUE(ring);
        // As large as a ring.
        EXPECT_NEAR(floorBox.width, ring->width, ring->width * 0.1f);
        EXPECT_NEAR(floorBox.height, ring->height, ring->height * 0.1f);
        const Rect fighterBox = framing::ScreenBoundsOf(*Box(5)->Model()->node(), *camera);
        int width = 0;
        const std::vector<bool> floorPixels = PixelsOf(floor->node(), width);
        const std::vector<bool> fighterPixels = PixelsOf(Box(5)->Model()->node(), width);
        int floorShown = 0, fighterOverFloor = 0;
        for (int y = int(floorBox.y); y < int(floorBox.top()); ++y)
            for (int x = int(floorBox.x); x < int(floorBox.right()); ++x) {
                const bool f = floorPixels[y * width + x], h = fighterPixels[y * width + x];
                floorShown += f ? 1 : 0;
                fighterOverFloor += h && fighterBox.Contains({x + 0.5f, y + 0.5f}) ? 1 : 0;
            }
        EXPECT_GT(floorShown, 500) << "the floor is drawn";
        EXPECT_GT(fighterOverFloor, 100) << "the fighter's feet show over the floor";
        Screenshot(Format("LockFloorUnderAFighter{0}", size.x));
    }
}

/// The editor on the main line's team 0: 1001 in slot 0, 1002 in slot 1, 1006 in slot 3 and 1007 in slot 7.
class SlotBoxUITest : public TeamTest {
protected:
    SlotBoxUITest() {
        EnterGame();
        editor = As<TeamEditorUI>(Open(TeamEditorName));
        Settle();
        StepSeconds(1);
    }
    Ref<BoxUI_2> Box(int slot) const { return editor->teamOrganizeUI->GetBox(slot); }
    static Vector2 ScreenOf(const Ref<Node>& node) { return WorldToScreen(node->position(), CanvasCameraOf(*node)); }
    int SlotOf(int heroID) const {
        const List<Ref<hero::IHeroPublic>> heros = editor->EditTeam()->GetPublicHeros();
        for (int slot = 0; slot < heros.Count(); ++slot)
            if (heros[slot] && heros[slot]->resID() == heroID)
                return slot;
        return -1;
    }

    Ref<TeamEditorUI> editor;
};

// A press on a fighter's slot that became a drag, taken back over the slot and let go there, leaves him where he
// stood: it is no tap as well, which would take him out of the team.
TEST_F(SlotBoxUITest, APressThatBecameADragIsNoTapAsWell) {
    ASSERT_TRUE(editor);
    // On the ring beside his feet, where the slot's own outline takes the press.
    const std::optional<Rect> ring = DrawnRectOf(*Box(3)->effe->node());
    ASSERT_TRUE(ring);
    const Vector2 from{ring->x + ring->width * 0.15f, ring->y + ring->height * 0.5f};
    DragThrough(from, {{30, 0}, {-30, 0}});
    Settle();
    EXPECT_EQ(SlotOf(1006), 3);
    EXPECT_TRUE(Box(3)->IsHaveHero());
    EXPECT_EQ(gate.CountOf(ITeamServer::UpdateHeros), 0);
}

// With a card chosen, the fighters on the slots it may go to are drawn half see-through over what lies behind them,
// and whole again once the card is put down.
TEST_F(SlotBoxUITest, TheFightersOnTheSlotsAChosenCardMayTakeAreDrawnHalfSeeThrough) {
    ASSERT_TRUE(editor);
    const Ref<Node> fighter = Box(3)->Model()->node();
    const auto [whole, behind] = WithAndWithout(fighter);
    const auto sharesOfTheFighter = [&] {
        const Picture now = OffscreenDrawer().Capture();
        float shown = 0, full = 0;
        for (int y = 0; y < now.height; ++y)
            for (int x = 0; x < now.width; ++x)
                if (const float step = Difference(whole.At(x, y), behind.At(x, y)); step > 0.3f) {
                    full += step;
                    shown += Difference(now.At(x, y), behind.At(x, y));
                }
        return full > 0 ? shown / full : 0.0f;
    };
    EXPECT_NEAR(sharesOfTheFighter(), 1, 0.05f);
    const List<OwnHerosForTeamUI::Card>& cards = editor->heroBackPack->NowShowCards();
    int card = 0;
    while (card < cards.Count() && cards[card]->hero->resID() != 1004)
        ++card;
    ASSERT_LT(card, cards.Count());
    Tap(Format("OwnHerosForTeamUI/item{0}", card));
    Step(2);
    EXPECT_NEAR(sharesOfTheFighter(), Box(3)->modelAlpha, 0.1f);
    Screenshot("TeamEditorUI.halfSeeThrough");
    Tap(Format("OwnHerosForTeamUI/item{0}", card));
    Step(2);
    EXPECT_NEAR(sharesOfTheFighter(), 1, 0.05f);
}

} // namespace
} // namespace game::team
