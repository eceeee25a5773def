/*
 * Keeps a stack of looks for the renderers of one model and writes the top look's shader into
 * their materials. SetRender takes the renderers and pushes the base look; AddShader, SetDark,
 * RemoveShader and Excute then change the stack, and ShowShader applies the entry that is last. A
 * per-renderer shader list runs parallel to m_renderers, so index i means the same renderer in
 * both. Excute is the per-frame step: it drops entries whose time is spent and lets the top one
 * animate its values.
 */
#include "battle/stage/fighters/RoleShaders.h"

#include "battle/stage/fighters/Role.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game::stage {

namespace {

struct Shared {
    Ref<Shader> clip, base, lightLine, alpha, gray, toon;
    Ref<Material> dark, shiHua;
};

Shared& shared() {
    static Shared values;
    return values;
}

// Fills the slot on first use. A load that yields nothing leaves it empty, so the next call tries
// again.
template <class T>
const Ref<T>& Once(Ref<T>& slot, const char* path) {
    if (!slot)
        slot = Assets::Get().Load<T>(path);
    return slot;
}

// Compares by name, so two separate shader objects of one name count as equal. A null matches
// nothing, not even another null.
bool SameName(const Ref<Shader>& a, const Ref<Shader>& b) {
    return a && b && a->name == b->name;
}

} // namespace

Ref<Shader> RoleShaders::ClipShader() {
    return Once(shared().clip, "Shader/RoleClip");
}
Ref<Shader> RoleShaders::BaseShader() {
    return Once(shared().base, "Shader/ToonOutline");
}
Ref<Shader> RoleShaders::LightLineShader() {
    return Once(shared().lightLine, "Shader/LightFireOnOutline");
}
Ref<Shader> RoleShaders::AlphaShader() {
    return Once(shared().alpha, "Shader/Tamrin/RoleTransparent");
}
Ref<Shader> RoleShaders::GrayShader() {
    return Once(shared().gray, "Shader/ImgGray");
}
Ref<Shader> RoleShaders::ToonShader() {
    return Once(shared().toon, "Shader/Toon");
}
Ref<Material> RoleShaders::DarkMaterial() {
    return Once(shared().dark, "Character/Materials/Materials");
}
Ref<Material> RoleShaders::ShiHuaMaterial() {
    return Once(shared().shiHua, "Character/Materials/buff_shihua");
}

void RoleShaders::ClearShared() {
    shared() = {};
}

Ref<Material> RoleShaders::Touched(const Ref<Renderer>& renderer) {
    return Is<SkinnedMeshRenderer>(renderer) && renderer->sharedMaterial() ? renderer->material() : nullptr;
}

void RoleShaders::RunRenderer(const std::function<void(Renderer&, Material&)>& action) {
    for (const Ref<Renderer>& renderer : m_renderers)
        if (const Ref<Material> material = Touched(renderer))
            action(*renderer, *material);
}

void RoleShaders::SetRender(const List<Ref<Renderer>>& renderers, const Ref<Role>& owner) {
    m_renderers = renderers;
    role = owner;
    List<Ref<Shader>> shaders;
    for (const Ref<Renderer>& renderer : m_renderers) {
        const Ref<Material> material = Touched(renderer);
        if (!material) {
            // The null keeps the list in step with m_renderers; without it every later renderer
            // would take its neighbour's shader.
            shaders.Add(nullptr);
            continue;
        }
        // A toon material moves to the outline shader, except a face, which is known by the marker
        // in its name.
        const bool face = material->name.find(FaceMaterialName) != std::string::npos;
        shaders.Add(SameName(material->shader, ToonShader()) && !face ? BaseShader() : material->shader);
        m_baseRMs.Set(renderer, material);
    }
    AddShader(BaseShader(), -1, shaders, {}, {});
}

int RoleShaders::AddShader(const Ref<Shader>& shader, float t, const List<Ref<Shader>>& shaders,
                           Action<int> removeCallBack, Action<int> selfCallBack) {
    const Ref<ShaderData> data = New<ShaderData>();
    data->m_shader = shader;
    data->m_shaders = shaders;
    data->m_time = t;
    if (shader && shader == ClipShader()) {
        if (const Ref<Role> owner = role.Lock()) {
            // The sweep starts at 7.5 and falls by m_p1 a second. A height of 1.7 with t = 2 gives
            // 3.75, reaching 0 after 2 s; a height of 3.4 gives 7.5, ending at -7.5. Without an
            // owner both values stay 0.
            data->m_p2 = 7.5f;
            data->m_p1 = owner->GetHeight() / 1.7f * 7.5f / t;
        }
    }
    const int id = ++m_id;
    data->id = id;
    m_shaders.Add(data);
    data->removeCallBack = std::move(removeCallBack);
    // Runs after the entry is in the stack, so the callback can find it by id, and before
    // ShowShader, so that a type set there counts in the first showing.
    if (selfCallBack)
        selfCallBack(id);
    ShowShader(*data);
    return id;
}

// p1 is set once the entry exists and replaces a sweep speed worked out above. For a timed alpha
// entry it picks the direction: p1 = 0 with t = 0.5 gives -2 a second, so alpha 1 reaches 0 in
// half a second; any other p1 gives +2. Without a time limit p1 is itself the alpha.
int RoleShaders::AddShader(const Ref<Shader>& shader, float t, float p1) {
    const int id = AddShader(shader, t, {}, {}, {});
    const Ref<ShaderData> data = Find(id);
    data->m_p1 = p1;
    if (shader && shader == AlphaShader())
        data->m_p2 = (p1 != 0 ? 1.0f : -1.0f) / t;
    return id;
}

