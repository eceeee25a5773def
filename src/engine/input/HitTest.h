#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "engine/math/Vector.h"

namespace game {

class Camera;
class Node;

struct Hit {
    Ref<Node> node;
    /// Null on a canvas without one.
    Ref<Camera> camera;
};

/// Every hittable graphic under a screen point as the tree stands now, front first: by camera depth, then by sorting
/// order, then by drawing order. A camera takes part while it runs, draws to the screen and has the layer of the canvas
/// in its event mask.
List<Hit> HitsAt(Vector2 screenPoint);

/// The first of them; its node is null when there is none.
Hit TopHitAt(Vector2 screenPoint);

} // namespace game
