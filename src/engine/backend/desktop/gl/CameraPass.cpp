#include "engine/backend/desktop/gl/CameraPass.h"

#include "base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Opacity.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <bit>

namespace game::gl {

namespace {

/// An effect that lies in the plane of a canvas belongs on top of it, whichever way rounding goes.
constexpr float CanvasSetback = 0.05f;

/// A part of a view this large goes to the device before the rest is built, to be drawn with the rest at the view's
/// end. Pieces join and opaque meshes are ordered only within a part, which its size thus decides for the few pixels
/// where two meshes lie at exactly the same depth.
constexpr size_t PartVertices = 4096;

/// The least alpha byte of a packed colour that stays above the cut-out limit, also anywhere between such vertices.
constexpr uint32_t SolidAlpha = static_cast<uint32_t>(CutOutAlpha * 255) + 1;

/// Pixels to a texel of the picture: taken from the first real triangle, and along its least stretched edge, which for
/// a nine-slice is a corner. `corner` gives the place in pixels and the uv of the triangles' corners in turn.
template <class Corner>
float ZoomOf(const Texture& texture, size_t corners, Corner corner) {
    float zoom = INFINITY;
    for (size_t first = 0; first + 2 < corners && std::isinf(zoom); first += 3) {
        for (size_t edge = 0; edge < 3; ++edge) {
            const auto [from, fromUv] = corner(first + edge);
            const auto [to, toUv] = corner(first + (edge + 1) % 3);
            if (const float texels = ((toUv - fromUv) * texture.size()).Length(); texels > 0)
                zoom = std::min(zoom, Distance(from, to) / texels);
        }
    }
    return std::isinf(zoom) ? 1 : zoom;
}

/// Only opaque toon bodies have a hull: behind a see-through one its inside would show.
float OutlineWidth(const Material* material) {
    if (!material || !material->shader || material->shader->blend != Blend::Opaque)
        return 0;
    const Look look = material->shader->look;
    return look == Look::Toon || look == Look::Dark ? material->GetFloat("_Outline") : 0;
}

} // namespace

CameraPass::Finish::Finish(const Material* material) {
    if (!material)
        return;
    mainTexture = material->GetTexture(Material::MainTexture);
    if (!material->shader)
        return;
    look = material->shader->look;
    blend = material->shader->blend;
    for (const char* property : {"_Color", "_MainColor", "_TintColor"})
        if (material->Has(property))
            tint = tint * material->GetColor(property);
    uvScale = material->GetTextureScale(Material::MainTexture);
    uvOffset = material->GetTextureOffset(Material::MainTexture) +
               Vector2(material->GetFloat("_OffsetX"), material->GetFloat("_OffsetY"));
    outlineWidth = OutlineWidth(material);
    if (outlineWidth > 0)
        outlineColor = material->GetColor("_OutlineColor");
}

uint32_t CameraPass::Finish::Pack(Color color) const {
    color = color * tint;
    const float alpha = blend == Blend::Opaque ? 1 : Clamp01(color.a);
    return (color * alpha).WithAlpha(blend == Blend::Additive ? 0 : alpha).Packed();
}

// A material's values are looked up by name: they are read again only once it has changed.
const CameraPass::Finish& CameraPass::FinishOf(const Material* material) {
    static const Finish plain(nullptr);
    if (!material)
        return plain;
    KnownFinish& known = finishes[material];
    known.lastUsed = frame;
    if (known.revision != material->revision() || known.shader != material->shader.get()) {
        known.revision = material->revision();
        known.shader = material->shader.get();
        known.finish = Finish(material);
    }
    return known.finish;
}

namespace {

/// The looks whose alpha is that of picture times vertex.
bool KeepsAlpha(Look look) {
    return look == Look::Plain || look == Look::Toon || look == Look::Dark || look == Look::ColorAdjust;
}

/// See Material::BackgroundQueue.
bool IsBackground(const Material* material) {
    return material && material->shader && material->shader->blend == Blend::Opaque &&
           material->renderQueue <= Material::BackgroundQueue;
}

bool ReadsOnlyItsOwnPixel(Look look) {
    return look == Look::Plain || look == Look::ColorAdjust || look == Look::Sweep;
}

/// Whether `m` turns the space inside out, which swaps the faces that are turned towards the eye.
bool Mirrors(const Matrix& m) {
    return Dot(Cross(m.columns[0].xyz(), m.columns[1].xyz()), m.columns[2].xyz()) < 0;
}

template <class Source>
float Light(const Source& vertex) {
    if constexpr (requires { vertex.light; })
        return vertex.light;
    else
        return 1;
}

template <class T>
T* AliveOrNull(const Ref<T>& ref) {
    return ref ? ref.get() : nullptr;
}

} // namespace

bool CameraPass::Collect(const Camera* camera, const Target& target, PixelRect viewport, bool clears) {
    // Left empty should it fail.
    items.clear();
    backdropItems = 0;
    copiedBackdrop.reset();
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
        FindBackdrop(*camera, target);
    return copiedBackdrop.has_value();
}

int CameraPass::AddView(const Target& target) {
    int calls = 0;
    if (copiedBackdrop) {
        calls += CopyBackdrop(target);
    } else if (backdropItems > 0) {
        // In a part of its own, as it is drawn into its picture, so that both show the same pixels.
        for (size_t i = 0; i < backdropItems; ++i)
            RunGuarded("Renderer", [&] { AddRenderer(*items[i].renderer, facing); });
        calls += FlushPart(target, true);
    }
    for (size_t i = backdropItems; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.renderer)
            RunGuarded("Renderer", [&] { AddRenderer(*item.renderer, facing); });
        else if (!item.batch->keptWith)
            AddCanvasBatch(item);
        else if (*item.batch->keptWith == item.batch - item.list->batches.data())
            calls += AddKeptLayer(item, target);
        if (batcher.pendingVertices() >= PartVertices)
            calls += FlushPart(target, true);
    }
    return calls;
}

