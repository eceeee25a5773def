#include "engine/canvas/CanvasPainter.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Clipping.h"
#include "engine/canvas/Opacity.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <atomic>
#include <span>

namespace game {

namespace {

/// Of all the lists, so that a list and its version name one content, even where another list later takes its place.
std::atomic<uint64_t> lastVersion{0};

/// More parts than this are not worth their vertices: the piece is drawn whole.
constexpr size_t MostParts = 8;
/// Of what a quad shows, the least that has to be hidden for it to be cut.
constexpr float LeastHiddenShare = 0.25f;
/// The least area in pixels of an opaque quad drawn apart from the rest of its item, without blending. Smaller ones
/// are not worth the draw that they add and the joins of later pieces that they break, which in a list of cells cost
/// a draw or two a row.
constexpr float LeastApartArea = 256 * 256;

float AreaOf(const Rect& rect) {
    return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f);
}

/// A quad of a mesh, as `CanvasMesh::AddQuad` makes them, placed on the canvas.
struct Quad {
    std::array<CanvasVertex, 4> corners;

    /// Whether the indices at `at` are those of a quad, and if so which vertex it begins with.
    static std::optional<int> At(const CanvasMesh& mesh, int at) {
        if (at + 6 > mesh.indices.Count())
            return std::nullopt;
        const int a = mesh.indices[at];
        const int expected[] = {a, a + 1, a + 2, a + 2, a + 3, a};
        for (int i = 0; i < 6; ++i)
            if (mesh.indices[at + i] != expected[i])
                return std::nullopt;
        return a;
    }

    /// Upright on the canvas, flat and not empty.
    bool IsUpright() const {
        const auto& [p0, p1, p2, p3] =
            std::array{corners[0].position, corners[1].position, corners[2].position, corners[3].position};
        const bool flat = p0.z == p1.z && p1.z == p2.z && p2.z == p3.z;
        const bool across = p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x;
        const bool down = p0.x == p1.x && p1.y == p2.y && p2.x == p3.x && p3.y == p0.y;
        return flat && (across || down) && p0.x != p2.x && p0.y != p2.y;
    }

    /// Its picture is a rectangle of the texture, stretched evenly, so that any part of it can be cut out with the
    /// same pixels.
    bool IsEven() const {
        const Vector2 fourth = corners[1].uv + corners[3].uv - corners[0].uv;
        constexpr float Tolerance = 1e-6f;
        return std::abs(fourth.x - corners[2].uv.x) <= Tolerance && std::abs(fourth.y - corners[2].uv.y) <= Tolerance &&
               corners[0].color == corners[1].color && corners[0].color == corners[2].color &&
               corners[0].color == corners[3].color;
    }

    Rect Bounds() const {
        const Vector2 low{std::min(corners[0].position.x, corners[2].position.x),
                          std::min(corners[0].position.y, corners[2].position.y)};
        const Vector2 high{std::max(corners[0].position.x, corners[2].position.x),
                           std::max(corners[0].position.y, corners[2].position.y)};
        return Rect::FromCorners(low, high);
    }

    /// Also of a quad that is not upright.
    Rect Extent() const {
        Vector2 low = corners[0].position.xy();
        Vector2 high = low;
        for (const CanvasVertex& corner : corners) {
            low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
            high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
        }
        return Rect::FromCorners(low, high);
    }

    Rect UvBounds() const {
        Vector2 low = corners[0].uv;
        Vector2 high = low;
        for (const CanvasVertex& corner : corners) {
            low = {std::min(low.x, corner.uv.x), std::min(low.y, corner.uv.y)};
            high = {std::max(high.x, corner.uv.x), std::max(high.y, corner.uv.y)};
        }
        return Rect::FromCorners(low, high);
    }

