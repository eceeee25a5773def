/*
 * Runs one display model: its clips, facing, scale, looks, shadow, collider and effects, all on
 * the widget's own node. OnCreate hands the renderers to the shader stack, and OnUpdate advances
 * that stack each frame, which is what carries an alpha set here to the materials. Alpha and grey
 * each remember the id of their stack entry, with -1 for none, to take it off again. Actions go
 * through Clip, which needs the row from SetData to load a clip that the model doesn't carry yet.
 */
#include "battle/stage/fighters/RoleSimple.h"

#include "base/Class.h"
#include "battle/stage/api/RoleEditorAction.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/RoleShaders.h"
#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/tween/NodeTweens.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "resources/sets/ResourceMgr.h"
#include "resources/sets/ResourceSet.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/heroes/model_ITEM.h"

namespace game::stage {

namespace fc = battle::FightConst;

void RoleSimple::Describe(Class<RoleSimple>& c) {
    c.Base<UIItemWidget>();
}

RoleSimple::RoleSimple() : editorAction(New<RoleEditorAction>()), roleShaders(New<RoleShaders>()) {}

void RoleSimple::OnCreate() {
    m_animation = node()->Get<Animation>();
    const List<Ref<Renderer>> renderers = node()->GetAllBelow<Renderer>(Search::Active);
    roleShaders->SetRender(renderers, nullptr);
    editorAction->SetUI(true);
    trail = node()->GetBelow<TrailRenderer>(Search::All);
    if (trail) {
        trailShown = trail->node()->active();
        trail->node()->SetActive(false);
    }
}

void RoleSimple::OnStart() {
    StartRoutine(ShowTrailLater());
}

// Waits to the end of the following frame, so that moves made while the model is being placed
// leave no streak. A trail that began inactive stays so.
Routine RoleSimple::ShowTrailLater() {
    co_await EndOfFrame();
    co_await NextFrame();
    co_await EndOfFrame();
    if (trail && trailShown)
        trail->node()->SetActive(true);
}

void RoleSimple::OnUpdate() {
    roleShaders->Excute(GameTime::delta());
    editorAction->Excute(GameTime::delta());
}

void RoleSimple::SetMoveDirection(Vector3 direction) {
    _moveDirection = direction;
    // Any direction other than exactly Right, even a zero one, faces left. Facing left at _fScale
    // 1.5 gives a scale of (-1.5, 1.5, 1.5), which mirrors the model.
    baseScale.x = direction == Vector3::Right ? 1 : -1;
    node()->SetLocalAngles({0, 180, 0});
    node()->SetLocalScale(baseScale * _fScale);
}

void RoleSimple::SetData(const Ref<model_ITEM>& row) {
    model = row;
    editorAction->SetModelData(row, node());
    if (row)
        ScaleTmpModle(row->modelScale);
}

void RoleSimple::ScaleTmpModle(float s) {
    _modleTmpScale = s;
    ShowModle();
}

void RoleSimple::ScaleModle(float s, float) {
    _modleScale = s;
    ShowModle();
}

void RoleSimple::ShowModle() {
    _fScale = _modleScale * _modleTmpScale;
    node()->SetLocalScale(baseScale * _fScale);
}

Ref<AnimationClip> RoleSimple::LoadRoleAnimation(const std::string& modelName, const std::string& action) {
    const Ref<AnimationClip> clip =
        As<AnimationClip>(resources()->AddResource("Character/Models/" + modelName + "/Animations/" + action));
    if (clip && m_animation)
        m_animation->AddClip(clip, action);
    return clip;
}

// Needs m_animation, so callers test it first. A clip loaded here is registered under its id by
// LoadRoleAnimation and found directly next time.
Ref<AnimationClip> RoleSimple::Clip(const std::string& id) {
    Ref<AnimationClip> clip = m_animation->Clip(id);
    if (!clip && model)
        clip = LoadRoleAnimation(model->prefabName, id);
    return clip;
}

void RoleSimple::SetAction(const std::string& id, bool loop) {
    if (!m_animation)
        return;
    actionName = id;
    if (!Clip(id)) {
        MyLog::LogDebugError("model:" + node()->name() + " not find anim:" + id);
        return; // nothing to play: the model keeps its previous clip
    }
    // Clip must have run by now, as it may be what adds the clip. Looping wins over the rest; a
    // death action that doesn't loop holds at its end, and others play once.
    m_animation->State(id)->wrap = loop ? WrapMode::Loop : id == fc::DEAD ? WrapMode::Hold : WrapMode::Once;
    m_animation->PlayFromStart(id);
    editorAction->SetAction(actionName);
}

float RoleSimple::GetActionTime(const std::string& id) {
    if (!m_animation) {
        MyLog::LogDebugError("model:" + node()->name() + " not find model");
        return 0;
    }
    const Ref<AnimationClip> clip = Clip(id);
    if (!clip)
        MyLog::LogDebugError("model:" + node()->name() + " not find anim:" + id);
    return clip ? clip->length : 0;
}

Task<> RoleSimple::PlayActionOnceAsync(std::string id) {
    // Asking for the length also loads the clip. A missing clip gives a length of 0, and without a
    // TimeMgr the task ends without waiting.
    const float length = GetActionTime(id);
    SetAction(id, false);
    if (const Ref<TimeMgr> time = TimeMgr::singleton())
        co_await time->TimeAsync(length);
}

void RoleSimple::SetAlpha(float v) {
    _alpha = v;
    if (_alphaShaderIndex >= 0) {
        // Removing the entry only switches shaders, so the faded colours are set back to full
        // alpha here. SetAlpha(0.4) and then SetAlpha(1) ends with alpha 1, no entry and index -1.
        roleShaders->AlhpaValue(1);
        roleShaders->RemoveShader(_alphaShaderIndex);
        _alphaShaderIndex = -1;
    }
    if (v < 1)
        _alphaShaderIndex = roleShaders->AddShader(RoleShaders::AlphaShader(), -1, v);
}

void RoleSimple::SetGray(bool b) {
    if (b == _gray)
        return;
    _gray = b;
    // Inactive nodes are searched too, or the systems switched off for grey would not be found
    // when it ends.
    const List<Ref<ParticleSystem>> particles = node()->GetAllBelow<ParticleSystem>(Search::All);
    if (b) {
        _grayShaderIndex = roleShaders->AddShader(RoleShaders::GrayShader(), -1, {}, {}, {});
        for (const Ref<ParticleSystem>& system : particles)
            system->node()->SetActive(false);
    } else if (_grayShaderIndex >= 0) {
        roleShaders->RemoveShader(_grayShaderIndex);
        _grayShaderIndex = -1;
        for (const Ref<ParticleSystem>& system : particles)
            system->node()->SetActive(true);
    }
}

void RoleSimple::ShowShadow() {
    if (shadowObj)
        return;
    const Ref<ResourceMgr> global = ResourceMgr::singleton();
    shadowObj = global ? global->AddGameInstanceAsSubObject("Character/Shadow_Character", node()) : nullptr;
    if (shadowObj)
        shadowObj->SetLayerOfSubtree(Layer::Role);
}

void RoleSimple::SetShadowAngle(float angle) {
    if (shadowObj)
        shadowObj->SetLocalAngles({angle, 0, 0});
}

void RoleSimple::MoveToPos(Vector3 target, float speed, Action<> overCallback, bool isRun) {
    SetMoveDirection(target.x > node()->position().x ? Vector3::Right : Vector3::Left);
    SetAction(isRun ? fc::WALK : fc::STAND, true);
    // Six units at speed 3 take 2 s; a speed of 0 or less gives a zero duration instead of a
    // division by zero.
    const float seconds = speed > 0 ? Distance(node()->position(), target) / speed : 0;
    // The callback holds the model weakly, so the tween doesn't keep it alive, and overCallback
    // doesn't depend on the model still being there.
    TweenPosition(node(), target, seconds)
        ->SetEase(Ease::Linear)
        ->SetUnscaled()
        ->OnComplete([self = Weak<RoleSimple>(Ref<RoleSimple>(this)), overCallback] {
            if (const Ref<RoleSimple> model = self.Lock())
                model->SetAction(fc::STAND, true);
            if (overCallback)
                overCallback();
        });
}

void RoleSimple::AddController() {
    if (!model)
        return;
    const Ref<CapsuleCollider> collider = node()->GetOrAdd<CapsuleCollider>();
    collider->height = model->modelHigh;
    collider->radius = model->modelRadius;
    // Half the height puts the capsule's foot at the node's origin, lifted by 0.0001: a height of
    // 1.8 gives a centre at y = 0.9001.
    collider->center = Vector3::Up * (model->modelHigh * 0.5f + 0.0001f);
}

Ref<Node> RoleSimple::AddEffect(const std::string& name, float time) {
    const Ref<ResourceMgr> global = ResourceMgr::singleton();
    const Ref<Node> effect = global ? global->AddGameInstanceAsSubObject("Effect/" + name, node()) : nullptr;
    if (!effect)
        return nullptr;
    effect->SetLocalPosition({});
    effect->SetLocalRotation(Quaternion::Identity);
    // A time of 0 or less sets no end, so the caller then needs the returned node to remove the
    // effect.
    if (time > 0)
        effect->DestroyAfter(time);
    return effect;
}

void RoleSimple::BindMonsterItem(const Ref<monster_ITEM>& row) {
    if (row && row->showStatus == 1)
        roleShaders->SetDark();
}

} // namespace game::stage
