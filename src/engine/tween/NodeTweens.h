#pragma once

// The common tweens of a node's place. Each is bound to the node and starts from where the node is by then.

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace game {

class Node;

Ref<Tween> TweenPosition(const Ref<Node>& node, Vector3 end, float seconds);
Ref<Tween> TweenLocalPosition(const Ref<Node>& node, Vector3 end, float seconds);
Ref<Tween> TweenAnchoredPosition(const Ref<Node>& node, Vector2 end, float seconds);
Ref<Tween> TweenScale(const Ref<Node>& node, Vector3 end, float seconds);

struct Shake {
    /// The largest offset along each axis.
    Vector3 strength;
    float swingsPerSecond = 10;
    /// By how many degrees a swing may miss the opposite of the one before.
    float randomness = 90;
    bool fadesOut = true;
};

/// Swings the local position about, and ends where it began.
Ref<Tween> TweenShake(const Ref<Node>& node, const Shake& shake, float seconds);
/// The same in the world's space, so that the node's parents do not scale the strength.
Ref<Tween> TweenShakePosition(const Ref<Node>& node, const Shake& shake, float seconds);

} // namespace game
