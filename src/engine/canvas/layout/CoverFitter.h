#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Gives its node the least size of one shape that covers the parent, so that a picture is cropped and not stretched.
class CoverFitter final : public Component {
public:
    static void Describe(Class<CoverFitter>& c);

    /// Width over height.
    float aspect = 16.0f / 9;

private:
    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }
    void Fit();
};

} // namespace game
