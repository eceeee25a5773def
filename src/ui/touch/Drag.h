#pragma once

// Drag and drop between the lists and slots of a window. At the start of a pointer drag the window calls DrogUP, on
// every drag event FollowMouse, and at the end DrogDown with the target under the pointer, or else Cancle.
//
// While it is dragged the item lies in the DragRootUI, above every window. Taking it back is the handlers' work.

#include "base/Ref.h"
#include "engine/math/Vector.h"

namespace game {

class Drag;
class IDragTarget;
class Node;
class View;
struct PointerEvent;

class IDragItem {
public:
    virtual ~IDragItem() = default;
};

class IDragSource {
public:
    virtual ~IDragSource() = default;
    virtual bool CanDragUP(const Ref<IDragItem>& item) = 0;
    virtual void OnBeginDrag(const Ref<IDragItem>& item) = 0;
    virtual void OnDrogSuccess(const Ref<Drag>& drag, const Ref<IDragTarget>& target,
                               const Ref<IDragItem>& tatgetItem) = 0;
    virtual void OnCancle(const Ref<Drag>& drag) = 0;
};

class IDragTarget {
public:
    virtual ~IDragTarget() = default;
    virtual bool canDrogDown(const Ref<Drag>& drag) = 0;
    /// After the source's.
    virtual void OnDrogSuccess(const Ref<Drag>& drag, const Ref<IDragTarget>& target,
                               const Ref<IDragItem>& tatgetItem) = 0;
};

class Drag final : public Object {
public:
    /// Null when the source refuses, or when no DragRootUI is open.
    static Ref<Drag> DrogUP(const Ref<IDragSource>& source, const Ref<IDragItem>& item);

    /// A target that refuses cancels the drag. False also after a cancel.
    bool DrogDown(const Ref<IDragTarget>& target, const Ref<IDragItem>& tatgetItem);
    void Cancle();
    void FollowMouse(const PointerEvent& event, const Ref<Node>& node);

    Weak<IDragSource> source; // null after a cancel
    Ref<IDragItem> item;
    Weak<View> rootView;
    Vector3 posItem;
};

} // namespace game
