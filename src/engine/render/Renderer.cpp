/*
 * Builds triangle geometry and outline hulls, and keeps the engine's list of running renderers. A
 * renderer joins that list when it is enabled and leaves it when disabled; the slot number it
 * stores ties it to its place, so that leaving takes no search.
 */
#include "engine/render/Renderer.h"

#include "base/Class.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace game {

void Geometry::AddQuad(Vector3 lowerLeft, Vector3 right, Vector3 up, const Rect& uv, Color color) {
    // Indices count from the vertices already there, so one geometry can hold many quads: the
    // second gets 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.push_back({lowerLeft, uv.min(), color});
    vertices.push_back({lowerLeft + up, {uv.x, uv.top()}, color});
    vertices.push_back({lowerLeft + up + right, uv.max(), color});
    vertices.push_back({lowerLeft + right, {uv.right(), uv.y}, color});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Geometry::BuildOutlineHull(float width, Color color, Geometry& hull) const {
    // The faces that the body leaves out, so that only the rim behind it shows.
    hull.cull = cull == FaceCull::Front ? FaceCull::Back : FaceCull::Front;
    hull.vertices.reserve(vertices.size());
    // The extremes start inverted, so the first vertex replaces both. Without vertices the size
    // stays negative and the hull is left empty.
    Vector3 least = Vector3::One * std::numeric_limits<float>::max();
    Vector3 most = -least;
    for (const Vertex& vertex : vertices) {
        const Vector3& at = vertex.position;
        least = {std::min(least.x, at.x), std::min(least.y, at.y), std::min(least.z, at.z)};
        most = {std::max(most.x, at.x), std::max(most.y, at.y), std::max(most.z, at.z)};
        hull.vertices.push_back(
            {vertex.position + vertex.normal.Normalized() * width, vertex.uv, color, 1, vertex.normal});
    }
    // A body narrower than the rim on every side, such as a model shrunk to nothing while it waits to appear, would
    // show only specks of the hull around its vertices.
    const Vector3 size = most - least;
    if (std::max({size.x, size.y, size.z}) < width) {
        hull.vertices.clear();
        return;
    }
    // The hull has one vertex for each of the body's, in the same order, so the indices fit
    // unchanged.
    hull.indices = indices;
}

float SunLight(Vector3 normal) {
    constexpr Vector3 TowardsSun{-0.36f, 0.8f, -0.48f};
    // The direction has length 1 (0.1296 + 0.64 + 0.2304), so the dot product runs from -1 to 1; a
    // normal at right angles to the sun gives 0.5.
    return Clamp01(0.5f + 0.5f * Dot(normal.Normalized(), TowardsSun));
}

void Renderer::Describe(Class<Renderer>& c) {
    c.Base<Component>();
    c.Field<&Renderer::usedMaterial>().Named("material");
    c.Field<&Renderer::sortingOrder>();
}

void Renderer::SetMaterial(Ref<Material> material) {
    usedMaterial = std::move(material);
}

Ref<Material> Renderer::material() {
    // A copy made here is returned as it is by later calls; another material given through
    // SetMaterial is copied at the next one.
    if (usedMaterial && ownCopy != usedMaterial)
        ownCopy = usedMaterial = usedMaterial->Copy();
    return usedMaterial;
}

void Renderer::OnEnable() {
    Engine::Service<RunningRenderers>().Add(*this);
}

void Renderer::OnDisable() {
    Engine::Service<RunningRenderers>().Remove(*this);
}

void RunningRenderers::Add(Renderer& renderer) {
    renderer.runningSlot = slots.Count();
    slots.Add(&renderer);
}

void RunningRenderers::Remove(Renderer& renderer) {
    const int slot = std::exchange(renderer.runningSlot, -1);
    // A renderer that is not listed, as on a second Remove, must not raise the count of stopped
    // ones.
    if (!slots.HasIndex(slot) || slots[slot].get() != &renderer)
        return;
    slots[slot] = nullptr;
    // Of 4 slots, the second stop still returns here (4 <= 4) and the third sweeps (6 > 4).
    if (++stopped * 2 <= slots.Count())
        return;
    slots.RemoveAll([](const Ref<Renderer>& running) { return !running; });
    // The sweep moved the remaining renderers down, so each must learn its new slot before it can
    // be removed.
    for (int i = 0; i < slots.Count(); ++i)
        slots[i]->runningSlot = i;
    stopped = 0;
}

} // namespace game