// Bringing a picture onto the device may have bound another target meanwhile.
int CameraPass::FlushPart(const Target& target, bool more) const {
    target.Bind();
    glViewport(area.x, area.y, area.width, area.height);
    return batcher.Flush(target, more);
}

void CameraPass::CollectRenderers(const Camera& camera) {
    const Matrix view = camera.view();
    for (const Ref<Renderer>& renderer : Engine::Service<RunningRenderers>().all) {
        if (!camera.Sees(renderer->node()->layer()))
            continue;
        const Material* material = AliveOrNull(renderer->sharedMaterial());
        const bool opaque = material && material->shader && material->shader->blend == Blend::Opaque;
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

void CameraPass::AddRenderer(const Renderer& renderer, const Quaternion& facing) {
    if (MeshPose pose; renderer.Pose(pose) && AddMesh(renderer, pose))
        return;
    geometry.vertices.clear();
    geometry.indices.clear();
    geometry.cull = FaceCull::Off;
    renderer.Build(geometry, facing);
    const Material* material = AliveOrNull(renderer.sharedMaterial());
    Ref<Texture> texture = std::exchange(geometry.texture, nullptr);
    if (!texture && material)
        texture = material->GetTexture(Material::MainTexture);
    AddTriangles<Geometry::Vertex>({.depth = Depth::Test, .cull = Culled(geometry.cull)}, material,
                                   AliveOrNull(texture), Matrix(), geometry.vertices, geometry.indices, 0);
    // An outline hull shows only where the body's depth hides the rest of it, and a background writes none.
    if (const float width = OutlineWidth(material); width > 0 && !IsBackground(material)) {
        hull.vertices.clear();
        hull.indices.clear();
        geometry.BuildOutlineHull(width, material->GetColor("_OutlineColor"), hull);
        AddTriangles<Geometry::Vertex>({.depth = Depth::Write, .cull = Culled(hull.cull)}, nullptr, nullptr, Matrix(),
                                       hull.vertices, hull.indices, 0);
    }
}

bool CameraPass::AddMesh(const Renderer& renderer, const MeshPose& pose) {
    const Material* material = AliveOrNull(renderer.sharedMaterial());
    const Finish& finish = FinishOf(material);
    Texture* texture = AliveOrNull(finish.mainTexture);
    // A drawing is rasterised at the size that its triangles show it. A missing bone leaves its vertices to the others.
    if (pose.pulls.size() > DeviceBones || (texture && IsScalablePicture(texture->encoded)) ||
        std::ranges::any_of(pose.pulls, [](const Matrix& pull) { return pull.columns[3].w == 0; }))
        return false;
    const DeviceMesh& mesh = meshes.Get(*pose.mesh);
    if (mesh.indexCount == 0)
        return true;

    const auto leaves = [](Vector2 least, Vector2 most) {
        constexpr Rect PictureWithMargin{-0.001f, -0.001f, 1.002f, 1.002f};
        return least.x <= most.x && !(PictureWithMargin.Contains(least) && PictureWithMargin.Contains(most));
    };
    const Vector2 uvA = mesh.uvLeast * finish.uvScale + finish.uvOffset;
    const Vector2 uvB = mesh.uvMost * finish.uvScale + finish.uvOffset;
    const bool leavesPicture =
        leaves({std::min(uvA.x, uvB.x), std::min(uvA.y, uvB.y)}, {std::max(uvA.x, uvB.x), std::max(uvA.y, uvB.y)});
    const Region region = textures.Get(texture, 1, leavesPicture || !ReadsOnlyItsOwnPixel(finish.look));

    DrawState state{.look = finish.look,
                    .material = finish.look == Look::Plain ? nullptr : material,
                    .texture = region.texture,
                    .repeat = texture && leavesPicture && (texture->repeats || finish.uvOffset != Vector2::Zero),
                    .tonedByVertex = finish.look == Look::Toon && mesh.flatFaces,
                    .depth = IsBackground(material)          ? Depth::Ignore
                             : finish.blend == Blend::Opaque ? Depth::Write
                                                             : Depth::Test,
                    .cull = Culled(pose.cull)};
    if (finish.look == Look::Masked)
        state.maskTexture = textures.Get(AliveOrNull(material->GetTexture("_MaskTex")), 1, true).texture;
    if (finish.look == Look::Dark)
        state.maskTexture = textures.Get(AliveOrNull(material->GetTexture("_FireTex")), 1, true).texture;
    if (finish.blend == Blend::Opaque) {
        state.white = !texture && finish.look != Look::Ripple;
        state.solid = true; // opaque vertices have no alpha
        state.opaque = KeepsAlpha(finish.look) && (state.white || region.solid);
    }
    const Box bounds = mesh.Bounds(pose.toWorld, pose.pulls);
    // What is seen of an opaque closed surface from outside is its faces turned towards the eye, which cover the rest.
    if (pose.cull == FaceCull::Off && pose.pulls.empty() && mesh.closed && state.opaque &&
        state.depth == Depth::Write && BeyondNearPlane(bounds))
        state.cull = Culled(Mirrors(pose.toWorld) ? FaceCull::Front : FaceCull::Back);
    const auto flag = [](bool on) { return on ? 1.0f : 0.0f; };
    MeshPiece piece{.mesh = &mesh,
                    .worldToClip = worldToClip,
                    .toWorld = pose.toWorld,
                    .pulls = pose.pulls,
                    .tint = finish.tint,
                    .uvPlace = {finish.uvScale.x, finish.uvScale.y, finish.uvOffset.x, finish.uvOffset.y},
                    .region = {region.uv.x, region.uv.y, region.uv.width, region.uv.height},
                    .flags = {flag(pose.lightsEveryVertex), flag(pose.lightsColor), flag(finish.blend == Blend::Opaque),
                              flag(finish.blend == Blend::Additive)}};
    batcher.Add(state, piece, AreaOf(bounds));

    const float width = finish.outlineWidth;
    const Vector3 size = bounds.most - bounds.least;
    // A body narrower than the rim on every side gets none, as Geometry::BuildOutlineHull says, nor does a background.
    if (width <= 0 || state.depth == Depth::Ignore || std::max({size.x, size.y, size.z}) < width)
        return true;
    const Finish plain(nullptr);
    const uint32_t packed = plain.Pack(finish.outlineColor);
    const Color rim = Color::FromBytes(packed & 0xff, packed >> 8 & 0xff, packed >> 16 & 0xff, packed >> 24);
    const bool rimLeaves = leaves(mesh.uvLeast, mesh.uvMost);
    const Region white = textures.Get(nullptr, 1, rimLeaves);
    DrawState hull{.texture = white.texture,
                   .white = true,
                   .solid = packed >> 24 >= SolidAlpha,
                   .opaque = packed >> 24 == 255,
                   .depth = Depth::Write,
                   .cull = Culled(pose.cull == FaceCull::Front ? FaceCull::Back : FaceCull::Front)};
    piece.hullWidth = width;
    piece.hullColor = rim;
    piece.tint = Color::White;
    piece.uvPlace = {1, 1, 0, 0};
    piece.region = {white.uv.x, white.uv.y, white.uv.width, white.uv.height};
    Box around = bounds;
    around.least = around.least - Vector3::One * width;
    around.most = around.most + Vector3::One * width;
    batcher.Add(hull, piece, AreaOf(around));
    return true;
}

// Then the eye is outside it, and nothing of it is cut away but beyond the far plane, behind what is nearer on its ray.
bool CameraPass::BeyondNearPlane(const Box& box) const {
    if (box.IsEmpty())
        return false;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector4 at =
            worldToClip * Vector4(corner & 1 ? box.most.x : box.least.x, corner & 2 ? box.most.y : box.least.y,
                                  corner & 4 ? box.most.z : box.least.z, 1);
        if (!(at.w > 0 && at.z > -at.w))
            return false;
    }
    return true;
}

Rect CameraPass::AreaOf(const Box& box) const {
    constexpr Rect WholeScreen{-1, -1, 2, 2};
    Vector2 low{INFINITY, INFINITY};
    Vector2 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector4 at =
            worldToClip * Vector4(corner & 1 ? box.most.x : box.least.x, corner & 2 ? box.most.y : box.least.y,
                                  corner & 4 ? box.most.z : box.least.z, 1);
        if (!(at.w > 0))
            return WholeScreen;
        low = {std::min(low.x, at.x / at.w), std::min(low.y, at.y / at.w)};
        high = {std::max(high.x, at.x / at.w), std::max(high.y, at.y / at.w)};
    }
    return Rect::FromCorners(low, high);
}

