/*
 * Starts a board fight from the pre-battle window: StartFight launches Fight without waiting for
 * it, and isMystical picks the logic call that receives challengeGridPos.
 */
#include "modes/oracle/OraclePreviewLogic.h"

#include "modes/oracle/api/IOracleLogic.h"
#include "shell/player/Player.h"

namespace game::oracle {

void OraclePreviewLogic::StartFight() {
    Fight();
}

Task<> OraclePreviewLogic::Fight() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    if (isMystical)
        co_await logic->MysticalChallenge(challengeGridPos);
    else
        co_await logic->BeginChallengeGrid(challengeGridPos, false);
}

} // namespace game::oracle
