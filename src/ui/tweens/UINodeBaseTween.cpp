/*
 * Carries a node's animation from its wait through its run to its end. OnStart arms autoPlay,
 * OnUpdate steps it, and RunTween ends the wait, kills the former tween and starts the effects. An
 * override then builds its tween and passes it to Adopt, whose completion leads to TweenEnd.
 */
#include "ui/tweens/UINodeBaseTween.h"

#include "engine/scene/Node.h"
#include "ui/effects/UINodeEffects.h"

namespace game {

void UINodeBaseTween::Describe(Class<UINodeBaseTween>& c) {
    c.Base<Component>();
    c.Field<&UINodeBaseTween::m_auto>();
    c.Field<&UINodeBaseTween::m_time>();
    c.Field<&UINodeBaseTween::m_delay>();
    c.Field<&UINodeBaseTween::m_showRunTween>();
    c.Field<&UINodeBaseTween::m_effectList>();
    c.Field<&UINodeBaseTween::ignoreEngineTimeScale>();
    c.Field<&UINodeBaseTween::ignoreLoadingCheck>();
    c.Method<&UINodeBaseTween::RunTween>();
    c.Method<&UINodeBaseTween::QuickEnd>();
}

UINodeBaseTween::UINodeBaseTween() = default;
UINodeBaseTween::~UINodeBaseTween() = default;

void UINodeBaseTween::OnEnable() {
    // The first enabling is left to OnStart; a run from here would skip the wait for auto play.
    if (++enableNum > 1 && m_showRunTween)
        RunTween();
}

void UINodeBaseTween::OnStart() {
    AddUIEffects();
    if (!m_auto)
        return;
    // Armed before RunTween can be called, since RunTween disarms it; the other way round,
    // OnUpdate would start the run a second time.
    autoPlay.Begin();
    Init();
    if (AutoPlayWait::IsClear())
        RunTween();
}

void UINodeBaseTween::OnUpdate() {
    if (autoPlay.Step())
        RunTween();
}

void UINodeBaseTween::OnDestroy() {
    endCallback = nullptr;
}

void UINodeBaseTween::RunTween() {
    autoPlay.End();
    _effecting = true;
    Kill();
    AddUIEffects();
    // Hands the list over again, as it may have changed since the effects component was made.
    ResetUIEffects();
    if (uINodeEffects)
        uINodeEffects->DoEffect();
    startEvent.Raise(this);
}

void UINodeBaseTween::Adopt(const Ref<Tween>& tween) {
    m_tween = tween->SetDelay(m_delay)->OnComplete(Bind<&UINodeBaseTween::TweenEnd>(this));
}

void UINodeBaseTween::TweenEnd() {
    Kill();
    // Cleared before the callback, so that a callback which calls RunTween leaves _effecting true.
    _effecting = false;
    Invoke(endCallback, Ref(this));
}

void UINodeBaseTween::Kill() {
    if (m_tween)
        m_tween->Kill();
}

void UINodeBaseTween::QuickEnd() {
    // Speeds the tween up instead of completing it here, so the end still comes through TweenEnd.
    if (m_tween)
        m_tween->SetSpeed(QuickEndSpeed);
    if (uINodeEffects)
        uINodeEffects->QuickEnd();
}

void UINodeBaseTween::Pause() {
    paused = true;
    if (m_tween)
        m_tween->Pause();
}

void UINodeBaseTween::Resume() {
    paused = false;
    if (m_tween)
        m_tween->Restart();
}

void UINodeBaseTween::AddOneStartCallBack(NodeCallback complete) {
    if (m_tween)
        m_tween->OnPlay([complete, own = node()] { Invoke(complete, own); });
}

void UINodeBaseTween::AddOneEndCallBack(NodeCallback complete) {
    if (m_tween)
        m_tween->OnComplete([complete, own = node()] { Invoke(complete, own); });
}

void UINodeBaseTween::AddUIEffects() {
    if (m_effectList.IsEmpty() || uINodeEffects)
        return;
    uINodeEffects = node()->Add<UINodeEffects>();
    uINodeEffects->m_auto = false;
    ResetUIEffects();
}

void UINodeBaseTween::ResetUIEffects() {
    if (uINodeEffects)
        uINodeEffects->TakeEntries(m_effectList, m_delay);
}

} // namespace game