FaceCull CameraPass::Culled(FaceCull cull) const {
    if (!invertCulling || cull == FaceCull::Off)
        return cull;
    return cull == FaceCull::Back ? FaceCull::Front : FaceCull::Back;
}

void CameraPass::AddCanvasBatch(const Item& item) {
    const DrawBatch& batch = *item.batch;
    if (batch.indexCount == 0 || (!batch.texture && !batch.texture.IsNull()))
        return;
    const Matrix& toWorld = item.canvas->node()->localToWorld();
    const DrawState state{.step = batch.step, .maskDepth = batch.maskDepth, .scissor = ScissorOf(batch, toWorld)};
    const auto indices = std::span(item.list->indices).subspan(batch.firstIndex, batch.indexCount);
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
    if (run.version != item.list->version) {
        run.version = item.list->version;
        run.filled = false;
    }
    AddTriangles(state, material, batch.texture.get(), toWorld,
                 std::span(item.list->vertices).subspan(first, last - first + 1), indices, first, batch.rimTexels, zoom,
                 batch.opaque, &run);
}

CameraPass::CanvasRun& CameraPass::RunOf(const DrawList& list, uint32_t batch) {
    if (lastList != &list) {
        lastList = &list;
        lastRuns = &runs[&list];
    }
    lastRuns->lastUsed = frame;
    if (lastRuns->runs.size() <= batch)
        lastRuns->runs.resize(list.batches.size());
    return lastRuns->runs[batch];
}

