/*
 * Enlarges the camera's view when the screen is narrower than the design. OnCreate settles the
 * starting field of view and orthographic size, and UpdateCamara computes from these, so that
 * repeated resizes do not add up. It does its work only when the screen size has changed.
 */
#include "ui/screen/UIScreenAutoStrench.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"

#include <cmath>
#include <numbers>

namespace game {

void UIScreenAutoStrench::Describe(Class<UIScreenAutoStrench>& c) {
    c.Base<Component>();
    c.Field<&UIScreenAutoStrench::mFixScreenSize>();
    c.Field<&UIScreenAutoStrench::mStartFov>();
    c.Field<&UIScreenAutoStrench::mStartOrthographicSize>();
    c.Field<&UIScreenAutoStrench::baseViewX>();
}

float UIScreenAutoStrench::CalculateScale(float fFixWidth, float fFixHeidth) {
    const Vector2 screen = Engine::Current().screenSize();
    if (screen.x < 3 || screen.y < 3) {
        MyLog::Log("Screen Size Error:({0},{1})", screen.x, screen.y);
        return 1;
    }
    // For a design of 1024 by 512, a screen of 1000 by 1000 gives 1000 / 500 = 2. One of 2000 by
    // 500 gives 0.5, which is raised to 1.
    return std::max(1.0f, screen.y / (screen.x * fFixHeidth / fFixWidth));
}

void UIScreenAutoStrench::OnCreate() {
    constexpr float Unset = 0.00001f;
    const Ref<Camera> camera = node()->Get<Camera>();
    if (mStartOrthographicSize <= Unset)
        mStartOrthographicSize = camera->orthographicSize;
    if (mStartFov <= Unset)
        mStartFov = camera->fieldOfView;
}

void UIScreenAutoStrench::UpdateCamara() {
    const Vector2 screen = Engine::Current().screenSize();
    if (std::exchange(lastScreenSize, screen) == screen)
        return;
    const Ref<Camera> camera = node()->Get<Camera>();
    const float scale = CalculateScale(mFixScreenSize.x, mFixScreenSize.y);
    // Turns a full angle in degrees into half of it in radians. The scale applies to the tangent,
    // as the visible height grows with that and not with the angle: 90 degrees at scale 2 become
    // about 127, not 180.
    constexpr double HalfDegree = std::numbers::pi / 360;
    if (camera->orthographic)
        camera->orthographicSize = mStartOrthographicSize * scale;
    else
        camera->fieldOfView = static_cast<float>(std::atan(std::tan(mStartFov * HalfDegree) * scale) / HalfDegree);

    const float wider = screen.y > 0 ? screen.x / screen.y / (mFixScreenSize.x / mFixScreenSize.y) : 0;
    // A screen twice as wide as the design aspect gives 1.5 times `baseViewX`.
    if (baseViewX > 0 && wider > 1)
        camera->viewport.x = baseViewX * (1 + wider) / 2;
}

} // namespace game
