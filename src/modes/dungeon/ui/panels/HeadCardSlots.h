#pragma once

// What the dungeon's head-card panels share: the room panel's slots and groups and its hero list, and the boss panel.
// A slot holds at most one head card as its child; a card remembers its home (`OriParent`), the slot or the list it
// belongs to while no drag is in progress. A drag lifts a card out of its home and either settles it in a new one or
// returns it:
//
//     if (const Ref<hero_widgets::IHeroHeadCard> card = DraggedCard(drag->item))
//         accepted ? SettleCard(card, slotNode) : ReturnCard(card);

#include "base/Ref.h"

namespace game {
class IDragItem;
class Node;
class UIItemWidget;
} // namespace game

namespace game::hero {
class HeroBattleDataExt;
class IHero;
} // namespace game::hero

namespace game::hero_widgets {
class IHeroHeadCard;
}

namespace game::dungeon {

/// The head card that a drag carries, or null.
Ref<hero_widgets::IHeroHeadCard> DraggedCard(const Ref<IDragItem>& item);
/// The start of a drag: the card takes no pointer hits and shows at its own size.
void LiftCard(const Ref<IDragItem>& item);
/// The card goes back under its home, at the local origin, and takes pointer hits again.
void ReturnCard(const Ref<hero_widgets::IHeroHeadCard>& card);
/// The card moves under `home`, which becomes its home, at the local origin, and takes pointer hits again.
void SettleCard(const Ref<hero_widgets::IHeroHeadCard>& card, const Ref<Node>& home);
/// The head card among the children of `node`, or null.
Ref<hero_widgets::IHeroHeadCard> CardAmongChildren(const Ref<Node>& node);
/// The head card that the node under the pointer is part of: the node itself or the card around it.
Ref<hero_widgets::IHeroHeadCard> CardAt(const Ref<Node>& node);
/// The head card that the pointer shows in a slot panel: the one among the children of the node under the pointer (a
/// slot), or else the one the node is part of (the card's own picture takes the hit).
Ref<hero_widgets::IHeroHeadCard> CardUnder(const Ref<Node>& node);

/// A room hero's card as the slot shows it.
struct RoomCard {
    Ref<hero::IHero> hero;
    Ref<hero_widgets::IHeroHeadCard> card;
};

/// Makes another player's head card for the hero of a room slot under `slot`, at `scale`, showing the record's battle
/// value; a tap opens the hero's information. Without hero logic or hero nothing is made (both null); a card that
/// cannot be made leaves the card null. Each case is logged.
RoomCard CreateRoomCard(UIItemWidget& slot, const Ref<hero::HeroBattleDataExt>& heroBattle, float scale);
/// The same for one of the player's own heroes, showing its own battle value.
RoomCard CreateOwnCard(UIItemWidget& slot, const Ref<hero::IHero>& hero, float scale);

} // namespace game::dungeon
