#include "modes/dungeon/ui/panels/BossChallengeRoomSlotUI.h"

#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/ui/panels/TeamEditorForBossChallengeUI.h"
#include "records/dungeon/Remote.h"
#include "records/hero/DBHero.h"

namespace game::dungeon {
namespace {

/// The boss slot that is the card's home, or null.
Ref<BossChallengeRoomSlotUI> HomeSlot(const Ref<hero_widgets::IHeroHeadCard>& card) {
    const Ref<Node> home = card ? card->OriParent() : nullptr;
    return home ? home->Get<BossChallengeRoomSlotUI>() : nullptr;
}

/// Puts the card under `parent` at its origin, which becomes the card's home.
void PlaceCard(const Ref<hero_widgets::IHeroHeadCard>& card, const Ref<Node>& parent) {
    if (!card || !parent)
        return;
    card->SetParentObj(parent);
    card->SetLocalPostion(Vector3::Zero);
    card->OriParent(parent);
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

void BossChallengeRoomSlotUI::CreateHero(const Ref<hero::HeroBattleDataExt>& heroBattle) {
    if (!heroBattle || !heroBattle->dbHero)
        return;
    heroGuid = heroBattle->guid();
    const Ref<DiXiaChengLogic> logic = DiXiaChengLogic::singleton();
    const Ref<hero::IHeroLogic> heroes = logic ? logic->heroes() : nullptr;
    if (!heroes) {
        MyLog::LogError("SlotUI-CreateHero-heroLogic is null");
        return;
    }
    const Ref<hero::IHero> hero = heroes->GetTempHero(heroBattle->dbHero);
    if (!hero) {
        MyLog::LogError("SlotUI-CreateHero-hero is null");
        return;
    }
    const Ref<hero_widgets::IHeroHeadCard> card = hero->CreateHeadCard(node(), resources(), false);
    if (!card) {
        MyLog::LogError("SlotUI-CreateHero-hero is null,the heroGuid:{0} do not create a hero.", heroGuid);
        return;
    }
    card->ScaleSelf(heroIconScale);
    // The record's value: a copy of another player's hero cannot be valued here (its fetters and runes are his), and
    // the player's own slots were refreshed from his heroes before.
    BattleValue = heroBattle->battleValue;
    card->ShowBattleValueForOtherPlayerCard(heroBattle->battleValue);
    card->onClick.Add(this, [](const Ref<hero_widgets::IHeroHeadCard>& tapped) {
        if (const Ref<hero::IHero> shown = tapped ? tapped->hero() : nullptr)
            shown->ShowHeroMessage();
    });
}

Ref<hero_widgets::IHeroHeadCard> BossChallengeRoomSlotUI::Card() const {
    for (const Ref<Node>& child : node()->children())
        if (const Ref<hero_widgets::IHeroHeadCard> card = child->Get<hero_widgets::IHeroHeadCard>())
            return card;
    return nullptr;
}

bool BossChallengeRoomSlotUI::canDrogDown(const Ref<Drag>& drag) {
    return drag && As<hero_widgets::IHeroHeadCard>(drag->item);
}

void BossChallengeRoomSlotUI::OnDrogSuccess(const Ref<Drag>& drag, const Ref<IDragTarget>&, const Ref<IDragItem>&) {
    DropCard(drag ? As<hero_widgets::IHeroHeadCard>(drag->item) : nullptr);
}

Task<> BossChallengeRoomSlotUI::DropCard(Ref<hero_widgets::IHeroHeadCard> newCard) {
    const Ref<BossChallengeRoomSlotUI> self(this);
    if (!newCard)
        co_return;
    const Ref<hero_widgets::IHeroHeadCard> oldCard = Card();
    // Cards only change places here: one dropped on an empty slot goes home.
    if (!oldCard) {
        PlaceCard(newCard, newCard->OriParent());
        co_return;
    }
    const Ref<BossChallengeRoomSlotUI> fromSlot = HomeSlot(oldCard);
    const Ref<BossChallengeRoomSlotUI> toSlot = HomeSlot(newCard);
    if (!fromSlot || !toSlot) {
        MyLog::LogError("BossChallengeRoomSlotUI-OnDragSuccess-Slot is null");
        co_return;
    }
    const Ref<DiXiaChengLogic> logic = DiXiaChengLogic::singleton();
    if (!logic)
        co_return;
    const Guid room = logic->EditRoomID;
    const bool agreed = co_await logic->SendR(IDiXiaChengService::ChangeHeroPos, room, fromSlot->pos, toSlot->pos);
    if (!agreed) {
        PlaceCard(newCard, newCard->OriParent());
        MyLog::Log("boss战-编辑队伍失败-服务器不允许");
        co_return;
    }
    if (!logic->allRoomsSet) {
        MyLog::LogError("DiXiaChengLogic-allRoomsSet is null");
        co_return;
    }
    logic->allRoomsSet->ChangeHeroPos(room, fromSlot->pos, toSlot->pos);
    if (self->hasDestroy())
        co_return;
    PlaceCard(oldCard, newCard->OriParent());
    PlaceCard(newCard, self->node());
    newCard->ScaleSelf(1);
    std::swap(fromSlot->BattleValue, toSlot->BattleValue);
    if (const Ref<TeamEditorForBossChallengeUI> panel = self->teamEditorForBossChallengeUI.Lock())
        panel->UpdateBattleValues();
}

} // namespace game::dungeon
