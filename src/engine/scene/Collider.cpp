/*
 * Finds where rays meet the shapes of running colliders. CastRayAll asks each collider on a wanted
 * layer, Cast takes the ray into the node's space, and the shape's Enter answers with a distance
 * and a normal, from which Cast builds the hit in the world. Enter may return a normal of any
 * length, since Cast normalises it, but its distance must be in lengths of the direction it was
 * given.
 */
#include "engine/scene/Collider.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

struct RunningColliders : Object {
    List<Collider*> all; // each leaves before it dies
};

/// The smaller solution of |origin + t * direction| = radius, if the ray comes from outside.
std::optional<float> EnterSphere(Vector3 origin, Vector3 direction, float radius) {
    const float a = direction.LengthSquared();
    const float b = Dot(origin, direction);
    const float discriminant = b * b - a * (origin.LengthSquared() - radius * radius);
    // The first test catches a ray without direction, such as a vertical one flattened for a
    // capsule's side. With origin (0, 0, -3), direction (0, 0, 2) and radius 1, a is 4, b is -6
    // and the discriminant 4, so the distance is (6 - 2) / 4 = 1 length of the direction.
    if (a == 0 || discriminant < 0)
        return {};
    const float distance = (-b - std::sqrt(discriminant)) / a;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace

List<RayHit> CastRayAll(const Ray& ray, float maxDistance, LayerMask layers) {
    List<RayHit> hits;
    for (Collider* collider : Engine::Service<RunningColliders>().all)
        if (layers & MaskOf(collider->node()->layer()))
            if (std::optional<RayHit> hit = collider->Cast(ray, maxDistance))
                hits.Add(std::move(*hit));
    hits.Sort([](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    const List<RayHit> hits = CastRayAll(ray, maxDistance, layers);
    return hits.IsEmpty() ? std::nullopt : std::optional(hits.First());
}

void Collider::Describe(Class<Collider>& c) {
    c.Base<Component>();
}

void Collider::OnEnable() {
    Engine::Service<RunningColliders>().all.Add(this);
}

void Collider::OnDisable() {
    Engine::Service<RunningColliders>().all.Remove(this);
}

std::optional<RayHit> Collider::Cast(const Ray& ray, float maxDistance) {
    const Vector3 scale = node()->worldScale();
    const Ray unit{ray.origin, ray.direction.Normalized()};
    // A node scaled to nothing on an axis has no inverse matrix.
    if (scale.x == 0 || scale.y == 0 || scale.z == 0 || unit.direction == Vector3::Zero)
        return {};

    // The local direction is not normalised, so that distances along it are those of the world.
    const Matrix toLocal = node()->WorldToLocal();
    // With a scale of 2, a ray from 5 units away starts 2.5 away in local terms and advances 0.5
    // per unit. It meets a box of size 1 at (2.5 - 0.5) / 0.5 = 4, the world distance.
    const std::optional<Entry> entry =
        Enter({toLocal.TransformPoint(unit.origin), toLocal.TransformVector(unit.direction)});
    if (!entry || entry->distance > maxDistance)
        return {};
    Vector3 normal;
    // Multiplies by the transpose of the world-to-local matrix, which keeps the normal
    // perpendicular to the surface under uneven scale.
    for (int axis = 0; axis < 3; ++axis)
        normal[axis] = Dot(toLocal.columns[axis].xyz(), entry->normal);
    return RayHit{this, unit.At(entry->distance), normal.Normalized(), entry->distance};
}

void BoxCollider::Describe(Class<BoxCollider>& c) {
    c.Base<Collider>();
    c.Field<&BoxCollider::center>();
    c.Field<&BoxCollider::size>();
}

// The ray is inside the box while it is between both faces of every axis at once, that is, from
// the latest entry to the earliest exit. An entry below zero means that it starts inside or that
// the box lies behind.
auto BoxCollider::Enter(const Ray& ray) const -> std::optional<Entry> {
    Entry entry{-AnyDistance, {}};
    float exit = AnyDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = ray.origin[axis] - center[axis];
        const float speed = ray.direction[axis];
        const float half = std::abs(size[axis]) / 2;
        if (speed == 0) {
            if (std::abs(start) > half)
                return {};
            continue;
        }
        const float side = speed > 0 ? -1 : 1;
        if (const float distance = (side * half - start) / speed; distance > entry.distance) {
            entry = {distance, {}};
            entry.normal[axis] = side;
        }
        exit = std::min(exit, (-side * half - start) / speed);
    }
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

void CapsuleCollider::Describe(Class<CapsuleCollider>& c) {
    c.Base<Collider>();
    c.Field<&CapsuleCollider::center>();
    c.Field<&CapsuleCollider::radius>();
    c.Field<&CapsuleCollider::height>();
}

auto CapsuleCollider::Enter(const Ray& ray) const -> std::optional<Entry> {
    const Ray centred{ray.origin - center, ray.direction};
    // Half the stretch between the centres of the caps: 0.5 for height 2 and radius 0.5, and 0, a
    // plain sphere, when the height is less than twice the radius.
    const float halfAxis = std::max(0.0f, height / 2 - radius);
    const auto fromAxis = [&](Vector3 p) { return Vector3(p.x, p.y - std::clamp(p.y, -halfAxis, halfAxis), p.z); };
    if (fromAxis(centred.origin).Length() < radius)
        return {};

    const Vector3 flatten{1, 0, 1};
    std::optional<float> nearest = EnterSphere(centred.origin * flatten, centred.direction * flatten, radius);
    if (nearest && std::abs(centred.At(*nearest).y) > halfAxis)
        nearest.reset();
    // The caps are tried as whole spheres. A hit on a part inside the capsule comes after the
    // ray's first meeting with the surface, so the smaller distance wins.
    for (const float capY : {-halfAxis, halfAxis}) {
        const std::optional<float> cap = EnterSphere(centred.origin - Vector3::Up * capY, centred.direction, radius);
        if (cap && (!nearest || *cap < *nearest))
            nearest = cap;
    }
    return nearest ? std::optional(Entry{*nearest, fromAxis(centred.At(*nearest))}) : std::nullopt;
}

void MeshCollider::Describe(Class<MeshCollider>& c) {
    c.Base<Collider>();
    c.Field<&MeshCollider::vertices>();
    c.Field<&MeshCollider::triangles>();
}

auto MeshCollider::Enter(const Ray& ray) const -> std::optional<Entry> {
    std::optional<Entry> nearest;
    for (int i = 0; i + 2 < triangles.Count(); i += 3) {
        const Vector3 a = vertices[triangles[i]], b = vertices[triangles[i + 1]], c = vertices[triangles[i + 2]];
        const Vector3 normal = Cross(b - a, c - a);
        const std::optional<float> distance = ray.DistanceToPlane(a, normal);
        if (!distance || (nearest && nearest->distance <= *distance))
            continue;
        const Vector3 point = ray.At(*distance);
        // The normal comes from the same corner order as the edges, so the signs agree for either
        // winding. A point on an edge counts.
        const auto within = [&](Vector3 from, Vector3 to) { return Dot(Cross(to - from, point - from), normal) >= 0; };
        if (within(a, b) && within(b, c) && within(c, a))
            nearest = Entry{*distance, Dot(normal, ray.direction) < 0 ? normal : -normal};
    }
    return nearest;
}

} // namespace game
