#pragma once

// The shader stack of one model. The base look lies at the bottom; looks pushed on top (dark, grey, transparent, the
// clip sweep) stay for a while or until removed, and the top one decides every renderer's shader. Some entries also
// animate material values every frame. Only skinned renderers with a material are touched.
//
// The shared shaders and materials are looked up on first use and forgotten by ClearShared at a relogin.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Ref.h"

#include "base/List.h"
#include "engine/math/Color.h"
#include <functional>

namespace game {
class Material;
class Renderer;
class Shader;
} // namespace game

namespace game::stage {

class Role;

enum class ShaderType { None = 0, Dark = 1 };

class ShaderData final : public Object {
public:
    int id = 0;
    Ref<Shader> m_shader;
    List<Ref<Shader>> m_shaders; // by renderer; empty: all take m_shader
    ShaderType m_type = ShaderType::None;
    float m_time = 0; // not above 0: no limit
    float m_p1 = 0;
    float m_p2 = 0;
    Action<int> removeCallBack;
};

class RoleShaders final : public Object {
public:
    static constexpr const char* FaceMaterialName = "_f";
    // The material values the stack drives: the clip sweep's height, and the colours whose alpha fades.
    static constexpr const char* ShowHeight = "_ShowHeight";
    static constexpr const char* MainColor = "_MainColor";
    static constexpr const char* HandleColor = "_Color";
    static constexpr const char* TintColor = "_TintColor";

    static Ref<Shader> ClipShader();
    static Ref<Shader> BaseShader();
    static Ref<Shader> LightLineShader();
    static Ref<Shader> AlphaShader();
    static Ref<Shader> GrayShader();
    /// The plain toon shader that materials of models are made with.
    static Ref<Shader> ToonShader();
    static Ref<Material> DarkMaterial();
    static Ref<Material> ShiHuaMaterial();
    static void ClearShared();

    void SetRender(const List<Ref<Renderer>>& renderers, const Ref<Role>& role);
    int AddShader(const Ref<Shader>& shader, float t, const List<Ref<Shader>>& shaders, Action<int> removeCallBack,
                  Action<int> selfCallBack);
    int AddShader(const Ref<Shader>& shader, float t, float p1);
    bool RemoveShader(int id);
    void ShowShader(ShaderData& data);
    void RunShader(ShaderData& data, float t);
    void RunRenderer(const std::function<void(Renderer&, Material&)>& action);
    void Excute(float t);
    void SetDark();
    Color GetDarkColor() const;
    void AlhpaValue(float alpha);
    void ShowMaterials(const Ref<Material>& material);
    void ShowShiHuaMaterials(bool on) { ShowMaterials(on ? ShiHuaMaterial() : nullptr); }
    void Clear() { m_shaders.Clear(); }

    /// The top entry is the last. In order of addition, which a dictionary would not keep after removals.
    List<Ref<ShaderData>> m_shaders;
    int m_id = 0;
    List<Ref<Renderer>> m_renderers;
    Weak<Role> role;
    Dict<Ref<Renderer>, Ref<Material>> m_baseRMs;

private:
    /// The renderer's own material, when it is a skinned renderer that has one.
    static Ref<Material> Touched(const Ref<Renderer>& renderer);
    Ref<ShaderData> Find(int id) const;
    List<int> marked; // kept for its memory
};

} // namespace game::stage
