/*
 * Carries out the shared part of a head-card drag by passing the card to the HeadCardSlots
 * helpers, while the derived panel starts and ends the drag.
 */
#include "modes/dungeon/ui/panels/HeadCardDragSource.h"

#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/ui/panels/HeadCardSlots.h"

namespace game::dungeon {

void HeadCardDragSource::Describe(Class<HeadCardDragSource>& c) {
    c.Base<UIItemWidget>();
}

void HeadCardDragSource::OnDrag(const PointerEvent& event) {
    // Pointer moves can arrive with no drag in progress, for instance when the press hit no card,
    // and are then ignored.
    if (drag)
        if (const Ref<Component> item = As<Component>(drag->item))
            drag->FollowMouse(event, item->node());
}

void HeadCardDragSource::OnBeginDrag(const Ref<IDragItem>& item) {
    LiftCard(item);
}

void HeadCardDragSource::OnDrogSuccess(const Ref<Drag>&, const Ref<IDragTarget>&, const Ref<IDragItem>& item) {
    if (const Ref<hero_widgets::IHeroHeadCard> card = DraggedCard(item))
        card->OpenRaycast();
}

void HeadCardDragSource::OnCancle(const Ref<Drag>& cancelled) {
    if (cancelled)
        ReturnCard(DraggedCard(cancelled->item));
}

} // namespace game::dungeon
