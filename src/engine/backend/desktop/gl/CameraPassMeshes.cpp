/*
 * Draws renderers, with their meshes placed by the device where that can be done and on the
 * processor where not. AddRenderer first offers the renderer's pose to AddMesh, which hands the
 * batcher a mesh from the cache together with its matrices. When that gives false, the renderer
 * builds its geometry and AddTriangles takes it. Either way an outline hull may follow the body.
 * Points are seen through worldToClip and area, which Collect has to set first, and `geometry` and
 * `hull` are reused from one renderer to the next.
 */
#include "base/Log.h"
#include "engine/backend/desktop/gl/CameraPass.h"
#include "engine/backend/desktop/gl/DrawRules.h"
#include "engine/canvas/CanvasComponent.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game::gl {

using namespace drawing;

namespace {

/// Whether `m` turns the space inside out, which swaps the faces that are turned towards the eye.
bool Mirrors(const Matrix& m) {
    // This is the determinant of the matrix without its translation. A scale of (-1, 1, 1) gives
    // -1 and mirrors; (-1, -1, 1) gives 1, as two flips make a turn. AddMesh needs it to tell
    // which faces of a closed mesh to cull.
    return Dot(Cross(m.columns[0].xyz(), m.columns[1].xyz()), m.columns[2].xyz()) < 0;
}

} // namespace

std::optional<PixelRect> CameraPass::ScissorAbove(const Node& node) const {
    std::optional<PixelRect> scissor;
    // The node's own clip or mask is passed over: only those above cut it.
    for (const Node* above = node.parent().get(); above; above = above->parent().get()) {
        const CanvasParts parts = CanvasParts::Of(*above);
        if (!parts.clip && !(parts.mask && parts.graphic))
            continue;
        const Rect rect = above->rect();
        const Matrix& toWorld = above->localToWorld();
        Vector2 least{INFINITY, INFINITY};
        Vector2 most = -least;
        // All four corners are needed, as a rectangle turned on the screen cuts by the upright box
        // around it.
        for (const Vector2 corner :
             {rect.min(), rect.max(), Vector2{rect.x, rect.top()}, Vector2{rect.right(), rect.y}}) {
            const Vector2 point = ToPixels(worldToClip * Vector4(toWorld.TransformPoint(corner), 1));
            least = {std::min(least.x, point.x), std::min(least.y, point.y)};
            most = {std::max(most.x, point.x), std::max(most.y, point.y)};
        }
        const auto pixel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, -1e5f, 1e5f))); };
        const PixelRect box{pixel(least.x), pixel(least.y), std::max(0, pixel(most.x) - pixel(least.x)),
                            std::max(0, pixel(most.y) - pixel(least.y))};
        scissor = scissor ? scissor->Intersection(box) : box;
    }
    return scissor;
}

void CameraPass::AddRenderer(const Renderer& renderer, const Quaternion& facing) {
    if (MeshPose pose; renderer.Pose(pose) && AddMesh(renderer, pose))
        return;
    // The geometry still holds the last renderer's. Without these resets, a Build that sets no
    // cull or sizing would take over what the one before it left.
    geometry.vertices.clear();
    geometry.indices.clear();
    geometry.cull = FaceCull::Off;
    geometry.sizing.reset();
    renderer.Build(geometry, facing);
    const Material* material = AliveOrNull(renderer.sharedMaterial());
    // Taken out, so that a renderer whose Build sets no texture does not inherit this one.
    Ref<Texture> texture = std::exchange(geometry.texture, nullptr);
    if (!texture && material)
        texture = material->GetTexture(Material::MainTexture);
    std::optional<float> zoom;
    if (const Texture* picture = AliveOrNull(texture); picture && picture->width > 0 && geometry.sizing) {
        // The two points lie the picture's width apart: 300 pixels between them on the screen and
        // a picture 200 texels wide give a zoom of 1.5.
        const Vector4 from = worldToClip * Vector4(geometry.sizing->first, 1);
        const Vector4 to = worldToClip * Vector4(geometry.sizing->second, 1);
        // Behind the eye it has no size on the screen; the first triangle tells it then.
        if (const float pixels = Distance(ToPixels(from), ToPixels(to)); from.w > 0 && to.w > 0 && pixels > 0)
            zoom = pixels / static_cast<float>(picture->width);
    }
    const std::optional<PixelRect> scissor = ScissorAbove(*renderer.node());
    AddTriangles<Geometry::Vertex>({.state = {.depth = Depth::Test, .cull = Culled(geometry.cull), .scissor = scissor},
                                    .material = material,
                                    .texture = AliveOrNull(texture),
                                    .vertices = geometry.vertices,
                                    .indices = geometry.indices,
                                    .zoom = zoom});
    // An outline hull shows only where the body's depth hides the rest of it, and a background writes none.
    if (const float width = OutlineWidth(material); width > 0 && !IsBackground(material)) {
        hull.vertices.clear();
        hull.indices.clear();
        geometry.BuildOutlineHull(width, material->GetColor("_OutlineColor"), hull);
        AddTriangles<Geometry::Vertex>({.state = {.depth = Depth::Write, .cull = Culled(hull.cull), .scissor = scissor},
                                        .vertices = hull.vertices,
                                        .indices = hull.indices});
    }
}

