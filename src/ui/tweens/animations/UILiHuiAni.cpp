/*
 * Keeps a clip name and a time for each layer and samples the clips by hand. SetAction replaces a
 * layer's record and shows its first moment right away; OnUpdate then moves each layer on by the
 * frame time.
 */
#include "ui/tweens/animations/UILiHuiAni.h"

#include "engine/animation/Animation.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace game {

void UILiHuiAni::OnCreate() {
    m_animation = node()->GetBelow<Animation>();
    if (m_animation)
        m_animation->SetWrap(WrapMode::Loop);
}

void UILiHuiAni::OnUpdate() {
    // A cue may set an action, so the layers are listed before any is sampled; the list keeps its room between frames.
    layers.Clear();
    for (const auto& entry : actionDatas)
        layers.Add(entry.first);
    for (const AniLayer layer : layers)
        AniSample(layer, GameTime::delta());
}

bool UILiHuiAni::IsAvailable() const {
    return m_animation && !m_animation->states().IsEmpty();
}

void UILiHuiAni::SetAction(const std::string& id, AniLayer layer) {
    if (!m_animation || !m_animation->Clip(id))
        return;
    if (const ActionData* before = actionDatas.Find(layer))
        m_animation->Stop(before->m_name);
    // The record must be stored before sampling, because AniSample reads the clip name from it.
    actionDatas.Set(layer, {id, 0});
    AniSample(layer, 0);
}

void UILiHuiAni::AniSample(AniLayer layer, float addt) {
    ActionData* action = actionDatas.Find(layer);
    const Ref<ClipState> state = action && m_animation ? m_animation->State(action->m_name) : nullptr;
    if (!state)
        return;
    // The time is kept in the record and copied to the state. It is not folded back at the clip's
    // end; the loop mode set in OnCreate makes the clip repeat.
    state->time = action->m_time += addt;
    state->layer = ToNumber(layer);
    m_animation->Sample(state->name);
}

} // namespace game
