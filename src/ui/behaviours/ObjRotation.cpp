/*
 * Turns the listed nodes a little each frame, or eases them towards a common resting pose while
 * paused.
 */
#include "ui/behaviours/ObjRotation.h"

#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

constexpr float DegreesPerSpeedUnit = 100;
// A paused frame of 0.02 seconds covers 0.1 of the turn that is left, so the nodes slow down as
// they settle. From 0.2 seconds on, the clamp makes it the whole turn.
constexpr float SettleRate = 5;
constexpr Vector3 RestingAngles{-90, 0, 0};

} // namespace

void ObjRotation::Describe(Class<ObjRotation>& c) {
    c.Base<Component>();
    c.Field<&ObjRotation::rotateObj>();
    c.Field<&ObjRotation::speed3>();
    c.Field<&ObjRotation::isPause>();
}

void ObjRotation::OnUpdate() {
    const float seconds = GameTime::delta();
    for (int i = 0; i < rotateObj.Count(); ++i) {
        // The same index reads `speed3` below, so while unpaused it needs an entry for each node.
        Node& spun = *rotateObj[i];
        if (isPause)
            spun.SetLocalRotation(
                Slerp(spun.localRotation(), Quaternion::FromAngles(RestingAngles), Clamp01(seconds * SettleRate)));
        else
            spun.Rotate(speed3[i] * seconds * DegreesPerSpeedUnit);
    }
}

} // namespace game
