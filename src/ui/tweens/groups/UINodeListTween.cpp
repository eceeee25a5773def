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
    Reveal();
    UITween::ListNodeEffect(m_nodes, m_time, m_showDelay, m_showType, m_delay, Bind<&UINodeBaseTween::TweenEnd>(this));
}

void UINodeListTween::ReportMissing(std::string_view operation, int index) const {
    MyLog::LogWarning("UINodeListTween {0} nodes[{1}]==null, name:{2}", operation, index, node()->name());
}

} // namespace game
