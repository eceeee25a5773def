#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Lighting.h"

#include <string>

namespace game {

class MeshRenderer;
class Shader;

/// On the root of scenery: the lighting that it was baked with, which it gives to the scene that it is created in.
class PrefabLightmapData final : public Component {
public:
    static void Describe(Class<PrefabLightmapData>& c);

    struct RendererInfo {
        static void Describe(Class<RendererInfo>& c);

        Ref<MeshRenderer> renderer;
        int lightmapIndex = -1;
        Vector4 lightmapOffsetScale;
        List<Ref<Shader>> shareShaders; // applied if there is one for each of the renderer's materials
    };

    /// Changes nothing unless a renderer was recorded.
    void LoadLightmap();
    /// For authors: records the scene's lighting, and the active renderers below that have a lightmap.
    void SaveLightmap();
    void SetRoleAmbientLight() const;

    /// A copy at the root whose renderers keep their places in the lightmaps, which a plain clone loses.
    static Ref<Node> Clone(const Ref<Node>& obj);

    List<RendererInfo> m_RendererInfo;
    std::string sceneName;
    List<Lightmap> lightmapDatas;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
    FogInfo fogInfo;
    Color roleAmbientLight{0.823f, 0.863f, 1, 1};

private:
    void OnCreate() override { LoadLightmap(); }
};

} // namespace game
