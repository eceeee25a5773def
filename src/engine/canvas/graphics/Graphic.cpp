#include "engine/canvas/graphics/Graphic.h"

#include "base/Class.h"
#include "base/Log.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

Rect BoundsOf(const CanvasMesh& mesh) {
    if (mesh.vertices.IsEmpty())
        return {};
    Vector2 low = mesh.vertices.First().position.xy();
    Vector2 high = low;
    for (const CanvasVertex& vertex : mesh.vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return Rect::FromCorners(low, high);
}

/// The back end trusts the indices that it is given.
void CheckTriangles(const CanvasMesh& mesh) {
    if (mesh.indices.Count() % 3 != 0 || mesh.indices.Exists([&](int index) { return !mesh.vertices.HasIndex(index); }))
        Throw(ErrorKind::Index, "the mesh has an incomplete triangle");
}

} // namespace

void Graphic::Describe(Class<Graphic>& c) {
    c.Base<CanvasComponent>();
    c.Property<&Graphic::color, &Graphic::SetColor>();
    c.Property<&Graphic::material, &Graphic::SetMaterial>();
    c.Field<&Graphic::hittable>();
}

const CanvasMesh& Graphic::mesh() {
    UpdateMesh(builtScale);
    return builtMesh;
}

void Graphic::MarkMeshChanged() {
    meshStale = true;
    MarkNodeChanged();
}

void Graphic::BuildMesh(CanvasMesh& mesh) {
    mesh.AddRect(node()->rect(), {0, 0, 1, 1}, ownColor);
}

void Graphic::UpdateMesh(float pixelScale) {
    if (!meshStale && builtRect == node()->rect() && builtScale == pixelScale)
        return;
    meshStale = false;
    builtRect = node()->rect();
    builtScale = pixelScale;

    builtMesh.Clear();
    const bool built = RunGuarded("Building a mesh", [this] {
        BuildMesh(builtMesh);
        // Straight over the components, which a modifier leaves as they are: a list of the modifiers would be made
        // anew at each build.
        for (const Ref<Component>& component : node()->components())
            if (const Ref<MeshModifier> modifier = As<MeshModifier>(component); modifier && modifier->enabled()) {
                // A rim made for the mesh as it was would miss the changes.
                builtMesh.rim.Clear();
                modifier->ModifyMesh(builtMesh);
            }
        CheckTriangles(builtMesh);
    });
    if (!built)
        builtMesh.Clear();
    meshBounds = BoundsOf(builtMesh);
}

} // namespace game
