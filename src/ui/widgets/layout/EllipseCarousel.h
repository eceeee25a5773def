#pragma once

// Nodes that turn on an ellipse: each keeps an angle, its place follows the angle, its scale follows its height (the
// highest is the smallest), and the lowest is drawn last, on top. The owner steps it once a frame:
//
//     carousel.Build(nodes);                      // angles 0, 360/n, 2*360/n, ...; scale and height ranges measured
//     carousel.UpdatePos(frameTime, drag, dx);    // place, then advance
//
// The nodes stay owned by their template; the carousel only moves them.

#include "base/List.h"
#include "base/Ref.h"
#include "engine/math/Vector.h"

namespace game {

class Node;

class EllipseCarousel {
public:
    struct MoveNodeData {
        Ref<Node> moveTransform;
        float angle = 0; // degrees
    };

    /// One entry per node; measures the ranges from the nodes as they stand.
    void Build(const List<Ref<Node>>& nodes);
    /// Places every node at its angle, advances the angle by the drag offset × `dragScale` while dragging and by
    /// `addAngle` × `seconds` otherwise, scales by height and reorders the siblings.
    void UpdatePos(float seconds, bool dragging, float dragOffsetX);

    List<MoveNodeData> moveDatas;
    float xWidth = 300;
    float yHeight = 100;
    Vector2 centerPos{0, 0};
    float addAngle = 1;
    float dragScale = 0.033f;
    Vector2 rangeW{100, 143};  // x: smallest scale, y: largest
    Vector2 rangeY{100, -128}; // x: highest height, y: lowest
};

} // namespace game
