#pragma once

// Colliders are shapes for rays to hit; nothing collides with anything else. A shape is given in its node's space and
// counts while the component is running. A ray that starts inside a box or a capsule does not hit it.

#include "base/List.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <limits>
#include <optional>

namespace game {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

constexpr float AnyDistance = std::numeric_limits<float>::infinity();

/// The nearest hit.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = AnyDistance, LayerMask layers = AllLayers);
/// One hit for each collider, nearest first.
List<RayHit> CastRayAll(const Ray& ray, float maxDistance = AnyDistance, LayerMask layers = AllLayers);

class Collider : public Component {
public:
    static void Describe(Class<Collider>& c);

    std::optional<RayHit> Cast(const Ray& ray, float maxDistance = AnyDistance);

protected:
    /// Where a ray in the node's space enters the shape, in lengths of its direction.
    struct Entry {
        float distance;
        Vector3 normal;
    };
    virtual std::optional<Entry> Enter(const Ray& ray) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Class<BoxCollider>& c);

    Vector3 center;
    Vector3 size = Vector3::One;

private:
    std::optional<Entry> Enter(const Ray& ray) const override;
};

/// Stands along the y axis; `height` includes both caps.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Class<CapsuleCollider>& c);

    Vector3 center;
    float radius = 0.5f;
    float height = 2;

private:
    std::optional<Entry> Enter(const Ray& ray) const override;
};

/// Triangles, hit from either side.
class MeshCollider final : public Collider {
public:
    static void Describe(Class<MeshCollider>& c);

    List<Vector3> vertices;
    List<int> triangles; // three indices each

private:
    std::optional<Entry> Enter(const Ray& ray) const override;
};

} // namespace game