std::optional<PixelRect> CameraPass::ScissorOf(const DrawBatch& batch, const Matrix& toWorld) const {
    if (!batch.clip)
        return {};
    const auto pixel = [&](Vector2 corner) {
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
            if (batch.keptWith) {
                if (*batch.keptWith == b)
                    consider(QuadCover(list, indices.first(6), toWorld));
                continue;
            }
            if (!batch.opaque || batch.material || batch.step != DrawStep::Draw || batch.maskDepth > 0 ||
                batch.rimTexels > 0)
                continue;
            // Drawn without blending only if every vertex in the span that it hands over is opaque.
            const auto [first, last] = std::ranges::minmax(indices);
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
        missing[triangle] = std::countr_zero(static_cast<unsigned>(~seen & 0xf));
    }
    if ((missing[0] ^ missing[1]) != 3)
        return {};
    const auto within = [&](float margin) {
        const auto first = [&](float edge) { return static_cast<int>(std::ceil(edge + margin - 0.5f)); };
        const auto end = [&](float edge) { return static_cast<int>(std::floor(edge - margin - 0.5f)) + 1; };
        const int left = first(low.x);
        const int bottom = first(low.y);
        return PixelRect{left, bottom, end(high.x) - left, end(high.y) - bottom}.Intersection(area);
    };
    const PixelRect covered = within(Margin);
    if (exact && within(-Margin) != covered)
        return {};
    return covered;
}

namespace {

template <class T>
void Sign(std::vector<std::byte>& signature, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    signature.insert(signature.end(), bytes, bytes + sizeof(T));
}

/// Frames that a kept picture waits unused before it goes.
constexpr int FramesKeptUnused = 30;

} // namespace

