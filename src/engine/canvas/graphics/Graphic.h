#pragma once

// Something that a canvas draws, and that the pointer can hit, in the rectangle of its node. A node has at most one.
//
// A graphic keeps its mesh until its rectangle or one of its settings changes; moving, turning and fading it cost no
// rebuild. A plain Graphic is a filled rectangle. For a shape of your own override `BuildMesh`, and call
// `MarkMeshChanged` when it is out of date.

#include "engine/canvas/CanvasComponent.h"
#include "engine/canvas/CanvasMesh.h"

namespace game {

class Material;
class Texture;

class Graphic : public CanvasComponent {
public:
    static void Describe(Class<Graphic>& c);

    Color color() const { return ownColor; }
    void SetColor(Color color) { AssignShape(ownColor, color); }
    float alpha() const { return ownColor.a; }
    void SetAlpha(float alpha) { SetColor(ownColor.WithAlpha(alpha)); }

    /// Multiplied in when drawing. Controls show their state with it, and so leave `color` to the game.
    Color tint() const { return stateTint; }
    void SetTint(Color tint) { Assign(stateTint, tint); }

    /// Null is the default material.
    Ref<Material> material() const { return ownMaterial; }
    void SetMaterial(Ref<Material> material) { Assign(ownMaterial, material); }

    /// What the mesh is drawn with; null is plain white.
    virtual Ref<Texture> texture() const { return nullptr; }

    /// Gives the node the size of the content.
    virtual void SetNaturalSize() {}

    /// Whether a point of the rectangle, in the node's space, takes the pointer. Transparency plays no part.
    virtual bool AcceptsHit(Vector2 /*point*/) const { return true; }

    /// Up to date, with the modifiers applied.
    const CanvasMesh& mesh();
    void MarkMeshChanged();

    /// Adds to `rim` one quad in `color` for each quad of `front`, the mesh that this graphic built, to draw a rim of
    /// `width` around it in one pass. False when the graphic cannot, and then `rim` is to be dropped.
    virtual bool AddOnePassRim(const CanvasMesh& /*front*/, float /*width*/, Color /*color*/, CanvasRim& /*rim*/) {
        return false;
    }

    /// Whether the pointer can hit it at all.
    bool hittable = true;

protected:
    /// `mesh` starts empty.
    virtual void BuildMesh(CanvasMesh& mesh);

    /// `Assign` for a setting that the mesh depends on.
    template <class T>
    bool AssignShape(T& member, const T& value) {
        const bool changed = Assign(member, value);
        meshStale |= changed;
        return changed;
    }

    /// Screen pixels to a canvas unit, during `BuildMesh`.
    float pixelScale() const { return builtScale; }
    /// Whether the mesh is made of whole pixels, which blur unless its origin lies on one.
    virtual bool SnapsToPixels() const { return false; }

private:
    friend class CanvasPainter;

    void Enlist(CanvasParts& parts) final { parts.graphic = this; }
    void UpdateMesh(float pixelScale);

    Color ownColor = Color::White;
    Color stateTint = Color::White;
    Ref<Material> ownMaterial;
    CanvasMesh builtMesh;
    Rect meshBounds;
    Rect builtRect;
    float builtScale = 1;
    bool meshStale = true;
};

} // namespace game
