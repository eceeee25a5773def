/*
 * Runs one player's group: who owns it, whether its cards may be lifted, and how its battle value
 * compares with the stage's minimum. UpdateTeam loads the minimum, the owner and the cards from
 * the room records; SomeOneExitRoom later clears the owner. plyGuid is shared state, since
 * MatchRoomSlotUI reads and sets it to decide whose cards the group takes. In a drag, CanDragUP
 * sets isCanDrag, OnDrag obeys it, and OnEndDrag drops the card, cancels, or takes the hero out of
 * the room.
 */
#include "modes/dungeon/ui/panels/TeamItemUI.h"

#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Input.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/panels/DiXiaChengTeamEditorUI.h"
#include "modes/dungeon/ui/panels/HeadCardSlots.h"
#include "modes/dungeon/ui/panels/MatchRoomSlotUI.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"

namespace game::dungeon {

using hero_widgets::IHeroHeadCard;

namespace {

// Client text id of the line that shows the value and the minimum.
constexpr int TeamValueText = 535;

} // namespace

void TeamItemUI::Describe(Class<TeamItemUI>& c) {
    c.Base<HeadCardDragSource>();
    c.Implements<IDragSource>();
    c.Field<&TeamItemUI::TeamBattleValueTxt>();
    c.Field<&TeamItemUI::slotsArray>();
}

void TeamItemUI::OnStart() {
    HeadCardDragSource::OnStart();
    GetPlayerLogic<IDiXiaChengLogic>()->SomeOneExitRoom.Add<&TeamItemUI::OnExitRoom>(this);
}

const List<Ref<MatchRoomSlotUI>>* TeamItemUI::GetSlots() const {
    if (slotsArray.IsEmpty()) {
        MyLog::LogError("slotsArray is null");
        return nullptr;
    }
    return &slotsArray;
}

void TeamItemUI::ExitRoom(Guid roomGuid, Guid playerGuid) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    // The event is raised for any room and player, so a group reacts just to its own owner leaving
    // the edited room.
    if (roomGuid != logic->EditRoomID || playerGuid != plyGuid)
        return;
    UpdateTeamBattleValue();
    if (const Ref<DiXiaChengTeamEditorUI> editor = diXia.Lock())
        editor->UpdateAllBattleValues();
    // Cleared last, because UpdateTeamBattleValue asks for the value by plyGuid.
    plyGuid = Guid();
}

// Uses the limit that UpdateTeam has loaded; before that it is 0.
void TeamItemUI::UpdateTeamBattleValue() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->allRoomsSet)
        return;
    const int64_t value = logic->allRoomsSet->GetBattleValueForPlayerInRoom(logic->EditRoomID, plyGuid,
                                                                            logic->ownNetID(), logic->heroes());
    SetText(TeamBattleValueTxt, ClientText(TeamValueText, value, battleValueLimit));
    // Reaching the minimum is enough: with a limit of 1000, 999 is red and 1000 is black.
    SetColor(TeamBattleValueTxt, value < battleValueLimit ? Color::Red : Color::Black);
}

void TeamItemUI::UpdateTeam(const List<RoomData::Slot>& heros) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    // The limit is read before the test for an empty list, so a group without heroes also gets it.
    // A missing stage row is logged and leaves the former limit in force.
    if (const Ref<offstage_ITEM> row = OffStageTable::Find(logic->NowStageID))
        battleValueLimit = row->MinBattleValue;
    else
        MyLog::LogError("副本关卡数据为空");
    if (heros.IsEmpty())
        return;
    for (int k = 0; k < heros.Count(); ++k) {
        const RoomData::Slot& slot = heros[k];
        if (!slot.hero)
            continue;
        // One hero of the own player in this group locks all teams through the editor, since the
        // own player already has a place.
        if (slot.plyGuid.guid == logic->ownGuid())
            if (const Ref<DiXiaChengTeamEditorUI> editor = diXia.Lock())
                editor->LockAllTeam();
        // A hero with a valid record marks the group as taken: it is locked and its owner becomes
        // that hero's player.
        if (slot.hero->dbHero && !slot.hero->guid().IsEmpty()) {
            SetLocked(true);
            plyGuid = slot.plyGuid.guid;
        }
        // k counts within the group and is not the room position: entry 1 goes to the group's
        // second widget whatever its pos. Entries beyond the limit per player or beyond the
        // widgets get no card.
        if (k < Values::OnePlayerMaxHeroCount && k < slotsArray.Count() && slotsArray[k]) {
            // Init has to come first: it sets the slot's owner, which CreateHero does not, and it
            // blanks the hero and value that CreateHero then fills in.
            slotsArray[k]->Init(slot.plyGuid.guid);
            slotsArray[k]->CreateHero(slot.hero);
        }
    }
}

