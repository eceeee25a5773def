/*
 * Fills the boss challenge panel from the records of the edited room and routes drags of its head
 * cards. UpdateTeam puts heroes into the slot widgets, and UpdateBattleValues writes the total and
 * the team sums from the same room records, not from the widgets. The index in herosSlot is the
 * position in the room, so the order of that list matters. A drag begins on the pressed card, is
 * kept in the drag field, and ends on a drop target or back in its place.
 */
#include "modes/dungeon/ui/panels/TeamEditorForBossChallengeUI.h"

#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/panels/BossChallengeRoomSlotUI.h"
#include "modes/dungeon/ui/panels/HeadCardSlots.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"

namespace game::dungeon {
namespace {

// Client text id, shared by the total and the team lines.
constexpr int BattleValueText = 502;

} // namespace

void TeamEditorForBossChallengeUI::Describe(Class<TeamEditorForBossChallengeUI>& c) {
    c.Base<HeadCardDragSource>();
    c.Field<&TeamEditorForBossChallengeUI::AllBattleValueText>();
    c.Field<&TeamEditorForBossChallengeUI::TeamBattleValueTxt>();
    c.Field<&TeamEditorForBossChallengeUI::herosSlot>();
}

void TeamEditorForBossChallengeUI::OnStart() {
    HeadCardDragSource::OnStart();
    UpdateTeam();
    UpdateBattleValues();
}

// Missing room data ends the call quietly, while missing slot widgets, hero logic or room slots
// are logged. In each of these cases the slot widgets stay untouched.
void TeamEditorForBossChallengeUI::UpdateTeam() {
    if (herosSlot.IsEmpty()) {
        MyLog::LogError("DiXiaChengTeamEditorUI-UpdateTeam-herosSlot is null");
        return;
    }
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->allRoomsSet)
        return;
    if (!logic->heroes()) {
        MyLog::LogError("DiXiaChengTeamEditorUI-UpdateTeam-herologic is null");
        return;
    }
    const List<RoomData::Slot>* slots = logic->allRoomsSet->GetHerosInRoom(logic->EditRoomID, logic->ownNetID());
    if (!slots) {
        MyLog::LogError("DiXiaChengTeamEditorUI - UpdateTeam - heros is null");
        return;
    }
    // A shorter list leaves the remaining slots empty.
    for (int p = 0; p < herosSlot.Count(); ++p) {
        const Ref<BossChallengeRoomSlotUI>& slot = herosSlot[p];
        if (!slot)
            continue;
        // Set before the slot is filled, so that the slot can already reach its panel. The
        // reference is weak and does not keep the panel alive.
        slot->teamEditorForBossChallengeUI = Weak<TeamEditorForBossChallengeUI>(this);
        // Init also runs for positions beyond the end of the room's list; CreateHero runs just for
        // those the list has.
        slot->Init(p);
        if (slots->HasIndex(p))
            slot->CreateHero((*slots)[p].hero);
    }
}

void TeamEditorForBossChallengeUI::UpdateBattleValues() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->allRoomsSet)
        return;
    const Guid room = logic->EditRoomID;
    // The total is written before the slots are fetched, so it is up to date even when the slot
    // list is missing and the team values are not.
    SetText(AllBattleValueText, ClientText(BattleValueText, logic->allRoomsSet->GetAllBattleValueByRoomID(room)));
    const List<RoomData::Slot>* slots = logic->allRoomsSet->GetHerosInRoom(room, logic->ownNetID());
    if (!slots) {
        MyLog::LogError("slots is null; room:{0}", room);
        return;
    }
    // Team i is the player's lane i.
    for (int i = 0; i < Values::MaxPlayerCountInRoom; ++i) {
        int64_t sum = 0;
        // Steps through one lane: with three players and nine positions, i = 1 visits 1, 4 and 7.
        for (int j = i; j < Values::MaxCardInRoom; j += Values::MaxPlayerCountInRoom) {
            // Too few slot widgets stop the whole update, not just one team. With six widgets,
            // lane 0 passes 0 and 3 and stops at 6, before any team label is written.
            if (j >= herosSlot.Count()) {
                MyLog::LogError(
                    "TeamEditorForBossChallengeUI-UpdateBattleValues-array length Error;herosSlot.Length:{0};j:{1}",
                    herosSlot.Count(), j);
                return;
            }
            // An empty position, or one past the end of the list, adds nothing: 100, empty and 250
            // give 350.
            if (slots->HasIndex(j) && (*slots)[j].hero)
                sum += (*slots)[j].hero->battleValue;
        }
        if (i >= TeamBattleValueTxt.Count()) {
            MyLog::LogError("TeamEditorForBossChallengeUI-UpdateBattleValues-array length "
                            "Error;TeamBattleValueTxt.Length:{0};i:{1}",
                            TeamBattleValueTxt.Count(), i);
            return;
        }
        SetText(TeamBattleValueTxt[i], ClientText(BattleValueText, sum));
    }
}

void TeamEditorForBossChallengeUI::OnBeginDrag(const PointerEvent& event) {
    // The card that was pressed: a quick drag may already be over another one when it begins.
    const Ref<Node> pressed = event.pressHit ? event.pressHit : event.hit;
    // The item is searched from the pressed node downwards; a press on a node with no item below
    // it lifts nothing.
    const Ref<IDragItem> item = pressed ? pressed->GetBelow<IDragItem>() : nullptr;
    if (item)
        drag = Drag::DrogUP(Ref<IDragSource>(this), item);
}

void TeamEditorForBossChallengeUI::OnEndDrag(const PointerEvent& event) {
    if (!drag)
        return;
    // A finished drag is forgotten, so that a later drag over the panel's empty parts moves no card.
    const Ref<Drag> ended = std::exchange(drag, nullptr);
    Ref<IDragTarget> target;
    if (event.hit) {
        // The parent is asked first: when the pointer is over a card, the slot that takes the drop
        // is the node above it. The hit node itself comes second, for a drop straight onto an
        // empty slot.
        if (const Ref<Node> parent = event.hit->parent())
            target = parent->Get<IDragTarget>();
        if (!target)
            target = event.hit->Get<IDragTarget>();
    }
    // Without a target the card goes back to its place and nothing is sent to the server.
    if (target)
        ended->DrogDown(target, ended->item);
    else
        ReturnCard(DraggedCard(ended->item));
}

// Anything that is not a head card is refused, and the stored drag is dropped with it so that
// OnEndDrag finds nothing to finish.
bool TeamEditorForBossChallengeUI::CanDragUP(const Ref<IDragItem>& item) {
    if (DraggedCard(item))
        return true;
    drag = nullptr;
    return false;
}

} // namespace game::dungeon
