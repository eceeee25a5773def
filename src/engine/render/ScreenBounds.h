#pragma once

// Where what a node's renderers draw lies on a camera's screen.

#include "engine/math/Shapes.h"

namespace game {

class Camera;
class Node;

/// The upright box, in screen pixels, around what the enabled renderers below the node draw now as the camera sees
/// it; an empty box when none draws anything.
Rect ScreenBoundsOf(const Node& node, const Camera& camera);

} // namespace game