// Drawn again, the batches would give the same pixels as long as their vertices, states and pictures stay, and so do
// the canvas's place, the camera and the target.
int CameraPass::AddKeptLayer(const Item& item, const Target& target) {
    const DrawList& list = *item.list;
    const auto base = static_cast<uint32_t>(item.batch - list.batches.data());
    const auto members = [&](auto&& each) {
        for (uint32_t b = base; b < list.batches.size(); ++b)
            if (list.batches[b].keptWith == base)
                each(b, list.batches[b]);
    };
    // Without the quad's picture there is nothing to keep: the rest is drawn as it is.
    if (!item.batch->texture && !item.batch->texture.IsNull()) {
        members([&](uint32_t, const DrawBatch& batch) {
            AddCanvasBatch({.canvas = item.canvas, .list = &list, .batch = &batch});
        });
        return 0;
    }
    const Matrix& toWorld = item.canvas->node()->localToWorld();
    const auto found = std::ranges::find_if(
        kept, [&](const KeptLayer& layer) { return layer.canvas == item.canvas && layer.base == base; });
    KeptLayer& layer = found != kept.end() ? *found : kept.emplace_back(KeptLayer{item.canvas, base});
    layer.lastUsed = frame;

    // A list of the same version holds the same batches and vertices: then only the places and the pictures can have
    // changed what the signature would say.
    stamp.clear();
    Sign(stamp, &list);
    Sign(stamp, list.version);
    Sign(stamp, area);
    Sign(stamp, target.surface.width);
    Sign(stamp, target.surface.height);
    Sign(stamp, worldToClip);
    Sign(stamp, toWorld);
    members([&](uint32_t, const DrawBatch& batch) {
        Sign(stamp, batch.texture.get());
        Sign(stamp, batch.texture ? batch.texture->version : 0u);
    });
    const bool sameAsSigned = layer.picture && layer.stamp == stamp;
    layer.stamp.swap(stamp);

    signature.clear();
    signedTextures.clear();
    if (!sameAsSigned) {
        Sign(signature, area);
        Sign(signature, target.surface.width);
        Sign(signature, target.surface.height);
        Sign(signature, worldToClip);
        Sign(signature, toWorld);
        const auto signVertex = [&](uint32_t index) {
            const CanvasVertex& vertex = list.vertices[index];
            Sign(signature, vertex.position);
            Sign(signature, vertex.uv);
            Sign(signature, vertex.color);
        };
        members([&](uint32_t b, const DrawBatch& batch) {
            signedTextures.push_back(batch.texture);
            Sign(signature, b);
            Sign(signature, batch.texture.get());
            Sign(signature, batch.texture ? batch.texture->version : 0u);
            Sign(signature, batch.rimTexels);
            Sign(signature, batch.indexCount);
            Sign(signature, batch.clip.value_or(Rect{0, 0, -1, -1}));
            Sign(signature, static_cast<int>(batch.opaque) | static_cast<int>(batch.sizedBy.has_value()) << 1);
            for (const uint32_t index : std::span(list.indices).subspan(batch.firstIndex, batch.indexCount))
                signVertex(index);
            // The triangle that tells the size of the picture, when it is another batch's.
            if (batch.sizedBy)
                for (const uint32_t index : std::span(list.indices).subspan(*batch.sizedBy).first(3))
                    signVertex(index);
        });
    }

    const Surface* picture = layer.picture ? &layer.picture->surface : nullptr;
    int calls = 0;
    if (!picture || picture->width != target.surface.width || picture->height != target.surface.height ||
        (!sameAsSigned && layer.signature != signature)) {
        if (batcher.pendingVertices() > 0)
            calls += FlushPart(target);
        if (!picture || picture->width != target.surface.width || picture->height != target.surface.height) {
            layer.picture.emplace(target.surface.width, target.surface.height);
            // Read texel for pixel.
            glBindTexture(GL_TEXTURE_2D, layer.picture->surface.name);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        members([&](uint32_t, const DrawBatch& batch) {
            AddCanvasBatch({.canvas = item.canvas, .list = &list, .batch = &batch});
        });
        layer.picture->Bind();
        glViewport(area.x, area.y, area.width, area.height);
        calls += batcher.Flush(*layer.picture);
        target.Bind();
        layer.signature.swap(signature);
        layer.textures.swap(signedTextures);
    }

    // What was drawn there, copied where the quad's pixels are known to the pixel: a software device copies them for
    // much less than it takes to draw them.
    const DrawBatch& batch = *item.batch;
    const auto six = std::span(list.indices).subspan(batch.firstIndex, 6);
    if (const std::optional<PixelRect> rect = QuadCover(list, six, toWorld, true); rect && !rect->IsEmpty()) {
        if (batcher.pendingVertices() > 0)
            calls += FlushPart(target, true);
        layer.picture->CopyTo(target, rect->x, rect->y, rect->width, rect->height);
        target.Bind();
        return calls + 1;
    }
    // Or else the opaque quad, showing it.
    const auto width = static_cast<float>(target.surface.width);
    const auto height = static_cast<float>(target.surface.height);
    std::array<Vertex, 6> corners;
    for (uint32_t i = 0; i < 6; ++i) {
        const Vector3 position = list.vertices[six[i]].position;
        const Vector4 projected = worldToClip * Vector4(toWorld.TransformPoint(position), 1);
        const Vector2 pixel = ToPixels(projected);
        corners[i] = {projected, {pixel.x / width, pixel.y / height}, 0, Color::White.Packed()};
    }
    constexpr uint32_t Order[] = {0, 1, 2, 3, 4, 5};
    batcher.Add({.texture = layer.picture->surface.name, .solid = true, .opaque = true}, corners, Order);
    return calls;
}

namespace {

/// Its pixels change only with its version: it is not a camera's picture.
bool ChangesWithItsVersion(const Ref<Texture>& texture) {
    return !texture || !texture->pixels.empty() || !texture->encoded.empty();
}

/// A backdrop whose meshes reach over less of the screen than this, in viewports, is cheaper to draw than to copy.
constexpr float LeastBackdropShare = 1;

} // namespace

// What AddRenderer makes of a mesh renderer follows from the camera, the node's place, the mesh and its version, and
// the material with its shader and pictures: while none of them change, nor which meshes come first, they draw the same
// pixels. Only opaque ones below the default queue, which come before everything else, are kept; the run ends at
// anything else.
void CameraPass::FindBackdrop(const Camera& camera, const Target& target) {
    const auto still = [](const Item& item) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(item.renderer);
        if (item.blended || item.renderQueue >= Material::DefaultQueue || !renderer ||
            typeid(*renderer) != typeid(MeshRenderer) || !renderer->mesh)
            return false;
        const Material& material = *renderer->sharedMaterial();
        return std::ranges::all_of(material.OwnValues(),
                                   [](const ShaderProperty& p) { return ChangesWithItsVersion(p.texture); }) &&
               std::ranges::all_of(material.shader->defaults,
                                   [](const ShaderProperty& p) { return ChangesWithItsVersion(p.texture); });
    };
    backdropSignature.clear();
    signedObjects.clear();
    Sign(backdropSignature, area);
    Sign(backdropSignature, target.surface.width);
    Sign(backdropSignature, target.surface.height);
    Sign(backdropSignature, worldToClip);
    Sign(backdropSignature, facing);
    Sign(backdropSignature, invertCulling);
    Sign(backdropSignature, camera.background);
    const auto hold = [&](Ref<Object> object) {
        Sign(backdropSignature, object.get());
        if (object)
            signedObjects.push_back(std::move(object));
    };
    const auto signProperty = [&](const ShaderProperty& property) {
        Sign(backdropSignature, property.name.size());
        for (const char c : property.name)
            Sign(backdropSignature, c);
        Sign(backdropSignature, property.value);
        hold(property.texture);
        if (property.texture) {
            const Texture& texture = *property.texture;
            Sign(backdropSignature, texture.version);
            Sign(backdropSignature, texture.width);
            Sign(backdropSignature, texture.height);
            Sign(backdropSignature, texture.repeats);
        }
    };
    float shown = 0;
    size_t count = 0;
    for (; count < items.size() && still(items[count]); ++count) {
        const auto& renderer = static_cast<const MeshRenderer&>(*items[count].renderer);
        const Ref<Material>& material = renderer.sharedMaterial();
        hold(material);
        hold(material->shader);
        Sign(backdropSignature, material->shader->look);
        Sign(backdropSignature, material->shader->blend);
        for (const ShaderProperty& property : material->shader->defaults)
            signProperty(property);
        Sign(backdropSignature, material->OwnValues().Count());
        for (const ShaderProperty& property : material->OwnValues())
            signProperty(property);
        const Matrix& toWorld = renderer.node()->localToWorld();
        Sign(backdropSignature, toWorld);
        hold(renderer.mesh);
        Sign(backdropSignature, renderer.mesh->version);
        const Rect seen = AreaOf(meshes.Get(*renderer.mesh).Bounds(toWorld, {})).Intersection({-1, -1, 2, 2});
        shown += std::max(seen.width, 0.0f) * std::max(seen.height, 0.0f) / 4;
    }
    if (count == 0 || shown < LeastBackdropShare)
        return;
    backdropItems = count;

    const auto found = std::ranges::find(backdrops, &camera, &KeptBackdrop::camera);
    KeptBackdrop& backdrop = found != backdrops.end() ? *found : backdrops.emplace_back(KeptBackdrop{&camera});
    backdrop.lastUsed = frame;
    // One that changed since the last frame may change again in the next: it is drawn as it is until it stands still.
    if (backdrop.lastSeen == backdropSignature)
        copiedBackdrop = static_cast<size_t>(&backdrop - backdrops.data());
    else
        backdrop.lastSeen.assign(backdropSignature.begin(), backdropSignature.end());
}

