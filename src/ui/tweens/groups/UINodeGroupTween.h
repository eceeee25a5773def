#pragma once

#include "ui/tweens/UINodeBaseTween.h"

namespace game {

class GameObjectConnectTweens;

/// Makes several nodes enter one after another, each in `m_time` and with its own set of `m_effectList`. The group is
/// hidden until its first run. It has no `m_tween`, and its start and end callbacks run once for each member.
class UINodeGroupTween : public UINodeBaseTween {
public:
    static void Describe(Class<UINodeGroupTween>& c);

    void Init() override;
    void QuickEnd() override;
    void Pause() override;
    void Resume() override;
    void AddOneStartCallBack(NodeCallback complete) override;
    void AddOneEndCallBack(NodeCallback complete) override;
    void AddUIEffects() override {}
    void ResetUIEffects() override;

    void DoAllGameObjectConnectTweens(const Action<GameObjectConnectTweens&>& action);

    float m_showDelay = 0.1f;

protected:
    /// The nodes that the group is made of. Some may be gone.
    virtual List<Ref<Node>> Members() const = 0;
    /// The nodes that carry the tweens of the present run.
    virtual List<Ref<Node>> MovingNodes() const { return Members(); }
    enum class Step { ResetUIEffects, QuickEnd };
    virtual void ReportMissing(Step /*step*/, int /*index*/) const {}

    void Reveal();

private:
    List<Ref<Node>> PresentMembers(Step step) const;
};

} // namespace game
