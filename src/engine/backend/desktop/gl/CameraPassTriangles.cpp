/*
 * Turns a batch of triangles with a material into clip-space vertices and a draw state, and hands
 * both to the batcher. The material's values are read once into a finish kept per material, which
 * puts tint and uv scale into the vertices. A canvas run can carry its placed vertices over to
 * later calls, as long as its key and its texture region stay the same. The order of steps
 * matters: zoom is measured on picture uvs, then the region is fetched, and only then are the uvs
 * moved into it.
 */
#include "engine/backend/desktop/gl/CameraPass.h"
#include "engine/backend/desktop/gl/DrawRules.h"
#include "engine/canvas/Opacity.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace game::gl {

using namespace drawing;

namespace {

// A vertex type without a `light` member compiles to the constant 1, so one template serves both
// sources.
template <class Source>
float Light(const Source& vertex) {
    if constexpr (requires { vertex.light; })
        return vertex.light;
    else
        return 1;
}

} // namespace

// Each early return leaves the remaining members at their defaults: without a material all of
// them, without a shader all but the texture.
CameraPass::Finish::Finish(const Material* material) {
    if (!material)
        return;
    mainTexture = material->GetTexture(Material::MainTexture);
    if (!material->shader)
        return;
    look = material->shader->look;
    blend = DrawnBlend(material);
    // Every colour property present multiplies in, so two of them at alpha 0.5 give 0.25.
    // DrawnBlend multiplies the same three alphas when it decides whether a fading shader is
    // opaque.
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

// Gives premultiplied colour. White at alpha 0.5 becomes 0.5 in all four channels when alpha
// blended, 0.5 with alpha 0 when additive, and stays full white when opaque, where alpha is
// ignored.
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
    // The shader is compared besides the revision, since look and blend come from it.
    if (known.revision != material->revision() || known.shader != material->shader.get()) {
        known.revision = material->revision();
        known.shader = material->shader.get();
        known.finish = Finish(material);
    }
    return known.finish;
}

template <class Source>
void CameraPass::AddTriangles(Triangles<Source> triangles) {
    if (triangles.indices.empty())
        return;
    DrawState& state = triangles.state;
    const Material* const material = triangles.material;
    Texture* const texture = triangles.texture;
    const Matrix& toWorld = triangles.toWorld;
    const std::span<const uint32_t> indices = triangles.indices;
    const float rimTexels = triangles.rimTexels;
    std::optional<float>& zoom = triangles.zoom;
    CanvasRun* const run = triangles.run;
    const Finish& finish = FinishOf(material);
    bool leavesPicture = false;
    Vector2 uvLeast{INFINITY, INFINITY};
    Vector2 uvMost = -uvLeast;
    // Renderers give their vertices in the world already.
    const bool inWorld = toWorld == Matrix();
    // Fills the shared `vertices` from scratch and resets the bounds with them, because it may run
    // a second time in one call. The uvs it leaves are still those of the picture, not of an atlas
    // region.
    const auto place = [&] {
        leavesPicture = false;
        uvLeast = {INFINITY, INFINITY};
        uvMost = -uvLeast;
        vertices.clear();
        for (const Source& vertex : triangles.vertices) {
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
        // Holds what placing depends on besides the source vertices. A change in those is not
        // noticed here, so `filled` must already be false when they differ.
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
    // Zoom is measured on `vertices`, which a kept run does not fill. A textured run is therefore
    // kept only if its zoom is known already.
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

    // Uvs outside the picture, or a look that reads neighbouring pixels, would reach other
    // pictures in an atlas.
    const bool alone = leavesPicture || !ReadsOnlyItsOwnPixel(finish.look);
    if (texture && !zoom)
        zoom = Zoom(*texture, indices, triangles.firstIndexed);
    const Region region = textures.Get(texture, zoom.value_or(1), alone);
    std::span<const Vertex> placed;
    bool allOpaque = false;
    bool allSolid = false;
    std::optional<Rect> placedArea;
    // The kept uvs point into the region of that time; if the picture has since moved, they must
    // be made again.
    if (kept && run->region.texture == region.texture && run->region.uv == region.uv) {
        placed = run->vertices;
        allOpaque = run->allOpaque;
        allSolid = run->allSolid;
        placedArea = run->area;
    } else {
        if (kept)
            place();
        // From picture to region: with a region starting at 0.5 and 0.25 wide, u 0.5 becomes
        // 0.625. Doing this twice to the same vertices would be wrong, hence the fresh placing
        // above.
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
        // The top byte of a packed colour is its alpha.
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
            // A copy, since the next call overwrites `vertices`.
            run->vertices.assign(vertices.begin(), vertices.end());
            run->area = gl::AreaOf(run->vertices);
        }
    }
    if (rimTexels > 0 && texture)
        state.rim = true;

    state.look = finish.look;
    // A plain look needs nothing more from its material: tint and uv changes are in the vertices
    // by now.
    state.material = finish.look == Look::Plain ? nullptr : material;
    state.texture = region.texture;
    state.repeat = texture && leavesPicture && (texture->repeats || finish.uvOffset != Vector2::Zero);
    if (finish.look == Look::Masked)
        state.maskTexture = textures.Get(AliveOrNull(material->GetTexture("_MaskTex")), 1, true).texture;
    if (finish.look == Look::Dark)
        state.maskTexture = textures.Get(AliveOrNull(material->GetTexture("_FireTex")), 1, true).texture;
    // Must come before the white, solid and opaque decisions below, which read the depth mode set
    // here.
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
        // The bounds are still in the picture's own uv, as the opacity lookup is by texture and
        // not by region.
        return region.solid || (state.depth == Depth::Write && texture && !leavesPicture &&
                                Engine::Service<Opacity>().IsOpaque(texture, Rect::FromCorners(uvLeast, uvMost)));
    };
    state.opaque = KeepsAlpha(finish.look) && state.step == DrawStep::Draw && allOpaque &&
                   (state.white || triangles.knownOpaque || solidPart());
    batcher.Add(state, placed, indices, triangles.firstIndexed, placedArea);
}

// The template's body is visible only here, so another vertex type needs its own line to link.
template void CameraPass::AddTriangles(Triangles<Geometry::Vertex> triangles);
template void CameraPass::AddTriangles(Triangles<CanvasVertex> triangles);

float CameraPass::Zoom(const Texture& texture, std::span<const uint32_t> indices, uint32_t firstIndexed) const {
    return ZoomOf(texture, indices.size(), [&](size_t at) {
        // Indices count from `firstIndexed`: with 10 there, index 12 reads vertices[2]. An edge 64
        // pixels long over 32 texels gives a zoom of 2.
        const Vertex& vertex = vertices[indices[at] - firstIndexed];
        return std::pair(ToPixels(vertex.position), vertex.uv);
    });
}

} // namespace game::gl