    /// The vertex of an even quad at a point of its plane.
    CanvasVertex At(Vector2 point) const {
        const Vector3 origin = corners[0].position;
        const Vector2 along = (corners[1].position - origin).xy();
        const Vector2 aside = (corners[3].position - origin).xy();
        const Vector2 offset = point - origin.xy();
        const float s = along.x != 0 ? offset.x / along.x : offset.y / along.y;
        const float t = aside.x != 0 ? offset.x / aside.x : offset.y / aside.y;
        const Vector2 uv = corners[0].uv + (corners[1].uv - corners[0].uv) * s + (corners[3].uv - corners[0].uv) * t;
        return {{point.x, point.y, origin.z}, uv, corners[0].color};
    }
};

// A frame's picture is often clear in the middle. The largest of a few evenly inset middles that is clear is found.
std::optional<Rect> ClearMiddle(const Graphic& graphic, const Quad& quad) {
    const Ref<Texture> texture = graphic.texture();
    if (!texture || texture->encoded.empty())
        return std::nullopt;
    Opacity& opacity = Engine::Service<Opacity>();
    const Rect uv = quad.UvBounds();
    const Rect bounds = quad.Bounds();
    for (const float inset : {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f}) {
        const auto middle = [&](const Rect& r) {
            return Rect{r.x + r.width * inset, r.y + r.height * inset, r.width * (1 - 2 * inset),
                        r.height * (1 - 2 * inset)};
        };
        if (opacity.IsClear(texture.get(), middle(uv)))
            return middle(bounds);
    }
    return std::nullopt;
}

/// Adds the parts of `from` outside `hole` to `into`.
void Subtract(const Rect& from, const Rect& hole, std::vector<Rect>& into) {
    if (!from.Overlaps(hole)) {
        into.push_back(from);
        return;
    }
    if (hole.top() < from.top())
        into.push_back({from.x, hole.top(), from.width, from.top() - hole.top()});
    if (hole.y > from.y)
        into.push_back({from.x, from.y, from.width, hole.y - from.y});
    const float low = std::max(from.y, hole.y);
    const float high = std::min(from.top(), hole.top());
    if (hole.x > from.x)
        into.push_back({from.x, low, hole.x - from.x, high - low});
    if (hole.right() < from.right())
        into.push_back({hole.right(), low, from.right() - hole.right(), high - low});
}

} // namespace

CanvasPainter::CanvasPainter() = default;
CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::Clear() {
    items.Clear();
    list.batches.clear();
    runBatch = -1;
    listStale = true;
}

void CanvasPainter::Collect(const Node& root, int sortingOrder, float pixelScale) {
    Clear();
    screenCorner = root.rect().min();
    scale = pixelScale;
    Context context;
    context.sortingOrder = sortingOrder;
    Visit(root, context);

    const auto isEarlier = [](const Item& a, const Item& b) { return a.context.sortingOrder < b.context.sortingOrder; };
    if (!std::is_sorted(items.begin(), items.end(), isEarlier))
        items.Sort(isEarlier);
}

void CanvasPainter::Visit(const Node& node, Context context) {
    const CanvasParts parts = CanvasParts::Of(node);
    if (parts.group)
        context.alpha *= parts.group->alpha();
    if (context.alpha <= 0 || (parts.canvas && !parts.canvas->enabled()))
        return;
    if (parts.canvas && parts.canvas->overrideSorting()) {
        context.sortingOrder = parts.canvas->sortingOrder();
        // The masks' stencil is not there at the canvas's own place in the order, so their rectangles cut instead,
        // with the clips above it: what a scroll view holds stays inside it whatever its order.
        if (context.maskBox)
            context.clip = context.clip ? context.clip->Intersection(*context.maskBox) : *context.maskBox;
        context.maskDepth = 0;
    }

    const Ref<Graphic> graphic = parts.graphic;
    const bool masks = graphic && parts.mask;
    if (graphic) {
        if (!masks || parts.mask->showGraphic())
            items.Add({graphic, context, DrawStep::Draw});
        graphic->UpdateMesh(scale);
    }
    if (masks) {
        items.Add({graphic, context, DrawStep::PushMask});
        ++context.maskDepth;
    }

    Context inner = context;
    if (parts.clip || masks) {
        const Rect box = TransformRect(context.toCanvas, node.rect());
        std::optional<Rect>& cut = parts.clip ? inner.clip : inner.maskBox;
        cut = cut ? cut->Intersection(box) : box;
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (const Ref<Node> child = node.Child(i); child->active() && child->HoldsCanvasParts()) {
            inner.toCanvas = context.toCanvas * child->localMatrix();
            Visit(*child, inner);
        }
    }

    if (masks)
        items.Add({graphic, context, DrawStep::PopMask});
}

