#pragma once

// The drag source of the head-card panels: the room panel's groups and hero list, and the boss panel. Which card a
// press lifts, whether it may be lifted and where its release puts it are each panel's own; lifting the card, moving it
// with the pointer, letting it take hits again after a drop and taking it home on a cancel are alike:
//
//     class TeamItemUI final : public HeadCardDragSource {
//         void OnBeginDrag(const PointerEvent& event) override; // drag = Drag::DrogUP(this, card) ...
//         void OnEndDrag(const PointerEvent& event) override;   // drag->DrogDown(target, drag->item) or Cancle()
//         bool CanDragUP(const Ref<IDragItem>& item) override;
//     };

#include "engine/input/PointerEvents.h"
#include "ui/core/UIItemWidget.h"
#include "ui/touch/Drag.h"

namespace game::dungeon {

class HeadCardDragSource : public UIItemWidget, public IDragSource, public IDragHandler {
public:
    static void Describe(Class<HeadCardDragSource>& c);

    // The pointer.
    void OnBeginDrag(const PointerEvent& event) override = 0;
    /// Moves the dragged card with the pointer.
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override = 0;

    // The drag source.
    bool CanDragUP(const Ref<IDragItem>& item) override = 0;
    /// The card takes no pointer hits and shows at its own size.
    void OnBeginDrag(const Ref<IDragItem>& item) override;
    /// The card takes pointer hits again where the target put it.
    void OnDrogSuccess(const Ref<Drag>& drag, const Ref<IDragTarget>& target, const Ref<IDragItem>& item) override;
    /// The card goes back home.
    void OnCancle(const Ref<Drag>& drag) override;

    /// The drag in progress, or null.
    Ref<Drag> drag;
};

} // namespace game::dungeon
