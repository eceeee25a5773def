#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::risk_mission {

/// The saved rewards that were fetched, by activity.
class RiskMissionPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<RiskMissionPublicDatas>& c);

    Dict<Guid, List<int>> riskMissionRewardGetList;
};

} // namespace game::risk_mission
