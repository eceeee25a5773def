#pragma once

// Where things are drawn, for tests of a layout: that what a window shows stays on the screen and clear of what
// else it shows.

#include "engine/math/Shapes.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class Graphic;
class Node;

/// The box on the screen, in pixels from its lower left corner, around what is drawn at and below the node: each
/// shown graphic's rectangle, a label's only where its characters are. A graphic that is wholly transparent (a catcher
/// of taps) counts for nothing. Nothing when nothing is drawn.
std::optional<Rect> DrawnRectOf(const Node& node);
/// The same for one graphic, whether or not it is seen.
std::optional<Rect> DrawnRectOf(Graphic& graphic);

using NamedBoxes = std::vector<std::pair<std::string, Rect>>;

/// "A / B" for each pair whose boxes overlap by more than `slack` pixels on both axes.
std::vector<std::string> OverlapsAmong(const NamedBoxes& boxes, float slack = 1);
/// The names of those that reach past an edge of the screen by more than `slack` pixels.
std::vector<std::string> OffTheScreen(const NamedBoxes& boxes, float slack = 1);

} // namespace game
