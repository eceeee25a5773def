/*
 * Declares a group whose members come from a list instead of the node's children; MovingNodes is
 * not overridden, so the listed nodes themselves carry the tweens.
 */
#pragma once

#include "ui/tweens/UITween.h"
#include "ui/tweens/groups/UINodeGroupTween.h"

namespace game {

/// The listed nodes pop in.
class UINodeListTween final : public UINodeGroupTween {
public:
    static void Describe(Class<UINodeListTween>& c);

    void RunTween() override;

    List<Ref<Node>> m_nodes;
    int m_showType = UITween::LeftToRight;

private:
    List<Ref<Node>> Members() const override { return m_nodes; }
    void ReportMissing(Step step, int index) const override;
};

} // namespace game
