/*
 * Lets the children of a node enter, either popping in where they are or as copies that fly to a
 * target. A run starts a routine that waits a frame if Init found a grid or a recycled list, then
 * reveals the group, calls the subclass's Enter and last hands over the start callbacks collected
 * meanwhile. That order matters, because the callbacks are hung on tweens that exist only after
 * Enter.
 */
#include "ui/tweens/groups/UINodeChildsTween.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/scene/Node.h"
#include "ui/effects/UIEffect.h"
#include "ui/widgets/lists/ALoopList.h"

namespace game {

void ChildrenTween::Init() {
    UINodeGroupTween::Init();
    gridLayoutGroup = node()->GetAbove<GridLayout>();
    aLoopList = node()->GetAbove<ALoopList>();
}

// A run that is started while an earlier one still waits replaces it, so the children do not enter
// twice.
void ChildrenTween::RunTween() {
    UINodeGroupTween::RunTween();
    StopRoutine(waiting.Lock());
    waiting = StartRoutine(EnterWhenPlaced());
}

Routine ChildrenTween::EnterWhenPlaced() {
    earlyCallbacks.emplace();
    if (gridLayoutGroup || aLoopList)
        co_await NextFrame();
    // The optional is cleared first, so that AddOneStartCallBack below takes the direct path;
    // while it is set, the callbacks would only be queued again.
    const List<NodeCallback> callbacks = *std::exchange(earlyCallbacks, std::nullopt);
    Reveal();
    Enter();
    for (const NodeCallback& callback : callbacks)
        AddOneStartCallBack(callback);
}

void ChildrenTween::AddOneStartCallBack(NodeCallback complete) {
    if (earlyCallbacks)
        earlyCallbacks->Add(std::move(complete));
    else
        UINodeGroupTween::AddOneStartCallBack(std::move(complete));
}

// Searches again when the object found by Init is missing or gone, and then accepts a LayoutGroup
// of another kind than a grid. The two counts are added.
int ChildrenTween::ChildsCount() const {
    const Ref<LayoutGroup> layout = gridLayoutGroup ? gridLayoutGroup.Lock() : node()->GetAbove<LayoutGroup>();
    const Ref<ALoopList> list = aLoopList ? aLoopList.Lock() : node()->GetAbove<ALoopList>();
    return (layout ? layout->node()->childCount() : 0) + (list ? list->Count() : 0);
}

List<Ref<Node>> ChildrenTween::Members() const {
    return node()->children();
}

void UINodeChildsTween::Describe(Class<UINodeChildsTween>& c) {
    c.Base<ChildrenTween>();
    c.Field<&UINodeChildsTween::m_showType>();
}

void UINodeChildsTween::Enter() {
    UITween::ListNodeEffect(node(), m_time, m_showDelay, m_showType, m_delay, Bind<&UINodeBaseTween::TweenEnd>(this));
}

void UINodeChildsMoveTween::Describe(Class<UINodeChildsMoveTween>& c) {
    c.Base<ChildrenTween>();
    c.Field<&UINodeChildsMoveTween::m_target>();
    c.Field<&UINodeChildsMoveTween::m_moveEndEffect>();
}

// Pause, resume and the callbacks work on the copies. Before the first Enter the list is empty and
// they reach nothing.
List<Ref<Node>> UINodeChildsMoveTween::MovingNodes() const {
    return newNodes ? newNodes->nodes : List<Ref<Node>>();
}

void UINodeChildsMoveTween::Enter() {
    newNodes = UITween::ListMoveTargetEffect(node(), m_target, m_time, m_showDelay, m_delay,
                                             Bind<&UINodeBaseTween::TweenEnd>(this));
    // Has to follow the assignment of `newNodes`, since the callback is distributed through
    // MovingNodes.
    AddOneEndCallBack(Bind<&UINodeChildsMoveTween::ShowArrival>(this));
}

void UINodeChildsMoveTween::ShowArrival() {
    if (!m_moveEndEffect || !m_target)
        return;
    const Ref<UIEffect> effect = m_moveEndEffect->node()->Clone(m_target)->Get<UIEffect>();
    // One step above the target's canvas: a sorting order of 200 gives a depth of 201.
    if (const auto canvas = m_target->GetAbove<Canvas>())
        effect->SetDepth(canvas->sortingOrder() + 1);
}

} // namespace game
