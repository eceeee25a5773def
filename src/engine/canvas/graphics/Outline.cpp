/*
 * Rebuilds a mesh as shifted copies in the rim's colour, followed by the untouched original, which
 * therefore draws over them. For a wide rim it also asks the graphic to describe the same rim for
 * drawing in one pass, and notes in the mesh which part the copies take up.
 */
#include "engine/canvas/graphics/Outline.h"

#include "base/Class.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/scene/Node.h"

#include <span>

namespace game {

namespace {

constexpr Vector2 ThinRim[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
// Four copies would leave gaps in a wider rim. A back end that draws the rim in one pass takes these same offsets.
constexpr Vector2 WideRim[] = {{1, 0},       {0, 1},        {-1, 0},       {0, -1},
                               {0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, 0.7f}, {-0.7f, -0.7f}};
constexpr float WidestThinRim = 1.5f;

} // namespace

void Outline::Describe(Class<Outline>& c) {
    c.Base<MeshModifier>();
    c.Property<&Outline::color, &Outline::SetColor>();
    c.Property<&Outline::width, &Outline::SetWidth>();
}

void Outline::SetColor(Color color) {
    // The exchange stores the new colour and hands back the old one, so setting the same colour
    // again causes no rebuild.
    if (std::exchange(rimColor, color) != color)
        MarkMeshChanged();
}

void Outline::SetWidth(float width) {
    if (std::exchange(rimWidth, width) != width)
        MarkMeshChanged();
}

void Outline::ModifyMesh(CanvasMesh& mesh) {
    // The original must be saved before the mesh is cleared, as each copy is read from it.
    front = mesh;
    const auto addCopy = [&](auto change) {
        // The indices go in before the vertices, because the count must still be that of the
        // earlier copies: with 4 vertices to a copy, the third copy's indices move up by 8.
        for (const int index : front.indices)
            mesh.indices.Add(mesh.vertices.Count() + index);
        for (const CanvasVertex& vertex : front.vertices)
            change(mesh.vertices.Add(vertex));
    };

    mesh.Clear();
    using Rim = std::span<const Vector2>;
    for (const Vector2 direction : rimWidth <= WidestThinRim ? Rim(ThinRim) : Rim(WideRim)) {
        addCopy([&](CanvasVertex& vertex) {
            vertex.position += direction * rimWidth;
            // A rim alpha of 0.6 on a vertex of alpha 0.5 gives 0.3.
            vertex.color = rimColor.WithAlpha(rimColor.a * vertex.color.a);
        });
    }
    addCopy([](CanvasVertex&) {});

    // The copies stay, for whoever draws the mesh as plain triangles.
    if (rimWidth > WidestThinRim) {
        const Ref<Graphic> graphic = node()->Get<Graphic>();
        if (graphic && graphic->AddOnePassRim(front, rimWidth, rimColor, mesh.rim)) {
            // Counts the rim's copies without the original at the end: 4 vertices in eight
            // directions make 36 in all, of which 32 are rim.
            mesh.rim.copyVertices = mesh.vertices.Count() - front.vertices.Count();
            mesh.rim.copyIndices = mesh.indices.Count() - front.indices.Count();
        } else {
            mesh.rim.Clear();
        }
    }
}

} // namespace game