const DrawList& CanvasPainter::drawList() {
    if (std::exchange(listStale, false)) {
        list.vertices.clear();
        list.indices.clear();
        list.version = ++lastVersion;
        FindOccluders();
        for (int i = 0; i < items.Count(); ++i)
            Append(items[i], i);
        FindKeptLayers();
    }
    return list;
}

Matrix CanvasPainter::PlacementOf(const Item& item) const {
    Matrix placement = item.context.toCanvas;
    if (item.graphic->SnapsToPixels()) {
        for (const int axis : {0, 1}) {
            float& origin = placement.columns[3][axis];
            origin = screenCorner[axis] + std::round((origin - screenCorner[axis]) * scale) / scale;
        }
    }
    return placement;
}

// Opaque pixels take the place of what lies below them, whatever it is. Only the plain look is known to give them, and
// only where nothing but the clip limits it.
void CanvasPainter::FindOccluders() {
    occluders.clear();
    Opacity& opacity = Engine::Service<Opacity>();
    for (int i = 0; i < items.Count(); ++i) {
        Item& item = items[i];
        const Graphic& graphic = *item.graphic;
        const CanvasMesh& mesh = graphic.builtMesh;
        if (item.step != DrawStep::Draw || item.context.maskDepth > 0 || graphic.material() || mesh.indices.IsEmpty())
            continue;
        // Only a plain or read picture can be opaque, and only at full alpha: the rest is passed over before its
        // quads are placed.
        const Ref<Texture> texture = graphic.texture();
        if ((!texture && !texture.IsNull()) || (texture && !opacity.MayBeOpaque(texture.get())))
            continue;
        const float alpha = graphic.tint().a * item.context.alpha;
        if (alpha < 1)
            continue;
        const Matrix placement = PlacementOf(item);
        const auto itemStart = static_cast<std::ptrdiff_t>(occluders.size());
        // A one-pass rim is drawn before the rest of the mesh, which then begins after its copies.
        item.opaqueApart = mesh.rim.copyIndices == 0;
        for (int at = 0; at < mesh.indices.Count(); at += 6) {
            const std::optional<int> first = Quad::At(mesh, at);
            if (!first) {
                item.opaqueApart = false;
                break;
            }
            Quad quad;
            bool solid = true;
            for (int corner = 0; corner < 4; ++corner) {
                const CanvasVertex& vertex = mesh.vertices[*first + corner];
                quad.corners[corner] = {placement.TransformPoint(vertex.position), vertex.uv, vertex.color};
                solid = solid && vertex.color.a * alpha >= 1;
            }
            if (solid && quad.IsUpright() && opacity.IsOpaque(texture.get(), quad.UvBounds())) {
                occluders.push_back({i, at, quad.Bounds(), quad.corners[0].position.z, item.context.clip});
            } else if (item.opaqueApart) {
                const Rect extent = quad.Extent();
                item.opaqueApart = std::none_of(occluders.begin() + itemStart, occluders.end(),
                                                [&](const Occluder& o) { return o.rect.Overlaps(extent); });
            }
        }
        item.opaqueApart =
            item.opaqueApart && std::any_of(occluders.begin() + itemStart, occluders.end(), [&](const Occluder& o) {
                return AreaOf(o.rect) * scale * scale >= LeastApartArea;
            });
    }
}

