/*
 * Gives canvas tests a window to work on and ways to find, measure and touch its nodes. Open
 * builds the markup under a canvas with its own camera and steps a frame, so layout has settled
 * before a test looks at it. Touches go from a node's local point to the screen and through the
 * input queue, and then frames run until that queue is empty.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/input/Autopilot.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "tests/engine/support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {

// Corner and size are each compared by distance, so rounding below 0.05 passes.
MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
    return Distance(arg.min(), Vector2(x, y)) < 0.05f && Distance(arg.size(), Vector2(width, height)) < 0.05f;
}

class CanvasFixture : public EngineTest {
protected:
    CanvasFixture() { RegisterCanvas(); }

    /// Puts the nodes on a new canvas with a camera of its own, as a window has, and runs a frame.
    Ref<Canvas> Open(const std::string& nodes, float depth = 0) {
        // The depth also moves the camera sideways, so windows of different depths stand apart:
        // depth 3 puts it at x -900.
        const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
        camera->orthographic = true;
        camera->SetDepth(depth);
        camera->node()->SetPosition({-300 * depth, 0, 0});
        const auto canvas = Build("<Node name='Window'><Canvas/>" + nodes + "</Node>")->Get<Canvas>();
        canvas->SetCamera(camera);
        Step();
        return canvas;
    }

    // The search reaches inactive nodes too, which lets a test switch a node back on by its name.
    // The path has to exist, as the helpers use the result unchecked.
    static Ref<Node> At(std::string_view path) { return Node::FindInScene(path, Search::All); }
    template <class T>
    static Ref<T> The(std::string_view path) {
        return At(path)->Get<T>();
    }
    /// The node's rectangle in its parent's space, from the parent's top-left corner with y down.
    static Rect PlaceOf(std::string_view path) {
        const Ref<Node> node = At(path);
        const Rect box = TransformRect(node->localMatrix(), node->rect());
        const Rect& parent = node->parent()->rect();
        // Turns y over: a parent's top at 50 and a box's top at 30 give a y of 20.
        return {box.x - parent.x, parent.top() - box.top(), box.width, box.height};
    }
    static Vector2 ScreenPoint(std::string_view path, Vector2 local = {}) {
        return WorldToScreen(At(path)->TransformPoint(local), CanvasCameraOf(*At(path)));
    }

    // Steps at least once, then for as long as input is queued, since one frame may not take it
    // all.
    void Deliver() {
        do
            Step();
        while (Input::Current().HasPendingEvents());
    }
    void Tap(std::string_view path, Vector2 local = {}) {
        autopilot::Tap(ScreenPoint(path, local));
        Deliver();
    }
    // Feeds one phase only, so a test can act while the finger is down.
    void Finger(TouchPhase phase, Vector2 point) {
        Input::Current().FeedPointer(0, phase, point);
        Deliver();
    }
};

} // namespace game
