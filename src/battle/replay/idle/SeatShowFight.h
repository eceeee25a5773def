#pragma once

// The endless mock fight behind a room's seats, which the rift shows: the seats' heroes attack a monster of the room
// kind in turns, some of them together, the monster strikes back once a round, falls after its number of hits and
// comes back five seconds after it was removed. Nothing of it comes from the server, and nobody wins. The mode drives
// it through ISeatShow, and its part beside the show (ISeatShowPart) says how often heroes join an attack, what the
// monster's strike shows, and hears of each seat hero placed.
//
// Slot i of n is role i + 1 below n / 2 and i - n / 2 + 10 above, in camp 1 (facing right) below n x 0.5 and camp 2
// (facing left) from there; the monster is role 19 of camp 2.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/List.h"
#include "battle/replay/api/ISeatShow.h"
#include "battle/replay/idle/IdleShowFight.h"
#include "engine/scene/Routine.h"

namespace game::stage {
class MirrorCamera;
}

namespace game::replay {

/// The pure rules of the show's slots.
namespace seat {
constexpr int MonsterRoleID = 19;
constexpr int LeftHeroCamp = 1;
constexpr int RightHeroCamp = 2;
constexpr int MonsterCamp = 2;

int RoleIdOf(int slot, int slots);
int CampOf(int slot, int slots);
/// Whether slot faces left when it is made.
bool FacesLeftAtStart(int slot, int slots);
/// Whether a hero of that role faces left after each of its attacks.
bool FacesLeftAfterAttack(int roleId, int slots);
/// The attack group of `slot`: itself and, when `draw` is at most `probability`, up to `size` - 1 more from `extra`,
/// in that order, keeping only seats with heroes and none twice.
List<int> AttackGroup(int slot, const List<int>& heroIDs, double draw, float probability, const List<int>& extra);
} // namespace seat

class SeatShowFight final : public IdleShowFight, public ISeatShow {
public:
    static void Describe(Class<SeatShowFight>& c);

    static constexpr float AnAttackInterval = 2.0f;
    static constexpr float HeroAttackInterval = 0.5f;

    // ISeatShow
    void InitData(const List<int>& heroIDs, const List<Ref<Node>>& heroPos, const List<int>& monsterIDs,
                  const Ref<Node>& monsterPos, Action<> playRewardAniEvent, const Ref<Camera>& fightCamera) override;
    void RemoveOnHook() override { IdleShowFight::RemoveOnHook(); }

    const List<int>& heroIDs() const { return mHeroIDs; }
    bool monsterDead() const { return mMonsterDead; }
    int monsterHitNum() const { return mMonsterHitNum; }
    int heroRoles() const { return mAllHeroRole.Count(); }
    /// The slots of the group attacking now, or of the last one.
    const List<int>& attackGroup() const { return mAttackHeroIndexList; }
    bool monsterAttacking() const { return mMonsterAttacking; }

    Ref<stage::MirrorCamera> mirrorCamera;

protected:
    void OnCreate() override;
    bool SetupCamera() override;

private:
    /// The mode's part beside the show, or null.
    Ref<ISeatShowPart> Part() const;
    void LoadHero(int slot);
    void LoadMonster();
    Routine MainLoop();
    Routine Round();
    List<int> FormGroup(int slot);
    void StartAttack(int slot);
    void StartMonsterAttack();
    void HeroOver(const Ref<PlaceRoleAIData>& hero);
    void HeroDestroyed(const Ref<PlaceRoleAIData>& hero);
    void MonsterHit(const Ref<PlaceRoleAIData>& monster);
    void MonsterOver(const Ref<PlaceRoleAIData>& monster);
    void MonsterDestroyed(const Ref<PlaceRoleAIData>& monster);
    Routine Respawn();
    void FinishAttack();

    List<int> mHeroIDs;
    List<int> mMonsterIDs;
    List<Vector3> mHeroPos;
    Vector3 mMonsterPos;
    Action<> mPlayRewardAniEvent;
    List<int> mAttackHeroIndexList;
    int mCurAttackCount = 0;
    int mAttackTotalCount = 0;
    bool mDoingAttack = false;
    bool mAttackOver = true;
    bool mMonsterAttacking = false;
    bool mMonsterDead = true;
    bool mLoadMonsterOver = false;
    int mMonsterHitNum = 0;
    int mCurMonsterID = 0;
    bool mFirstInit = true;
    Dict<int, Ref<PlaceRoleAIData>> mAllHeroRole;
};

} // namespace game::replay
