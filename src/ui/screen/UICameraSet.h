#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks a camera that spans the whole width of the screen.
class UICameraSet final : public Component {
public:
    static void Describe(Class<UICameraSet>& c);

    float xLeftScale = 0.04f;
    float xRightScale = 0.02f;
    bool isCheck = false;
    int flag = -1;
};

} // namespace game
