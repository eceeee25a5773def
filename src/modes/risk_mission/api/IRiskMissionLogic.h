#pragma once

// Risk missions: while the server runs a risk-mission activity, its page in the welfare window lists the missions of
// the group that the activity's data names. Each mission is a condition with a reward, claimed once per activity when
// the condition is met.

#include "base/Guid.h"

namespace game::risk_mission {

/// The template of the risk missions' logic on the player, and of its saved block.
constexpr Guid RiskMissionLogicId{"61FA51B2-4C20-4C87-9F0E-92000268D20E"};

class IRiskMissionPublicLogic {
public:
    virtual ~IRiskMissionPublicLogic() = default;
};

class IRiskMissionPublicClientLogic : public IRiskMissionPublicLogic {};

class IRiskMissionClientLogic : public IRiskMissionPublicClientLogic {};

} // namespace game::risk_mission
