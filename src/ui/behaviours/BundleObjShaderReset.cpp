/*
 * Replaces the shaders of materials with those that Shader::Find returns for the same names. It
 * runs over the whole subtree on creation, and over the node's own renderers again at start.
 */
#include "ui/behaviours/BundleObjShaderReset.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"

namespace game {

void BundleObjShaderReset::OnCreate() {
    Rebind(node()->GetAllBelow<Renderer>(Search::All));
}

void BundleObjShaderReset::OnStart() {
    Rebind(node()->GetAll<Renderer>());
}

void BundleObjShaderReset::Rebind(const List<Ref<Renderer>>& renderers) const {
    for (const Ref<Renderer>& renderer : renderers) {
        const Ref<Material>& material = renderer->sharedMaterial();
        if (!material || !material->shader)
            continue;
        // The material itself is changed, so other renderers sharing it follow. If no shader has
        // that name, the old one stays and an error is logged.
        if (const Ref<Shader> own = Shader::Find(material->shader->name))
            material->shader = own;
        else
            MyLog::LogError("unable to refresh shader: " + material->shader->name + " in obj " + node()->name());
    }
}

} // namespace game
