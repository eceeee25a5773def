/*
 * Starts the pop-in of the listed nodes as soon as it is run, without waiting for a layout, and
 * logs empty slots of the list by index.
 */
#include "ui/tweens/groups/UINodeListTween.h"

#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"

namespace game {

void UINodeListTween::Describe(Class<UINodeListTween>& c) {
    c.Base<UINodeGroupTween>();
    c.Field<&UINodeListTween::m_nodes>();
    c.Field<&UINodeListTween::m_showType>();
}

void UINodeListTween::RunTween() {
    UINodeGroupTween::RunTween();
    // Init set the alpha of this node to 0; without this call, listed nodes below it would stay
    // invisible.
    Reveal();
    UITween::ListNodeEffect(m_nodes, m_time, m_showDelay, m_showType, m_delay, Bind<&UINodeBaseTween::TweenEnd>(this));
}

void UINodeListTween::ReportMissing(Step step, int index) const {
    MyLog::LogWarning(step == Step::QuickEnd ? "UINodeListTween QuickEnd nodes[{0}]==null, name:{1}"
                                             : "UINodeListTween ResetUIEffects nodes[{0}]==null, name:{1}",
                      index, node()->name());
}

} // namespace game
