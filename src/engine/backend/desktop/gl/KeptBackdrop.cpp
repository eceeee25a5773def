#include "base/Log.h"
#include "engine/backend/desktop/gl/CameraPass.h"
#include "engine/backend/desktop/gl/KeptPictures.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game::gl {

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
size_t KeptPictures::FindBackdrop(const Camera& camera, const Target& target) {
    copiedBackdrop.reset();
    backdropItems = 0;
    // A multisampled target takes no copy.
    if (!kinds.backdrops || target.multisampled())
        return 0;
    const auto still = [](const CameraPass::Item& item) {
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
    Sign(backdropSignature, pass.area);
    Sign(backdropSignature, target.surface.width);
    Sign(backdropSignature, target.surface.height);
    Sign(backdropSignature, pass.worldToClip);
    Sign(backdropSignature, pass.facing);
    Sign(backdropSignature, pass.invertCulling);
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
    const std::vector<CameraPass::Item>& items = pass.items;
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
        const Rect seen = pass.AreaOf(pass.meshes.Get(*renderer.mesh).Bounds(toWorld, {})).Intersection({-1, -1, 2, 2});
        shown += std::max(seen.width, 0.0f) * std::max(seen.height, 0.0f) / 4;
    }
    if (count == 0 || shown < LeastBackdropShare)
        return 0;
    backdropItems = count;

    const auto found = std::ranges::find(backdrops, &camera, &KeptBackdrop::camera);
    KeptBackdrop& backdrop = found != backdrops.end() ? *found : backdrops.emplace_back(KeptBackdrop{&camera});
    backdrop.lastUsed = pass.frame;
    // One that changed since the last frame may change again in the next: it is drawn as it is until it stands still.
    if (backdrop.lastSeen == backdropSignature)
        copiedBackdrop = static_cast<size_t>(&backdrop - backdrops.data());
    else
        backdrop.lastSeen.assign(backdropSignature.begin(), backdropSignature.end());
    return count;
}

int KeptPictures::CopyBackdrop(const Target& target) {
    KeptBackdrop& backdrop = backdrops[*copiedBackdrop];
    const PixelRect area = pass.area;
    int calls = 0;
    const Surface* picture = backdrop.picture ? &backdrop.picture->surface : nullptr;
    if (!picture || picture->width != target.surface.width || picture->height != target.surface.height) {
        backdrop.picture.emplace(target.surface.width, target.surface.height);
        backdrop.signature.clear();
    }
    if (backdrop.signature.empty() || backdrop.signature != backdropSignature) {
        if (pass.batcher.pendingVertices() > 0)
            calls += pass.FlushPart(target);
        // Cleared as the camera clears the target.
        const Target& into = *backdrop.picture;
        into.Bind();
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x, area.y, area.width, area.height);
        const Color color = pass.viewCamera->background;
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        for (size_t i = 0; i < backdropItems; ++i)
            RunGuarded("Renderer", [&] { pass.AddRenderer(*pass.items[i].renderer, pass.facing); });
        into.Bind();
        glViewport(area.x, area.y, area.width, area.height);
        calls += pass.batcher.Flush(into);
        target.Bind();
        backdrop.signature.assign(backdropSignature.begin(), backdropSignature.end());
        backdrop.held.swap(signedObjects);
    }
    // What a later camera covers is left out of the copy, as it is of the cheap draws.
    pass.batcher.Copy(*backdrop.picture, target, area,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    target.Bind();
    return calls + 1;
}

} // namespace game::gl
