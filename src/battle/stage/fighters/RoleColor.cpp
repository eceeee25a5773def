/*
 * Turns colour requests into material values. Requests live as controls in `colorCtrls`, and
 * `MixColor` receives their mix and writes it to the skinned renderers. Hit flashes and status
 * highlights bypass the mix and write their own properties directly. Both ways rely on the
 * starting values that `InitStartHitColor` records in lists indexed like `m_renderers`, so these
 * lists must keep the same length and order. `AniUpdate` drives the mix, the fades and the end of
 * a flash.
 */
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleShaders.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"

namespace game::stage {

namespace {

/// A starting colour that was never recorded counts as white.
Color OrWhite(Color c) {
    return c == Color() ? Color::White : c;
}

// Folds a missing renderer and a renderer without a material into one null, so callers need a
// single check.
Ref<Material> MaterialOf(const Ref<Renderer>& renderer) {
    return renderer && renderer->sharedMaterial() ? renderer->material() : nullptr;
}

} // namespace

// Each slot keeps one control. A second request through it replaces the first instead of
// multiplying with it.
Ref<ValueCrtl<Color>> Role::Request(Ref<ValueCrtl<Color>>& slot, Color c) {
    if (!slot)
        slot = colorCtrls->CreateCtrl(c);
    else
        slot->SetValue(c);
    return slot;
}

void Role::CreateColor(Color c, RoleColorType t) {
    const int key = static_cast<int>(t);
    // One control per type: a new colour of the same type replaces the old one, while different
    // types still combine.
    if (!typeColors.ContainsKey(key))
        typeColors.Add(key, colorCtrls->CreateCtrl(c));
    typeColors.Get(key)->SetValue(c);
    colorCtrls->UpdateValue(nullptr);
}

void Role::CreateBaseColor(Color c) {
    Request(m_base_color_crtl, c);
}

void Role::CreateHitColor(Color c) {
    Request(m_hit_color_crtl, c);
}

void Role::CreateAlpha(float alpha, bool force) {
    // Alpha travels as white, so the multiplication leaves other tints alone: (1, 1, 1, 0.5) times
    // opaque red is red at 0.5. With `force` the mix is applied now instead of in the next
    // `AniUpdate`.
    Request(m_alpha_color_crtl, {1, 1, 1, alpha});
    if (force)
        colorCtrls->Update();
}

float Role::GetAlpha() const {
    return m_alpha_color_crtl ? m_alpha_color_crtl->Value().a : 1;
}

void Role::RemoveAlpha() {
    if (m_alpha_color_crtl)
        colorCtrls->RemoveCtrl(m_alpha_color_crtl);
}

// `_aalpha` is a clock in seconds, not an alpha: it runs from `f` down to 0 for a fade out and
// from 0 up to `f` for a fade in. With an `f` of 0 neither branch of `FadeStep` runs, so the
// callback is not called either.
void Role::AlphaFade(float f, bool aOut, Action<> callback) {
    _aalpha = aOut ? f : 0;
    _aalphaMax = f;
    _fadeOut = aOut;
    _alphaEnd = std::move(callback);
}

void Role::FadeStep(float t) {
    if (_fadeOut && _aalpha > 0) {
        _aalpha -= t;
        if (_aalpha <= 0) {
            _aalpha = 0;
            // Runs from a copy, because the callback may start another fade and so replace
            // `_alphaEnd` while it is being called.
            if (const Action<> end = _alphaEnd)
                end();
        }
        // The alpha is the share of time left: 0.5 seconds of a 2 second fade give 0.25. It is
        // worked out after the callback, so a fade started there already counts, and the test
        // avoids dividing by a length of 0.
        CreateAlpha(_aalphaMax > 0 ? _aalpha / _aalphaMax : 0, false);
    } else if (!_fadeOut && _aalpha < _aalphaMax) {
        _aalpha += t;
        if (_aalpha >= _aalphaMax) {
            _aalpha = _aalphaMax;
            if (const Action<> end = _alphaEnd)
                end();
        }
        CreateAlpha(_aalpha / _aalphaMax, false);
    }
}

void Role::DoHitFlash(Color c, float f) {
    if (_isActive && node()->active())
        HitColor(c, f);
}

void Role::HitColor(Color c, float t) {
    if (t <= 0)
        return;
    // A new hit during a flash restarts the time and replaces the colour.
    _hitColorTime = t;
    for (const Ref<Renderer>& renderer : m_renderers)
        if (const Ref<Material> material = MaterialOf(renderer); material && material->Has("_SColor"))
            material->SetColor("_SColor", c);
}

void Role::HitStep(float t) {
    // Goes on only in the step that brings the time to 0 or below; later steps stop at the first
    // test, so the starting colours are put back once per flash.
    if (_hitColorTime <= 0 || (_hitColorTime -= t) > 0)
        return;
    for (int i = 0; i < m_renderers.Count(); ++i)
        if (const Ref<Material> material = MaterialOf(m_renderers[i]); material && material->Has("_SColor"))
            material->SetColor("_SColor", m_renderers_hit_color[i]);
}

// The list runs from oldest to newest and the newest colour shows. Adding a status again moves it
// to the end, and `Color()` removes it. With 1 red and then 2 blue, removing 2 brings back red,
// while removing 1 leaves blue.
void Role::AddStatusColor(int status, Color c) {
    statusColors.RemoveAll([status](const StatusColor& entry) { return entry.status == status; });
    if (c == Color()) {
        HLightColor(statusColors.IsEmpty() ? Color() : statusColors.Last().color);
        return;
    }
    statusColors.Add({status, c});
    HLightColor(c);
}

void Role::HLightColor(Color c) {
    // `Color()` is the signal to give back the recorded values, not a colour to paint.
    const bool clear = c == Color();
    for (int i = 0; i < m_renderers.Count(); ++i) {
        const Ref<Material> material = MaterialOf(m_renderers[i]);
        if (!material)
            continue;
        if (material->Has("_HColor"))
            material->SetColor("_HColor", clear ? m_renderers_hlight_color[i] : c);
        if (material->Has("_RampThreshold"))
            material->SetFloat("_RampThreshold", clear ? m_renderers_rampThreshold[i] : 0.2f);
    }
}

void Role::MixColor(Color, Color color) {
    // Shaders are recorded only on the first drop below 1. Recording again during the same fade
    // would store the transparent shader as the one to return to.
    if (color.a < 1 && changeInfos.IsEmpty()) {
        for (const Ref<Renderer>& renderer : m_renderers) {
            const Ref<Material> material = MaterialOf(renderer);
            if (!material)
                continue;
            changeInfos.Add({renderer, material, material->shader});
            // Only materials on the shared base shader are switched; others are recorded but keep
            // their own.
            if (material->shader && shader() && material->shader->name == shader()->name)
                material->shader = transparentShader();
        }
    } else if (color.a >= 1 && !changeInfos.IsEmpty()) {
        for (const ChangeInfo& info : changeInfos)
            if (const Ref<Material> material = info.material.Lock(); material && info.renderer.Lock())
                material->shader = info.shader;
        // The empty list lets the next drop below 1 record and swap again.
        changeInfos.Clear();
    }
    for (int i = 0; i < m_renderers.Count(); ++i) {
        const Ref<Renderer>& renderer = m_renderers[i];
        const Ref<Material> material = Is<SkinnedMeshRenderer>(renderer) ? MaterialOf(renderer) : nullptr;
        if (!material)
            continue;
        // Multiplies the recorded starting colour, not the current one, so repeated mixes do not
        // darken the model step by step.
        if (material->Has("_Color"))
            material->SetColor("_Color", color * OrWhite(m_renderers_handle_color[i]));
        if (material->Has("_MainColor"))
            material->SetColor("_MainColor", color * OrWhite(m_renderers_handleEmissive_color[i]));
        if (material->Has("_TintColor"))
            material->SetColor("_TintColor", color * OrWhite(m_renderers_tint_color[i]));
        if (renderer->node()->active() != (color.a > 0))
            renderer->node()->SetActive(color.a > 0);
    }
    // This limit is a little above the one for single renderers: at an alpha of 0.005 their own
    // nodes stay active, but the fighter's children are switched off.
    CreateActive(color.a > 0.01f, RoleActiveType::AlphaActive);
}

// The fighter shows only while every stored reason says so. A reason that was never set counts as
// active, so a first `true` changes nothing.
void Role::CreateActive(bool b, RoleActiveType t) {
    const int key = static_cast<int>(t);
    const bool* stored = typeActives.Find(key);
    if ((stored ? *stored : true) == b)
        return;
    typeActives.Set(key, b);
    bool all = true;
    for (const auto& [type, active] : typeActives)
        all = all && active;
    if (all == _isActive)
        return;
    _isActive = all;
    // Loops over a copy, so a change to the children during `SetActive` cannot disturb it.
    for (const Ref<Node>& child : List(myTransform()->children()))
        child->SetActive(all);
}

void Role::InitStartHitColor() {
    const int count = m_renderers.Count();
    // Every list gets an entry per renderer, even one without a material, so the tints can index
    // them without a range check.
    for (List<Color>* list : {&m_renderers_hit_color, &m_renderers_hlight_color, &m_renderers_handle_color,
                              &m_renderers_handleEmissive_color, &m_renderers_tint_color}) {
        list->Clear();
        for (int i = 0; i < count; ++i)
            list->Add(Color());
    }
    m_renderers_rampThreshold.Clear();
    for (int i = 0; i < count; ++i)
        m_renderers_rampThreshold.Add(0);
    for (int i = 0; i < count; ++i) {
        // The hit and highlight tints reach every renderer, and give back what they found; the colour requests only
        // the skinned ones.
        const Ref<Material> material = MaterialOf(m_renderers[i]);
        if (!material)
            continue;
        const auto take = [&](const char* property, List<Color>& list) {
            if (material->Has(property))
                list[i] = material->GetColor(property);
        };
        take("_SColor", m_renderers_hit_color);
        take("_HColor", m_renderers_hlight_color);
        if (material->Has("_RampThreshold"))
            m_renderers_rampThreshold[i] = material->GetFloat("_RampThreshold");
        if (Is<SkinnedMeshRenderer>(m_renderers[i])) {
            take("_Color", m_renderers_handle_color);
            take("_MainColor", m_renderers_handleEmissive_color);
            take("_TintColor", m_renderers_tint_color);
        }
        // The hit and highlight tints give it these on the first hit or status; the room is made here, not then.
        int tints = 0;
        for (const char* tint : {"_SColor", "_HColor", "_RampThreshold"})
            tints += material->Has(tint);
        material->ReserveValues(tints);
    }
}

void Role::SortStencil() {
    for (const Ref<Renderer>& renderer : m_renderers)
        if (const Ref<Material> material = MaterialOf(renderer); material && material->Has("_Stencil"))
            material->SetFloat("_Stencil", 1);
}

void Role::ShowShiHuaMaterials(bool b) {
    if (roleShaders)
        roleShaders->ShowShiHuaMaterials(b);
}

int Role::AddShader(const Ref<Shader>& newShader, float t, Action<int> removeCallBack) {
    if (roleShaders)
        roleShaders->AddShader(newShader, t, {}, std::move(removeCallBack), {});
    return -1;
}

} // namespace game::stage
