#pragma once

#include "base/Enum.h"

#include <optional>

namespace game {

class Node;
struct PointerEvent;

/// The way in which a value grows along a track.
GAME_ENUM(SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// Anchors a node over a stretch of its parent. Both ends are fractions, counted in the given direction.
void AnchorAlongTrack(Node& node, SlideDirection direction, float from, float to);

/// How far along the track the pointer is, as such a fraction; outside 0..1 beyond its ends.
std::optional<float> PointOnTrack(const Node& track, SlideDirection direction, const PointerEvent& event);

} // namespace game
