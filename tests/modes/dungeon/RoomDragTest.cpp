#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/SlotBoxes.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/scene/Collider.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/ui/room/TeamEditorUI_DiXiaCheng.h"
#include "modes/dungeon/ui/room/TeamOrganizeUI_DiXiaCheng.h"
#include "tests/modes/dungeon/RoomEditorTest.h"
#include "tests/ui/support/ScreenUser.h"

#include <functional>

namespace game::dungeon {
namespace {

/// The player in room 102 at position 1 (slots 1, 4 and 7), a back hero placed on slot 4; Oren's models on 0, 3, 6.
class RoomDragTest : public RoomEditorTest {
protected:
    void SetUp() override {
        RoomEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        Pick(1006);
        editor->BoxClick(formation->GetBox(4));
        Settle();
        ASSERT_TRUE(formation->GetBox(4)->IsHaveHero());
    }
    /// A press that moved on the box, as its model reports it.
    void Press(int slot) {
        const Ref<team::BoxUI_2> box = formation->GetBox(slot);
        box->OnBoxPressDown.Raise(box);
    }
    static Vector2 ScreenOf(const Ref<Node>& node) { return WorldToScreen(node->position(), CanvasCameraOf(*node)); }
    /// A finger put down on the slot's model, moved by the steps given, and lifted; `before_lift` looks on first.
    void Drag(int slot, std::initializer_list<Vector2> moves, const std::function<void()>& before_lift = {}) {
        DragThrough(ScreenOf(formation->GetBox(slot)->node()), moves, before_lift);
        Settle();
    }
    bool ColliderOn(int slot) const {
        const Ref<Collider> collider = formation->GetBox(slot)->ModelCollider();
        return collider && collider->enabled();
    }
};

TEST_F(RoomDragTest, ADragInTheOwnLaneAsksTheRoomCentreUnlessItEndsWhereItBegan) {
    const Vector2 way = ScreenOf(formation->GetBox(7)->node()) - ScreenOf(formation->GetBox(4)->node());
    // The drag begins over slot 7, at the first step; lifted 4 units further on, it is cancelled.
    Drag(4, {way, {4, 0}});
    EXPECT_FALSE(formation->isItemInDrag());
    EXPECT_FALSE(formation->cloneModel);
    EXPECT_EQ(gate.CountOf(IRoomCenter::ChangeCardPos), 0);
    EXPECT_TRUE(formation->GetBox(4)->IsHaveHero());
    EXPECT_FALSE(formation->GetBox(7)->IsHaveHero());
    // Lifted 6 units on, the move is the room centre's to allow.
    Drag(4, {way, {6, 0}});
    EXPECT_THAT(gate.CallsOf(IRoomCenter::ChangeCardPos), testing::ElementsAre(std::tuple{RoomOf(102), 4, 7}));
    EXPECT_FALSE(formation->isItemInDrag());
    EXPECT_FALSE(formation->cloneModel);
    EXPECT_TRUE(formation->GetBox(7)->IsHaveHero());
    EXPECT_FALSE(formation->GetBox(4)->IsHaveHero());
}

TEST_F(RoomDragTest, TheOwnLanesLightsGoOffWhenTheDragEndsWhateverItsOutcome) {
    const auto way = [this](int to) {
        return ScreenOf(formation->GetBox(to)->node()) - ScreenOf(formation->GetBox(4)->node());
    };
    struct Case {
        const char* outcome;
        Vector2 by;
    };
    // While the back hero on slot 4 is carried, the back slots of the own lane are lit. Slot 1 is a front slot, where
    // he may not stand; slot 3 is in Oren's lane; the card list lies far to the right; slot 7 takes him.
    for (const Case& c : {Case{"refused by the rows", way(1)}, Case{"in another lane", way(3)},
                          Case{"outside the formation", {900, 0}}, Case{"placed", way(7)}}) {
        Drag(4, {c.by * 0.5f, c.by * 0.5f + Vector2{6, 0}}, [&] {
            ASSERT_TRUE(formation->isItemInDrag()) << c.outcome;
            EXPECT_TRUE(Lit(4) && Lit(7)) << c.outcome;
        });
        EXPECT_FALSE(formation->isItemInDrag()) << c.outcome;
        for (int slot : {1, 4, 7})
            EXPECT_FALSE(Lit(slot)) << c.outcome << " " << slot;
    }
    EXPECT_TRUE(formation->GetBox(7)->IsHaveHero());
}

TEST_F(RoomDragTest, AnOwnHeroIsDraggedWhileTheCardListsFilterIsOpen) {
    editor->heroBackPack->isFilterListOpen = true;
    Press(4);
    EXPECT_TRUE(formation->isItemInDrag());
    EXPECT_EQ(formation->dragBox, formation->GetBox(4));
    formation->OnDragCancle();
}

TEST_F(RoomDragTest, WhileACardWaitsOnlyAPressOnAnOwnHeroLetsItsModelTakeTouches) {
    // Picking a card locks every model.
    Pick(1007);
    for (int slot : {0, 3, 4})
        ASSERT_FALSE(ColliderOn(slot)) << slot;
    struct Case {
        int slot;
        bool on;
    };
    for (const Case& c : {Case{0, false}, Case{3, false}, Case{7, false}, Case{4, true}}) {
        Press(c.slot);
        EXPECT_FALSE(formation->isItemInDrag()) << c.slot;
        EXPECT_EQ(ColliderOn(c.slot), c.on) << c.slot;
    }
    EXPECT_FALSE(ColliderOn(0));
}

} // namespace
} // namespace game::dungeon
