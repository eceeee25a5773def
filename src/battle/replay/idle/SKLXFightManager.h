#pragma once

// An endless seat show fight: monsters and heroes stand where the caller puts them, an idle seat and an idle monster
// of the same parity exchange blows, a monster falls after three hits and comes back three seconds later, and a seat
// given to another hero lets its old hero fall and brings the new one. It is driven only through
// `SKLXClientBridgeDelegate::InitData`, which it fills when it is created.
//
// Fighter ids: monsters 1 to M, seats M + 1 to M + H; the round sequencer keys both camps by these plain ids.

#include "base/Dict.h"
#include "battle/replay/idle/IdleShowFight.h"
#include "engine/scene/Routine.h"

namespace game::replay {

class SKLXFightManager final : public IdleShowFight {
public:
    static void Describe(Class<SKLXFightManager>& c);

    void InitData(int stageID, const List<int>& stageMonsterIDs, const List<int>& heroIDs, const List<Vector3>& heroPos,
                  const List<int>& monsterIDs, const List<Vector3>& monsterPos);
    /// The controller attacks fighter `targetId` of the other camp with its normal skill.
    void StartRole(const Ref<PlaceRoleAIData>& controller, int targetId);

    bool idle(int id) const { return leisureDic.Get(id); }
    int hitsLeft(int id) const { return monsterHitNumDic.Get(id); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    bool SetupCamera() override;

private:
    void Loaded();
    void LoadMonster(int id);
    void LoadHero(int id);
    Routine Pairing();
    Routine Refill(int id);
    void DoOver(const Ref<PlaceRoleAIData>& controller);
    void MonsterBeHit(const Ref<PlaceRoleAIData>& monster);
    void ObjectDestory(const Ref<PlaceRoleAIData>& fighter);
    void Watch(const Ref<PlaceRoleAIData>& fighter);
    int SeatCard(int seat) const; // hero id, or the stage monster shown in its place
    static Vector3 Facing(bool right) { return right ? Vector3{1, 0, 0} : Vector3{-1, 0, 0}; }

    List<Vector3> HeroPos;
    List<Vector3> MonsterPos;
    List<int> HeroIDs;
    List<int> MonsterIDs;
    List<int> StageMonsterIDs;
    Vector3 lookTargetPos;
    Dict<int, bool> leisureDic;
    Dict<int, int> monsterHitNumDic;
    bool bStartFight = false;
    bool bLoad = false;
    List<int> loadObjList;
    int stage = 0;
};

} // namespace game::replay
