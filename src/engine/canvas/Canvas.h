#pragma once

// A canvas draws the graphics at and below its node, parents first and later siblings on top.
//
// A *root* canvas has no other above it. It owns its node's place: it stands `planeDistance` in front of its camera and
// fills the camera's view, and only that camera draws it. Without a camera it lies on the screen itself, one world unit
// to a pixel, over everything else. It is scaled evenly so that the design size just fits; on a screen of another shape
// one side of its rectangle is longer than designed.
//
// A *nested* canvas changes nothing unless it overrides sorting. Then its subtree is drawn and hit by its own order,
// and is free of the clips and masks above it. Disabling any canvas hides its subtree.

#include "engine/canvas/CanvasComponent.h"
#include "engine/math/Shapes.h"

#include <memory>

namespace game {

class Camera;
class CanvasPainter;
struct DrawList;

class Canvas final : public CanvasComponent {
public:
    static void Describe(Class<Canvas>& c);

    static constexpr Vector2 DesignSize{1280, 720};

    /// The outermost canvas at or above the node, or null.
    static Ref<Canvas> RootOf(const Node& node);

    Canvas();
    ~Canvas() override;

    bool IsRoot() const;

    /// That of the root canvas.
    Ref<Camera> camera() const;
    void SetCamera(Ref<Camera> camera);
    float planeDistance() const { return distance; }
    void SetPlaneDistance(float planeDistance);

    /// Higher is drawn later. A nested canvas that does not override sorting gives the order that it inherits.
    int sortingOrder() const;
    void SetSortingOrder(int sortingOrder) { Assign(order, sortingOrder); }
    bool overrideSorting() const { return overrides; }
    void SetOverrideSorting(bool overrideSorting) { Assign(overrides, overrideSorting); }

    /// Screen pixels to a canvas unit.
    float pixelScale() const;

    /// Puts a root canvas in front of its camera. This happens every frame; call it to convert points in the very frame
    /// in which the camera was moved.
    void FitToCamera();

    /// Of a root canvas, and up to date.
    const DrawList& drawList();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasSystem;

    void Enlist(CanvasParts& parts) override { parts.canvas = this; }
    bool EnlistsWhileDisabled() const override { return true; }
    /// Brings layout and geometry up to date.
    void Settle();

    Ref<Camera> ownCamera;
    float distance = 100;
    int order = 0;
    bool overrides = false;
    float scale = 1;
    uint64_t settledRevision = 0;
    std::unique_ptr<CanvasPainter> painter;
};

} // namespace game
