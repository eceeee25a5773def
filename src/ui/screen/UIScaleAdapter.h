#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

/// Keeps the x and y scale of its node a multiple of another's.
class UIScaleAdapter final : public UIItemWidget {
public:
    static void Describe(Class<UIScaleAdapter>& c);

    Ref<Node> FollowTransform;
    float scale = 1;

private:
    void OnUpdate() override;
};

} // namespace game
