/*
 * Spawns the listed effects of a node, each once its delay has run out in real time. DoEffect
 * stamps all entries with a start time, and AddEffects, repeated by OnUpdate while an entry waits,
 * spawns those that are due. Spawn loads asynchronously and Place then sets up the instance and
 * lists it until it is destroyed. A group tween can fill the entries through TakeEntries before it
 * starts them.
 */
#include "ui/effects/UINodeEffects.h"

#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "resources/sets/ResourceSet.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"

namespace game {

void UINodeEffects::Describe(Class<UINodeEffects>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UINodeEffects::m_auto>();
    c.Field<&UINodeEffects::m_effectCustoms>();
    c.Field<&UINodeEffects::m_bindTween>();
    c.Method<&UINodeEffects::DoEffect>();
}

void UINodeEffects::OnStart() {
    // Effects that are already showing mean the list has been started by hand, so the automatic
    // start is left out.
    if (!m_auto || !m_showUIEffects.IsEmpty())
        return;
    autoPlay.Begin();
    if (AutoPlayWait::IsClear())
        DoEffect();
}

void UINodeEffects::OnUpdate() {
    if (autoPlay.Step())
        DoEffect();
    else if (addEffect && !autoPlay.waiting())
        AddEffects();
}

void UINodeEffects::DoEffect() {
    // Ends a pending automatic start, which would otherwise run the list a second time.
    autoPlay.End();
    for (EffectAddData& entry : m_effectCustoms) {
        entry.quickEnd = false;
        entry.startTime = GameTime::real();
    }
    AddEffects();
}

void UINodeEffects::AddEffects() {
    addEffect = false;
    for (EffectAddData& entry : m_effectCustoms) {
        if (!entry.startTime || entry.path.empty())
            continue;
        // With a start at 10.0 and a delay of 0.5, the entry waits at 10.4 and spawns at 10.5. A
        // delay of 0 spawns within DoEffect itself.
        if (!entry.quickEnd && GameTime::real() - *entry.startTime < entry.m_delay) {
            addEffect = true;
            continue;
        }
        entry.quickEnd = false;
        // Clearing the start time makes the entry spawn once for each DoEffect.
        entry.startTime.reset();
        Spawn(entry);
    }
}

void UINodeEffects::QuickEnd() {
    // This only marks the entries; the next AddEffects spawns them. DoEffect clears the mark, so
    // calling this beforehand has no effect.
    for (EffectAddData& entry : m_effectCustoms)
        entry.quickEnd = true;
}

void UINodeEffects::TakeEntries(const List<EffectTweenAddData>& entries, float delay) {
    const Ref<Node> redirected = RedirectedParent();
    // The list never shrinks here: own entries beyond those of the tween keep their settings.
    m_effectCustoms.Resize(std::max(m_effectCustoms.Count(), entries.Count()));
    for (int i = 0; i < entries.Count(); ++i) {
        EffectAddData& entry = m_effectCustoms[i];
        // The cast copies just the placement part and leaves the running state alone. With a delay
        // of 1 and a tween delay of 0.25, m_delay becomes 1.25.
        static_cast<EffectPlacement&>(entry) = entries[i];
        entry.tweenAddDelay = entries[i].m_tweenAddDelay;
        entry.m_delay = delay + entry.tweenAddDelay;
        entry.m_parent = redirected ? redirected : node();
    }
}

Ref<Node> UINodeEffects::RedirectedParent() const {
    const auto hook = node()->Get<UINodeEffectParent>();
    return hook && hook->NewParentCallback ? hook->NewParentCallback() : nullptr;
}

void UINodeEffects::Spawn(const EffectAddData& entry) {
    // The entry's own parent goes before the redirected one. With neither, nothing is spawned.
    const Ref<Node> parent = entry.m_parent ? entry.m_parent : RedirectedParent();
    if (!parent)
        return;
    // The path is used as it stands, without the effect folder that UIEffectMgr::CreateEffect puts
    // in; a localized one is relative to the language folder.
    const std::string path = entry.bLocalization ? UIEffectMgr::LANGUAGE_PATH() + entry.path : entry.path;
    resources()->AddInstanceAsync(path, parent,
                                  Bind(this, [this, placement = EffectPlacement(entry)](const Ref<Object>& loaded) {
                                      if (const Ref<Node> instance = As<Node>(loaded))
                                          Place(instance, placement);
                                  }));
}

void UINodeEffects::Place(const Ref<Node>& instance, const EffectPlacement& placement) {
    instance->SetLocalPosition(placement.m_effectPos);
    instance->SetLocalScale(placement.m_effectScale == Vector3::Zero ? Vector3::One : placement.m_effectScale);
    const Ref<UIEffect> effect = instance->Get<UIEffect>();
    // An instance without a UIEffect is placed but neither sorted nor listed.
    if (!effect)
        return;
    effect->SetDepth(placement.m_depth);
    effect->destroyCallBack = Bind(this, [this](const Ref<UIEffect>& gone) { m_showUIEffects.Remove(gone); });
    m_showUIEffects.Add(effect);
}

} // namespace game
