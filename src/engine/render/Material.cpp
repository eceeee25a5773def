/*
 * Keeps a material's own values in front of its shader's defaults. Reads go through Find and
 * change nothing, while setters go through Own, which makes an entry if there is none and gives
 * the material a new revision. Writing the public shader or renderQueue directly leaves the
 * revision as it is, so whoever caches by revision must compare those as well.
 */
#include "engine/render/Material.h"

#include "base/Class.h"
#include "engine/assets/Texture.h"

#include <atomic>

namespace game {

namespace {

// Scale in x and y, offset in z and w.
constexpr Vector4 WholeTexture{1, 1, 0, 0};

// The pointer leads into the list, so it must not be kept across a change to that list.
const ShaderProperty* Named(const List<ShaderProperty>& properties, std::string_view name) {
    const int index = properties.FindIndex([name](const ShaderProperty& property) { return property.name == name; });
    return index < 0 ? nullptr : &properties[index];
}

// One counter serves all materials, and being atomic it hands out distinct numbers even to threads
// that make materials at once.
std::atomic<uint64_t> lastRevision{0};

} // namespace

uint64_t Material::NextRevision() {
    return ++lastRevision;
}

// Leaves out `changes`, whose initializer then draws a fresh revision.
Material::Material(const Material& other)
    : Asset(other), shader(other.shader), renderQueue(other.renderQueue), values(other.values) {}

// The revision is not copied, since two materials would then share one, but drawn anew, because
// this address now holds other values.
Material& Material::operator=(const Material& other) {
    Asset::operator=(other);
    shader = other.shader;
    renderQueue = other.renderQueue;
    values = other.values;
    changes = NextRevision();
    return *this;
}

void Material::Describe(Class<Material>& c) {
    c.Base<Asset>();
}

bool Material::Has(std::string_view property) const {
    return shader && Named(shader->defaults, property);
}

const ShaderProperty* Material::Find(std::string_view property) const {
    const ShaderProperty* own = Named(values, property);
    return own || !shader ? own : Named(shader->defaults, property);
}

// The reference is good only until `values` next grows, so setters write through it at once.
ShaderProperty& Material::Own(std::string_view property, bool isTexture) {
    changes = NextRevision();
    for (ShaderProperty& own : values)
        if (own.name == property)
            return own;
    // No own value exists by now, so this finds the shader's default or null. Copying the default
    // keeps the parts a setter does not touch: setting scale (2, 2) over a default of (1, 1, 0.5,
    // 0) gives (2, 2, 0.5, 0).
    const ShaderProperty* declared = Find(property);
    return values.Add(declared ? *declared : ShaderProperty{std::string(property), WholeTexture, isTexture, nullptr});
}

Vector4 Material::GetVector(std::string_view property) const {
    const ShaderProperty* found = Find(property);
    return found ? found->value : Vector4();
}

void Material::SetVector(std::string_view property, Vector4 value) {
    Own(property, false).value = value;
}

Color Material::GetColor(std::string_view property) const {
    const Vector4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

Ref<Texture> Material::GetTexture(std::string_view property) const {
    const ShaderProperty* found = Find(property);
    return found ? found->texture : nullptr;
}

void Material::SetTexture(std::string_view property, Ref<Texture> texture) {
    Own(property, true).texture = std::move(texture);
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const ShaderProperty* found = Find(property);
    // Falls back to one, not to GetVector's zero, which would shrink the whole picture to a single
    // point.
    return found ? Vector2(found->value.x, found->value.y) : Vector2::One;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    Vector4& value = Own(property, true).value;
    value = {scale.x, scale.y, value.z, value.w};
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const Vector4 value = GetVector(property);
    return {value.z, value.w};
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    Vector4& value = Own(property, true).value;
    value = {value.x, value.y, offset.x, offset.y};
}

// Lists what the shader declares, so a texture set under another name is left out, and without a
// shader the list is empty.
List<std::string> Material::TextureProperties() const {
    List<std::string> names;
    if (shader)
        for (const ShaderProperty& property : shader->defaults)
            if (property.isTexture)
                names.Add(property.name);
    return names;
}

} // namespace game
