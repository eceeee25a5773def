/*
 * Keeps a list of places with their ages and turns it into a strip of quads that faces the camera.
 * OnLateUpdate ages the points, drops the expired ones and lays a new one; Build only reads them
 * and adds the node's present place as the newest end. New points go to the back of the list, an
 * order that Build relies on when it walks from the node to the tail.
 */
#include "engine/render/TrailRenderer.h"

#include "base/Class.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game {

void TrailRenderer::Describe(Class<TrailRenderer>& c) {
    c.Base<Renderer>();
    c.Field<&TrailRenderer::time>();
    c.Field<&TrailRenderer::startWidth>();
    c.Field<&TrailRenderer::endWidth>();
    c.Field<&TrailRenderer::startColor>();
    c.Field<&TrailRenderer::endColor>();
    c.Field<&TrailRenderer::minVertexDistance>();
    c.Field<&TrailRenderer::emitting>();
    c.Method<&TrailRenderer::Pause>();
    c.Method<&TrailRenderer::Resume>();
    c.Method<&TrailRenderer::Clear>();
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    trail.clear();
    paused = false;
}

void TrailRenderer::OnLateUpdate() {
    if (paused)
        return;
    const float seconds = GameTime::delta();
    for (Point& point : trail)
        point.age += seconds;
    std::erase_if(trail, [this](const Point& point) { return point.age >= time; });
    const Vector3 here = node()->position();
    if (emitting && (trail.empty() || Distance(trail.back().position, here) >= minVertexDistance))
        trail.push_back({here, 0});
}

void TrailRenderer::Build(Geometry& geometry, const Quaternion& facing) const {
    if (trail.empty() || time <= 0)
        return;
    const Vector3 sight = facing * Vector3::Forward;
    const Vector3 head = node()->position();
    // From the node back to the tail; the node is the newest point of all.
    const auto at = [&](size_t i) { return i == 0 ? Point{head, 0} : trail[trail.size() - i]; };
    // With three points laid, count is 4: at(0) is the node, at(1) is trail[2] and at(3) is
    // trail[0].
    const size_t count = trail.size() + 1;
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    // Where two points coincide the ribbon keeps the width's direction of its neighbour.
    Vector3 across;
    // Finds the first usable direction in advance, for points that coincide right at the node. If
    // all coincide, it stays zero and the ribbon has no width.
    for (size_t i = 0; i < count && across == Vector3::Zero; ++i)
        across = Cross(sight, at(i == 0 ? 0 : i - 1).position - at(std::min(i + 1, count - 1)).position).Normalized();
    for (size_t i = 0; i < count; ++i) {
        const Point point = at(i);
        const Vector3 here =
            Cross(sight, at(i == 0 ? 0 : i - 1).position - at(std::min(i + 1, count - 1)).position).Normalized();
        if (here != Vector3::Zero)
            across = here;
        // At an age of 0.25 s out of 0.5 s the share is 0.5, so widths of 0.2 and 0 give 0.1
        // there.
        const float share = std::clamp(point.age / time, 0.0f, 1.0f);
        const float width = startWidth + (endWidth - startWidth) * share;
        const Color color = Lerp(startColor, endColor, share);
        const float u = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        geometry.vertices.push_back({point.position - across * (width / 2), {u, 0}, color});
        geometry.vertices.push_back({point.position + across * (width / 2), {u, 1}, color});
    }
    for (uint32_t i = 0; i + 1 < count; ++i) {
        // Each point has two vertices, so the stretch with i = 1 joins first + 2 and first + 3 to
        // first + 4 and first + 5.
        const uint32_t a = first + 2 * i;
        geometry.indices.insert(geometry.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

} // namespace game
