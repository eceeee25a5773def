#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace game {

struct GameObjectsDepth {
    static void Describe(Class<GameObjectsDepth>& c);

    int m_depth = 0;
    List<Ref<Node>> m_gameObjects;
};

/// Gives groups of nodes a sorting order of their own inside a canvas. The nodes should be bare containers.
class UICanvasDepth final : public Component {
public:
    static void Describe(Class<UICanvasDepth>& c);

    List<GameObjectsDepth> m_GameObjectsDepth;

private:
    void OnStart() override;
};

} // namespace game
