#include "battle/stage/backdrop/SkyOverBand.h"

#include "base/Class.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game::stage {

namespace {

constexpr float Whole = -0.5f;
/// Of the quad's height: a little more than a camera moves between the frames that it is cut for.
constexpr float Margin = 0.02f;

} // namespace

void SkyOverBand::Describe(Class<SkyOverBand>& c) {
    c.Base<Component>();
    c.Field<&SkyOverBand::band>();
}

void SkyOverBand::OnCreate() {
    const Ref<MeshRenderer> renderer = node()->Get<MeshRenderer>();
    if (!renderer || !renderer->mesh)
        return;
    const Mesh& quad = *renderer->mesh;
    // Each corner at the bottom, with the corner above it: the cut moves the one towards the other.
    for (int low = 0; low < quad.vertices.Count(); ++low) {
        if (quad.vertices[low].y != Whole)
            continue;
        for (int high = 0; high < quad.vertices.Count(); ++high)
            if (quad.vertices[high].y == -Whole && quad.vertices[high].x == quad.vertices[low].x)
                sides.Add({low, high});
    }
    if (sides.Count() != 2)
        return;
    shown = renderer;
    whole = renderer->mesh;
    cut = New<Mesh>(quad);
}

// A camera that starts later is watched from the next frame; until then it sees the whole quad.
void SkyOverBand::OnLateUpdate() {
    if (!cut)
        return;
    for (const Ref<Camera>& camera : Engine::Current().cameras()) {
        if (!camera->Sees(node()->layer()) ||
            std::ranges::any_of(watched, [&](const Weak<Camera>& seen) { return seen.Lock() == camera; }))
            continue;
        watched.Add(Weak<Camera>(camera));
        camera->onPreCull.Add(this, [this, seen = Weak<Camera>(camera)] {
            if (const Ref<Camera> camera = seen.Lock())
                Cut(HiddenBelow(*camera));
        });
        camera->onPostRender.Add(this, [this] {
            if (const Ref<MeshRenderer> renderer = shown.Lock(); renderer && renderer->mesh == cut)
                renderer->mesh = whole;
        });
    }
}

// The cut quad is changed only when its line moves, so that while the camera stands still the mesh it sees does too.
void SkyOverBand::Cut(float bottom) {
    const Ref<MeshRenderer> renderer = shown.Lock();
    if (!renderer || (renderer->mesh != whole && renderer->mesh != cut))
        return;
    renderer->mesh = cut;
    if (cut->vertices[sides[0].low].y == bottom)
        return;
    // The picture and the colours stay where they were on the whole quad, which they change along linearly.
    const float t = bottom - Whole;
    for (const auto [low, high] : sides) {
        cut->vertices[low].y = bottom;
        if (whole->uvs.HasIndex(high))
            cut->uvs[low] = whole->uvs[low] + (whole->uvs[high] - whole->uvs[low]) * t;
        if (whole->colors.HasIndex(high))
            cut->colors[low] = Lerp(whole->colors[low], whole->colors[high], t);
    }
    ++cut->version;
}

float SkyOverBand::HiddenBelow(const Camera& camera) const {
    const Ref<MeshRenderer> front = band ? band->Get<MeshRenderer>() : nullptr;
    if (!front || !front->mesh || front->mesh->vertices.IsEmpty() || camera.orthographic || !camera.Sees(band->layer()))
        return Whole;
    // In the quad's own space, where it spans -0.5 to 0.5 and lies at depth 0.
    const Matrix toQuad = node()->localToWorld().Inverse();
    const Matrix bandToQuad = toQuad * band->localToWorld();
    float top = -INFINITY;
    float low = INFINITY;
    for (const Vector3& vertex : front->mesh->vertices) {
        top = std::max(top, vertex.y);
        low = std::min(low, vertex.y);
    }
    const Vector3 left = bandToQuad.TransformPoint({-0.5f, top, 0});
    const Vector3 right = bandToQuad.TransformPoint({0.5f, top, 0});
    const Vector3 foot = bandToQuad.TransformPoint({0, low, 0});
    const Vector3 eye = toQuad.TransformPoint(camera.node()->position());
    constexpr float Slack = 1e-4f;
    const bool level = std::abs(left.y - right.y) <= Slack && std::abs(left.z - right.z) <= Slack &&
                       std::abs(left.z - foot.z) <= Slack;
    const bool spans = left.x <= -0.5f + Slack && right.x >= 0.5f - Slack;
    const float depth = left.z;
    if (!level || !spans || !(depth < 0) || !(eye.z < depth) || eye.y < foot.y || eye.x < -0.5f || eye.x > 0.5f)
        return Whole;
    // The line from the eye over the band's top edge, on to the quad.
    const float seen = left.y + (left.y - eye.y) * -depth / (depth - eye.z);
    return std::clamp(seen - Margin, Whole, 0.5f);
}

} // namespace game::stage
