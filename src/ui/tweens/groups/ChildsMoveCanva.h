#pragma once

#include "engine/scene/Component.h"

namespace game {

class Canvas;

/// Gives a root canvas an overlay, on which nodes fly above everything else and outside every clip.
class ChildsMoveCanva final : public Component {
public:
    static constexpr int SortingOrder = 200;

    Ref<Canvas> moveCanvas;

protected:
    void OnCreate() override;
};

} // namespace game
