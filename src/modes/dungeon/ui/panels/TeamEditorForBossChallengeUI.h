#pragma once

// The boss challenge panel: the room's nine slots as head cards, its total battle value and one value per player's
// team. A card dragged onto another slot swaps the two heroes once the game server agrees (BossChallengeRoomSlotUI).
// The room is the one being edited (DiXiaChengLogic::EditRoomID). Team i holds the slots of lane i: i, i+3 and i+6.

#include "base/List.h"
#include "modes/dungeon/ui/panels/HeadCardDragSource.h"

namespace game {
class Label;
}

namespace game::dungeon {

class BossChallengeRoomSlotUI;

class TeamEditorForBossChallengeUI final : public HeadCardDragSource {
public:
    static void Describe(Class<TeamEditorForBossChallengeUI>& c);

    void UpdateTeam();
    void UpdateBattleValues();

    // The pointer's drag over the panel.
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool CanDragUP(const Ref<IDragItem>& item) override;

    Ref<Label> AllBattleValueText;
    List<Ref<Label>> TeamBattleValueTxt;
    List<Ref<BossChallengeRoomSlotUI>> herosSlot;

private:
    void OnStart() override;
};

} // namespace game::dungeon
