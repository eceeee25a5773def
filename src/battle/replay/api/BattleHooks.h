#pragma once

// The handles of the idle show fights, and the preview entries of a stage's monsters.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "records/battle/ProType.h"

#include <string>

namespace game {
class Node;
}

namespace game::replay {

/// Filled by the idle main-line fight.
struct BattleMainLineHookAction : Object {
    Action<> allStand;
    Action<> allMove;
    Action<> allFight;
    Action<> destoryHook;
    Action<bool> setBgVisible;
};

/// Filled by the idle dungeon fight. The first callbacks it was given are kept.
struct BattleDxcHookAction : Object {
    Action<> fightOver;
    Action<> destoryHook;
    std::function<Ref<Node>()> GetMonster;
};

/// A monster of a stage as the pre-battle screens show it.
struct BattleMsgData : Object {
    Guid m_guid;
    int m_tmpid = 0;
    Dict<battle::ProType, double> m_pros;
    bool m_isBoss = false;
    int m_combatPower = 0;
    std::string strategy_des;
};

struct BattleMonsterShowData : Object {
    int m_tmpid = 0;
    std::string m_prefabname;
};

} // namespace game::replay
