#pragma once

#include "engine/canvas/CanvasComponent.h"

namespace game {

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

} // namespace game
