/*
 * Tells whether a star reward was already fetched, going from the reward's row to its chapter and
 * on to that chapter's saved stage.
 */
#include "modes/oracle/rules/OracleLogicPublic.h"

#include "modes/oracle/rules/Tables.h"

namespace game::oracle {

bool OracleLogicPublic::IsGetStartReward(int starRewardId) const {
    const Ref<Oracle_star_reward_item> reward = Oracle_star_reward_Table::Find(starRewardId);
    if (!reward) {
        MyLog::LogError("{0} Oracle IsGetStartReward Oracle_star_reward_Table==null starRewarId={1}", ToString(),
                        starRewardId);
        return false;
    }
    // A chapter without a saved stage is an ordinary state, so it answers false without a log.
    const Ref<OracleStage> stage = publicData->throughStages.Get(reward->OracleId);
    return stage && stage->getRewardList.Contains(starRewardId);
}

} // namespace game::oracle