bool TeamItemUI::IsInputPosInTeamArea() const {
    // The window's copy of the window manager's camera.
    const Ref<DiXiaChengTeamEditorUI> editor = diXia.Lock();
    // Without an editor the answer is false, which OnEndDrag treats as outside.
    return editor &&
           ContainsScreenPoint(*editor->node(), Input::Current().pointerPosition(), CanvasCameraOf(*editor->node()));
}

// The pointer.

void TeamItemUI::OnBeginDrag(const PointerEvent& event) {
    // OnEndDrag keeps the drag object after a drop or a cancel, so whatever is left from the last
    // time is cancelled and released before a new one starts.
    if (drag) {
        drag->Cancle();
        drag = nullptr;
    }
    // The pressed node is preferred, because the pointer may have moved on to another card by the
    // time the drag begins.
    const Ref<IHeroHeadCard> card = CardUnder(event.pressHit ? event.pressHit : event.hit);
    if (const Ref<IDragItem> item = As<IDragItem>(card))
        drag = Drag::DrogUP(Ref<IDragSource>(this), item);
}

void TeamItemUI::OnDrag(const PointerEvent& event) {
    if (isCanDrag)
        HeadCardDragSource::OnDrag(event);
}

// With nothing under the pointer, or no target but still inside the editor, the drag is cancelled.
// A target gets the drop. Outside the editor the hero is taken out of the room.
void TeamItemUI::OnEndDrag(const PointerEvent& event) {
    if (!drag)
        return;
    if (!event.hit) {
        drag->Cancle();
        isCanDrag = false;
        return;
    }
    // The hit node is asked before its parent, so an empty slot answers for itself and a card is
    // answered for by the slot above it.
    Ref<IDragTarget> target = event.hit->Get<IDragTarget>();
    if (!target && event.hit->parent())
        target = event.hit->parent()->Get<IDragTarget>();
    if (target) {
        drag->DrogDown(target, drag->item);
    } else if (IsInputPosInTeamArea()) {
        drag->Cancle();
    } else {
        // Out of the editor: the hero leaves the room at once.
        const Ref<IHeroHeadCard> card = DraggedCard(drag->item);
        const Ref<Node> home = card ? card->OriParent() : nullptr;
        const Ref<MatchRoomSlotUI> slot = home ? home->Get<MatchRoomSlotUI>() : nullptr;
        const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
        // The server needs a slot position, so a card that did not come from a slot cannot be
        // removed and is cancelled instead.
        if (!slot) {
            drag->Cancle();
        } else {
            // The answer is not awaited: the card disappears and the totals are updated straight
            // away.
            logic->C_RemoveHero(logic->EditRoomID, slot->pos);
            if (const Ref<Component> item = As<Component>(drag->item))
                item->node()->Destroy();
            // Its item has just been destroyed, so the next OnBeginDrag must not find this drag
            // and cancel it.
            drag = nullptr;
            if (const Ref<DiXiaChengTeamEditorUI> editor = diXia.Lock())
                editor->UpdateBattleValueEvent();
        }
    }
    isCanDrag = false;
}

// The drag source.

bool TeamItemUI::CanDragUP(const Ref<IDragItem>& item) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Guid own = logic->ownGuid();
    // A lock keeps out other players but not the owner, who can still rearrange cards in a locked
    // group.
    if (IsLocked && plyGuid != own) {
        isCanDrag = false;
        return false;
    }
    // An unlocked group lets cards go when it is the own player's or free. The result is also
    // stored, because OnDrag checks it while the pointer moves.
    isCanDrag = item && (plyGuid == own || plyGuid.IsEmpty());
    return isCanDrag;
}

} // namespace game::dungeon
