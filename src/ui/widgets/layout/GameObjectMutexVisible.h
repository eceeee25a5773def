#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace game {

struct GameConnect {
    static void Describe(Class<GameConnect>& c);

    Ref<Node> m_base;
    List<Ref<Node>> m_mutexs;
    /// They are shown with the base; otherwise, instead of it.
    bool m_sameFlage = false;
};

/// Lets nodes follow the active flags of others.
class GameObjectMutexVisible final : public Component {
public:
    static void Describe(Class<GameObjectMutexVisible>& c);

    List<GameConnect> m_mutexs;

private:
    void OnUpdate() override;
};

} // namespace game