int CameraPass::CopyBackdrop(const Target& target) {
    KeptBackdrop& backdrop = backdrops[*copiedBackdrop];
    int calls = 0;
    const Surface* picture = backdrop.picture ? &backdrop.picture->surface : nullptr;
    if (!picture || picture->width != target.surface.width || picture->height != target.surface.height) {
        backdrop.picture.emplace(target.surface.width, target.surface.height);
        backdrop.signature.clear();
    }
    if (backdrop.signature.empty() || backdrop.signature != backdropSignature) {
        if (batcher.pendingVertices() > 0)
            calls += FlushPart(target);
        // Cleared as the camera clears the target.
        const Target& into = *backdrop.picture;
        into.Bind();
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x, area.y, area.width, area.height);
        const Color color = viewCamera->background;
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        for (size_t i = 0; i < backdropItems; ++i)
            RunGuarded("Renderer", [&] { AddRenderer(*items[i].renderer, facing); });
        into.Bind();
        glViewport(area.x, area.y, area.width, area.height);
        calls += batcher.Flush(into);
        target.Bind();
        backdrop.signature.assign(backdropSignature.begin(), backdropSignature.end());
        backdrop.held.swap(signedObjects);
    }
    backdrop.picture->CopyTo(target, area.x, area.y, area.width, area.height,
                             GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    target.Bind();
    return calls + 1;
}

