/*
 * Keeps a slot's head card and its fields in step with the edited room, from two directions.
 * Changes by other players arrive as events of the dungeon logic, and the handlers compare the
 * room with EditRoomID and the position with pos before they act. The own player's changes start
 * as a drop: canDrogDown checks the lane, DropAsync asks the server and touches the widgets after
 * the answer. The card is a child of the slot's node, so it moves separately from heroGuid,
 * plyGuid and BattleValue.
 */
#include "modes/dungeon/ui/panels/MatchRoomSlotUI.h"

#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/DungeonRules.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/panels/DiXiaChengTeamEditorUI.h"
#include "modes/dungeon/ui/panels/HeadCardSlots.h"
#include "modes/dungeon/ui/panels/TeamItemUI.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"

namespace game::dungeon {

using hero_widgets::IHeroHeadCard;

namespace {

// The search starts at the slot's parent; a slot that hangs under nothing has no group, and the
// callers must handle null.
Ref<TeamItemUI> GroupOf(const Node& slot) {
    return slot.parent() ? slot.parent()->GetAbove<TeamItemUI>() : nullptr;
}

} // namespace

void MatchRoomSlotUI::Describe(Class<MatchRoomSlotUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IDragTarget>();
    c.Field<&MatchRoomSlotUI::pos>();
    c.Field<&MatchRoomSlotUI::heroIconScale>();
}

void MatchRoomSlotUI::OnStart() {
    UIItemWidget::OnStart();
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    logic->AddCardEvent.Add<&MatchRoomSlotUI::AddCardEvent>(this);
    logic->RemoveCardEvent.Add<&MatchRoomSlotUI::RemoveCardEvent>(this);
    logic->ChangeCardPosEvent.Add<&MatchRoomSlotUI::ChangeCardPosEvent>(this);
}

// Resets the fields alone: a card that already hangs under the node stays there, and pos keeps its
// value.
void MatchRoomSlotUI::Init(Guid player) {
    BattleValue = 0;
    plyGuid = player;
    heroGuid = Guid();
}

void MatchRoomSlotUI::CreateHeroForMine(Guid hero) {
    heroGuid = hero;
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    plyGuid = logic->ownGuid();
    const Ref<hero::IHeroLogic> heroes = logic->heroes();
    if (!heroes) {
        MyLog::LogError("SlotUI-CreateHero-heroLogic is null");
        return;
    }
    const Ref<hero::IHero> own = heroes->GetHero(hero);
    if (!own) {
        MyLog::LogError("SlotUI-CreateHero-hero is null");
        return;
    }
    CreateOwnCard(*this, own, heroIconScale);
    BattleValue = own->BattleValue();
}

// The old card goes first, because RemoveHero clears heroGuid and BattleValue and would wipe what
// CreateHeroForMine has just set.
void MatchRoomSlotUI::ReplaceHeroForMine(Guid hero) {
    RemoveHero();
    CreateHeroForMine(hero);
}

// Adds a card without clearing an earlier one, so a caller with an occupied slot runs RemoveHero
// first. plyGuid is not set here either; it comes from Init or AddCardEvent. Without a hero or its
// dbHero the slot stays as it was.
void MatchRoomSlotUI::CreateHero(const Ref<hero::HeroBattleDataExt>& heroBattle) {
    if (!heroBattle || !heroBattle->dbHero)
        return;
    heroGuid = heroBattle->guid();
    const RoomCard made = CreateRoomCard(*this, heroBattle, heroIconScale);
    if (!made.card)
        return;
    BattleValue = heroBattle->battleValue;
    Refresh();
}

// The null test comes before the removal, so a missing new hero leaves the present card in place.
void MatchRoomSlotUI::ReplaceHero(const Ref<hero::HeroBattleDataExt>& newHero) {
    if (!newHero)
        return;
    RemoveHero();
    CreateHero(newHero);
}

// Empties the slot but keeps plyGuid, and does not report to the editor; callers that need new
// totals call Refresh themselves.
void MatchRoomSlotUI::RemoveHero() {
    // At once: a card made in the same frame must be the slot's only one.
    DestroySubTrans(node(), true);
    BattleValue = 0;
    heroGuid = Guid();
}

// The editor is held weakly, so a slot whose editor is unset or gone skips the update.
void MatchRoomSlotUI::Refresh() {
    if (const Ref<DiXiaChengTeamEditorUI> editor = diXiaChengTeamEditorUI.Lock())
        editor->UpdateBattleValueEvent();
}

// The room centre's pushes.

void MatchRoomSlotUI::AddCardEvent(Guid room, Guid player, const Ref<hero::HeroBattleDataExt>& hero, int slot) {
    // An own placement is drawn by DropAsync once C_AddHero has answered, so drawing it here too
    // would give the slot a second card.
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (player == logic->ownGuid())
        return;
    const Ref<TeamItemUI> group = GroupOf(*node());
    if (!group) {
        MyLog::LogError("SlotUI-AddCardEvent-team is null");
        return;
    }
    if (room != logic->EditRoomID || slot != pos)
        return;
    // The first card of another player claims a free group. After that the group takes cards from
    // that same player alone, and a new card replaces the one in the slot.
    if (group->plyGuid.IsEmpty()) {
        plyGuid = player;
        group->plyGuid = player;
    } else {
        if (group->plyGuid != player)
            return;
        plyGuid = player;
        RemoveHero();
    }
    CreateHero(hero);
}

void MatchRoomSlotUI::RemoveCardEvent(Guid room, int slot) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (room == logic->EditRoomID && slot == pos)
        RemoveHero();
}

