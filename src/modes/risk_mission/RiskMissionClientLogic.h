#pragma once

// The player's side of the risk missions: which missions an activity lists, which are claimed in it, and whether any
// can be claimed. A claim goes to the server unchecked and is recorded once the server agrees; the page listens for
// that. An activity whose data is not a group number lists no missions.

#include "base/Event.h"
#include "base/Guid.h"
#include "modes/risk_mission/api/IRiskMissionLogic.h"
#include "records/risk_mission/RiskMissionPublicDatas.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::activity {
class IActivity;
class IActivityClientLogic;
class IActivityPublicLogic;
} // namespace game::activity

namespace game::statistics {
class IStatisticsPublicLogic;
}

namespace game::risk_mission {

struct RiskMission_ITEM;

class RiskMissionPublicLogic : public PlayerLogicPublic, public IRiskMissionPublicLogic {
public:
    static constexpr Guid logicGuid = RiskMissionLogicId;

    /// The missions of the activity's group in file order; none without an activity or a group number.
    List<Ref<RiskMission_ITEM>> GetRiskMissionItems(const Ref<activity::IActivity>& act) const;
    bool RiskMissionIsGetReward(Guid actid, int orderId) const;
    /// Any mission of the table, provided a running or ended risk-mission activity has that id.
    Ref<RiskMission_ITEM> GetRiskMissionItem(Guid actid, int orderId) const;
    /// Whether the mission's condition is met in a known activity that is not closed, claimed or not.
    bool CanGetConsumeRebateReward(Guid actid, int orderId) const;

    SavedData<RiskMissionPublicDatas> publicData{this, New<RiskMissionPublicDatas>()};
    Weak<activity::IActivityPublicLogic> activityLogic;
    Weak<statistics::IStatisticsPublicLogic> statisticLogic;

protected:
    void Load() override;
};

class RiskMissionPublicClientLogic : public RiskMissionPublicLogic, public IRiskMissionPublicClientLogic {};

class RiskMissionClientLogic final : public Singleton<RiskMissionClientLogic, RiskMissionPublicClientLogic>,
                                     public IRiskMissionClientLogic {
public:
    static constexpr std::string_view repeatError = "Game.RiskMission.RiskMissionClientLogic repeat s_singleton error!";

    int CanGetRebat() const { return HasRiskMissionReady() ? 1 : 0; }
    /// A met, unclaimed mission in a running or ended activity.
    bool HasRiskMissionReady() const;
    void TrtGetReward(Guid actGuid, const Ref<RiskMission_ITEM>& crItemId) override;
    /// Appends, even a mission claimed before.
    void AddRiskMissionReward(Guid actid, int orderid);
    void RefreshRiskMission() { OnRiskMissionRefreshEvent.Raise(); }

    List<Ref<RiskMission_ITEM>> GetRiskMissionItems(const Ref<activity::IActivity>& act) const override {
        return RiskMissionPublicLogic::GetRiskMissionItems(act);
    }
    bool RiskMissionIsGetReward(Guid actid, int orderId) const override {
        return RiskMissionPublicLogic::RiskMissionIsGetReward(actid, orderId);
    }
    bool CanGetConsumeRebateReward(Guid actid, int orderId) const override {
        return RiskMissionPublicLogic::CanGetConsumeRebateReward(actid, orderId);
    }
    Weak<activity::IActivityClientLogic> activityClient;

private:
    void Load() override;
};

} // namespace game::risk_mission
