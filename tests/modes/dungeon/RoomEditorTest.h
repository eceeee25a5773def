#pragma once

#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/SlotBoxes.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/ui/room/TeamEditorUI_DiXiaCheng.h"
#include "modes/dungeon/ui/room/TeamOrganizeUI_DiXiaCheng.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "ui/effects/UIEffect.h"

namespace game::dungeon {

/// The player enters room 102 of the first stage at position 1: slots 1, 4 and 7 are his.
class RoomEditorTest : public DungeonTest {
protected:
    void SetUp() override {
        EnterGame();
        OpenHub();
        editor = EnterRoom102();
        ASSERT_TRUE(editor);
        formation = editor->teamOrganizeUI;
    }
    Ref<hero::IHero> Own(int resID) const { return Logic()->heroes()->FindHeroByResID(resID); }
    /// Picks the hero's card, as a tap on it in the list does.
    void Pick(int resID) {
        const Ref<hero_widgets::HeroHeadData> card = editor->heroBackPack->FindCard(Own(resID)->guid());
        ASSERT_TRUE(card);
        editor->SetHighLightCard(card);
        editor->HighLightCardAct(true, resID);
    }
    /// Whether the box is lit as one the hero in hand, or the one dragged, may go to.
    bool Lit(int slot) const {
        const Ref<team::BoxUI_2> box = formation->GetBox(slot);
        return box->effect && box->effect->node()->active();
    }

    Ref<TeamEditorUI_DiXiaCheng> editor;
    Ref<TeamOrganizeUI_DiXiaCheng> formation;
};

} // namespace game::dungeon
