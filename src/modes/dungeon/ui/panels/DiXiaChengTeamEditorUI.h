#pragma once

// The list editor of a room: the nine slots as head cards in three groups, one per room position and lane (group p
// holds the slots p, p + 3 and p + 6), the own heroes as a list to drag from, and the room's total battle value.

#include "base/List.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
}

namespace game::dungeon {

class AllHerosSurportUI;
class MatchRoomSlotUI;
class TeamItemUI;

class DiXiaChengTeamEditorUI final : public UIItemWidget {
public:
    static void Describe(Class<DiXiaChengTeamEditorUI>& c);

    static constexpr int TotalText = 502;

    void Init();
    void UpdateTeam();
    void UpdateBattleValueEvent();
    void UpdateAllBattleValues();
    void LockAllTeam();

    Ref<Label> AllBattleValueText;
    List<Ref<TeamItemUI>> teams;
    List<Ref<MatchRoomSlotUI>> slotsArr;
    Ref<AllHerosSurportUI> surportUI;
    bool isPlayerLockedTeam = false;

private:
    void OnStart() override;
};

} // namespace game::dungeon
