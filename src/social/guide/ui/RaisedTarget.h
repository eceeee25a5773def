#pragma once

#include "base/Ref.h"
#include "engine/math/Vector.h"

namespace game {
class Node;
}

namespace game::guide {

/// Shows a step's target inside the overlay, above its dark layer: as a copy, or by borrowing the node itself.
/// Positions are local to `holder`.
class RaisedTarget {
public:
    void Copy(const Ref<Node>& original, const Ref<Node>& holder, Vector2 position);
    void Borrow(const Ref<Node>& original, const Ref<Node>& holder, Vector2 position);
    /// Destroys the copy, or puts the node back where it was, at the scale it had. A node whose parent has gone
    /// meanwhile is destroyed too.
    void Release();

    /// Gives the copy the texts, pictures and size that the target has now, or makes it again when the target has more
    /// or fewer parts on than the copy. Does nothing without one.
    void Mirror(Vector2 position);

private:
    Ref<Node> target;
    Ref<Node> newGuideGameobject; // the copy

    // Where a borrowed node came from.
    Ref<Node> guideGameobjectLastParent;
    int guideGameobjectLastSiblingIndex = 0;
    Vector3 guideGameobjectLastPos; // anchored
    Vector3 guideGameobjectLastScale;
    Vector2 guideGameobjectLastSizeDelta;
};

} // namespace game::guide
