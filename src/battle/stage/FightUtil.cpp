#include "battle/stage/FightUtil.h"

#include "records/battle/action/BulletFlyData.h"

#include <numbers>

namespace game::stage {

Vector3 FightUtil::GetStartVec(Vector3 tVec, const battle::BulletFlyFromSky& data) {
    float x = 0;
    if (data.m_Angle != 0) {
        // The share of a half turn is worked out in single precision first, as the angles were authored.
        const float share = 180 / data.m_Angle;
        x = static_cast<float>(data.m_Height * std::tan(std::numbers::pi / static_cast<double>(share)));
    }
    return {tVec.x + x, tVec.y + data.m_Height, tVec.z};
}

Vector3 FightUtil::MoveTo(Vector3 cVec, Vector3 tVec, float distance) {
    return game::MoveTowards(cVec, tVec, distance);
}

} // namespace game::stage
