/*
 * Runs the timed parts of an effect at each update. The two delay parts stand still while the
 * effect manager is paused, so their timers neither run nor fire; the clip part ignores the pause.
 * A tint finds its fighter through the effect's controller, either the owner or the owner's
 * current target, holds it by a weak link, and is answered with white when the part is destroyed.
 * The marker only registers its field.
 */
#include "battle/stage/effects/EffectParts.h"

#include "base/Class.h"
#include "battle/replay/api/IFighterAI.h"
#include "battle/stage/DestoryConnect.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectManager.h"
#include "engine/animation/Animation.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace game::stage {

namespace {

// Without a manager nothing counts as paused, so the delays run.
bool Paused() {
    const Ref<EffectManager> manager = EffectManager::singleton();
    return manager && manager->pause();
}

} // namespace

void EffectPlayDelay::Describe(Class<EffectPlayDelay>& c) {
    c.Base<Component>();
    c.Field<&EffectPlayDelay::gos>();
    c.Field<&EffectPlayDelay::delaytime>();
    c.Field<&EffectPlayDelay::hide>();
}

void EffectPlayDelay::OnUpdate() {
    if (Paused())
        return;
    const bool target = !hide;
    for (int i = 0; i < delaytime.Count() && i < gos.Count(); ++i) {
        const Ref<Node>& go = gos[i];
        if (!go || go->active() == target)
            continue;
        // The list itself is the countdown: 0.5 with updates of 0.2 goes 0.3, 0.1, -0.1 and
        // switches at the third. A spent delay stays at or below zero, so a node that something
        // else switches back is switched again at the next update.
        if ((delaytime[i] -= GameTime::delta()) <= 0)
            go->SetActive(target);
    }
}

void EffectRoleDelay::colorInfo::Describe(Class<colorInfo>& c) {
    c.Field<&colorInfo::m_targetType>();
    c.Field<&colorInfo::m_colorType>();
    c.Field<&colorInfo::m_color>();
    c.Field<&colorInfo::m_delay>();
}

void EffectRoleDelay::Describe(Class<EffectRoleDelay>& c) {
    c.Base<Component>();
    c.Field<&EffectRoleDelay::m_colorInfo>();
}

void EffectRoleDelay::OnUpdate() {
    if (Paused())
        return;
    if (!effectController)
        effectController = node()->GetAbove<EffectController>();
    if (!effectController)
        return;
    for (colorInfo& info : m_colorInfo) {
        info.m_time += GameTime::delta();
        if (info.m_doing || info.m_time < info.m_delay)
            continue;
        // Set before the target is looked up, so an entry tries once: if no fighter is found at
        // that moment, its tint is dropped.
        info.m_doing = true;
        Ref<Role> target = info.m_target.Lock();
        if (!target) {
            const Ref<Role> owner = effectController->owner.Lock();
            if (info.m_targetType == TargetType::My)
                target = owner;
            else if (const Ref<replay::IFighterAI> ai = owner ? owner->aiData.Lock() : nullptr)
                target = ai->target();
            info.m_target = target;
        }
        if (target) {
            // Lets TargetGone forget the fighter when its node goes, so that OnDestroy does not
            // tint it any more.
            DestoryConnect::Of(target->node())->Connect.Add<&EffectRoleDelay::TargetGone>(this);
            target->CreateColor(info.m_color, info.m_colorType);
        }
    }
}

void EffectRoleDelay::TargetGone(Ref<Node> t) {
    for (colorInfo& info : m_colorInfo)
        if (const Ref<Role> target = info.m_target.Lock(); target && target->node() == t)
            info.m_target = nullptr;
}

void EffectRoleDelay::OnDestroy() {
    for (const colorInfo& info : m_colorInfo)
        if (const Ref<Role> target = info.m_target.Lock())
            target->CreateColor(Color::White, info.m_colorType);
}

void EffectAnimationClipsState::Describe(Class<EffectAnimationClipsState>& c) {
    c.Base<Component>();
    c.Field<&EffectAnimationClipsState::m_anim>();
    c.Field<&EffectAnimationClipsState::m_clips>();
    c.Field<&EffectAnimationClipsState::m_isShow>();
}

void EffectAnimationClipsState::OnUpdate() {
    if (!m_anim)
        return;
    const std::string& playing = m_anim->autoPlay;
    const bool listed = !playing.empty() && m_clips.FindIndex([&](const Ref<AnimationClip>& clip) {
        return clip && clip->name == playing;
    }) >= 0;
    // With m_isShow false it is the other way round: a listed clip hides the node, and any other
    // clip, or none, shows it.
    const bool wanted = listed ? m_isShow : !m_isShow;
    if (node()->active() != wanted)
        node()->SetActive(wanted);
}

void EffectTrigger::Describe(Class<EffectTrigger>& c) {
    c.Base<Component>();
    c.Field<&EffectTrigger::attribute>();
}

} // namespace game::stage
