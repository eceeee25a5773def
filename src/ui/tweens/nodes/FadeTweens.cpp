/*
 * Changes how a node looks over time: the alpha of its canvas group, the illustration below it or
 * the brightness of its images. A run calls the base RunTween first, then builds a tween with
 * UITween and hands it to Adopt. Only the plain fade prepares a starting state in Init.
 */
#include "ui/tweens/nodes/FadeTweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/tweens/UITween.h"

namespace game {

void UINodeFadeTween::Describe(Class<UINodeFadeTween>& c) {
    c.Base<UINodeBaseTween>();
    c.Field<&UINodeFadeTween::m_in>();
}

void UINodeFadeTween::Init() {
    UINodeBaseTween::Init();
    // The state before the fade: 0 for a node that is to fade in, 1 for one that is to fade out.
    node()->GetOrAdd<CanvasGroup>()->SetAlpha(m_in ? 0 : 1);
}

void UINodeFadeTween::RunTween() {
    UINodeBaseTween::RunTween();
    const auto fade = m_in ? UITween::FadeIn : UITween::FadeOut;
    Adopt(fade(node(), m_time, Bind<&UINodeFadeTween::Over>(this))->SetUnscaled(ignoreEngineTimeScale));
}

// Sets the end value outright and needs no running tween, so it can also be called on its own.
void UINodeFadeTween::Over() {
    node()->GetOrAdd<CanvasGroup>()->SetAlpha(m_in ? 1 : 0);
}

void UILihuiNodeFadeTween::Describe(Class<UILihuiNodeFadeTween>& c) {
    c.Base<UINodeBaseTween>();
    c.Field<&UILihuiNodeFadeTween::m_in>();
}

void UILihuiNodeFadeTween::RunTween() {
    UINodeBaseTween::RunTween();
    Adopt(m_in ? UITween::FadeInLihui(node(), m_time) : UITween::FadeOutLihui(node(), m_time));
}

void UINodeBrightnessTween::Describe(Class<UINodeBrightnessTween>& c) {
    c.Base<UINodeBaseTween>();
    c.Field<&UINodeBrightnessTween::m_baseBrightness>();
    c.Field<&UINodeBrightnessTween::m_toBrightness>();
}

void UINodeBrightnessTween::RunTween() {
    UINodeBaseTween::RunTween();
    Adopt(UITween::DoTo(node(), m_time, Bind<&UINodeBrightnessTween::Show>(this)));
}

// From 0.2 to 1, a progress of 0.5 gives 0.6; at 1 std::lerp returns exactly `m_toBrightness`.
void UINodeBrightnessTween::Show(float progress) {
    UIEffectMgr::singleton()->ShowBrightness(node(), std::lerp(m_baseBrightness, m_toBrightness, progress));
}

} // namespace game
