/*
 * Fills the hero list of the room editor and handles leaving, applying and dragging from it. Init
 * sets the confirm text, creates the cards and fills the player heads; later UpdateMyHeros
 * re-sorts the existing cards and shows or hides them by what the edited room holds. Room state is
 * read afresh from the dungeon logic through EditRoomID, so the panel keeps no copy of it. A
 * card's home is this panel's node, which is where a drag ends for it whether the drop succeeds or
 * is cancelled.
 */
#include "modes/dungeon/ui/panels/AllHerosSurportUI.h"

#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/panels/HeadCardSlots.h"
#include "modes/dungeon/ui/room/PlayerHeadImgSlot.h"
#include "modes/dungeon/ui/room/RoomDialogs.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::dungeon {

using hero_widgets::IHeroHeadCard;

namespace {} // namespace

void AllHerosSurportUI::Describe(Class<AllHerosSurportUI>& c) {
    c.Base<HeadCardDragSource>();
    c.Implements<IDragSource>();
    c.Field<&AllHerosSurportUI::playerHeads>();
    c.Field<&AllHerosSurportUI::cardTempPlace>();
    c.Field<&AllHerosSurportUI::ConfirmBtnTxt>();
    c.Method<&AllHerosSurportUI::Leave>();
    c.Method<&AllHerosSurportUI::Apply>();
}

void AllHerosSurportUI::OnStart() {
    HeadCardDragSource::OnStart();
    GetPlayerLogic<IDiXiaChengLogic>()->SomeOneEnterRoom.Add<&AllHerosSurportUI::EnterRoom>(this);
}

// `pos` indexes playerHeads directly, so a position outside the list or an unset head is ignored.
void AllHerosSurportUI::EnterRoom(Guid, Guid ply, int pos) {
    // Any room: the editor only hears of its own.
    if (pos >= 0 && pos < playerHeads.Count() && playerHeads[pos])
        playerHeads[pos]->Init(ply);
}

void AllHerosSurportUI::Init() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (ConfirmBtnTxt) {
        // Without a room set, or when the room is not found, `room` is null and the text falls
        // back to the one for a plain player.
        const Ref<RoomData> room = logic->allRoomsSet ? logic->allRoomsSet->GetRoomByID(logic->EditRoomID) : nullptr;
        SetText(ConfirmBtnTxt,
                ClientText(room && room->owner == logic->ownGuid() ? OwnerConfirmText : PlayerConfirmText));
    }
    ShowMyHeros();
    // The list index is the room position. Without a room set each head is given an empty Guid
    // instead of being left as it was.
    for (int p = 0; p < playerHeads.Count(); ++p)
        if (playerHeads[p])
            playerHeads[p]->Init(logic->allRoomsSet ? logic->allRoomsSet->GetPlayerAtPosInRoom(logic->EditRoomID, p)
                                                    : Guid());
}

void AllHerosSurportUI::ShowMyHeros() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<hero::IHeroLogic> heroes = logic->heroes();
    if (!heroes) {
        MyLog::LogError("AllHerosSurportUI-ShowMyHeros-heroLogic is null");
        return;
    }
    // Cards already listed stay: a second call lists the heroes again.
    const Guid excepted; // no room is left out of the look-up
    for (const Ref<hero::IHero>& hero : heroes->GetMyHeros()) {
        // A hero who is in a challenge room gets no card at all, unlike one used in the edited
        // room, whose card exists but is hidden by UpdateMyHeros.
        if (!hero || (logic->challengeRoomsSet && logic->challengeRoomsSet->IsHeroInChallenge(hero->guid(), excepted)))
            continue;
        const Ref<IHeroHeadCard> card = hero->CreateHeadCard(node(), resources(), true);
        if (!card)
            continue;
        // ReturnCard reads this home, so it must be set before the card can be dragged.
        card->OriParent(node());
        card->ShowBattleValueForMyCard();
        myHeros.Add(card);
    }
    UpdateMyHeros();
}

// Reorders and filters the cards that ShowMyHeros made; it creates and destroys none. The sort
// works on a filtered copy, so myHeros keeps its own order.
void AllHerosSurportUI::UpdateMyHeros() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->allRoomsSet)
        return;
    // Destroyed cards and cards without a hero may still be in myHeros. They have to go before the
    // sort, because the comparison calls hero() without a check.
    List<Ref<IHeroHeadCard>> ordered = myHeros.FindAll(
        [](const Ref<IHeroHeadCard>& card) { return card && !As<Object>(card)->IsDestroyed() && card->hero(); });
    // Strongest first: battle values 300, 500 and 400 end up as 500, 400, 300.
    ordered.Sort([](const Ref<IHeroHeadCard>& a, const Ref<IHeroHeadCard>& b) {
        return a->hero()->BattleValue() > b->hero()->BattleValue();
    });
    for (const Ref<IHeroHeadCard>& card : ordered) {
        const Ref<Component> item = As<Component>(card);
        if (!item)
            continue;
        // Taking each card out and putting it back in sorted order is what carries that order over
        // to the children of the list node.
        if (cardTempPlace)
            item->node()->SetParent(cardTempPlace);
        item->node()->SetParent(node());
        // Used heroes are hidden, not removed, so the same card can reappear once the room no
        // longer holds its hero.
        if (logic->allRoomsSet->isHeroUsed(logic->EditRoomID, card->hero()->guid()))
            card->Hide();
        else
            card->Show();
    }
}

