/*
 * Registers the render classes and the loaders that turn shader, material and picture files into
 * assets. Loading a material first requires its shader, whose properties limit what the material
 * may set. Both kinds of file read their properties through the same function, so a value is
 * written alike in either. Pictures are only measured here, and their textures keep the encoded
 * bytes.
 */
#include "engine/render/Rendering.h"

#include "base/Class.h"
#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VideoSurface.h"

#include <pugixml.hpp>

#include <sstream>

namespace game {

namespace {

const std::string ShaderFolder = "Shader/";

// The node returned points into `document`, which the caller must keep alive while it reads the
// attributes.
pugi::xml_node ReadRoot(pugi::xml_document& document, const AssetFile& file, const char* name) {
    if (!document.load_buffer(file.bytes.data(), file.bytes.size()) || !document.child(name))
        Throw(ErrorKind::Format, Format("{0} holds no well-formed <{1}>", file.path, name));
    return document.child(name);
}

/// A colour starts with "#", up to four numbers are a number or a vector, and anything else names a texture.
ShaderProperty ReadProperty(const AssetFile& file, pugi::xml_attribute attribute) {
    const std::string text = attribute.value();
    // Text with a "#" that does not parse as a colour goes on to the cases below and ends up as a
    // texture name.
    if (const auto color = text.starts_with('#') ? Color::Parse(text) : std::nullopt)
        return {attribute.name(), {color->r, color->g, color->b, color->a}, false, nullptr};
    // Only the start of the text is tested, so a texture's path must not begin with a number:
    // "3/wall.png" would read as 3. The second stream reads from the beginning again, and stops at
    // the first component that is not given.
    if (Vector4 v; std::istringstream(text) >> v.x) {
        std::istringstream(text) >> v.x >> v.y >> v.z >> v.w;
        return {attribute.name(), v, false, nullptr};
    }
    // An empty value still declares a texture property, with a null texture.
    return {attribute.name(), {1, 1, 0, 0}, true, text.empty() ? nullptr : file.Require<Texture>(text)};
}

Ref<Asset> LoadShader(const AssetFile& file) {
    pugi::xml_document document;
    const Ref<Shader> shader = New<Shader>();
    for (const pugi::xml_attribute attribute : ReadRoot(document, file, "Shader").attributes()) {
        const std::string_view name = attribute.name();
        if (name == "look")
            shader->look = ParseEnum<Look>(attribute.value());
        else if (name == "blend")
            shader->blend = ParseEnum<Blend>(attribute.value());
        else
            shader->defaults.Add(ReadProperty(file, attribute));
    }
    // "Shader/Toon/Skin.shader" is named "Toon/Skin", the form that Shader::Find and a material's
    // "shader" attribute put the folder in front of. A shader outside the folder gets no name
    // here.
    if (file.path.starts_with(ShaderFolder))
        shader->name = file.path.substr(ShaderFolder.size(), file.path.rfind('.') - ShaderFolder.size());
    return shader;
}

Ref<Asset> LoadMaterial(const AssetFile& file) {
    pugi::xml_document document;
    const pugi::xml_node root = ReadRoot(document, file, "Material");
    // Looked up by name ahead of the loop, because the property checks need the shader wherever
    // its attribute stands in the tag.
    const Ref<Material> material = New<Material>(file.Require<Shader>(ShaderFolder + root.attribute("shader").value()));
    for (const pugi::xml_attribute attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "shader")
            continue;
        // Belongs to the material itself, so it is taken before the check against the shader's
        // properties. Text that is no number gives 0.
        if (name == "renderQueue")
            material->renderQueue = attribute.as_int();
        else if (!material->Has(name))
            Throw(ErrorKind::MissingKey, Format("{0}: its shader has no property {1}", file.path, name));
        else if (const ShaderProperty property = ReadProperty(file, attribute); property.isTexture)
            material->SetTexture(name, property.texture);
        else
            material->SetVector(name, property.value);
    }
    return material;
}

} // namespace

void Shader::Describe(Class<Shader>& c) {
    c.Base<Asset>();
}

Ref<Shader> Shader::Find(std::string_view name) {
    return Assets::Get().Load<Shader>(ShaderFolder + std::string(name));
}

void ScreenEffect::Describe(Class<ScreenEffect>& c) {
    c.Base<Component>();
}

Ref<Texture> TextureFromFile(Bytes file) {
    // Measured before the bytes are moved into the texture. A bad picture throws here, so it fails
    // on loading.
    const PictureInfo info = MeasurePicture(file);
    const Ref<Texture> texture = New<Texture>(info.width, info.height);
    texture->border = info.border;
    texture->encoded = std::move(file);
    return texture;
}

void RegisterRendering() {
    RegisterClasses<Light, Shader, Material, Mesh, SpriteRenderer, MeshRenderer, SkinnedMeshRenderer, LineRenderer,
                    TrailRenderer, ParticleSystem, VideoSurface>();
    Assets& assets = Assets::Get();
    // One loader serves all four, as the format is told from the content: a PNG named .jpg loads
    // too.
    for (const char* extension : {".png", ".jpg", ".jpeg", ".svg"})
        assets.AddLoader(extension, [](const AssetFile& file) { return TextureFromFile(file.bytes); });
    assets.AddLoader(".shader", LoadShader);
    assets.AddLoader(".mat", LoadMaterial);
}

} // namespace game
