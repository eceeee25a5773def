#include "engine/backend/desktop/gl/CameraPass.h"

#include "base/Log.h"
#include "engine/backend/desktop/gl/DrawRules.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Material.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game::gl {

using namespace drawing;

namespace {

/// An effect that lies in the plane of a canvas belongs on top of it, whichever way rounding goes.
constexpr float CanvasSetback = 0.05f;

/// A part of a view this large goes to the device to be drawn while the rest is built. Pieces join and opaque meshes
/// are ordered only within a part, which its size thus decides for the few pixels where two meshes lie at exactly the
/// same depth.
constexpr size_t PartVertices = 4096;

} // namespace

bool CameraPass::Collect(const Camera* camera, const Target& target, PixelRect viewport, bool clears) {
    // Left empty should it fail.
    items.clear();
    backdropItems = 0;
    kept.NewView();
    viewCamera = camera;
    area = viewport;
    worldToClip = camera ? camera->projection() * camera->view()
                         : Matrix::Orthographic(0, area.width, 0, area.height, -1e5f, 1e5f);
    CanvasSystem::CanvasesOf(camera, canvases);
    CollectCanvases(canvases);
    if (camera)
        CollectRenderers(*camera);
    // Opaque things near to far, so that the device tests depth before it shades; what does not write depth far to
    // near, so that the nearest covers the rest.
    std::ranges::sort(items, {}, [](const Item& item) {
        return std::tuple(item.blended, item.foreground, item.sortingOrder, item.renderQueue,
                          item.blended || !item.foreground ? -item.distance : item.distance, item.arrival);
    });

    facing = camera ? camera->node()->rotation() : Quaternion();
    invertCulling = camera && camera->invertCulling;
    if (camera && clears)
        backdropItems = kept.FindBackdrop(*camera, target);
    return kept.copiesBackdrop();
}

int CameraPass::AddView(const Target& target) {
    int calls = 0;
    if (kept.copiesBackdrop()) {
        calls += kept.CopyBackdrop(target);
    } else if (backdropItems > 0) {
        // In a part of its own, as it is drawn into its picture, so that both show the same pixels.
        for (size_t i = 0; i < backdropItems; ++i)
            RunGuarded("Renderer", [&] { AddRenderer(*items[i].renderer, facing); });
        calls += FlushPart(target);
    }
    for (size_t i = backdropItems; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.renderer)
            RunGuarded("Renderer", [&] { AddRenderer(*item.renderer, facing); });
        else if (!item.batch->keptWith || !KeptPictures::kinds.layers || target.multisampled())
            AddCanvasBatch(item);
        else if (const auto base = static_cast<uint32_t>(item.batch - item.list->batches.data());
                 *item.batch->keptWith == base)
            calls += kept.AddKeptLayer(*item.canvas, *item.list, base, target);
        if (batcher.pendingVertices() >= PartVertices)
            calls += FlushPart(target);
    }
    return calls;
}

// Bringing a picture onto the device may have bound another target meanwhile.
int CameraPass::FlushPart(const Target& target) const {
    target.Bind();
    glViewport(area.x, area.y, area.width, area.height);
    return batcher.Flush(target);
}

void CameraPass::CollectRenderers(const Camera& camera) {
    const Matrix view = camera.view();
    for (const Ref<Renderer>& renderer : Engine::Service<RunningRenderers>().all()) {
        if (!renderer || !camera.Sees(renderer->node()->layer()))
            continue;
        const Material* material = AliveOrNull(renderer->sharedMaterial());
        const bool opaque = DrawnBlend(material) == Blend::Opaque;
        const float distance = -view.TransformPoint(renderer->node()->position()).z;
        items.push_back({!opaque, !IsBackground(material), renderer->sortingOrder,
                         material ? material->renderQueue : Material::DefaultQueue, std::isnan(distance) ? 0 : distance,
                         items.size(), renderer.get()});
    }
}

void CameraPass::CollectCanvases(const List<Ref<Canvas>>& canvases) {
    for (const Ref<Canvas>& canvas : canvases) {
        // One distance for all, or the sorting would undo their order.
        const float distance = canvases[0]->planeDistance() + CanvasSetback;
        const DrawList& list = canvas->drawList();
        for (const DrawBatch& batch : list.batches)
            items.push_back({true, true, batch.sortingOrder, Material::DefaultQueue, distance, items.size(), nullptr,
                             canvas.get(), &list, &batch});
    }
}

void CameraPass::Tidy() {
    ++frame;
    kept.Tidy(frame);
    // Walking all the runs and finishes is a frame's cost of its own: they are swept once in a while.
    if (frame % FramesKeptUnused == 0) {
        std::erase_if(runs, [&](const auto& entry) { return frame - entry.second.lastUsed > FramesKeptUnused; });
        lastList = nullptr;
        lastRuns = nullptr;
        std::erase_if(finishes, [&](const auto& entry) { return frame - entry.second.lastUsed > FramesKeptUnused; });
    }
}

FaceCull CameraPass::Culled(FaceCull cull) const {
    if (!invertCulling || cull == FaceCull::Off)
        return cull;
    return cull == FaceCull::Back ? FaceCull::Front : FaceCull::Back;
}

Vector2 CameraPass::ToPixels(Vector4 projected) const {
    return {area.x + (projected.x / projected.w + 1) * area.width / 2,
            area.y + (projected.y / projected.w + 1) * area.height / 2};
}

void CameraPass::AddScreenQuad(const Surface& source, PixelRect viewport, const Material& material) {
    const auto corner = [&](float x, float y) {
        const Vector2 uv{(viewport.x + x * viewport.width) / source.width,
                         (viewport.y + y * viewport.height) / source.height};
        return Vertex{{2 * x - 1, 2 * y - 1, 0, 1}, uv, 0, Color::White.Packed()};
    };
    const Vertex corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    batcher.Add({.look = material.shader->look, .material = &material, .texture = source.name}, corners, indices);
}

} // namespace game::gl