void MatchRoomSlotUI::ChangeCardPosEvent(Guid room, int from, int to) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->allRoomsSet) {
        MyLog::LogError("SlotUI-ChangeCardPosEvent-allRoomSet is null");
        return;
    }
    // The destination slot does the work for both ends. For a move from 1 to 4, the slot with pos
    // 4 goes on and finds slot 1 among its group; slot 1 itself returns here.
    if (room != logic->EditRoomID || to != pos)
        return;
    const Ref<TeamItemUI> group = GroupOf(*node());
    if (!group) {
        MyLog::LogError("SlotUI-AddCardEvent-team is null");
        return;
    }
    const List<Ref<MatchRoomSlotUI>>* slots = group->GetSlots();
    const Ref<MatchRoomSlotUI> origin =
        slots ? slots->Find([&](const Ref<MatchRoomSlotUI>& s) { return s && s->pos == from; }) : nullptr;
    const Ref<IHeroHeadCard> moving = origin ? CardAmongChildren(origin->node()) : nullptr;
    if (!moving) {
        MyLog::LogError("fromPos not have card");
        return;
    }
    // The cards change places; the slots keep their fields.
    if (const Ref<IHeroHeadCard> here = CardAmongChildren(node()))
        SettleCard(here, origin->node());
    SettleCard(moving, node());
}

// Drops.

bool MatchRoomSlotUI::canDrogDown(const Ref<Drag>&) {
    // The lane comes from the own player's PosInRoom. With PosInRoom 1 the slots 1, 4 and 7 accept
    // the drop and slot 5 refuses it; without a player record in the room nothing is accepted.
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<PlayerRoomData> self =
        logic->allRoomsSet ? logic->allRoomsSet->GetPlayer(logic->EditRoomID, logic->ownGuid()) : nullptr;
    if (!self)
        return false;
    // The own lane: the slots p, p + 3 and p + 6.
    return InOwnLane(pos, self->PosInRoom);
}

void MatchRoomSlotUI::OnDrogSuccess(const Ref<Drag>& drag, const Ref<IDragTarget>&, const Ref<IDragItem>& item) {
    // The task is not awaited, so the drop call returns while the server is still being asked.
    DropAsync(drag, item);
}

// The parameters are taken by value because the coroutine outlives the call that started it. A
// card whose original parent is no slot is an addition from the hero list, the same slot means
// putting it back, and another slot means a move or swap.
Task<> MatchRoomSlotUI::DropAsync(Ref<Drag> drag, Ref<IDragItem> item) {
    const Ref<IHeroHeadCard> card = DraggedCard(item);
    if (!card || !card->hero() || card->hero()->guid().IsEmpty()) {
        MyLog::LogError("the dragItem card data exception");
        co_return;
    }
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Guid room = logic->EditRoomID;
    const Guid hero = card->hero()->guid();
    const Ref<Node> home = card->OriParent();
    const Ref<MatchRoomSlotUI> origin = home ? home->Get<MatchRoomSlotUI>() : nullptr;
    // Read before the wait: whether the slot was occupied at the time of the drop decides between
    // replacing and adding.
    const Ref<IHeroHeadCard> targetCard = CardAmongChildren(node());
    // Holds the slot in memory across the waits. It can still be destroyed in the meantime, hence
    // the IsDestroyed tests after them.
    const Ref<MatchRoomSlotUI> self(this);

    if (!origin) {
        // A card of the hero list.
        const bool added = co_await logic->C_AddHero(room, hero, pos);
        if (IsDestroyed())
            co_return;
        // The old card is removed only after the server has accepted the new hero, so a refusal
        // leaves it where it was.
        if (targetCard) {
            if (added)
                ReplaceHeroForMine(hero);
            else
                MyLog::LogError("添加英雄失败- 英雄列表代替已有");
        } else if (added) {
            CreateHeroForMine(hero);
            const Ref<TeamItemUI> group = node()->GetAbove<TeamItemUI>();
            if (!group) {
                MyLog::LogError("SlotUI-AddCardEvent-team is null");
                co_return;
            }
            // The first own hero in a free group makes the group the own player's, which then lets
            // CanDragUP lift its cards and keeps other players' cards out.
            if (group->plyGuid.IsEmpty())
                group->ConfirmMyTeam(logic->ownGuid());
        } else {
            MyLog::LogError("添加英雄失败- 检查日志");
        }
        // CreateHeroForMine does not report to the editor, unlike CreateHero, so the totals are
        // updated here.
        Refresh();
        co_return;
    }

    // Dropped where it came from: the card goes back and no request is sent.
    if (origin->pos == pos) {
        ReturnCard(card);
        co_return;
    }

    const bool moved = co_await logic->C_ChangeCardPos(room, origin->pos, pos);
    if (IsDestroyed())
        co_return;
    if (!moved) {
        if (drag)
            drag->Cancle();
        co_return;
    }
    // Fields and cards are exchanged separately. If the origin holds 500 and this slot 300, the
    // values become 300 and 500, then the displaced card goes to the origin. A move into an empty
    // slot copies the fields and blanks the origin's hero and value instead.
    if (targetCard) {
        std::swap(origin->heroGuid, heroGuid);
        std::swap(origin->BattleValue, BattleValue);
        SettleCard(targetCard, origin->node());
    } else {
        heroGuid = origin->heroGuid;
        plyGuid = origin->plyGuid;
        BattleValue = origin->BattleValue;
        origin->heroGuid = Guid();
        origin->BattleValue = 0;
    }
    // The card that the drag carries now, which settles here.
    const Ref<IHeroHeadCard> carried = drag ? DraggedCard(drag->item) : card;
    if (!carried) {
        MyLog::LogError("drag.item not a headImg");
        co_return;
    }
    SettleCard(carried, node());
    Refresh();
}

} // namespace game::dungeon
