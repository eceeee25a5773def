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
        int id = -1;     // what the owner knows the node by
    };

    // The steps, for an owner that turns its nodes in its own way.

    /// π as the single-precision constant that the placement uses.
    static constexpr float Pi = 3.1415927f;
    /// The place at an angle in degrees: the centre + (a·cos θ, b·sin θ).
    static Vector2 Place(Vector2 centre, float a, float b, float degrees);
    /// Brings an angle back into [0, 360] by one turn at most.
    static float Wrap(float degrees);
    /// How far a frame's drag turns the nodes: the horizontal movement × the frame's seconds × the speed.
    static float DragDelta(Vector3 movement, float seconds, float speed);
    /// Places each node at its angle, then turns the angle by `degrees` and wraps it. Nodes without a transform keep
    /// their angle.
    static void PlaceAndTurn(List<MoveNodeData>& nodes, Vector2 centre, float a, float b, float degrees);
    /// −1 when the first node stands higher than the second, else 1; equal heights give 1 both ways. A node without a
    /// transform stands at height 0.
    static int CompareHeight(const MoveNodeData& first, const MoveNodeData& second);
    /// Sorts the nodes by height, higher first, and moves each to the end of its siblings in that order.
    static void Restack(List<MoveNodeData>& nodes);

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