void CameraPass::Tidy() {
    ++frame;
    std::erase_if(kept, [&](const KeptLayer& layer) { return frame - layer.lastUsed > FramesKeptUnused; });
    std::erase_if(backdrops,
                  [&](const KeptBackdrop& backdrop) { return frame - backdrop.lastUsed > FramesKeptUnused; });
    // Walking all the runs and finishes is a frame's cost of its own: they are swept once in a while.
    if (frame % FramesKeptUnused == 0) {
        std::erase_if(runs, [&](const auto& entry) { return frame - entry.second.lastUsed > FramesKeptUnused; });
        lastList = nullptr;
        lastRuns = nullptr;
        std::erase_if(finishes, [&](const auto& entry) { return frame - entry.second.lastUsed > FramesKeptUnused; });
    }
}

template <class Source>
void CameraPass::AddTriangles(DrawState state, const Material* material, Texture* texture, const Matrix& toWorld,
                              std::span<const Source> source, std::span<const uint32_t> indices, uint32_t firstIndexed,
                              float rimTexels, std::optional<float> zoom, bool knownOpaque, CanvasRun* run) {
    if (indices.empty())
        return;
    const Finish& finish = FinishOf(material);
    constexpr Rect PictureWithMargin{-0.001f, -0.001f, 1.002f, 1.002f};
    bool leavesPicture = false;
    Vector2 uvLeast{INFINITY, INFINITY};
    Vector2 uvMost = -uvLeast;
    // Renderers give their vertices in the world already.
    const bool inWorld = toWorld == Matrix();
    const auto place = [&] {
        leavesPicture = false;
        uvLeast = {INFINITY, INFINITY};
        uvMost = -uvLeast;
        vertices.clear();
        for (const Source& vertex : source) {
            const Vector3 world = inWorld ? vertex.position : toWorld.TransformPoint(vertex.position);
            const Vector2 uv = vertex.uv * finish.uvScale + finish.uvOffset;
            leavesPicture = leavesPicture || !PictureWithMargin.Contains(uv);
            uvLeast = {std::min(uvLeast.x, uv.x), std::min(uvLeast.y, uv.y)};
            uvMost = {std::max(uvMost.x, uv.x), std::max(uvMost.y, uv.y)};
            vertices.push_back(
                {worldToClip * Vector4(world, 1), uv, world.y, finish.Pack(vertex.color), Light(vertex)});
        }
    };

    // A run of a canvas placed as it is now already is taken as it was.
    std::optional<CanvasRun::Key> key;
    if (run) {
        key = CanvasRun::Key{.toWorld = toWorld,
                             .worldToClip = worldToClip,
                             .area = area,
                             .look = finish.look,
                             .blend = finish.blend,
                             .tint = finish.tint,
                             .uvScale = finish.uvScale,
                             .uvOffset = finish.uvOffset,
                             .rimTexels = rimTexels,
                             .textureWidth = texture ? texture->width : 0,
                             .textureHeight = texture ? texture->height : 0};
        if (run->filled && run->key != *key)
            run->filled = false;
    }
    const bool kept = run && run->filled && (!texture || zoom || run->zoom);
    if (kept) {
        leavesPicture = run->leavesPicture;
        uvLeast = run->uvLeast;
        uvMost = run->uvMost;
        if (!zoom)
            zoom = run->zoom;
    } else {
        place();
    }

    const bool alone = leavesPicture || !ReadsOnlyItsOwnPixel(finish.look);
    if (texture && !zoom)
        zoom = Zoom(*texture, indices, firstIndexed);
    const Region region = textures.Get(texture, zoom.value_or(1), alone);
    std::span<const Vertex> placed;
    bool allOpaque = false;
    bool allSolid = false;
    std::optional<Rect> placedArea;
    if (kept && run->region.texture == region.texture && run->region.uv == region.uv) {
        placed = run->vertices;
        allOpaque = run->allOpaque;
        allSolid = run->allSolid;
        placedArea = run->area;
    } else {
        if (kept)
            place();
        for (Vertex& vertex : vertices)
            vertex.uv = region.uv.min() + vertex.uv * region.uv.size();
        // The rim's look finds the length of its offsets, in the surface's uv, where the light and height would be.
        if (rimTexels > 0 && texture) {
            const Vector2 step{region.uv.width * rimTexels / static_cast<float>(texture->width),
                               region.uv.height * rimTexels / static_cast<float>(texture->height)};
            for (Vertex& vertex : vertices) {
                vertex.light = step.x;
                vertex.height = step.y;
            }
        }
        allOpaque = std::ranges::all_of(vertices, [](const Vertex& v) { return v.color >> 24 == 255; });
        allSolid = std::ranges::all_of(vertices, [](const Vertex& v) { return v.color >> 24 >= SolidAlpha; });
        placed = vertices;
        if (run) {
            run->filled = true;
            run->key = *key;
            run->leavesPicture = leavesPicture;
            run->uvLeast = uvLeast;
            run->uvMost = uvMost;
            run->zoom = zoom;
            run->region = region;
            run->allOpaque = allOpaque;
            run->allSolid = allSolid;
            run->vertices.assign(vertices.begin(), vertices.end());
            run->area = gl::AreaOf(run->vertices);
        }
    }
    if (rimTexels > 0 && texture)
        state.rim = true;

    state.look = finish.look;
    state.material = finish.look == Look::Plain ? nullptr : material;
    state.texture = region.texture;
    state.repeat = texture && leavesPicture && (texture->repeats || finish.uvOffset != Vector2::Zero);
    if (finish.look == Look::Masked)
        state.maskTexture = textures.Get(AliveOrNull(material->GetTexture("_MaskTex")), 1, true).texture;
    if (finish.look == Look::Dark)
        state.maskTexture = textures.Get(AliveOrNull(material->GetTexture("_FireTex")), 1, true).texture;
    if (finish.blend == Blend::Opaque && state.depth == Depth::Test)
        state.depth = IsBackground(material) ? Depth::Ignore : Depth::Write;
    // What writes depth would cut out its clear pixels, unless it has none: then the device may test depth before it
    // shades. Elsewhere white stays a region of the atlas, which lets it join the pictures there. The ripple measures
    // its picture, which white would not stand for.
    if (state.depth == Depth::Write) {
        state.white = !texture && finish.look != Look::Ripple;
        state.solid = allSolid;
    }
    // An opaque body may show only the opaque part of a picture that has clear pixels elsewhere.
    const auto solidPart = [&] {
        return region.solid || (state.depth == Depth::Write && texture && !leavesPicture &&
                                Engine::Service<Opacity>().IsOpaque(texture, Rect::FromCorners(uvLeast, uvMost)));
    };
    state.opaque = KeepsAlpha(finish.look) && state.step == DrawStep::Draw && allOpaque &&
                   (state.white || knownOpaque || solidPart());
    batcher.Add(state, placed, indices, firstIndexed, placedArea);
}

float CameraPass::Zoom(const Texture& texture, std::span<const uint32_t> indices, uint32_t firstIndexed) const {
    return ZoomOf(texture, indices.size(), [&](size_t at) {
        const Vertex& vertex = vertices[indices[at] - firstIndexed];
        return std::pair(ToPixels(vertex.position), vertex.uv);
    });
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