void CanvasPainter::Append(const Item& item, int index) {
    const CanvasMesh& mesh = item.graphic->builtMesh;
    if (mesh.indices.IsEmpty())
        return;
    const Matrix placement = PlacementOf(item);
    const Rect placed = TransformRect(placement, item.graphic->meshBounds);
    if (item.context.clip && !item.context.clip->Overlaps(placed))
        return;

    const Color tint = item.graphic->tint() * Color(1, 1, 1, item.context.alpha);
    // A rim in one pass takes the place of the copies, before the rest.
    const bool onePassRim = item.step == DrawStep::Draw && mesh.rim.copyIndices > 0;
    if (onePassRim)
        AppendRim(item, placement, tint);
    const int skipped = onePassRim ? mesh.rim.copyVertices : 0;
    const int firstIndex = onePassRim ? mesh.rim.copyIndices : 0;

    const auto start = static_cast<uint32_t>(list.vertices.size());
    // Where the mesh's vertex 0 would be. It wraps when vertices are skipped, but every index used lies past them.
    const uint32_t first = start - static_cast<uint32_t>(skipped);
    bool visible = false;
    for (int i = skipped; i < mesh.vertices.Count(); ++i) {
        const CanvasVertex& vertex = mesh.vertices[i];
        // Only the texture shapes a mask.
        const Color color = item.step == DrawStep::Draw ? vertex.color * tint : Color::White;
        list.vertices.push_back({placement.TransformPoint(vertex.position), vertex.uv, color});
        visible |= color.a > 0;
    }
    if (!visible) {
        list.vertices.resize(start);
        return;
    }

    // Masks change what later items show, and other looks may read more of the picture than a part of it would. The
    // quads are looked at one by one only where a picture may have a clear middle, a later occluder reaches them or
    // some of them are opaque.
    const Ref<Texture> texture = item.graphic->texture();
    const bool cuttable = item.step == DrawStep::Draw && !item.graphic->material() &&
                          ((texture && !texture->encoded.empty()) || item.opaqueApart || Reached(index, placed));
    const auto indexStart = static_cast<uint32_t>(list.indices.size());
    apart.clear();
    std::optional<bool> firstApart;
    if (!cuttable) {
        for (int at = firstIndex; at < mesh.indices.Count(); ++at)
            list.indices.push_back(first + mesh.indices[at]);
    } else {
        // Its own occluders are its opaque quads, in the mesh's order.
        auto opaque = item.opaqueApart ? OccludersAfter(index - 1) : occluders.cend();
        // The first triangle of a batch tells at what size the picture is drawn: it stays.
        bool keepWhole = !JoinsLastBatch(MakeBatch(item));
        for (int at = firstIndex; at < mesh.indices.Count();) {
            if (Quad::At(mesh, at)) {
                const bool isOpaque = opaque != occluders.cend() && opaque->item == index && opaque->at == at;
                const bool isApart = isOpaque && AreaOf(opaque->rect) * scale * scale >= LeastApartArea;
                const size_t before = list.indices.size();
                keepWhole = AppendQuad(item, index, first, at, keepWhole) == 0 && keepWhole;
                if (list.indices.size() > before && !firstApart)
                    firstApart = isApart;
                if (isApart) {
                    apart.insert(apart.end(), list.indices.begin() + static_cast<std::ptrdiff_t>(before),
                                 list.indices.end());
                    list.indices.resize(before);
                }
                if (isOpaque)
                    ++opaque;
                at += 6;
            } else {
                list.indices.push_back(first + mesh.indices[at++]);
                keepWhole = false;
                firstApart = firstApart.value_or(false);
            }
        }
    }
    const auto plain = static_cast<uint32_t>(list.indices.size() - indexStart);
    list.indices.insert(list.indices.end(), apart.begin(), apart.end());
    if (plain + apart.size() == 0) {
        list.vertices.resize(start);
        return;
    }
    // The indices are in place already; the batches only have to count them.
    Place(MakeBatch(item), indexStart, plain, static_cast<uint32_t>(apart.size()), firstApart.value_or(false));
}

// Drawn whole: it is cheaper than cutting it, and only the back end knows what it reads.
void CanvasPainter::AppendRim(const Item& item, const Matrix& placement, Color tint) {
    const CanvasRim& rim = item.graphic->builtMesh.rim;
    const auto first = static_cast<uint32_t>(list.vertices.size());
    bool visible = false;
    for (const CanvasVertex& vertex : rim.vertices) {
        const Color color = vertex.color * tint;
        list.vertices.push_back({placement.TransformPoint(vertex.position), vertex.uv, color});
        visible |= color.a > 0;
    }
    if (!visible || rim.indices.IsEmpty()) {
        list.vertices.resize(first);
        return;
    }
    DrawBatch batch = MakeBatch(item);
    batch.rimTexels = rim.texels;
    const auto indexStart = static_cast<uint32_t>(list.indices.size());
    for (const int vertex : rim.indices)
        list.indices.push_back(first + vertex);
    Place(std::move(batch), indexStart, static_cast<uint32_t>(rim.indices.Count()), 0, false);
}

