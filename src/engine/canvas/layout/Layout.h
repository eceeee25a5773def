#pragma once

// Automatic layout. Groups place their children and fitters size their own node, both from what the nodes ask for:
// first all widths, then all heights, since the height of a text depends on its width. A canvas settles its layout
// once a frame, after the late updates. Axis 0 is the width and axis 1 the height.

#include "engine/canvas/CanvasComponent.h"
#include "engine/math/Vector.h"

namespace game {

/// What a node asks for along one axis. A negative member leaves the matter to the node's other components.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its weight when spare room is shared out.
    float flexible = -1;
};

/// A component that has a say in the size of its node.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;

    virtual LayoutSize Measure(int axis) = 0;
    /// Among the sources on a node the highest priority decides, and among equals the largest wish.
    virtual int layoutPriority() const { return 0; }
};

/// What the enabled sources on a node ask for together; no member is negative.
LayoutSize MeasureNode(const Node& node, int axis);

/// Settles the layout at and below the node now.
void SettleLayout(Node& node);

/// The base of groups and fitters.
class LayoutController : public CanvasComponent {
protected:
    /// Must give the same outcome when it is repeated.
    virtual void Arrange(int axis) = 0;

private:
    friend void SettleLayout(Node& node);

    struct Stamp {
        uint64_t revision = 0;
        Vector2 size;

        bool operator==(const Stamp&) const = default;
    };

    void ArrangeIfChanged(int axis);

    Stamp arranged[2];
};

} // namespace game