// Every reason to give false is tested before the first Add, as AddRenderer then draws the whole
// renderer by other means and a part already added would appear twice. True also stands for a mesh
// with nothing to draw.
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

    // Bounds whose least x lies beyond their most hold no uv and leave nothing. For others the two
    // corners suffice, as what lies between them is inside as well.
    const auto leaves = [](Vector2 least, Vector2 most) {
        return least.x <= most.x && !(PictureWithMargin.Contains(least) && PictureWithMargin.Contains(most));
    };
    const Vector2 uvA = mesh.uvLeast * finish.uvScale + finish.uvOffset;
    const Vector2 uvB = mesh.uvMost * finish.uvScale + finish.uvOffset;
    // A negative scale swaps the ends: uv 0 to 1 with scale -1 and offset 1 gives 1 to 0.
    // Unsorted, they would pass for empty bounds in `leaves`.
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
                    .cull = Culled(pose.cull),
                    .scissor = ScissorAbove(*renderer.node())};
    if (finish.look == Look::Masked)
        state.maskTexture = textures.Get(AliveOrNull(material->GetTexture("_MaskTex")), 1, true).texture;
    if (finish.look == Look::Dark)
        state.maskTexture = textures.Get(AliveOrNull(material->GetTexture("_FireTex")), 1, true).texture;
    if (finish.blend == Blend::Opaque) {
        state.white = !texture && finish.look != Look::Ripple;
        state.solid = true; // opaque vertices have no alpha
        // Opaque blending is not enough: the look must keep alpha and the picture, if there is
        // one, be solid. Only then may the far faces of a closed mesh be culled below, as holes
        // would show them.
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
    // With a width of 0.1, a box of 0.05 by 0.08 by 0.02 gets no rim, while one with a single side
    // of 1 does. The body is already added by then.
    const Vector3 size = bounds.most - bounds.least;
    // A body narrower than the rim on every side gets none, as Geometry::BuildOutlineHull says, nor does a background.
    if (width <= 0 || state.depth == Depth::Ignore || std::max({size.x, size.y, size.z}) < width)
        return true;
    const Finish plain(nullptr);
    const uint32_t packed = plain.Pack(finish.outlineColor);
    const Color rim = Color::FromBytes(packed & 0xff, packed >> 8 & 0xff, packed >> 16 & 0xff, packed >> 24);
    // Tested without the finish's scale and offset, because the hull's uvPlace below is scale 1
    // and offset 0.
    const bool rimLeaves = leaves(mesh.uvLeast, mesh.uvMost);
    const Region white = textures.Get(nullptr, 1, rimLeaves);
    // The hull culls front faces unless the body does so itself, so that its far side shows and
    // stands out around the body as a rim.
    DrawState hull{.texture = white.texture,
                   .white = true,
                   .solid = packed >> 24 >= SolidAlpha,
                   .opaque = packed >> 24 == 255,
                   .depth = Depth::Write,
                   .cull = Culled(pose.cull == FaceCull::Front ? FaceCull::Back : FaceCull::Front)};
    // The body's piece serves again: mesh, matrices, pulls and flags stay, while tint and picture
    // give way to the rim's.
    piece.hullWidth = width;
    piece.hullColor = rim;
    piece.tint = Color::White;
    piece.uvPlace = {1, 1, 0, 0};
    piece.region = {white.uv.x, white.uv.y, white.uv.width, white.uv.height};
    Box around = bounds;
    // Grown by the rim on each side: -1 to 1 with a width of 0.1 becomes -1.1 to 1.1. The body's
    // own box would leave the rim outside the area given.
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
        // The near plane is z = -w. With all eight corners beyond it the whole box is, as a box is
        // convex; NaN fails the test too.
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
        // Dividing by a w of 0 or less would turn the point over or send it to infinity, so the
        // whole screen, from -1 to 1 both ways, stands for the area.
        if (!(at.w > 0))
            return WholeScreen;
        low = {std::min(low.x, at.x / at.w), std::min(low.y, at.y / at.w)};
        high = {std::max(high.x, at.x / at.w), std::max(high.y, at.y / at.w)};
    }
    return Rect::FromCorners(low, high);
}

} // namespace game::gl
