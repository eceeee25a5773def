/*
 * Builds tweens that read and write a node through pairs of member functions given as template
 * arguments. Moves and scales go through Tween::To. Shakes work out a random path when they are
 * made and let Tween::Drive run along it, adding each offset to the place where the node was at
 * the first step.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <random>

namespace game {

namespace {

template <auto Get, auto Set, class T>
Ref<Tween> TweenProperty(const Ref<Node>& node, T end, float seconds) {
    // A bare pointer, since a Ref in the closure would let the tween keep its own target alive.
    Node* target = &*node;
    return Tween::To<T>(
        node, [target] { return (target->*Get)(); }, [target](T value) { (target->*Set)(value); }, end, seconds);
}

/// The offsets to pass through; the first and the last are zero.
List<Vector3> ShakePath(const Shake& shake, float seconds, unsigned seed) {
    // At least two swings, so that one offset lies between the two zeros. Ten per second for half
    // a second make 5.
    const int swings = static_cast<int>(std::min(1000.0f, std::max(2.0f, shake.swingsPerSecond * seconds)));
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1, 1);

    List<Vector3> path{Vector3::Zero};
    float angle = unit(random) * Pi;
    for (int i = 1; i < swings; ++i) {
        // Half a turn from the last direction, give or take the randomness.
        angle += Pi + unit(random) * shake.randomness * DegreesToRadians;
        // With 5 swings the four offsets reach 1, 0.8, 0.6 and 0.4 of the strength.
        const float reach = shake.fadesOut ? 1 - static_cast<float>(i - 1) / swings : 1;
        path.Add(Vector3(std::cos(angle), std::sin(angle), unit(random)) * shake.strength * reach);
    }
    path.Add(Vector3::Zero);
    return path;
}

/// Drives the place that Get and Set reach along a shake's path, from where it is when the tween starts.
template <auto Get, auto Set>
Ref<Tween> ShakeProperty(const Ref<Node>& node, const Shake& shake, float seconds) {
    // The seed differs between nodes shaken in the same frame. The path is fixed here, so every
    // loop repeats it.
    auto swing = [target = &*node, path = ShakePath(shake, seconds, node->id() + GameTime::frame()),
                  origin = std::optional<Vector3>()](float progress) mutable {
        // Read once and kept, so that later loops swing about the same place instead of drifting.
        if (!origin)
            origin = (target->*Get)();
        const float along = Clamp01(progress) * (path.Count() - 1);
        // Six points make five legs: progress 0.5 is 2.5 along, halfway through leg 2. The limit
        // keeps progress 1 on the last leg, at its end.
        const int leg = std::min(static_cast<int>(along), path.Count() - 2);
        (target->*Set)(*origin + Lerp(path[leg], path[leg + 1], Eased(Ease::OutQuad, along - leg)));
    };
    // The legs are eased one by one above, so the progress itself must run evenly.
    return Tween::Drive(node, seconds, std::move(swing))->SetEase(Ease::Linear);
}

} // namespace

Ref<Tween> TweenPosition(const Ref<Node>& node, Vector3 end, float seconds) {
    return TweenProperty<&Node::position, &Node::SetPosition>(node, end, seconds);
}

Ref<Tween> TweenLocalPosition(const Ref<Node>& node, Vector3 end, float seconds) {
    return TweenProperty<&Node::localPosition, &Node::SetLocalPosition>(node, end, seconds);
}

Ref<Tween> TweenAnchoredPosition(const Ref<Node>& node, Vector2 end, float seconds) {
    return TweenProperty<&Node::anchoredPosition, &Node::SetAnchoredPosition>(node, end, seconds);
}

Ref<Tween> TweenScale(const Ref<Node>& node, Vector3 end, float seconds) {
    return TweenProperty<&Node::localScale, &Node::SetLocalScale>(node, end, seconds);
}

Ref<Tween> TweenShake(const Ref<Node>& node, const Shake& shake, float seconds) {
    return ShakeProperty<&Node::localPosition, &Node::SetLocalPosition>(node, shake, seconds);
}

Ref<Tween> TweenShakePosition(const Ref<Node>& node, const Shake& shake, float seconds) {
    return ShakeProperty<&Node::position, &Node::SetPosition>(node, shake, seconds);
}

} // namespace game
