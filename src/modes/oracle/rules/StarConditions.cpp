/*
 * Connects the star condition to the statistics module: RegisterStarCondition gives it the chapter
 * id as key and PassedStars as its live reading, which looks up the saved stage on each call and
 * keeps no count of its own.
 */
#include "modes/oracle/rules/StarConditions.h"

#include "modes/oracle/api/IOracleLogic.h"
#include "records/oracle/Conditions.h"
#include "records/oracle/OraclePublicDatas.h"
#include "social/statistics/api/ConditionKind.h"

namespace game::oracle {

int64_t PassedStars(const PassOracleIDStarNumActionData& condition, IOraclePublicLogic& board) {
    const Ref<OracleStage> stage = board.throughStages().Get(condition.oracle_id);
    return stage ? stage->star : 0;
}

void RegisterStarCondition() {
    statistics::RegisterKind<PassOracleIDStarNumActionData>(statistics::eConditionType::PassOracleIDStarNum)
        .Key(&PassOracleIDStarNumActionData::oracle_id, "Oracle")
        .Live<IOraclePublicLogic>(PassedStars);
}

} // namespace game::oracle
