/*
 * Carries one drag from pick-up to drop or cancel, and tells the source and the target about it.
 * DrogUP moves the item under the DragRootUI, FollowMouse places a node at the pointer, and
 * DrogDown reports success to the source first and then to the target.
 */
#include "ui/touch/Drag.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/input/PointerEvents.h"
#include "framework/log/MyLog.h"
#include "ui/widgets/input/DragRootUI.h"
#include "ui/windows/UIMgr.h"

namespace game {

Ref<Drag> Drag::DrogUP(const Ref<IDragSource>& source, const Ref<IDragItem>& item) {
    if (!source->CanDragUP(item))
        return nullptr;
    source->OnBeginDrag(item);
    const Ref<View> root = UIMgr::singleton()->FindView<DragRootUI>();
    if (!root) {
        MyLog::LogError("DragUI is not find");
        return nullptr;
    }

    const auto drag = New<Drag>();
    drag->source = source;
    drag->item = item;
    drag->rootView = root;
    // An item that is not a component has no node to move.
    if (const auto component = As<Component>(item))
        component->node()->GetAbove<View>()->MoveTo(component->node(), root, nullptr);
    return drag;
}

bool Drag::DrogDown(const Ref<IDragTarget>& target, const Ref<IDragItem>& tatgetItem) {
    // Keeps the drag alive while the handlers run, since they may release it.
    const Ref<Drag> self(this);
    if (!target->canDrogDown(self)) {
        Cancle();
        return false;
    }
    // The source is held weakly, so it is also null once it has been destroyed.
    if (!source)
        return false;
    source->OnDrogSuccess(self, target, tatgetItem);
    target->OnDrogSuccess(self, target, tatgetItem);
    return true;
}

void Drag::Cancle() {
    const Ref<Drag> self(this);
    if (source)
        source->OnCancle(self);
    // After this a second Cancle reaches no handler, and DrogDown cannot succeed.
    source = nullptr;
}

void Drag::FollowMouse(const PointerEvent& event, const Ref<Node>& node) {
    const Ref<Node> canvas = rootView->RootCanvas()->node();
    // Without a world point for the pointer, the node and `posItem` stay as they were.
    if (const auto point = ScreenToWorld(*canvas, event.position, CanvasCameraOf(*canvas))) {
        posItem = *point;
        node->SetPosition(posItem);
    }
}

} // namespace game
