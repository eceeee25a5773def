/*
 * Places a root canvas before its camera or on the screen, and keeps its draw list current.
 * FitToCamera sets the node's size and place; Settle then does the layout and has the painter
 * collect the graphics, but only if the node's revision has changed. Nested canvases ask the
 * canvases above them for camera, scale and, unless they override it, order.
 */
#include "engine/canvas/Canvas.h"

#include "base/Class.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game {

namespace {

// Starts at the parent, because GetAbove also looks at the node it is called on.
Ref<Canvas> CanvasAbove(const Ref<Node>& node) {
    return node && node->parent() ? node->parent()->GetAbove<Canvas>() : nullptr;
}

// In world units. A field of view of 60 degrees at distance 100 sees 2 * 100 * tan(30°), about
// 115.5.
float HeightSeenAt(const Camera& camera, float distance) {
    if (camera.orthographic)
        return 2 * camera.orthographicSize;
    return 2 * distance * std::tan(camera.fieldOfView / 2 * DegreesToRadians);
}

} // namespace

void Canvas::Describe(Class<Canvas>& c) {
    c.Base<CanvasComponent>();
    c.Field<&Canvas::ownCamera>().Named("camera");
    c.Field<&Canvas::distance>().Named("planeDistance");
    c.Field<&Canvas::order>().Named("sortingOrder");
    c.Field<&Canvas::overrides>().Named("overrideSorting");
}

Canvas::Canvas() : painter(std::make_unique<CanvasPainter>()) {}
// Defined here because the header only declares CanvasPainter, and deleting it needs the whole
// type.
Canvas::~Canvas() = default;

Ref<Canvas> Canvas::RootOf(const Node& node) {
    Ref<Canvas> root;
    for (Ref<Canvas> canvas = node.GetAbove<Canvas>(); canvas; canvas = CanvasAbove(canvas->node()))
        root = canvas;
    return root;
}

bool Canvas::IsRoot() const {
    return !CanvasAbove(node());
}

Ref<Camera> Canvas::camera() const {
    const Ref<Canvas> above = CanvasAbove(node());
    return above ? above->camera() : ownCamera;
}

// On a nested canvas this is only stored: `camera` goes on answering with that of the root.
void Canvas::SetCamera(Ref<Camera> camera) {
    ownCamera = std::move(camera);
    FitToCamera();
}

void Canvas::SetPlaneDistance(float planeDistance) {
    distance = planeDistance;
    FitToCamera();
}

// Climbs to the nearest canvas that overrides sorting, or else to the root.
int Canvas::sortingOrder() const {
    const Ref<Canvas> above = overrides ? nullptr : CanvasAbove(node());
    return above ? above->sortingOrder() : order;
}

float Canvas::pixelScale() const {
    const Ref<Canvas> above = CanvasAbove(node());
    return above ? above->pixelScale() : scale;
}

void Canvas::FitToCamera() {
    if (!running() || !IsRoot())
        return;
    const Vector2 pixels = ownCamera ? ownCamera->pixelRect().size() : Engine::Current().screenSize();
    // Keeps the last placement when there is less than a pixel to fill, and keeps the scale, a
    // divisor below, from becoming zero.
    if (pixels.x < 1 || pixels.y < 1)
        return;
    // The smaller ratio wins: 1920 x 1200 pixels give min(1.5, 1.67) = 1.5, and so a canvas of
    // 1280 x 800 units.
    Assign(scale, std::min(pixels.x / DesignSize.x, pixels.y / DesignSize.y));

    Node& own = *node();
    constexpr Vector2 Middle{0.5f, 0.5f};
    own.SetAnchors(Middle, Middle);
    own.SetPivot(Middle);
    own.SetSizeDelta(pixels / scale);
    if (ownCamera) {
        const Node& eye = *ownCamera->node();
        own.SetPosition(eye.position() + eye.forward() * distance);
        own.SetRotation(eye.rotation());
        // Needs the size set above. An orthographic size of 5 sees 10 world units, so 800 canvas
        // units are scaled by 0.0125.
        own.SetLocalScale(Vector3::One * (HeightSeenAt(*ownCamera, distance) / own.size().y));
    } else {
        // The pivot is in the middle, so half the screen puts the bottom-left corner at the
        // origin.
        own.SetPosition(pixels / 2);
        own.SetRotation(Quaternion::Identity);
        own.SetLocalScale(Vector3::One * scale);
    }
}

void Canvas::Settle() {
    if (!running() || node()->revision() == settledRevision || !IsRoot())
        return;
    SettleLayout(*node());
    // Read after the layout, so that changes made by the layout itself do not count as new work.
    settledRevision = node()->revision();
    painter->Collect(*node(), order, scale);
}

const DrawList& Canvas::drawList() {
    Settle();
    return painter->drawList();
}

void Canvas::OnEnable() {
    Engine::Service<CanvasSystem>().canvases.Add(this);
    FitToCamera();
}

void Canvas::OnDisable() {
    Engine::Service<CanvasSystem>().canvases.Remove(this);
    painter->Clear();
    // The painter is empty now, so an unchanged node has to be collected again once the canvas is
    // enabled.
    settledRevision = 0;
}

} // namespace game
