#pragma once

// The two straight-line rules of bullets: where a bullet from the sky starts, and how far one moves in a step.

#include "engine/math/Vector.h"

namespace game::battle {
class BulletFlyFromSky;
}

namespace game::stage {

struct FightUtil {
    /// `m_Height` above the target point, and as far along x as the slant `m_Angle` (degrees) makes it.
    static Vector3 GetStartVec(Vector3 tVec, const battle::BulletFlyFromSky& data);
    /// `distance` along the way from `cVec` to `tVec`, never past it.
    static Vector3 MoveTo(Vector3 cVec, Vector3 tVec, float distance);
};

} // namespace game::stage
