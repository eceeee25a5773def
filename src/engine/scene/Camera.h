#pragma once

// A camera looks along the z axis of its node; the node's scale plays no part. Screen points are pixels from the lower
// left corner, viewport points are fractions of the camera's part of the screen, and the z of both is the distance in
// front of the camera in world units.

#include "base/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <optional>

namespace game {

class Texture;

GAME_ENUM(ClearMode, Color, Depth, Nothing);

class Camera final : public Component {
public:
    static void Describe(Class<Camera>& c);

    /// The running camera marked `isMain` that has the lowest depth, or null.
    static Ref<Camera> Main();

    /// Cameras draw in rising depth.
    float depth() const { return drawDepth; }
    void SetDepth(float depth);
    bool Sees(Layer layer) const { return (cullingMask & MaskOf(layer)) != 0; }

    /// The viewport in pixels of the target, or of the screen.
    Rect pixelRect() const;
    float aspect() const;

    /// From the world to a space that looks down -z.
    Matrix view() const;
    /// Follows from the members below, until one is set.
    Matrix projection() const;
    void SetProjection(const Matrix& projection) { customProjection = projection; }
    void ResetProjection() { customProjection.reset(); }

    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ScreenToViewport(Vector3 point) const;
    Vector3 ViewportToScreen(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 world) const { return ViewportToScreen(WorldToViewport(world)); }
    Vector3 ScreenToWorld(Vector3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    /// Starts on the near plane; the direction has length one.
    Ray ScreenRay(Vector2 point) const;

    bool isMain = false;
    bool orthographic = false;
    float orthographicSize = 5; // half the height seen
    float fieldOfView = 60;     // vertical
    float nearPlane = 0.3f;
    float farPlane = 1000;
    Rect viewport{0, 0, 1, 1};
    ClearMode clearMode = ClearMode::Color;
    Color background = Color::Black;
    LayerMask cullingMask = AllLayers;
    LayerMask eventMask = AllLayers; // the layers that take input through this camera
    Ref<Texture> target;             // null: the screen
    /// Swaps which faces are left out, for a camera whose projection mirrors the picture.
    bool invertCulling = false;

    /// The back end raises these around each drawing of the camera.
    Event<> onPreCull;
    Event<> onPreRender;
    Event<> onPostRender;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float drawDepth = 0;
    std::optional<Matrix> customProjection;
};

} // namespace game
