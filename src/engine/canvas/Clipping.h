#pragma once

#include "engine/canvas/CanvasComponent.h"

namespace game {

/// Cuts what lies below its node to the node's rectangle (to the upright box around it, if it is turned), for drawing
/// and for hits. Cheaper than a mask: what is wholly outside is not drawn at all.
class Clip final : public CanvasComponent {
private:
    void Enlist(CanvasParts& parts) override { parts.clip = this; }
};

/// Shows what lies below its node only where the node's own graphic is not transparent. Hits are cut to the rectangle.
class Mask final : public CanvasComponent {
public:
    static void Describe(Class<Mask>& c);

    bool showGraphic() const { return shown; }
    void SetShowGraphic(bool showGraphic) { Assign(shown, showGraphic); }

private:
    void Enlist(CanvasParts& parts) override { parts.mask = this; }

    bool shown = true;
};

} // namespace game
