/*
 * Turns a camera's placement, lens settings and viewport into matrices, and maps points between
 * world, viewport and screen. Each mapping works out its matrices and pixel rectangle afresh, so
 * nothing has to be refreshed after a field changes. Enabling and disabling put the camera in the
 * engine's running list or take it out, and count the change for CameraChanges().
 */
#include "engine/scene/Camera.h"

#include "engine/assets/Texture.h"
#include "engine/scene/CameraChanges.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

// Goes up by one in OnEnable and in OnDisable and may wrap around, so a reader should look for a
// different value, not a greater one.
unsigned changes = 0;

} // namespace

void Camera::Describe(Class<Camera>& c) {
    c.Base<Component>();
    c.Property<&Camera::depth, &Camera::SetDepth>();
    c.Field<&Camera::isMain>();
    c.Field<&Camera::orthographic>();
    c.Field<&Camera::orthographicSize>();
    c.Field<&Camera::fieldOfView>();
    c.Field<&Camera::nearPlane>();
    c.Field<&Camera::farPlane>();
    c.Field<&Camera::viewport>();
    c.Field<&Camera::clearMode>();
    c.Field<&Camera::background>();
    c.Field<&Camera::cullingMask>();
    c.Field<&Camera::eventMask>();
    c.Field<&Camera::target>();
    c.Field<&Camera::invertCulling>();
}

Ref<Camera> Camera::Main() {
    return Engine::Current().cameras().Find([](const Ref<Camera>& camera) { return camera->isMain; });
}

unsigned CameraChanges() {
    return changes;
}

void Camera::OnEnable() {
    Engine::Current().runningCameras.Add(this);
    Engine::Current().camerasSorted = false;
    ++changes;
}

void Camera::OnDisable() {
    Engine::Current().runningCameras.Remove(this);
    ++changes;
}

// A camera that is not running only stores the depth, as OnEnable clears camerasSorted anyway.
void Camera::SetDepth(float depth) {
    if (std::exchange(drawDepth, depth) != depth && running())
        Engine::Current().camerasSorted = false;
}

Rect Camera::pixelRect() const {
    const Vector2 surface = target ? target->size() : Engine::Current().screenSize();
    // A viewport from (0.5, 0) to (1, 1) on a 1920 by 1080 surface gives a rectangle at (960, 0),
    // 960 wide and 1080 high.
    return Rect::FromCorners(viewport.min() * surface, viewport.max() * surface);
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Matrix Camera::view() const {
    // Read from right to left: move the camera to the origin, undo its rotation, then flip z,
    // since the node looks along +z and the result must look down -z.
    return Matrix::Compose({}, {}, {1, 1, -1}) * Matrix::Compose({}, node()->rotation().Inverse(), Vector3::One) *
           Matrix::Compose(-node()->position(), {}, Vector3::One);
}

Matrix Camera::projection() const {
    if (customProjection)
        return *customProjection;
    if (!orthographic)
        return Matrix::Perspective(fieldOfView, aspect(), nearPlane, farPlane);
    const float halfWidth = orthographicSize * aspect();
    return Matrix::Orthographic(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewport(Vector3 world) const {
    const Vector3 seen = view().TransformPoint(world);
    return {(projection().Project(seen).xy() + Vector2::One) / 2, -seen.z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    // Solves projection * (x, y, -distance) for x and y. Inverting the matrix instead would lose the precision that
    // is spent on depth.
    const Matrix matrix = projection();
    const Vector2 wanted = point.xy() * 2 - Vector2::One;
    // Zero when the clip point, divided by its w, lands on the wanted position. It is linear, so x
    // * perX + y * perY + rest = 0 gives two equations, solved below by Cramer's rule.
    const auto residue = [&](Vector4 clip) { return Vector2(clip.x, clip.y) - wanted * clip.w; };
    const Vector2 perX = residue(matrix.columns[0]);
    const Vector2 perY = residue(matrix.columns[1]);
    const Vector2 rest = residue(matrix * Vector4(0, 0, -point.z, 1));
    const float determinant = perX.x * perY.y - perY.x * perX.y;
    Vector2 seen;
    if (determinant != 0)
        seen = Vector2(perY.x * rest.y - rest.x * perY.y, rest.x * perX.y - perX.x * rest.y) / determinant;
    return node()->position() + node()->rotation() * Vector3(seen, point.z);
}

Vector3 Camera::ScreenToViewport(Vector3 point) const {
    const Rect pixels = pixelRect();
    // An empty rectangle would mean a division by zero; the distance is still passed on.
    if (pixels.width <= 0 || pixels.height <= 0)
        return {0, 0, point.z};
    return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Vector3 Camera::ViewportToScreen(Vector3 point) const {
    const Rect pixels = pixelRect();
    return {pixels.min() + point.xy() * pixels.size(), point.z};
}

Ray Camera::ScreenRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorld({point, nearPlane});
    return {origin, (ScreenToWorld({point, farPlane}) - origin).Normalized()};
}

} // namespace game
