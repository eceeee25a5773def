#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/SlotBoxes.h"
#include "engine/scene/Collider.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/ui/room/TeamEditorUI_DiXiaCheng.h"
#include "modes/dungeon/ui/room/TeamOrganizeUI_DiXiaCheng.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "tests/ui/support/ScreenUser.h"

namespace game::dungeon {
namespace {

/// The player in room 102 at position 1 (slots 1, 4 and 7), a back hero placed on slot 4; Oren's models on 0, 3, 6.
class RoomDragTest : public DungeonTest {
protected:
    void SetUp() override {
        EnterGame();
        OpenHub();
        editor = EnterRoom102();
        ASSERT_TRUE(editor);
        formation = editor->teamOrganizeUI;
        Pick(1006);
        editor->BoxClick(formation->GetBox(4));
        Settle();
        ASSERT_TRUE(formation->GetBox(4)->IsHaveHero());
    }
    void Pick(int resID) {
        const Ref<hero::IHero> hero = Logic()->heroes()->FindHeroByResID(resID);
        const Ref<hero_widgets::HeroHeadData> card = editor->heroBackPack->FindCard(hero->guid());
        ASSERT_TRUE(card);
        editor->SetHighLightCard(card);
        editor->HighLightCardAct(true, resID);
    }
    /// A press that moved on the box, as its model reports it.
    void Press(int slot) {
        const Ref<team::BoxUI_2> box = formation->GetBox(slot);
        box->OnBoxPressDown.Raise(box);
    }
    bool ColliderOn(int slot) const {
        const Ref<Collider> collider = formation->GetBox(slot)->ModelCollider();
        return collider && collider->enabled();
    }

    Ref<TeamEditorUI_DiXiaCheng> editor;
    Ref<TeamOrganizeUI_DiXiaCheng> formation;
};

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
