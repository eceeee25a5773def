#pragma once

#include "records/risk_mission/RiskMissionPublicDatas.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The risk missions: a claim of a mission of the activity's group, in a risk-mission activity that is not closed,
/// whose condition the player has reached, is granted once with its reward.
class RiskMissionAnswers final : public Answers {
public:
    explicit RiskMissionAnswers(GameServer& server);

    const Ref<risk_mission::RiskMissionPublicDatas> db;

private:
    bool Claim(Guid activity, int orderId);
};

} // namespace game::standin
