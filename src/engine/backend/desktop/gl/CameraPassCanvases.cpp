/*
 * Places the quads of canvases on the screen and works out which pixels they are sure to cover.
 * AddCanvasBatch takes a batch that Collect has put in order, finds its scissor, its zoom and the
 * run that remembers its last placing, and hands them to AddTriangles. Covered goes over the draw
 * lists without drawing and keeps the largest rectangle that QuadCover finds. Both work through
 * worldToClip and area, which Collect sets and Covered sets anew: called for another view between
 * Collect and AddView, Covered would misplace what AddView draws.
 */
#include "engine/backend/desktop/gl/CameraPass.h"
#include "engine/backend/desktop/gl/DrawRules.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <bit>

namespace game::gl {

using namespace drawing;

void CameraPass::AddCanvasBatch(const Item& item) {
    const DrawBatch& batch = *item.batch;
    // The empty batch has to go here, as minmax below needs at least one index. A null texture
    // reference is a batch without a picture and is drawn; one that is not null yet tests false is
    // skipped.
    if (batch.indexCount == 0 || (!batch.texture && !batch.texture.IsNull()))
        return;
    const Matrix& toWorld = item.canvas->node()->localToWorld();
    const DrawState state{.step = batch.step, .maskDepth = batch.maskDepth, .scissor = ScissorOf(batch, toWorld)};
    const auto indices = std::span(item.list->indices).subspan(batch.firstIndex, batch.indexCount);
    // Only the vertices from the lowest index used to the highest go along: indices 8, 9, 10, 8,
    // 10, 11 give four vertices, with firstIndexed 8 to count from.
    const auto [first, last] = std::ranges::minmax(indices);
    const Material* material = AliveOrNull(batch.material);
    // The picture is drawn at the size that an earlier batch of it says, so that both show the same pixels.
    std::optional<float> zoom;
    if (batch.sizedBy && batch.texture) {
        const Finish& finish = FinishOf(material);
        const auto sizing = std::span(item.list->indices).subspan(*batch.sizedBy);
        zoom = ZoomOf(*batch.texture, sizing.size(), [&](size_t at) {
            const CanvasVertex& vertex = item.list->vertices[sizing[at]];
            return std::pair(ToPixels(worldToClip * Vector4(toWorld.TransformPoint(vertex.position), 1)),
                             vertex.uv * finish.uvScale);
        });
    }
    CanvasRun& run = RunOf(*item.list, static_cast<uint32_t>(item.batch - item.list->batches.data()));
    // A new version makes the placed vertices stale even where the run's key would still match, as
    // the key holds nothing of the list's own vertices or indices.
    if (run.version != item.list->version) {
        run.version = item.list->version;
        run.filled = false;
    }
    AddTriangles<CanvasVertex>({.state = state,
                                .material = material,
                                .texture = batch.texture.get(),
                                .toWorld = toWorld,
                                .vertices = std::span(item.list->vertices).subspan(first, last - first + 1),
                                .indices = indices,
                                .firstIndexed = first,
                                .rimTexels = batch.rimTexels,
                                .zoom = zoom,
                                .knownOpaque = batch.opaque,
                                .run = &run});
}

// lastRuns may be held between calls because an unordered_map leaves its elements in place when it
// grows. Tidy, which erases some, sets it to null.
CameraPass::CanvasRun& CameraPass::RunOf(const DrawList& list, uint32_t batch) {
    if (lastList != &list) {
        lastList = &list;
        lastRuns = &runs[&list];
    }
    lastRuns->lastUsed = frame;
    // Grows for the whole list at once, so that references to its runs stay valid while the list
    // keeps its size.
    if (lastRuns->runs.size() <= batch)
        lastRuns->runs.resize(list.batches.size());
    return lastRuns->runs[batch];
}

std::optional<PixelRect> CameraPass::ScissorOf(const DrawBatch& batch, const Matrix& toWorld) const {
    if (!batch.clip)
        return {};
    const auto pixel = [&](Vector2 corner) {
        // Clamped before rounding, so that a corner near the plane of the eye, where dividing by w
        // gives a huge number, still fits an int.
        const Vector2 point = ToPixels(worldToClip * Vector4(toWorld.TransformPoint(corner), 1));
        return std::pair(static_cast<int>(std::lround(std::clamp(point.x, -1e5f, 1e5f))),
                         static_cast<int>(std::lround(std::clamp(point.y, -1e5f, 1e5f))));
    };
    const auto [left, bottom] = pixel(batch.clip->min());
    const auto [right, top] = pixel(batch.clip->max());
    return PixelRect{left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

// What the quads are drawn with is decided as AddCanvasBatch and AddKeptLayer decide it, from the same values.
std::optional<PixelRect> CameraPass::Covered(const Camera& camera, PixelRect viewport) {
    area = viewport;
    worldToClip = camera.projection() * camera.view();
    CanvasSystem::CanvasesOf(&camera, canvases);
    std::optional<PixelRect> largest;
    const auto consider = [&](std::optional<PixelRect> rect) {
        const auto size = [](const PixelRect& r) { return static_cast<int64_t>(r.width) * r.height; };
        if (rect && !rect->IsEmpty() && (!largest || size(*rect) > size(*largest)))
            largest = rect;
    };
    const Finish plain(nullptr);
    for (const Ref<Canvas>& canvas : canvases) {
        const DrawList& list = canvas->drawList();
        const Matrix& toWorld = canvas->node()->localToWorld();
        for (uint32_t b = 0; b < list.batches.size(); ++b) {
            const DrawBatch& batch = list.batches[b];
            if (batch.indexCount < 6 || (!batch.texture && !batch.texture.IsNull()))
                continue;
            const auto indices = std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
            // A kept picture is shown on the batch's first quad, opaque and unclipped.
            if (batch.keptWith && KeptPictures::kinds.layers) {
                // Batches 3, 4 and 5 kept with 3 are shown by one picture, which is judged at 3;
                // the others are passed over.
                if (*batch.keptWith == b)
                    consider(QuadCover(list, indices.first(6), toWorld));
                continue;
            }
            if (!batch.opaque || batch.material || batch.step != DrawStep::Draw || batch.maskDepth > 0 ||
                batch.rimTexels > 0)
                continue;
            // Drawn without blending only if every vertex in the span that it hands over is opaque.
            const auto [first, last] = std::ranges::minmax(indices);
            // The top byte of the packed colour is its alpha. One vertex at 254 turns down the
            // whole batch, not just its own quad.
            if (!std::ranges::all_of(std::span(list.vertices).subspan(first, last - first + 1),
                                     [&](const CanvasVertex& vertex) { return plain.Pack(vertex.color) >> 24 == 255; }))
                continue;
            const std::optional<PixelRect> scissor = ScissorOf(batch, toWorld);
            for (size_t quad = 0; quad + 6 <= indices.size(); quad += 6) {
                const std::optional<PixelRect> covered = QuadCover(list, indices.subspan(quad, 6), toWorld);
                consider(covered && scissor ? std::optional(covered->Intersection(*scissor)) : covered);
            }
        }
    }
    return largest;
}

std::optional<PixelRect> CameraPass::QuadCover(const DrawList& list, std::span<const uint32_t> six,
                                               const Matrix& toWorld, bool exact) const {
    // Corners this close are taken as one, and a pixel is covered whose middle lies this far within the edges, beyond
    // what the device's rounding may move them.
    constexpr float Exact = 1e-3f;
    constexpr float Margin = 1.0f / 16;
    std::array<Vector2, 6> at;
    for (size_t i = 0; i < 6; ++i) {
        const Vector4 clip = worldToClip * Vector4(toWorld.TransformPoint(list.vertices[six[i]].position), 1);
        // The device cuts at z = -w and z = w; staying a little within keeps rounding from cutting
        // a corner off. Written as a negation, the test turns down NaN too.
        if (!(clip.w > 0 && std::abs(clip.z) < clip.w * 0.999f))
            return {};
        at[i] = ToPixels(clip);
    }
    Vector2 low = at[0];
    Vector2 high = at[0];
    for (const Vector2& point : at) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // Each triangle has three corners of the rectangle, and the two leave out opposite ones: they share a diagonal.
    const auto corner = [&](Vector2 point) {
        const bool left = std::abs(point.x - low.x) < Exact;
        const bool right = std::abs(point.x - high.x) < Exact;
        const bool bottom = std::abs(point.y - low.y) < Exact;
        const bool top = std::abs(point.y - high.y) < Exact;
        // Bit 0 says right and bit 1 top, so 0 is bottom left and 3 top right. A point on neither
        // of two facing edges, or on both, is no corner.
        return left == right || bottom == top ? -1 : (right ? 1 : 0) | (top ? 2 : 0);
    };
    int missing[2];
    for (size_t triangle = 0; triangle < 2; ++triangle) {
        int seen = 0;
        for (size_t i = triangle * 3; i < triangle * 3 + 3; ++i) {
            const int c = corner(at[i]);
            if (c < 0 || (seen & 1 << c))
                return {};
            seen |= 1 << c;
        }
        // Three different corners leave one bit out: 0, 1 and 3 make 1011, so corner 2 is missing.
        missing[triangle] = std::countr_zero(static_cast<unsigned>(~seen & 0xf));
    }
    // Opposite corners differ in both bits: 0 and 3, or 1 and 2. With any other pair missing, the
    // triangles overlap and leave part of the rectangle bare.
    if ((missing[0] ^ missing[1]) != 3)
        return {};
    // Pixel i has its middle at i + 0.5. With a margin of 1/16, edges at 10 and 20 give first 10
    // and end 20, so ten pixels.
    const auto within = [&](float margin) {
        const auto first = [&](float edge) { return static_cast<int>(std::ceil(edge + margin - 0.5f)); };
        const auto end = [&](float edge) { return static_cast<int>(std::floor(edge - margin - 0.5f)) + 1; };
        const int left = first(low.x);
        const int bottom = first(low.y);
        return PixelRect{left, bottom, end(high.x) - left, end(high.y) - bottom}.Intersection(area);
    };
    const PixelRect covered = within(Margin);
    // The margin turned outwards takes in pixels whose middles lie near an edge. A left edge at
    // 10.5 starts at 11 with one margin and at 10 with the other, so the quad is turned down.
    if (exact && within(-Margin) != covered)
        return {};
    return covered;
}

} // namespace game::gl
