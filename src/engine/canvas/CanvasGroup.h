#pragma once

#include "engine/canvas/CanvasComponent.h"

namespace game {

class Graphic;

/// Fades everything at and below its node, and can let the pointer pass through all of it. Groups multiply.
class CanvasGroup final : public CanvasComponent {
public:
    static void Describe(Class<CanvasGroup>& c);

    float alpha() const { return opacity; }
    void SetAlpha(float alpha);

    bool hittable = true;

private:
    void Enlist(CanvasParts& parts) override { parts.group = this; }

    float opacity = 1;
};

/// Whether a graphic shows at all: it runs, and neither it nor a group at or above its node is wholly faded.
bool IsSeen(const Graphic& graphic);

} // namespace game
