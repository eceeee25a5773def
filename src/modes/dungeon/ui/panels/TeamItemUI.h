#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "modes/dungeon/ui/panels/HeadCardDragSource.h"
#include "records/dungeon/RoomData.h"

namespace game {
class Label;
}

namespace game::dungeon {

class DiXiaChengTeamEditorUI;
class MatchRoomSlotUI;

/// One player's group of the list editor: the three slots of a lane, the group's owner and battle value against the
/// stage's minimum. Cards are dragged out of it to another slot, or out of the editor to take the hero out of the room.
class TeamItemUI final : public HeadCardDragSource {
public:
    static void Describe(Class<TeamItemUI>& c);

    void ConfirmMyTeam(Guid ply) { plyGuid = ply; }
    void RemovePlayer() { plyGuid = Guid(); }
    /// Null, after a log line, when the group has no slots.
    const List<Ref<MatchRoomSlotUI>>* GetSlots() const;
    void SetLocked(bool isLocked) { IsLocked = isLocked; }
    void ExitRoom(Guid roomGuid, Guid playerGuid);
    void UpdateTeamBattleValue();
    /// Fills the group from its room slots, in the order of its slot widgets.
    void UpdateTeam(const List<RoomData::Slot>& heros);
    /// Whether the pointer is inside the list editor.
    bool IsInputPosInTeamArea() const;

    // The pointer.
    void OnBeginDrag(const PointerEvent& event) override;
    /// Only a card that the group let lift follows the pointer.
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // The drag source.
    bool CanDragUP(const Ref<IDragItem>& item) override;

    Ref<Label> TeamBattleValueTxt;
    Weak<DiXiaChengTeamEditorUI> diXia;
    List<Ref<MatchRoomSlotUI>> slotsArray;
    bool IsLocked = false;
    Guid plyGuid;
    bool isCanDrag = false;
    int battleValueLimit = 0;

private:
    void OnStart() override;
    void OnExitRoom(Guid room, int position, Guid player) { ExitRoom(room, player); }
};

} // namespace game::dungeon
