/*
 * Runs one effect instance from its start to its destruction. OnStart applies the depth and
 * lifetime set on the component, OnUpdate counts the lifetime down and destroys the node, and
 * OnDestroy then tells the owner through destroyCallBack. Fading and the property setters all go
 * through ForMaterialsWith, while the two Play tasks start a clip and wait for its length.
 */
#include "ui/effects/UIEffect.h"

#include "base/Numeric.h"
#include "engine/animation/Animation.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "framework/time/TimeMgr.h"
#include "ui/tweens/UITween.h"
#include "ui/windows/View.h"

namespace game {

namespace {

// Alpha tries each of these names on every renderer, so a material that has several of them gets
// them all changed.
constexpr std::string_view ColorProperties[] = {"_MainColor", "_Color", "_Color_01", "_Color_02", "_TintColor"};

} // namespace

void UIEffect::Describe(Class<UIEffect>& c) {
    c.Base<Component>();
    c.Field<&UIEffect::m_depth>();
    c.Field<&UIEffect::m_time>();
    c.Field<&UIEffect::m_addDepth>();
    c.Field<&UIEffect::view>();
    c.Method<&UIEffect::DoEvent>();
}

void UIEffect::OnStart() {
    // A SetDepth call made before the start wins over m_depth. Applying both would also add
    // m_addDepth twice.
    if (!_init)
        SetDepth(m_depth);
    m_nowTime = m_time;
}

void UIEffect::OnUpdate() {
    // Exactly -1 means no end, so this test must come before the subtraction. A lifetime of 0 ends
    // at the first update.
    if (m_nowTime == Forever)
        return;
    m_nowTime -= GameTime::delta();
    if (m_nowTime <= 0)
        node()->Destroy();
}

void UIEffect::OnDestroy() {
    eventCallBack = nullptr;
    // The callback is taken out of the member before it runs, so it cannot run a second time.
    Invoke(std::exchange(destroyCallBack, nullptr), Ref(this));
}

int UIEffect::CameraDepth() const {
    const Ref<Canvas> canvas = view ? view->RootCanvas() : nullptr;
    const Ref<Camera> camera = canvas ? canvas->camera() : nullptr;
    return camera ? ToInt(camera->depth()) : 0;
}

void UIEffect::SetDepth(int d) {
    _init = true;
    const int cameraDepth = CameraDepth();
    for (const Ref<ParticleSystem>& particles : node()->GetAllBelow<ParticleSystem>(Search::All)) {
        int& order = particles->sortingOrder;
        // With camera depth 10, d 3 and m_addDepth 4, an own order of 2 becomes 19. Without
        // m_addDepth, d 3 gives 13 whatever the own order was, and d 0 gives 12.
        if (m_addDepth != 0)
            order += cameraDepth + std::max(d, 0) + m_addDepth;
        else
            order = cameraDepth + (d > 0 ? d : order);
    }
}

// Fading out runs the same tween with the alpha mirrored: at 0.25 it sets 0.75. The end only calls
// the action, so a caller that wants the effect gone must destroy it there.
void UIEffect::Fade(bool show, float t, Callback action) {
    const Ref<Tween> tween =
        UITween::DoTo(node(), t, Bind(this, [this, show](float x) { Alpha(show ? x : 1 - x); }),
                      Bind(this, [this, action = std::move(action)] { Invoke(action, Ref(this)); }));
    DestroyAlong(*tween);
}

void UIEffect::ForMaterialsWith(std::string_view property, const Action<Material&>& change) const {
    for (const Ref<Renderer>& renderer : node()->GetAllBelow<Renderer>())
        if (renderer->sharedMaterial() && renderer->sharedMaterial()->Has(property))
            change(*renderer->material());
}

void UIEffect::Alpha(float a) {
    // The alpha is replaced, not multiplied: a colour that was half transparent is fully opaque
    // after Alpha(1).
    for (const std::string_view property : ColorProperties)
        ForMaterialsWith(property, [&](Material& own) { own.SetColor(property, own.GetColor(property).WithAlpha(a)); });
}

void UIEffect::SetTextureOffset(std::string_view propertyName, float offsetx, float offsety) {
    ForMaterialsWith(propertyName, [&](Material& own) {
        const Vector2 now = own.GetTextureOffset(propertyName);
        own.SetTextureOffset(propertyName, {offsetx >= 0 ? offsetx : now.x, offsety >= 0 ? offsety : now.y});
    });
}

void UIEffect::SetProperty(std::string_view propertyName, float value) {
    ForMaterialsWith(propertyName, [&](Material& own) { own.SetFloat(propertyName, value); });
}

Ref<Animation> UIEffect::animation() const {
    return node()->GetBelow<Animation>();
}

// The name is taken by value because the task goes on after the caller's string may be gone.
Task<> UIEffect::PlayAnimator(std::string n) {
    const Ref<Animation> player = animation();
    if (!player)
        co_return;
    animatorPlayName = n;
    player->PlayFromStart(n);
    co_await TimeMgr::singleton()->TimeAsync(GetActionLengthByName(n));
}

Task<> UIEffect::PlayAnimation(std::string n) {
    const Ref<Animation> player = animation();
    if (!player || !player->Play(n))
        co_return;
    // An empty autoPlay stays empty, so playing a clip here does not give the animation an
    // automatic one.
    if (!player->autoPlay.empty())
        player->autoPlay = n;
    co_await TimeMgr::singleton()->TimeAsync(GetActionLengthByName(n));
}

float UIEffect::GetActionLengthByName(std::string_view name) const {
    const Ref<Animation> player = animation();
    const Ref<AnimationClip> clip = player ? player->Clip(name) : nullptr;
    return clip ? clip->length : 0;
}

} // namespace game
