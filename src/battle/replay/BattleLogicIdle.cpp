// The idle show fights of the main screen and the dungeon screen.

#include "battle/replay/BattleLogic.h"

namespace game::replay {

Ref<BattleDxcHookAction> BattleLogic::AddDxcHook(int id, const List<int>& heroTmpIDs, int monsterId, bool isBoss,
                                                 Action<> loadSuc, Action<int> monsterDie, const Ref<Node>& parent) {
    MyLog::LogWarning("AddDxcHook {0}: the dungeon's idle fight is not in this client yet", id);
    return nullptr;
}

Ref<BattleMainLineHookAction> BattleLogic::AddMainLineHook(int stageID, const List<int>& heroTmpIDs, Action<> loadSuc,
                                                           const Ref<Node>& parent) {
    MyLog::LogWarning("AddMainLineHook {0}: the main line's idle fight is not in this client yet", stageID);
    return nullptr;
}

} // namespace game::replay