int CanvasPainter::AppendQuad(const Item& item, int index, uint32_t first, int at, bool keepWhole) {
    const CanvasMesh& mesh = item.graphic->builtMesh;
    const int a = mesh.indices[at];
    Quad quad;
    for (int corner = 0; corner < 4; ++corner)
        quad.corners[corner] = list.vertices[first + a + corner];
    const auto whole = [&] {
        for (int i = 0; i < 6; ++i)
            list.indices.push_back(first + mesh.indices[at + i]);
        return 6;
    };
    if (!quad.IsUpright() || !quad.IsEven() || !VisibleParts(item, index, quad.Bounds(), quad.corners[0].position.z))
        return whole();
    if (const std::optional<Rect> hole = ClearMiddle(*item.graphic, quad)) {
        cut.clear();
        for (const Rect& part : parts)
            Subtract(part, *hole, cut);
        parts.swap(cut);
        if (parts.size() > MostParts)
            return whole();
    }
    if (parts.empty())
        return keepWhole ? whole() : 0;
    // Each part costs vertices of its own; a small hole is not worth them.
    const Rect shown = item.context.clip ? quad.Bounds().Intersection(*item.context.clip) : quad.Bounds();
    float left = 0;
    for (const Rect& part : parts)
        left += AreaOf(item.context.clip ? part.Intersection(*item.context.clip) : part);
    if (left > AreaOf(shown) * (1 - LeastHiddenShare))
        return whole();
    for (const Rect& part : parts) {
        const auto corner = static_cast<uint32_t>(list.vertices.size());
        for (const Vector2 point : {Vector2{part.x, part.top()}, part.max(), Vector2{part.right(), part.y}, part.min()})
            list.vertices.push_back(quad.At(point));
        for (const uint32_t offset : {0u, 1u, 2u, 2u, 3u, 0u})
            list.indices.push_back(corner + offset);
    }
    return static_cast<int>(parts.size()) * 6;
}

std::vector<CanvasPainter::Occluder>::const_iterator CanvasPainter::OccludersAfter(int index) const {
    // They are in the items' order.
    return std::ranges::partition_point(occluders, [&](const Occluder& o) { return o.item <= index; });
}

bool CanvasPainter::Reached(int index, const Rect& rect) const {
    return std::any_of(OccludersAfter(index), occluders.cend(),
                       [&](const Occluder& o) { return o.rect.Overlaps(rect); });
}

bool CanvasPainter::VisibleParts(const Item& item, int index, const Rect& rect, float depth) {
    parts.assign(1, rect);
    for (const Occluder& occluder : std::ranges::subrange(OccludersAfter(index), occluders.cend())) {
        // A clipped occluder hides only what the same clip cuts, where both go just as far.
        if (occluder.depth != depth || (occluder.clip && occluder.clip != item.context.clip) ||
            !occluder.rect.Overlaps(rect))
            continue;
        cut.clear();
        for (const Rect& part : parts)
            Subtract(part, occluder.rect, cut);
        parts.swap(cut);
        if (parts.size() > MostParts)
            return false;
        if (parts.empty())
            break;
    }
    return true;
}

DrawBatch CanvasPainter::MakeBatch(const Item& item) const {
    return {.texture = item.graphic->texture(),
            .material = item.step == DrawStep::Draw ? item.graphic->material() : nullptr,
            .firstIndex = static_cast<uint32_t>(list.indices.size()),
            .sortingOrder = item.context.sortingOrder,
            .clip = item.context.clip,
            .step = item.step,
            .maskDepth = item.context.maskDepth};
}

namespace {

auto StateOf(const DrawBatch& b) {
    return std::tie(b.texture, b.material, b.sortingOrder, b.clip, b.step, b.maskDepth, b.rimTexels);
}

uint32_t SizingOf(const DrawBatch& b) {
    return b.sizedBy.value_or(b.firstIndex);
}

} // namespace

bool CanvasPainter::JoinsLastBatch(const DrawBatch& batch) const {
    return runBatch >= 0 && StateOf(list.batches[runBatch]) == StateOf(batch);
}

