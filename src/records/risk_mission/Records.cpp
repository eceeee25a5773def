/*
 * Gives the saved risk mission record its wire layout and registers it.
 */
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/risk_mission/RiskMissionPublicDatas.h"

namespace game::risk_mission {

void RiskMissionPublicDatas::Describe(Class<RiskMissionPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    // 300 marks the record under PlayerLogicDataBase; its model id, 156, is a separate number.
    c.Subtype<PlayerLogicDataBase>(300);
    c.Field<&RiskMissionPublicDatas::riskMissionRewardGetList>(1);
}

} // namespace game::risk_mission

void game::RegisterRiskMissionRecords(PublicSerializer& model) {
    using namespace risk_mission;

    model.Add<RiskMissionPublicDatas>(156);
}