// The number of own heroes in the room decides: above zero asks first, zero leaves at once, and a
// negative count is logged and sends nothing.
void AllHerosSurportUI::Leave() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->allRoomsSet)
        return;
    const int count = logic->allRoomsSet->GetMyHerosCount(logic->EditRoomID);
    if (count > 0) {
        const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowSimpleMsgbox(LeaveWithHeroesBox, true);
        if (box)
            box->MessageBoxEvent.Add(this, [](eEvent event) {
                // Any event other than OK leaves the player in the room with the heroes still
                // placed.
                if (event == eEvent::eEventOK)
                    LeaveEditedRoom();
            });
        return;
    }
    if (count < 0) {
        MyLog::LogError("herosCount Error:room{0};herosCount:{1}", logic->EditRoomID, count);
        return;
    }
    logic->C_ExitRoom(logic->EditRoomID, true);
}

// Applying needs a known stage and enough battle value of the player's own heroes. A missing table
// row ends with a log entry alone, while an unknown stage or too low a value shows the tip.
void AllHerosSurportUI::Apply() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const int stage = logic->allRoomsSet ? logic->allRoomsSet->GetStageIDByRoom(logic->EditRoomID) : -1;
    if (stage != -1) {
        const Ref<offstage_ITEM> row = OffStageTable::Find(stage);
        if (!row) {
            MyLog::LogError("DiXiaChengMainUI-ShowStage-offstage 不存在id：{0}", stage);
            return;
        }
        const int64_t value = logic->allRoomsSet->GetBattleValueForPlayerInRoom(logic->EditRoomID, logic->ownGuid(),
                                                                                logic->ownNetID(), logic->heroes());
        // -1 is ruled out separately, so it cannot pass even against a very low minimum. With a
        // minimum of 5000, a value of 5000 applies and 4999 shows the tip.
        if (value != -1 && value >= row->MinBattleValue) {
            logic->C_Apply(logic->EditRoomID);
            return;
        }
    }
    ShowTip(BattleValueLowTip);
}

// The pointer.

void AllHerosSurportUI::OnBeginDrag(const PointerEvent& event) {
    // A drag left over from before is cancelled first, since `drag` holds one at a time and would
    // otherwise be overwritten.
    if (drag) {
        drag->Cancle();
        drag = nullptr;
    }
    // The node that was pressed takes precedence, because the pointer may already have moved off
    // the card when the drag begins.
    if (const Ref<IDragItem> item = As<IDragItem>(CardAt(event.pressHit ? event.pressHit : event.hit)))
        drag = Drag::DrogUP(Ref<IDragSource>(this), item);
}

void AllHerosSurportUI::OnEndDrag(const PointerEvent& event) {
    if (!drag)
        return;
    // The hit may be a picture inside a slot, so the target is looked up from there. Releasing
    // over nothing, or over something that is no target, cancels the drag.
    const Ref<IDragTarget> target = event.hit ? event.hit->GetAbove<IDragTarget>() : nullptr;
    if (target)
        drag->DrogDown(target, drag->item);
    else
        drag->Cancle();
}

// The drag source.

bool AllHerosSurportUI::CanDragUP(const Ref<IDragItem>& item) {
    return static_cast<bool>(item);
}

// Replaces the base behaviour without calling it: ReturnCard already turns pointer hits back on,
// and it also brings the card under the list before it is hidden.
void AllHerosSurportUI::OnDrogSuccess(const Ref<Drag>&, const Ref<IDragTarget>&, const Ref<IDragItem>& item) {
    if (const Ref<IHeroHeadCard> card = DraggedCard(item)) {
        ReturnCard(card);
        card->Hide();
    }
}

// The base takes the card home first; UpdateMyHeros then puts it back at its sorted place and sets
// whether it shows.
void AllHerosSurportUI::OnCancle(const Ref<Drag>& cancelled) {
    HeadCardDragSource::OnCancle(cancelled);
    UpdateMyHeros();
}

} // namespace game::dungeon
