#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

/// Widens the view of the camera on its node when the screen is narrower than the design, so that its width still fits.
class UIScreenAutoStrench final : public Component {
public:
    static constexpr float FixScreenX = 1024;
    static constexpr float FixScreenY = 512;

    static void Describe(Class<UIScreenAutoStrench>& c);

    /// At least 1.
    static float CalculateScale(float fFixWidth, float fFixHeidth);

private:
    void OnCreate() override;
    void OnUpdate() override { UpdateCamara(); }
    void UpdateCamara();

    Vector2 mFixScreenSize{FixScreenX, FixScreenY};
    // 0 takes the camera's own.
    float mStartFov = 0;
    float mStartOrthographicSize = 0;
    /// The viewport's x at the design aspect; 0 leaves the viewport alone.
    float baseViewX = 0;
    Vector2 lastScreenSize{-1, -1};
};

} // namespace game
