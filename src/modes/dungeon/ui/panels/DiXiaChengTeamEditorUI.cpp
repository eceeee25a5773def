/*
 * Ties together the groups, the slots and the hero list of the room editor. OnStart hands the
 * slots and groups a reference back to this panel, then numbers the slots, fills the groups from
 * the room data and refreshes the battle values. UpdateTeam passes on which heroes stand where,
 * while UpdateBattleValueEvent refreshes the totals and the hero list. Both read the room named by
 * EditRoomID.
 */
#include "modes/dungeon/ui/panels/DiXiaChengTeamEditorUI.h"

#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/panels/AllHerosSurportUI.h"
#include "modes/dungeon/ui/panels/MatchRoomSlotUI.h"
#include "modes/dungeon/ui/panels/TeamItemUI.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "shell/player/Player.h"

namespace game::dungeon {

namespace {} // namespace

void DiXiaChengTeamEditorUI::Describe(Class<DiXiaChengTeamEditorUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&DiXiaChengTeamEditorUI::AllBattleValueText>();
    c.Field<&DiXiaChengTeamEditorUI::teams>();
    c.Field<&DiXiaChengTeamEditorUI::slotsArr>();
    c.Field<&DiXiaChengTeamEditorUI::surportUI>();
}

void DiXiaChengTeamEditorUI::OnStart() {
    UIItemWidget::OnStart();
    GetPlayerLogic<IDiXiaChengLogic>()->PlayerConfirmTeam.Add<&DiXiaChengTeamEditorUI::LockAllTeam>(this);
    const Ref<DiXiaChengTeamEditorUI> self(this);
    // The back references are set before Init, which already calls into the groups.
    for (const Ref<MatchRoomSlotUI>& slot : slotsArr)
        if (slot)
            slot->diXiaChengTeamEditorUI = self;
    for (const Ref<TeamItemUI>& team : teams)
        if (team)
            team->diXia = self;
    Init();
    // The hero list is filled last, with the groups already showing the room.
    if (surportUI)
        surportUI->Init();
}

void DiXiaChengTeamEditorUI::Init() {
    // A slot's place in slotsArr is its room position, so the order of that list matters.
    for (int i = 0; i < slotsArr.Count(); ++i)
        if (slotsArr[i])
            slotsArr[i]->pos = i;
    UpdateTeam();
    UpdateBattleValueEvent();
}

void DiXiaChengTeamEditorUI::UpdateTeam() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->allRoomsSet)
        return;
    if (!logic->heroes()) {
        MyLog::LogError("DiXiaChengTeamEditorUI-UpdateTeam-herologic is null");
        return;
    }
    const List<RoomData::Slot>* heroes = logic->allRoomsSet->GetHerosInRoom(logic->EditRoomID, logic->ownNetID());
    if (!heroes)
        return;
    // Group p takes the slots of lane p.
    int handedOut = 0;
    for (int p = 0; p < Values::MaxPlayerCountInRoom && p < teams.Count() && handedOut < Values::MaxCardInRoom; ++p) {
        List<RoomData::Slot> lane;
        for (int k = 0; k < Values::OnePlayerMaxHeroCount; ++k) {
            // With three positions and three heroes per player, group 1 reads slots 1, 4 and 7. If
            // the room's list has just five entries, 1 and 4 are taken from it and 7 is passed as
            // an empty slot, so a lane keeps its full length.
            const int slot = p + k * Values::MaxPlayerCountInRoom;
            lane.Add(slot < heroes->Count() ? (*heroes)[slot] : RoomData::Slot{});
        }
        // Counted even for an unset group, so a gap in `teams` does not shift the lanes of the
        // groups after it.
        handedOut += Values::OnePlayerMaxHeroCount;
        if (teams[p])
            teams[p]->UpdateTeam(lane);
    }
}

void DiXiaChengTeamEditorUI::UpdateBattleValueEvent() {
    UpdateAllBattleValues();
    for (const Ref<TeamItemUI>& team : teams)
        if (team)
            team->UpdateTeamBattleValue();
    if (surportUI)
        surportUI->UpdateMyHeros();
}

void DiXiaChengTeamEditorUI::UpdateAllBattleValues() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->allRoomsSet)
        return;
    SetText(AllBattleValueText,
            ClientText(TotalText, logic->allRoomsSet->GetAllBattleValueByRoomID(logic->EditRoomID)));
}

void DiXiaChengTeamEditorUI::LockAllTeam() {
    // The lock is applied once, and nothing here releases it. With no groups the flag stays false,
    // so a later confirmation can still lock.
    if (isPlayerLockedTeam || teams.IsEmpty())
        return;
    for (const Ref<TeamItemUI>& team : teams)
        if (team)
            team->SetLocked(true);
    isPlayerLockedTeam = true;
}

} // namespace game::dungeon
