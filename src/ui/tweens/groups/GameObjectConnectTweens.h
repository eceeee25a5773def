#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// The tweens that a group entry runs on this node.
class GameObjectConnectTweens final : public Component {
public:
    using NodeCallback = Action<const Ref<Node>&>;

    void AddConnectTween(const Ref<Tween>& tween);
    const List<Ref<Tween>>& GetTweenList() const { return m_tweens; }

    void Kill(bool complete);
    void QuickEnd();
    void Pause();
    /// Starts them over, delays included.
    void Resume();

    /// Called with the node when the first tween plays, and when the last completes.
    void AddStartCallBack(NodeCallback complete);
    void AddEndCallBack(NodeCallback complete);

private:
    List<Ref<Tween>> m_tweens;
};

} // namespace game
