/*
 * Shows a hero's card in a boss challenge slot and swaps two slots when a card is dropped on an
 * occupied one. A drop runs as a coroutine: it finds both home slots, asks the server, updates the
 * room data, and then moves the cards and their battle values. Nothing is moved ahead of the
 * answer, so a refusal needs no more than sending the dragged card home.
 */
#include "modes/dungeon/ui/panels/BossChallengeRoomSlotUI.h"

#include "framework/log/MyLog.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/panels/HeadCardSlots.h"
#include "modes/dungeon/ui/panels/TeamEditorForBossChallengeUI.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/Remote.h"
#include "records/dungeon/RoomResults.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"

namespace game::dungeon {
namespace {

/// The boss slot that is the card's home, or null.
Ref<BossChallengeRoomSlotUI> HomeSlot(const Ref<hero_widgets::IHeroHeadCard>& card) {
    // The home is used rather than the current parent, because a card being dragged need not be
    // under its slot.
    const Ref<Node> home = card ? card->OriParent() : nullptr;
    return home ? home->Get<BossChallengeRoomSlotUI>() : nullptr;
}

} // namespace

void BossChallengeRoomSlotUI::Describe(Class<BossChallengeRoomSlotUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BossChallengeRoomSlotUI::pos>();
    c.Field<&BossChallengeRoomSlotUI::heroIconScale>();
}

void BossChallengeRoomSlotUI::Init(int slot) {
    BattleValue = 0;
    pos = slot;
    heroGuid = Guid();
}

// The battle value is taken over only when a card was made; otherwise it keeps what it had, which
// is 0 right after Init.
void BossChallengeRoomSlotUI::CreateHero(const Ref<hero::HeroBattleDataExt>& heroBattle) {
    if (!heroBattle || !heroBattle->dbHero)
        return;
    heroGuid = heroBattle->guid();
    // The record's value: a copy of another player's hero cannot be valued here (its fetters and runes are his), and
    // the player's own slots were refreshed from his heroes before.
    if (CreateRoomCard(*this, heroBattle, heroIconScale).card)
        BattleValue = heroBattle->battleValue;
}

Ref<hero_widgets::IHeroHeadCard> BossChallengeRoomSlotUI::Card() const {
    return CardAmongChildren(node());
}

bool BossChallengeRoomSlotUI::canDrogDown(const Ref<Drag>& drag) {
    return drag && DraggedCard(drag->item);
}

void BossChallengeRoomSlotUI::OnDrogSuccess(const Ref<Drag>& drag, const Ref<IDragTarget>&, const Ref<IDragItem>&) {
    // The task is not awaited, so this handler returns while the server request may still be
    // pending.
    DropCard(drag ? DraggedCard(drag->item) : nullptr);
}

Task<> BossChallengeRoomSlotUI::DropCard(Ref<hero_widgets::IHeroHeadCard> newCard) {
    // Keeps this object alive across the wait below. The widget can still be destroyed meanwhile,
    // which hasDestroy() checks afterwards.
    const Ref<BossChallengeRoomSlotUI> self(this);
    if (!newCard)
        co_return;
    const Ref<hero_widgets::IHeroHeadCard> oldCard = Card();
    // Cards only change places here: one dropped on an empty slot goes home.
    if (!oldCard) {
        ReturnCard(newCard);
        co_return;
    }
    // `fromSlot` belongs to the card already here and `toSlot` to the dragged one. Dragging from
    // slot 2 onto slot 5 gives fromSlot->pos 5 and toSlot->pos 2.
    const Ref<BossChallengeRoomSlotUI> fromSlot = HomeSlot(oldCard);
    const Ref<BossChallengeRoomSlotUI> toSlot = HomeSlot(newCard);
    if (!fromSlot || !toSlot) {
        MyLog::LogError("BossChallengeRoomSlotUI-OnDragSuccess-Slot is null");
        co_return;
    }
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    // Copied before the wait, so the request and the later update name the same room even if
    // EditRoomID changes in between.
    const Guid room = logic->EditRoomID;
    const bool agreed =
        co_await Player::Me()->SendR(IDiXiaChengService::ChangeHeroPos, room, fromSlot->pos, toSlot->pos);
    if (!agreed) {
        ReturnCard(newCard);
        MyLog::Log("boss战-编辑队伍失败-服务器不允许");
        co_return;
    }
    if (!logic->allRoomsSet) {
        MyLog::LogError("DiXiaChengLogic-allRoomsSet is null");
        co_return;
    }
    // The room data follows the server's decision even when this widget is gone, hence the update
    // before the check for destruction.
    logic->allRoomsSet->ChangeHeroPos(room, fromSlot->pos, toSlot->pos);
    if (self->hasDestroy())
        co_return;
    // The old card must settle first: settling the new card overwrites its OriParent, which is the
    // place the old card has to go to.
    SettleCard(oldCard, newCard->OriParent());
    SettleCard(newCard, self->node());
    newCard->ScaleSelf(1);
    // The values belong to the heroes, so they change slots with the cards, and before the panel
    // adds them up again.
    std::swap(fromSlot->BattleValue, toSlot->BattleValue);
    if (const Ref<TeamEditorForBossChallengeUI> panel = self->teamEditorForBossChallengeUI.Lock())
        panel->UpdateBattleValues();
}

} // namespace game::dungeon
