/*
 * Finds, moves and creates the head cards that the dungeon panels share. A card's OriParent drives
 * the moves: ReturnCard puts the card back there, and SettleCard changes it first and then returns
 * the card to it. The two creation functions differ in where hero and battle value come from and
 * share Finish for home, position, tap and scale.
 */
#include "modes/dungeon/ui/panels/HeadCardSlots.h"

#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "ui/core/UIItemWidget.h"
#include "ui/touch/Drag.h"

namespace game::dungeon {

using hero_widgets::IHeroHeadCard;

Ref<IHeroHeadCard> DraggedCard(const Ref<IDragItem>& item) {
    return As<IHeroHeadCard>(item);
}

void LiftCard(const Ref<IDragItem>& item) {
    if (const Ref<IHeroHeadCard> card = DraggedCard(item)) {
        // With its own hits off, the card under the pointer does not cover the slot beneath it
        // when the drop target is looked up.
        card->CloseRaycast();
        card->ScaleSelf(1);
    }
}

void ReturnCard(const Ref<IHeroHeadCard>& card) {
    if (!card)
        return;
    // A card without a home stays where it is, but it still takes hits again, or it could not be
    // picked up any more.
    if (const Ref<Node> home = card->OriParent()) {
        card->SetParentObj(home);
        card->SetLocalPostion({});
    }
    card->OpenRaycast();
}

void SettleCard(const Ref<IHeroHeadCard>& card, const Ref<Node>& home) {
    if (!card || !home)
        return;
    // The home has to change before ReturnCard, which reads it to decide where the card goes.
    card->OriParent(home);
    ReturnCard(card);
}

Ref<IHeroHeadCard> CardAmongChildren(const Ref<Node>& node) {
    if (!node)
        return nullptr;
    for (const Ref<Node>& child : node->children())
        if (const Ref<IHeroHeadCard> card = child->Get<IHeroHeadCard>())
            return card;
    return nullptr;
}

Ref<IHeroHeadCard> CardAt(const Ref<Node>& node) {
    return node ? node->GetAbove<IHeroHeadCard>() : nullptr;
}

Ref<IHeroHeadCard> CardUnder(const Ref<Node>& node) {
    // Children come first because a hit on the slot itself has the card below it; a hit on the
    // card's picture finds it on the way up instead.
    if (const Ref<IHeroHeadCard> card = CardAmongChildren(node))
        return card;
    return CardAt(node);
}

namespace {

void Finish(const Ref<IHeroHeadCard>& card, const Ref<hero::IHero>& hero, const Ref<Node>& slot, float scale) {
    card->OriParent(slot);
    card->SetLocalPostion({});
    // The handler holds its own reference to the hero, so the hero stays available for as long as
    // the card keeps the handler.
    card->onClick.Add(card, [hero](const Ref<IHeroHeadCard>&) {
        if (hero)
            hero->ShowHeroMessage();
    });
    card->ScaleSelf(scale);
}

} // namespace

RoomCard CreateRoomCard(UIItemWidget& slot, const Ref<hero::HeroBattleDataExt>& heroBattle, float scale) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<hero::IHeroLogic> heroes = logic->heroes();
    if (!heroes) {
        MyLog::LogError("SlotUI-CreateHero-heroLogic is null");
        return {};
    }
    // A missing record, or one without dbHero, ends in the same null hero as a failed look-up, so
    // the check below covers all three.
    const Ref<hero::IHero> hero = heroBattle && heroBattle->dbHero ? heroes->GetTempHero(heroBattle->dbHero) : nullptr;
    if (!hero) {
        MyLog::LogError("SlotUI-CreateHero-hero is null");
        return {};
    }
    const Ref<IHeroHeadCard> card = hero->CreateHeadCard(slot.node(), slot.resources(), false);
    if (!card) {
        MyLog::LogError("SlotUI-CreateHero-hero is null,the heroGuid:{0} do not create a hero.", heroBattle->guid());
        // The hero is still returned, so the caller must test `card`, not `hero`, to know whether
        // something is shown.
        return {hero, nullptr};
    }
    Finish(card, hero, slot.node(), scale);
    card->ShowBattleValueForOtherPlayerCard(heroBattle->battleValue);
    return {hero, card};
}

RoomCard CreateOwnCard(UIItemWidget& slot, const Ref<hero::IHero>& hero, float scale) {
    const Ref<IHeroHeadCard> card = hero ? hero->CreateHeadCard(slot.node(), slot.resources(), true) : nullptr;
    // A null hero and a failed creation end here alike; the log then shows an empty Guid for the
    // null hero.
    if (!card) {
        MyLog::LogError("SlotUI-CreateHero-hero is null,the heroGuid:{0} do not create a hero.",
                        hero ? hero->guid() : Guid());
        return {hero, nullptr};
    }
    Finish(card, hero, slot.node(), scale);
    card->ShowBattleValueForMyCard();
    return {hero, card};
}

} // namespace game::dungeon
