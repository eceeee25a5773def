#pragma once

#include "engine/canvas/layout/Layout.h"

namespace game {

/// Gives its node the size that the node prefers, along the chosen axes. The node grows away from its pivot.
class SizeFitter final : public LayoutController {
public:
    static void Describe(Class<SizeFitter>& c);

    bool fitWidth() const { return fits[0]; }
    void SetFitWidth(bool value) { Assign(fits[0], value); }
    bool fitHeight() const { return fits[1]; }
    void SetFitHeight(bool value) { Assign(fits[1], value); }
    bool Fits(int axis) const { return axis == 0 ? fitWidth() : fitHeight(); }

private:
    void Enlist(CanvasParts& parts) override { parts.fitter = this; }
    void Arrange(int axis) override;

    bool fits[2] = {false, false};
};

} // namespace game
