/*
 * Runs one battle effect from its load to its end. LoadAsync fetches the content, Loaded collects
 * its parts and Show starts it; from then on OnUpdate counts down the life and re-places a bound
 * effect while it is not paused. The placement methods keep values in the posture parent's frame,
 * move the node to match and finish with Settle, which keeps the node under the effect root. An
 * effect ends through ShowDestory, an optional fade and NowDestory, which offers a reusable one to
 * the manager's pool before destroying it. Recycle empties it for the pool; Revive starts it again
 * without a load.
 */
#include "battle/stage/effects/EffectController.h"

#include "base/Class.h"
#include "base/Log.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/effects/EffectPlayback.h"
#include "battle/stage/effects/MirrorCamera.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/Role.h"
#include "engine/animation/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "resources/sets/ResourceSet.h"
#include "tables/rows/media/Effects.h"

namespace game::stage {

namespace {

constexpr float FadeSeconds = 0.1f;
/// The colours a fade takes the alpha of.
constexpr const char* FadedColors[] = {"_MainColor", "_Color", "_Color_01", "_Color_02", "_TintColor"};

/// Sets each faded colour of each renderer's own material to what `change` makes of it; the first call gives the
/// renderer its own material.
template <class Change>
void ChangeFadedColors(const List<Ref<Renderer>>& renderers, Change change) {
    for (const Ref<Renderer>& renderer : renderers) {
        // Renderers that are gone or have no material are passed over: there is no colour to
        // change.
        if (!renderer || !renderer->sharedMaterial())
            continue;
        const Ref<Material> material = renderer->material();
        for (const char* property : FadedColors)
            if (material->Has(property))
                material->SetColor(property, change(material->GetColor(property)));
    }
}

} // namespace

void EffectController::Describe(Class<EffectController>& c) {
    c.Base<UIItemWidget>();
}

Ref<Node> EffectController::Root() {
    const Ref<EffectManager> manager = EffectManager::singleton();
    return manager ? manager->effectRoot : nullptr;
}

void EffectController::LoadAsync(int effectId) {
    _loadOver = false;
    const Ref<FightEffect_TableItem> row = EffectManager::Row(effectId);
    if (!row)
        return;
    // The callback holds a strong reference, so this object outlives the load even if its node is
    // destroyed meanwhile; the node() test then stops the work.
    resources()->AddGameInstanceAsSubObjectAsync(
        "Effect/" + row->m_prefabName, node(),
        [self = Ref<EffectController>(this), name = row->m_prefabName, row](const Ref<Node>& instance) {
            if (!self->node())
                return;
            // Set before the instance is tested: OnUpdate counts the life once this is true, so an
            // effect whose resource failed to load still runs out its time.
            self->_loadOver = true;
            if (!instance) {
                console::Warning("Effect/" + name + " not find!");
                return;
            }
            // CreatEffect may have set the row already; the loaded one fills in where there is
            // none, because Show dereferences it.
            self->fightEffectData = self->fightEffectData ? self->fightEffectData : row;
            self->Loaded(instance);
        });
}

void EffectController::Loaded(const Ref<Node>& instance) {
    instance->SetLocalPosition({});
    instance->SetLocalRotation(Quaternion::Identity);
    // Returning here leaves content null, so Reusable is false and the effect is destroyed at its
    // end instead of pooled.
    if (!instance->active()) {
        console::Warning("Effect/" + fightEffectData->m_prefabName + "active false error!!!!!!");
        return;
    }
    content = instance;
    particles = node()->GetAllBelow<ParticleSystem>(Search::All);
    anime = node()->GetBelow<Animation>();
    trail = node()->GetBelow<TrailRenderer>();
    renderers = node()->GetAllBelow<Renderer>(Search::All);
    // materials runs parallel to renderers, and startSpeeds to particles; Recycle pairs them by
    // index. The shared materials are recorded before OwnFadedColors, after which sharedMaterial()
    // gives the renderer's own one.
    materials.Clear();
    for (const Ref<Renderer>& renderer : renderers)
        materials.Add(renderer->sharedMaterial());
    if (fightEffectData && fightEffectData->m_destoryFadeOut >= 1)
        OwnFadedColors();
    startSpeeds.Clear();
    for (const Ref<ParticleSystem>& system : particles)
        startSpeeds.Add(system->startSpeedMultiplier);
    Show();
}

void EffectController::Show() {
    PlayEffectSound(*fightEffectData);
    if (trail)
        trail->node()->SetActive(false);
    if (const Ref<MirrorEffect> mirror = node()->Get<MirrorEffect>())
        mirror->SyncLayer();
    else
        for (const Ref<ParticleSystem>& system : particles)
            system->node()->SetLayer(Layer::Default);
    // The life starts here and not at creation, so the time spent loading is not taken from it.
    timeCounter = time;
    if (trail)
        trail->node()->SetActive(true);
    // SetPause reaches the effects that are active at that moment; one that is created during a
    // pause has to ask for itself.
    if (const Ref<EffectManager> manager = EffectManager::singleton(); manager && manager->pause())
        Pause();
}

// The effect stays under the effect root; its values are taken in the posture parent's frame and turned into the
// root's, which comes to the same as attaching it there for a moment, without moving it in the tree every frame.

void EffectController::Settle() {
    if (const Ref<Node> root = Root(); root && node()->parent() != root)
        node()->SetParent(root, Keep::World);
}

Matrix EffectController::PostureToWorld() const {
    return parentPosture ? parentPosture->localToWorld() : Matrix();
}

// The effect root counts as no parent: the stored values are then read off the node. With another
// parent the effect snaps to its place, rotation and scale, so a caller sets its own offsets after
// this call.
void EffectController::SetParent(const Ref<Node>& value) {
    parentPosture = value && value != Root() ? value : nullptr;
    if (parentPosture) {
        node()->SetPosition(parentPosture->position());
        node()->SetRotation(parentPosture->rotation());
        SetLocalScale(Vector3::One);
        localRotation = Quaternion::Identity;
        localPosition = {};
    } else {
        localScale = node()->localScale();
        localRotation = node()->rotation();
        localPosition = node()->localPosition();
    }
    Settle();
}

// Under an unturned, unscaled parent at (10, 0, 0), the value (0, 1, 0) puts the node at world
// (10, 1, 0).
void EffectController::SetLocalPosition(Vector3 value) {
    node()->SetPosition(parentPosture ? PostureToWorld().TransformPoint(value) : value);
    localPosition = value;
    Settle();
}

// The node does not hang under the posture parent, so the wanted world scale is divided by that of
// its real holder. Value 1 with a parent scaled 3 and a holder scaled 2 gives 1.5; where the
// holder's scale is 0 the factor stays undivided.
void EffectController::SetLocalScale(Vector3 value) {
    const Vector3 above = parentPosture ? parentPosture->worldScale() : Vector3::One;
    const Ref<Node>& holder = node()->parent();
    const Vector3 root = holder ? holder->worldScale() : Vector3::One;
    const auto share = [](float a, float b) { return b != 0 ? a / b : a; };
    node()->SetLocalScale(
        {share(value.x * above.x, root.x), share(value.y * above.y, root.y), share(value.z * above.z, root.z)});
    localScale = value;
    Settle();
}

void EffectController::SetLocalRotation(Quaternion value) {
    // With m_isModelRotation at 0 the value is a world rotation even under a posture parent.
    const bool world = fightEffectData && fightEffectData->m_isModelRotation == 0;
    node()->SetRotation(world || !parentPosture ? value : parentPosture->rotation() * value);
    localRotation = value;
    Settle();
}

// Worked out from the parent's present frame, so it can be ahead of the node, which follows at the
// next OnUpdate.
Vector3 EffectController::Position() {
    return parentPosture ? PostureToWorld().TransformPoint(localPosition) : localPosition;
}

void EffectController::SetPosition(Vector3 value) {
    node()->SetPosition(value);
    localPosition = parentPosture ? PostureToWorld().Inverse().TransformPoint(value) : value;
    Settle();
}

void EffectController::PlayDefault() {
    node()->SetActive(true);
    if (anime && !anime->states().IsEmpty())
        anime->PlayFromStart(anime->states()[0]->name);
    timeCounter = time;
}

void EffectController::PlayEffectSound(const FightEffect_TableItem& data) {
    EffectManager::PlayEffectSound(data);
}

void EffectController::Pause() {
    if (isPause)
        return;
    isPause = true;
    PauseParticlesAndClips(particles, anime);
    if (trail)
        trail->Pause();
}

void EffectController::Resume() {
    if (!isPause)
        return;
    isPause = false;
    for (const Ref<ParticleSystem>& system : particles)
        system->Play();
    SetClipSpeed(anime, playSpeed);
    if (trail)
        trail->Resume();
}

void EffectController::ChangePlaySpeed(float speed) {
    playSpeed = speed;
    // Setting a clip speed now would start the paused clips, so the value waits in playSpeed until
    // Resume hands it to them.
    if (isPause)
        return;
    for (const Ref<ParticleSystem>& system : particles)
        system->startSpeedMultiplier = playSpeed;
    SetClipSpeed(anime, playSpeed);
}

void EffectController::DoDestroyCallBack() {
    if (destroyCallBack)
        destroyCallBack(Ref<EffectController>(this));
}

void EffectController::ShowDestory() {
    if (inPool)
        return;
    if (!fightEffectData || fightEffectData->m_destoryFadeOut < 1) {
        NowDestory();
        return;
    }
    // A call during a running fade must not set it back to 0, or repeated calls would keep the
    // fade from finishing.
    if (fadeElapsed < 0)
        fadeElapsed = 0; // runs in OnUpdate, paused or not
}

// At the load, so that no fade makes anything, its first one neither: a reused effect fades at each of its ends.
void EffectController::OwnFadedColors() {
    // The colours go back unchanged; what counts is that each renderer now has its own material.
    ChangeFadedColors(renderers, [](Color colour) { return colour; });
}

void EffectController::Fade(float x) {
    // The alpha is set, not scaled: 0.05 seconds into the fade x is 0.5, and each faded colour
    // gets alpha 0.5.
    ChangeFadedColors(renderers, [x](Color colour) { return colour.WithAlpha(1 - x); });
}

void EffectController::NowDestory() {
    fadeElapsed = -1;
    if (inPool)
        return;
    // Keep answers false when the pool is full or the effect cannot serve again; the node is then
    // destroyed as for one not made for reuse.
    if (const Ref<EffectManager> manager = EffectManager::singleton(); reusable && manager && manager->Keep(Ref(this)))
        return;
    node()->Destroy();
}

bool EffectController::Reusable() const {
    return _loadOver && content && content->parent() == node() && node() && !node()->IsDestroyed();
}

void EffectController::Recycle() {
    inPool = true;
    node()->SetActive(false); // particles and trails start afresh when shown again
    Settle();
    // Give back what playing and fading changed.
    for (int i = 0; i < renderers.Count() && i < materials.Count(); ++i) {
        const Ref<Renderer>& renderer = renderers[i];
        const Ref<Material>& original = materials[i];
        // A renderer still on the shared material has no colours of its own to restore, and
        // writing to that material would change its other users too.
        if (!renderer || !original || renderer->sharedMaterial() == original || !renderer->sharedMaterial())
            continue;
        const Ref<Material>& own = renderer->sharedMaterial();
        for (const char* property : FadedColors)
            if (original->Has(property) && own->Has(property))
                own->SetColor(property, original->GetColor(property));
    }
    for (int i = 0; i < particles.Count() && i < startSpeeds.Count(); ++i)
        if (particles[i])
            particles[i]->startSpeedMultiplier = startSpeeds[i];
    if (anime)
        anime->StopAll();
    // A pause may have stopped the clips and the trail, and Resume does not run here; without
    // these calls the effect could come back frozen.
    SetClipSpeed(anime, 1);
    if (trail)
        trail->Resume();
    if (const Ref<MirrorEffect> mirror = node()->Get<MirrorEffect>()) {
        mirror->bindTransform = nullptr;
        mirror->lastPos = Vector3::Zero;
    }

    // The references to the fighter, the nodes and the callback are dropped, so the pool keeps
    // none of them alive. Infinite time means no end until SetLifeTime is called. The collected
    // parts and _loadOver stay, since Revive relies on them.
    tmpID = 0;
    parentPosture = nullptr;
    time = timeCounter = INFINITY;
    destroyCallBack = nullptr;
    playSpeed = 1;
    fightEffectData = nullptr;
    m_BindRoleID = -1;
    bindPosTrans = nullptr;
    owner = nullptr;
    IsAutoDestroy = false;
    id = -1;
    localPosition = {};
    localRotation = Quaternion::Identity;
    localScale = Vector3::One;
    isPause = false;
    reusable = false;
    fadeElapsed = -1;
}

void EffectController::Revive(const Ref<FightEffect_TableItem>& row, Vector3 pos, Quaternion rot) {
    inPool = false;
    fightEffectData = row;
    // As a new holder stands: at that place in the world, unscaled.
    node()->SetPosition(pos);
    node()->SetRotation(rot);
    const Ref<Node>& holder = node()->parent();
    const Vector3 above = holder ? holder->worldScale() : Vector3::One;
    const auto share = [](float a, float b) { return b != 0 ? a / b : a; };
    // Under a holder scaled 2 the node gets 0.5, which makes its world scale 1.
    node()->SetLocalScale({share(1, above.x), share(1, above.y), share(1, above.z)});
    if (const Ref<MirrorEffect> mirror = node()->Get<MirrorEffect>())
        if (const Ref<Camera> camera = MirrorCamera::current().Lock())
            mirror->myCameraTransform = camera->node();
    node()->SetActive(true);
    Show();
}

// Called through the watches that WatchBound sets. One effect can be on the watches of several
// nodes, so just the node it is bound to now may end it.
void EffectController::DestoryConnect(Ref<Node> t) {
    // The watch may be one of a node that this effect was bound to before it came back from the pool.
    if (inPool || t != bindPosTrans)
        return;
    if (const Ref<EffectManager> manager = EffectManager::singleton())
        manager->Destroy(Ref<EffectController>(this));
}

void EffectController::OnDestroy() {
    UIItemWidget::OnDestroy();
    fadeElapsed = -1;
}

void EffectController::OnUpdate() {
    if (fadeElapsed >= 0) {
        fadeElapsed += GameTime::delta();
        const float x = std::min(fadeElapsed / FadeSeconds, 1.0f);
        Fade(x);
        if (x >= 1) {
            NowDestory();
            // The effect may now be in the pool or destroyed, so nothing below may run on it.
            return;
        }
    }
    if (!_loadOver || isPause)
        return;
    // An infinite life stays infinite here, so it does not run out.
    timeCounter -= GameTime::delta();
    if (timeCounter <= 0 && IsAutoDestroy) {
        if (const Ref<EffectManager> manager = EffectManager::singleton())
            manager->Destroy(Ref<EffectController>(this));
        else
            NowDestory();
        return;
    }
    if (m_BindRoleID < 1 && bindPosTrans) {
        // SetParent comes first because it resets the scale and the offsets.
        SetParent(bindPosTrans);
        SetLocalRotation(Quaternion::Identity);
        SetLocalPosition({});
        if (fightEffectData && Root()) {
            if (fightEffectData->m_parentNode.empty())
                node()->SetRotation(Root()->rotation());
            // This shift does not add up over the frames, because SetLocalPosition has just put
            // the node back. A radius of 0.5 takes z from 3 to 2.5.
            if (const Ref<Role> role = owner.Lock(); role && fightEffectData->radiusOffsetFlage > 0)
                node()->SetLocalPosition(node()->localPosition() + Vector3(0, 0, -role->GetRadius()));
        }
    } else if (m_BindRoleID >= 1) {
        const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
        const Ref<Role> role = field ? field->FindRole(m_BindRoleID) : nullptr;
        if (!role)
            return;
        Vector3 base = role->GetPos();
        if (bindPosTrans) {
            SetParent(bindPosTrans);
            node()->SetRotation(bindPosTrans->rotation());
            SetLocalPosition({});
            // Read back from the node to have the bound place in the effect root's frame, which
            // the next call needs.
            base = node()->localPosition();
        }
        node()->SetLocalPosition(base + Vector3(0, role->GetHeight() * 0.5f, 0));
        // A radius of 0.5 and a height of 2 give the scale (1, 2, 1); the line above has lifted
        // the effect by 1, half the height.
        node()->SetLocalScale({2 * role->GetRadius(), role->GetHeight(), 2 * role->GetRadius()});
        if (role->actionName == battle::FightConst::DEAD)
            if (const Ref<EffectManager> manager = EffectManager::singleton())
                manager->Destroy(Ref<EffectController>(this));
    }
}

void EffectController::OnLateUpdate() {
    if (!_loadOver)
        return;
    // Catches a node that was hung elsewhere since its last Settle.
    if (const Ref<Node> root = Root(); root && node()->parent() != root)
        node()->SetParent(root, Keep::World);
}

} // namespace game::stage
