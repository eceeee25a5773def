#pragma once

#include "records/risk_mission/RiskMissionPublicDatas.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The risk missions: a claim of a mission of the activity's group, in a risk-mission activity that is not closed,
/// is granted once with its reward. Whether the mission's goal is met is taken on trust.
class RiskMissionAnswers final : public Answers {
public:
    explicit RiskMissionAnswers(GameServer& server);

    const Ref<risk_mission::RiskMissionPublicDatas> db;

private:
    bool Claim(Guid activity, int orderId);
};

} // namespace game::standin
