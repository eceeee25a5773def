/*
 * Copies baked lighting between the current scene and a component's fields, in both directions.
 * Saving takes the lightmaps, their mode and the fog from the scene, then one record for each
 * lightmapped renderer below the node; loading writes the same values back to the scene and to
 * those renderers. Cloning a node works without the records and copies lightmap places straight
 * from the original's renderers to the clone's.
 */
#include "resources/lighting/PrefabLightmapData.h"

#include "base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

void PrefabLightmapData::RendererInfo::Describe(Class<RendererInfo>& c) {
    c.Field<&RendererInfo::renderer>();
    c.Field<&RendererInfo::lightmapIndex>();
    c.Field<&RendererInfo::lightmapOffsetScale>();
    c.Field<&RendererInfo::shareShaders>();
}

void PrefabLightmapData::Describe(Class<PrefabLightmapData>& c) {
    c.Base<Component>();
    c.Field<&PrefabLightmapData::m_RendererInfo>();
    c.Field<&PrefabLightmapData::sceneName>();
    c.Field<&PrefabLightmapData::lightmapDatas>();
    c.Field<&PrefabLightmapData::lightmapsMode>();
    c.Field<&PrefabLightmapData::fogInfo>();
    c.Field<&PrefabLightmapData::roleAmbientLight>();
}

void PrefabLightmapData::LoadLightmap() {
    if (m_RendererInfo.IsEmpty())
        return;
    console::Info("LoadLightmap:" + sceneName);
    Lighting& lighting = Lighting::Current();
    // With no recorded lightmaps the scene keeps its own maps and mode, while the fog is replaced
    // either way.
    if (!lightmapDatas.IsEmpty()) {
        lighting.lightmaps = lightmapDatas;
        lighting.lightmapsMode = lightmapsMode;
    }
    lighting.fog = fogInfo;

    for (const RendererInfo& info : m_RendererInfo) {
        info.renderer->lightmapIndex = info.lightmapIndex;
        info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
        // The shader goes onto the shared material, so it reaches whatever else uses that
        // material. A record with no shader leaves the material as it is.
        if (info.renderer->sharedMaterial() && info.shareShaders.Count() == 1)
            info.renderer->sharedMaterial()->shader = info.shareShaders[0];
    }
}

void PrefabLightmapData::SaveLightmap() {
    const Lighting& lighting = Lighting::Current();
    lightmapDatas = lighting.lightmaps;
    // A scene without lightmaps leaves the mode from an earlier save untouched.
    if (!lightmapDatas.IsEmpty())
        lightmapsMode = lighting.lightmapsMode;
    fogInfo = lighting.fog;
    sceneName = Engine::Current().sceneName();

    m_RendererInfo.Clear();
    for (const Ref<MeshRenderer>& renderer : node()->GetAllBelow<MeshRenderer>()) {
        if (renderer->lightmapIndex == MeshRenderer::NoLightmap)
            continue;
        // Add gives back the stored element, so the shader added below lands in the list and not
        // in a temporary.
        RendererInfo& info = m_RendererInfo.Add({renderer, renderer->lightmapIndex, renderer->lightmapScaleOffset, {}});
        if (renderer->sharedMaterial())
            info.shareShaders.Add(renderer->sharedMaterial()->shader);
    }
}

void PrefabLightmapData::SetRoleAmbientLight() const {
    Lighting::Current().ambient = roleAmbientLight;
}

Ref<Node> PrefabLightmapData::Clone(const Ref<Node>& obj) {
    const Ref<Node> copy = obj->Clone();
    const List<Ref<MeshRenderer>> originals = obj->GetAllBelow<MeshRenderer>();
    const List<Ref<MeshRenderer>> copies = copy->GetAllBelow<MeshRenderer>();
    // Renderers are paired by position, which relies on both trees listing them in the same order.
    // The smaller count is the limit: with 5 originals and 4 copies, pairs 0 to 3 are handled.
    for (int i = 0; i < std::min(originals.Count(), copies.Count()); ++i) {
        copies[i]->lightmapIndex = originals[i]->lightmapIndex;
        copies[i]->lightmapScaleOffset = originals[i]->lightmapScaleOffset;
    }
    return copy;
}

} // namespace game
