#pragma once

// A component takes pointer events by implementing these interfaces. Each event goes to every running handler of its
// kind on the hit node, or else on the nearest ancestor that has one. Up, click and drag belong to the node that was
// hit by the press, wherever the pointer has gone since.

#include "base/Ref.h"
#include "engine/math/Vector.h"

namespace game {

class Camera;
class Node;

struct PointerEvent {
    int pointerId = 0;
    /// In screen pixels, as are the next two.
    Vector2 position;
    /// Since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// Notches, in a wheel event.
    Vector2 wheel;

    /// What is under the pointer now and what was under it at the press, each with the camera of its canvas.
    Ref<Node> hit;
    Ref<Camera> camera;
    Ref<Node> pressHit;
    Ref<Camera> pressCamera;
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Also called when a press is taken away: by the drag of another node, or by switching the dispatcher off.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Press and release on the same handler, with no drag of another node in between. Follows the up event.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A pointer is over a node, or over something below it, only while it is down: the mouse behaves like a finger.
class IPointerCrossingHandler {
public:
    virtual ~IPointerCrossingHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// A drag begins once the pointer has gone a few pixels from the press, and ends after the up and click events.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// At the press that may become a drag of this node.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// At most one node is selected. A press selects its nearest handler, or nothing.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Every frame, after the pointer events.
    virtual void OnUpdateSelected() {}
};

} // namespace game
