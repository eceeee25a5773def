#pragma once

#include "engine/canvas/layout/Layout.h"

namespace game {

/// States the size that its node asks for, over what a graphic or a group on the node says. A negative value states
/// nothing.
class LayoutElement final : public CanvasComponent, public ILayoutSource {
public:
    static void Describe(Class<LayoutElement>& c);

    float minWidth() const { return width.min; }
    void SetMinWidth(float value) { Assign(width.min, value); }
    float minHeight() const { return height.min; }
    void SetMinHeight(float value) { Assign(height.min, value); }
    float preferredWidth() const { return width.preferred; }
    void SetPreferredWidth(float value) { Assign(width.preferred, value); }
    float preferredHeight() const { return height.preferred; }
    void SetPreferredHeight(float value) { Assign(height.preferred, value); }
    float flexibleWidth() const { return width.flexible; }
    void SetFlexibleWidth(float value) { Assign(width.flexible, value); }
    float flexibleHeight() const { return height.flexible; }
    void SetFlexibleHeight(float value) { Assign(height.flexible, value); }

    /// The parent's group leaves this node alone.
    bool ignoreLayout() const { return ignored; }
    void SetIgnoreLayout(bool value) { Assign(ignored, value); }

    LayoutSize Measure(int axis) override { return axis == 0 ? width : height; }
    int layoutPriority() const override { return 1; }

private:
    LayoutSize width;
    LayoutSize height;
    bool ignored = false;
};

} // namespace game
