/*
 * Finds what lies under a screen point by sending a ray through each canvas tree. Canvases without
 * a camera are probed first, then those of each camera from the front backwards, so a hit through
 * a nearer camera wins whatever its sorting order. Probe gathers candidates in drawing order and
 * AddHitsThrough turns that into front first.
 */
#include "engine/input/HitTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

struct Candidate {
    Node* node;
    int sortingOrder;
};

/// Adds the hits in drawing order. `clipped` says that the ray misses a clip or a mask above the node.
void Probe(Node& node, const Ray& ray, int sortingOrder, bool clipped, List<Candidate>& found) {
    const CanvasParts parts = CanvasParts::Of(node);
    // Both cases drop the whole subtree, not just this node.
    if ((parts.canvas && !parts.canvas->enabled()) || (parts.group && !parts.group->hittable))
        return;
    // A canvas of its own order is still cut by the clips and masks above it, as it is drawn.
    if (parts.canvas && parts.canvas->overrideSorting())
        sortingOrder = parts.canvas->sortingOrder();

    const bool hittable = parts.graphic && parts.graphic->hittable;
    const bool clips = parts.clip || (parts.mask && parts.graphic);
    // A node that neither clips nor takes hits is not measured, so its children can be hit outside
    // its rectangle.
    if (!clipped && (hittable || clips)) {
        const std::optional<Vector2> point = RayToLocal(node, ray);
        const bool inside = point && node.rect().Contains(*point);
        if (inside && hittable && parts.graphic->AcceptsHit(*point))
            found.Add({&node, sortingOrder});
        // Set after the node's own test and handed down by value: it cuts off the children, not
        // the siblings.
        clipped = clips && !inside;
    }
    for (const Ref<Node>& child : node.children())
        if (child->active())
            Probe(*child, ray, sortingOrder, clipped, found);
}

void AddHitsThrough(const Ref<Camera>& camera, Vector2 screenPoint, List<Hit>& hits) {
    List<Candidate> found;
    for (const Ref<Canvas>& canvas : CanvasSystem::CanvasesOf(camera.get())) {
        if (camera && (camera->eventMask & MaskOf(canvas->node()->layer())) == 0)
            continue;
        canvas->FitToCamera();
        Probe(*canvas->node(), ScreenRay(screenPoint, camera), canvas->sortingOrder(), false, found);
    }
    // Reversing puts later drawing in front, provided the sort keeps equal orders as found: A(0),
    // B(5), C(0) sorts to A, C, B and ends as B, C, A.
    found.Sort([](const Candidate& a, const Candidate& b) { return a.sortingOrder < b.sortingOrder; });
    found.Reverse();
    for (const Candidate& candidate : found)
        hits.Add({candidate.node, camera});
}

} // namespace

List<Hit> HitsAt(Vector2 screenPoint) {
    List<Hit> hits;
    const Vector2 screen = Engine::Current().screenSize();
    if (Rect::FromCorners({}, screen).Contains(screenPoint))
        AddHitsThrough(nullptr, screenPoint, hits);

    List<Ref<Camera>> cameras = Engine::Current().cameras();
    cameras.Reverse();
    // A camera that draws into a target has no place on the screen to be hit.
    for (const Ref<Camera>& camera : cameras)
        if (!camera->target && camera->pixelRect().Contains(screenPoint))
            AddHitsThrough(camera, screenPoint, hits);
    return hits;
}

Hit TopHitAt(Vector2 screenPoint) {
    const List<Hit> hits = HitsAt(screenPoint);
    return hits.IsEmpty() ? Hit{} : hits.First();
}

} // namespace game
