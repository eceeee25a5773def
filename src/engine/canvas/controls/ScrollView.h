#pragma once

// Lets the player drag `content` about inside a viewport. The view only moves the content's anchored position, which
// the game may write as well; cutting the content off is the work of a Clip on the viewport. Content that is smaller
// than the viewport rests where its pivot says: with the pivot at its top, at the top.

#include "base/Enum.h"
#include "base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

#include <optional>

namespace game {

class ScrollBar;

/// What happens at the ends of the content: nothing, it gives way and springs back, or it stops.
GAME_ENUM(ScrollMovement, Free, Elastic, Clamped);

class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Class<ScrollView>& c);

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(int axis, float position);
    void StopMovement() { velocity = {}; }
    bool dragging() const { return drag.has_value(); }

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    Ref<Node> content;
    /// The view's own node unless another is given.
    Ref<Node> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    /// Directed left to right, and bottom to top.
    Ref<ScrollBar> horizontalBar;
    Ref<ScrollBar> verticalBar;
    /// In canvas units a second.
    Vector2 velocity;
    /// With the normalized position, late in each frame in which the content has moved.
    Event<Vector2> onScrolled{this};

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct DragStart {
        int pointerId;
        Vector2 pointer;
        Vector2 content;
    };
    /// The anchored positions at which the content's far end, and its near end, meets the viewport's.
    struct Range {
        Vector2 low;
        Vector2 high;

        float Clamp(int axis, float position) const;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    bool HasContent() const;
    /// The viewport in the space of the content's parent.
    Rect ViewRect() const;
    Range RestRange() const;
    float Coast(int axis, float position, const Range& range, float seconds);
    void ShowOnBars();

    std::optional<DragStart> drag;
    Vector2 lastPosition;
    uint64_t contentRevision = 0;
};

} // namespace game
