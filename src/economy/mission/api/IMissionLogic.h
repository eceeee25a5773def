#pragma once

#include "base/Guid.h"

namespace game::mission {

constexpr Guid MissionLogicId{"6E9F163A-AFF0-479D-94D2-C018000E8FA5"};

/// What others read of the player's missions.
class IMissionPublicLogic {
public:
    virtual ~IMissionPublicLogic() = default;

    /// The points of the achievements collected.
    virtual int GetAchievementPoint() const = 0;
    /// Those points over all that the achievements give; 0 when they give none.
    virtual float GetAchievementComplete() const = 0;
};

class IMissionLogic : public IMissionPublicLogic {};

} // namespace game::mission
