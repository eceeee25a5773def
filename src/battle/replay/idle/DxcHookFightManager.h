#pragma once

// The small fight of a dungeon room's on-hook wave: the room's heroes (at most three) hit one monster in slot order,
// which answers by hitting a random hero, without end. Once the screen says the wave is over (`fightOver`) the monster
// falls at its next hit, and the screen hears of it with the room's id. With a boss nobody attacks, and the screen
// anchors its markers on the boss (`GetMonster`).
//
// It lives on "Prefabs/Battles/DxcFight", which `BattleLogic::AddDxcHook` puts under the screen's fight root. Heroes
// stand at x -1, -2.5 and -4, the monster (object 10) at x 2. Q on a keyboard ends the wave too.

#include "base/Callback.h"
#include "base/Dict.h"
#include "battle/replay/api/BattleHooks.h"
#include "battle/replay/idle/IdleShowFight.h"
#include "engine/scene/Routine.h"

namespace game::replay {

class DxcHookFightManager final : public IdleShowFight {
public:
    static void Describe(Class<DxcHookFightManager>& c);

    static constexpr int MonsterKey = 10;

    /// The handle, made on the first call; it keeps the first call's callbacks for the show's whole life.
    Ref<BattleDxcHookAction> SetAllAction(Action<> loadSuc, Action<int> monsterDie);
    /// Rebuilds the field. Monster 0, -1 or an id without a row gives a field without a monster.
    void InitMsg(int dxcid, const List<int>& heroTmpIDs, int monsterId, bool isBoss);
    void FightOver() { m_isFightOver = true; }

    void _Update(float t) override;
    void Clear() override;

    const List<int>& heroIDs_() const { return heroIDs; }
    /// The stage that the monster's death names, and whether the field shows a boss.
    int dxcId() const { return m_dxcId; }
    bool isBoss() const { return m_isBoss; }
    bool fightOverPending() const { return m_isFightOver; }

    /// Real seconds between an attack's end and the next attacker; the template gives it.
    float attackOverOffsetTime = 0;

protected:
    void OnStart() override;
    bool SetupCamera() override;

private:
    void InitData(const List<int>& heroTmpIDs);
    void LoadMonster(int monsterId);
    void CreatHookMonster(int monsterId);
    void StartRole(const Ref<PlaceRoleAIData>& controller);
    void DoOver(const Ref<PlaceRoleAIData>& controller);
    /// Serves the attacks that ended, each `attackOverOffsetTime` after its end, in the order they ended; one routine
    /// for them all, so that an attack's end takes no memory.
    Routine AttacksOver();
    /// The next attacker after `controller`'s attack.
    void AfterAttack(const Ref<PlaceRoleAIData>& controller);
    void MonsterBeHit(const Ref<PlaceRoleAIData>& monster);
    void MonsterDestory(const Ref<PlaceRoleAIData>& monster);
    Ref<Node> GetMonster() const;

    int monsterHitNum = 1;
    List<int> heroIDs;
    int hShowIndex = 0;
    bool _initFlage = false;
    Action<> m_loadSuc;
    Action<int> m_monsterDie;
    Ref<BattleDxcHookAction> dxcHookAction;
    bool m_isFightOver = false;
    int lastMonsterID = 0;
    bool m_isBoss = false;
    int m_dxcId = 0;
    Dict<int, Ref<battle::PlaceFightRoundData>> attackRecords; // by the attacker's key, the one of its last attack
    struct AttackOver {
        Ref<PlaceRoleAIData> controller;
        double due = 0; // in real seconds
    };
    List<AttackOver> attacksOver; // waiting, oldest first
    Weak<RoutineHandle> servingAttacksOver;
};

} // namespace game::replay
