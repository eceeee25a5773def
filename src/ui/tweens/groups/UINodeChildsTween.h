#pragma once

#include "ui/tweens/UITween.h"
#include "ui/tweens/groups/UINodeGroupTween.h"

namespace game {

class ALoopList;
class GridLayout;

/// A group made of the node's children. In a grid or a recycled list a run begins a frame late, once they are placed.
class ChildrenTween : public UINodeGroupTween {
public:
    void Init() override;
    void RunTween() override;
    /// One that is added while the run waits for its children is kept for them.
    void AddOneStartCallBack(NodeCallback complete) override;

    /// The cells of the layout and of the recycled list at or above the node.
    int ChildsCount() const;

protected:
    List<Ref<Node>> Members() const override;
    virtual void Enter() = 0;

private:
    Routine EnterWhenPlaced();

    Weak<GridLayout> gridLayoutGroup;
    Weak<ALoopList> aLoopList;
    Weak<RoutineHandle> waiting;
    std::optional<List<NodeCallback>> earlyCallbacks; // set while the run waits
};

/// The active children pop in.
class UINodeChildsTween final : public ChildrenTween {
public:
    static void Describe(Class<UINodeChildsTween>& c);

    int m_showType = UITween::LeftToRight;

private:
    void Enter() override;
};

/// Copies of the active children fly to a target; the children stay hidden.
class UINodeChildsMoveTween final : public ChildrenTween {
public:
    static void Describe(Class<UINodeChildsMoveTween>& c);

    Ref<Node> m_target;
    Ref<UIEffect> m_moveEndEffect; // copied to the target as each one arrives

private:
    List<Ref<Node>> MovingNodes() const override;
    void Enter() override;
    void ShowArrival();

    Ref<MovingCopies> newNodes;
};

} // namespace game
