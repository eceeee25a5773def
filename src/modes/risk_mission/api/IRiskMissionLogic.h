#pragma once

// Risk missions: while the server runs a risk-mission activity, its page in the welfare window lists the missions of
// the group that the activity's data names. Each mission is a condition with a reward, claimed once per activity when
// the condition is met.

#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"

namespace game::activity {
class IActivity;
}

namespace game::risk_mission {

struct RiskMission_ITEM;

/// The template of the risk missions' logic on the player, and of its saved block.
constexpr Guid RiskMissionLogicId{"61FA51B2-4C20-4C87-9F0E-92000268D20E"};

class IRiskMissionPublicLogic {
public:
    virtual ~IRiskMissionPublicLogic() = default;
};

class IRiskMissionPublicClientLogic : public IRiskMissionPublicLogic {};

/// What the risk missions' page and its rows ask of them; they reach it as GetPlayerLogic<IRiskMissionClientLogic>().
class IRiskMissionClientLogic : public IRiskMissionPublicClientLogic {
public:
    /// The missions of the activity's group in file order; none without an activity or a group number.
    virtual List<Ref<RiskMission_ITEM>> GetRiskMissionItems(const Ref<activity::IActivity>& act) const = 0;
    virtual bool RiskMissionIsGetReward(Guid actid, int orderId) const = 0;
    /// Whether the mission's condition is met in a known activity that is not closed, claimed or not.
    virtual bool CanGetConsumeRebateReward(Guid actid, int orderId) const = 0;
    virtual void TrtGetReward(Guid actGuid, const Ref<RiskMission_ITEM>& crItemId) = 0;

    /// A claim was granted.
    Event<> OnRiskMissionRefreshEvent;
};

} // namespace game::risk_mission
