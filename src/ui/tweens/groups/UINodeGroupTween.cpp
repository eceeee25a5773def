/*
 * Applies the operations of a single tween to a set of nodes that subclasses supply. Quick end and
 * the effects go to Members, while pause, resume and callbacks go to MovingNodes, which may be
 * other nodes. Init hides the group through the alpha of its CanvasGroup, so a subclass has to
 * call Reveal during its run.
 */
#include "ui/tweens/groups/UINodeGroupTween.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "ui/effects/UINodeEffects.h"
#include "ui/tweens/groups/GameObjectConnectTweens.h"

namespace game {

void UINodeGroupTween::Describe(Class<UINodeGroupTween>& c) {
    c.Base<UINodeBaseTween>();
    c.Field<&UINodeGroupTween::m_showDelay>();
}

void UINodeGroupTween::Init() {
    UINodeBaseTween::Init();
    node()->GetOrAdd<CanvasGroup>()->SetAlpha(0);
}

void UINodeGroupTween::Reveal() {
    node()->GetOrAdd<CanvasGroup>()->SetAlpha(1);
}

// Leaves out the nodes that are gone and reports each with its index in the unfiltered list, so
// the index points at the slot in question.
List<Ref<Node>> UINodeGroupTween::PresentMembers(Step step) const {
    const List<Ref<Node>> members = Members();
    List<Ref<Node>> present;
    for (int i = 0; i < members.Count(); ++i) {
        if (members[i])
            present.Add(members[i]);
        else
            ReportMissing(step, i);
    }
    return present;
}

void UINodeGroupTween::ResetUIEffects() {
    // Without entries no member is given an effects component.
    if (m_effectList.IsEmpty())
        return;
    for (const Ref<Node>& member : PresentMembers(Step::ResetUIEffects)) {
        if (!member->active())
            continue;
        const auto effects = member->GetOrAdd<UINodeEffects>();
        // QuickEnd below passes over effects that lack this flag.
        effects->m_bindTween = true;
        effects->m_auto = false;
        effects->TakeEntries(m_effectList, m_delay);
    }
}

void UINodeGroupTween::QuickEnd() {
    UINodeBaseTween::QuickEnd();
    for (const Ref<Node>& member : PresentMembers(Step::QuickEnd)) {
        if (const auto tweens = member->Get<GameObjectConnectTweens>())
            tweens->QuickEnd();
        for (const Ref<UINodeEffects>& effects : member->GetAll<UINodeEffects>())
            if (effects->m_bindTween)
                effects->QuickEnd();
    }
}

void UINodeGroupTween::Pause() {
    UINodeBaseTween::Pause();
    DoAllGameObjectConnectTweens(&GameObjectConnectTweens::Pause);
}

void UINodeGroupTween::Resume() {
    UINodeBaseTween::Resume();
    DoAllGameObjectConnectTweens(&GameObjectConnectTweens::Resume);
}

// Reaches only tweens that are registered at the time of the call, and hangs the callback on each
// moving node separately: three nodes with tweens make three calls.
void UINodeGroupTween::AddOneStartCallBack(NodeCallback complete) {
    DoAllGameObjectConnectTweens([&](GameObjectConnectTweens& tweens) { tweens.AddStartCallBack(complete); });
}

void UINodeGroupTween::AddOneEndCallBack(NodeCallback complete) {
    DoAllGameObjectConnectTweens([&](GameObjectConnectTweens& tweens) { tweens.AddEndCallBack(complete); });
}

// Nodes that are gone, or that carry no GameObjectConnectTweens, are skipped without a report.
void UINodeGroupTween::DoAllGameObjectConnectTweens(const Action<GameObjectConnectTweens&>& action) {
    for (const Ref<Node>& moving : MovingNodes())
        if (const auto tweens = moving ? moving->Get<GameObjectConnectTweens>() : nullptr)
            action(*tweens);
}

} // namespace game