Ref<ShaderData> RoleShaders::Find(int id) const {
    const int index = m_shaders.FindIndex([id](const Ref<ShaderData>& data) { return data->id == id; });
    return index < 0 ? nullptr : m_shaders[index];
}

// Returns false for an unknown id, such as one whose time has run out. The callback runs while the
// entry is still in the stack. An emptied stack reapplies nothing, so the materials keep their
// last shader.
bool RoleShaders::RemoveShader(int id) {
    const Ref<ShaderData> data = Find(id);
    if (!data)
        return false;
    if (data->removeCallBack)
        data->removeCallBack(id);
    m_shaders.Remove(data);
    if (!m_shaders.IsEmpty())
        ShowShader(*m_shaders.Last());
    return true;
}

void RoleShaders::ShowShader(ShaderData& data) {
    const Ref<Material> dark = data.m_type == ShaderType::Dark ? DarkMaterial() : nullptr;
    for (int i = 0; i < m_renderers.Count(); ++i) {
        const Ref<Material> material = Touched(m_renderers[i]);
        if (!material)
            continue;
        bool same = false;
        if (data.m_shaders.Count() < i + 1) {
            material->shader = data.m_shader;
        } else {
            // Must be asked before the assignment below, which loses the old shader. A renderer
            // already on this shader takes only the main colour from the dark material.
            same = SameName(material->shader, data.m_shaders[i]);
            material->shader = data.m_shaders[i];
        }
        if (!dark)
            continue;
        material->SetColor(MainColor, dark->GetColor(MainColor));
        if (same)
            continue;
        material->SetColor(HandleColor, dark->GetColor(HandleColor));
        material->SetColor("_Specular", dark->GetColor("_Specular"));
        material->SetVector("_FireTexST", dark->GetVector("_FireTexST"));
        material->SetVector("_SpeedVector", dark->GetVector("_SpeedVector"));
        const bool face = material->name.find(FaceMaterialName) != std::string::npos;
        material->SetFloat("_Outline", face ? 0 : dark->GetFloat("_Outline"));
        material->SetTexture("_FireTex", dark->GetTexture("_FireTex"));
    }
}

void RoleShaders::RunShader(ShaderData& data, float t) {
    if (data.m_shader && data.m_shader == ClipShader()) {
        data.m_p2 -= data.m_p1 * t;
        RunRenderer([&](Renderer&, Material& material) {
            if (material.Has(ShowHeight))
                material.SetFloat(ShowHeight, data.m_p2);
        });
    } else if (data.m_shader && data.m_shader == AlphaShader()) {
        RunRenderer([&](Renderer&, Material& material) {
            for (const char* property : {MainColor, HandleColor, TintColor}) {
                if (!material.Has(property))
                    continue;
                const Color color = material.GetColor(property);
                material.SetColor(property, color.WithAlpha(data.m_time > 0 ? color.a + data.m_p2 * t : data.m_p1));
            }
        });
    }
}

// Every limited entry loses time, but only the top one is animated, so a covered fade or sweep
// stands still. Ids are collected first because removing entries inside the first loop would upset
// it; each is looked up again, as a callback may have removed it meanwhile.
void RoleShaders::Excute(float t) {
    marked.Clear();
    for (const Ref<ShaderData>& data : m_shaders)
        if (data->m_time > 0 && (data->m_time -= t) <= 0.001f)
            marked.Add(data->id);
    for (int i = 0; i < marked.Count(); ++i) {
        if (const Ref<ShaderData> data = Find(marked[i])) {
            if (data->removeCallBack)
                data->removeCallBack(data->id);
            m_shaders.Remove(data);
        }
    }
    if (!marked.IsEmpty() && !m_shaders.IsEmpty())
        ShowShader(*m_shaders.Last());
    if (!m_shaders.IsEmpty())
        RunShader(*m_shaders.Last(), t);
}

// Only plain toon and outline materials change shader here. The others are listed with the one
// they have, so the first showing gives them just the dark main colour.
void RoleShaders::SetDark() {
    List<Ref<Shader>> shaders;
    for (const Ref<Renderer>& renderer : m_renderers) {
        const Ref<Material> material = Touched(renderer);
        if (!material) {
            shaders.Add(nullptr);
            continue;
        }
        const bool toon = SameName(material->shader, ToonShader()) || SameName(material->shader, BaseShader());
        shaders.Add(toon ? LightLineShader() : material->shader);
        m_baseRMs.Set(renderer, material);
    }
    AddShader(LightLineShader(), -1, shaders, {}, [this](int id) { Find(id)->m_type = ShaderType::Dark; });
}

Color RoleShaders::GetDarkColor() const {
    const Ref<Material> dark = DarkMaterial();
    return dark ? dark->GetColor(MainColor) : Color::White;
}

void RoleShaders::AlhpaValue(float alpha) {
    RunRenderer([&](Renderer&, Material& material) {
        for (const char* property : {MainColor, HandleColor, TintColor})
            if (material.Has(property))
                material.SetColor(property, material.GetColor(property).WithAlpha(alpha));
    });
}

// A null material puts back the ones recorded in m_baseRMs.
void RoleShaders::ShowMaterials(const Ref<Material>& material) {
    for (const auto& [renderer, base] : m_baseRMs)
        if (renderer)
            renderer->SetMaterial(material ? material : base);
}

} // namespace game::stage
