#pragma once

#include "base/Enum.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

GAME_ENUM(AniType, Shake = 1, ScaleToSelf = 2);

class UIAniBase : public Component {
public:
    virtual void StartAni(AniType type) = 0;
    virtual void EnterState() = 0;
    virtual void StayState() = 0;
    virtual void ExitState() = 0;
};

/// Shakes its node or pops it in, on request or whenever it is enabled.
class UIAniCtrl final : public UIAniBase {
public:
    static void Describe(Class<UIAniCtrl>& c);

    void StartAni(AniType type) override;
    void Shake();
    /// Does nothing unless the node has the scale that it was created with.
    void ScaleToSelf();

    /// It has no states: these throw.
    void EnterState() override;
    void StayState() override;
    void ExitState() override;

    bool isAuto = false;
    AniType AutoAniType{};
    float aniDuration = 1;
    float ShakeOffset = 10;

private:
    void OnCreate() override;
    void OnEnable() override;

    Vector3 selfScale;
};

} // namespace game
