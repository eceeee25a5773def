#pragma once

// Finds nodes and works the input the way a player would, for scripts and tests. Nothing here steps frames.
//
// A path is a node's name, or several names joined by "/" of which each lies somewhere below the one before:
// "LoginUI/Confirm".

#include "base/List.h"
#include "base/Ref.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {
class Node;
enum class Key;
} // namespace game

namespace game::autopilot {

/// The active nodes at that path, in tree order.
List<Ref<Node>> FindAll(std::string_view path);
/// The first of them, or null.
Ref<Node> Find(std::string_view path);

/// A screen point at which a tap would reach the node, or the button that it is part of. Nothing while it is hidden,
/// covered or scrolled out of view, or while the dispatcher is off.
std::optional<Vector2> TapPoint(const Ref<Node>& node);
/// That of the first node at the path that has one.
std::optional<Vector2> TapPoint(std::string_view path);
/// Why the path has no tap point, for a failure message.
std::string Obstacle(std::string_view path);

// These feed the input, and have taken effect once `Input::HasPendingEvents` is false after a frame.
void Tap(Vector2 screenPoint);
void Drag(Vector2 from, Vector2 to);
void Type(std::string text);
void Press(Key key);

} // namespace game::autopilot
