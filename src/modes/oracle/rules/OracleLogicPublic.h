#pragma once

// What both ends know of a player's board: the run in progress and the cleared chapters with their stars and fetched
// star rewards, as the server saved them. The client's OracleLogic builds on it.

#include "modes/oracle/api/IOracleLogic.h"
#include "records/oracle/OraclePublicDatas.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::oracle {

class OracleLogicPublic : public PlayerLogicPublic, public virtual IOraclePublicLogic {
public:
    bool IsGetStartReward(int starRewardId) const override;
    const Dict<int, Ref<OracleStage>>& throughStages() const override { return publicData->throughStages; }

    SavedData<OraclePublicDatas> publicData{this, New<OraclePublicDatas>()};
};

} // namespace game::oracle
