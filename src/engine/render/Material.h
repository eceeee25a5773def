#pragma once

// A material is a shader and a bag of named values. It has the properties that its shader declares, and no others,
// but it remembers every value it is given, so shaders can be swapped back and forth. As a file (.mat):
//
//     <Material shader="ImgGray" _Color="#888" _MainTex="UI/Skin/Art/Glow"/>
//
// A loaded material is shared: change a Copy, or a renderer's own `material()`.

#include "engine/math/Color.h"
#include "engine/render/Shader.h"

namespace game {

class Material final : public Asset {
public:
    static void Describe(Class<Material>& c);

    static constexpr std::string_view MainTexture = "_MainTex";
    static constexpr int DefaultQueue = 3000;
    /// An opaque renderer whose material's queue is this or lower is the background of what its camera sees: drawn
    /// before all else there, far to near, neither testing nor writing depth, so that everything else is in front of
    /// it. So it should be flat, as a sky is: its triangles cover each other in their order, and it has no outline
    /// hull. A backdrop so drawn costs a software device less than one that hides behind what was drawn before.
    static constexpr int BackgroundQueue = 1000;
    /// Opaque renderers in a queue below the default come before the rest, just after the background. A camera that
    /// clears where it draws keeps the run of plain meshes at the start of its order as one picture for as long as none
    /// of them changes, and copies it rather than draw them: a place for scenery that stands still, such as a battle's
    /// ground and hills, and that nothing of the default queue needs to be drawn before.

    Material() = default;
    explicit Material(Ref<Shader> shader) : shader(std::move(shader)) {}
    /// A copy has a revision of its own.
    Material(const Material& other);
    Material& operator=(const Material& other);
    Ref<Material> Copy() const { return New<Material>(*this); }

    /// Changes with every value given, and is never that of another material: a material at the same address with the
    /// same revision and shader holds the same values.
    uint64_t revision() const { return changes; }

    bool Has(std::string_view property) const;

    // A value that was never set is the shader's default, or else zero.
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color) { SetVector(property, {color.r, color.g, color.b, color.a}); }
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);

    Ref<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, Ref<Texture> texture);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    /// In the shader's order.
    List<std::string> TextureProperties() const;
    /// The values given to it, which stand in front of its shader's defaults.
    const List<ShaderProperty>& OwnValues() const { return values; }
    /// Makes room for this many more values to be given, so that giving them allocates nothing.
    void ReserveValues(int more) { values.Reserve(values.Count() + more); }

    Ref<Shader> shader; // null draws like a plain shader without properties
    /// Among renderers of equal sorting order, a lower queue is drawn first.
    int renderQueue = DefaultQueue;

private:
    const ShaderProperty* Find(std::string_view property) const;
    ShaderProperty& Own(std::string_view property, bool isTexture);

    List<ShaderProperty> values;
    uint64_t changes = NextRevision();

    static uint64_t NextRevision();
};

} // namespace game