// An item's opaque quads are drawn after the rest of it, without blending, which changes no pixel. What the item's
// picture is drawn at stays as if all were one batch: told by the first triangle of the run of its state.
void CanvasPainter::Place(DrawBatch batch, uint32_t first, uint32_t plain, uint32_t apart, bool firstApart) {
    const bool joins = JoinsLastBatch(batch);
    const uint32_t sizing = joins ? SizingOf(list.batches[runBatch]) : firstApart ? first + plain : first;
    const auto batches = static_cast<int>(list.batches.size());
    if (plain > 0)
        AddTo(batch, first, plain, false, sizing);
    if (apart > 0)
        AddTo(std::move(batch), first + plain, apart, true, sizing);
    if (!joins)
        runBatch = batches;
}

void CanvasPainter::AddTo(DrawBatch batch, uint32_t first, uint32_t count, bool opaque, uint32_t sizing) {
    if (!list.batches.empty()) {
        DrawBatch& last = list.batches.back();
        if (last.opaque == opaque && SizingOf(last) == sizing && last.firstIndex + last.indexCount == first &&
            StateOf(last) == StateOf(batch)) {
            last.indexCount += count;
            return;
        }
    }
    batch.firstIndex = first;
    batch.indexCount = count;
    batch.opaque = opaque;
    if (sizing != first)
        batch.sizedBy = sizing;
    list.batches.push_back(std::move(batch));
}

std::optional<Rect> CanvasPainter::FlatBoundsOf(const DrawBatch& batch, float depth) const {
    Vector2 low{INFINITY, INFINITY};
    Vector2 high = -low;
    for (const uint32_t index : std::span(list.indices).subspan(batch.firstIndex, batch.indexCount)) {
        const Vector3 point = list.vertices[index].position;
        if (point.z != depth)
            return std::nullopt;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::FromCorners(low, high);
}

// Over an opaque quad, what is drawn wholly within it shows the same pixels whatever the scene below. Only the plain
// look of a picture that does not change unseen is kept: a camera's picture changes without telling, and another look
// may change with time. What is left out is drawn after the kept picture, so a later piece that it overlaps is left
// out too. Only a canvas drawn at one pixel to a unit is kept: at another scale the software device rounds the edges
// of scaled letters by a level one way or the other depending on what else it draws in the same pass.
void CanvasPainter::FindKeptLayers() {
    if (scale != 1)
        return;
    for (size_t b = 0; b < list.batches.size(); ++b) {
        DrawBatch& base = list.batches[b];
        if (!base.opaque || base.indexCount != 6 || base.clip || base.maskDepth > 0 || base.material || base.keptWith)
            continue;
        const float depth = list.vertices[list.indices[base.firstIndex]].position.z;
        const std::optional<Rect> flatBase = FlatBoundsOf(base, depth);
        if (!flatBase)
            continue;
        const Rect within = *flatBase;
        const auto inside = [&](const Rect& r) {
            return r.x >= within.x && r.y >= within.y && r.right() <= within.right() && r.top() <= within.top();
        };
        leftOut.clear();
        bool kept = false;
        for (size_t m = b + 1; m < list.batches.size() && list.batches[m].sortingOrder == base.sortingOrder; ++m) {
            DrawBatch& batch = list.batches[m];
            // A piece in another plane may be seen anywhere: the kept picture ends before it.
            const std::optional<Rect> flat = FlatBoundsOf(batch, depth);
            if (!flat)
                break;
            const Rect bounds = *flat;
            if (!bounds.Overlaps(within))
                continue;
            const Ref<Texture>& texture = batch.texture;
            const bool unchangedUnseen =
                texture.IsNull() || (texture && (!texture->pixels.empty() || !texture->encoded.empty()));
            if (batch.step == DrawStep::Draw && batch.maskDepth == 0 && !batch.material && unchangedUnseen &&
                !batch.keptWith && inside(bounds) &&
                std::ranges::none_of(leftOut, [&](const Rect& r) { return r.Overlaps(bounds); })) {
                batch.keptWith = static_cast<uint32_t>(b);
                kept = true;
            } else {
                leftOut.push_back(bounds);
            }
        }
        if (kept)
            base.keptWith = static_cast<uint32_t>(b);
    }
}

} // namespace game
