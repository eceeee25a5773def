#pragma once

// The endless show fight behind the main-line screen. Up to three heroes of the on-hook team stand on the left, the
// stage's monsters walk in from the right one at a time, heroes and monster take turns, and a monster falls once it
// has taken its `dieround` hits. Between kills the heroes now and then run over the scrolling background, or one walks
// off and another hero of the team comes in. It reads no record and decides nothing that counts: each kill only cues
// the screen's reward icons (`ClientBridgeDelegate::DoShowReward`, once per hero on the field).
//
// It lives on "Prefabs/Battles/OnHookFight", which `BattleLogic::AddMainLineHook` puts under the screen's fight root.
// Places are in the field's frame: heroes at x 0, -1.5 and -3, the monster (object 10) at x 4.5.
//
//   InitMsg -> models load -> monster walks in -> turns -> kill -> run | hero change | pause -> next monster ...

#include "base/Callback.h"
#include "battle/replay/api/BattleHooks.h"
#include "battle/replay/idle/IdleShowFight.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace game {
class IEventHandle;
}

namespace game::stage {
class UVGameObject;
}

namespace game::replay {

class OnHookFightManager final : public IdleShowFight {
public:
    static void Describe(Class<OnHookFightManager>& c);

    static constexpr int MonsterKey = 10;

    /// A new handle on every call, bound to this show; `loadSuc` is not used.
    Ref<BattleMainLineHookAction> SetAllAction(Action<> loadSuc);
    /// The whole team (nine slots, 0 or less for an empty one): at most three of its heroes, drawn at random, are
    /// shown. The same team and stage again rebuild nothing.
    void InitMsg(const std::vector<int>& ids, int stageID);
    /// Shows these heroes (at most three) against the monsters of the stage. While models load, the latest request
    /// waits and is applied once they have loaded.
    void InitMsg(const List<int>& heroTmpIDs, int stageID);

    // The handle's commands. Each first stops every pending step of the show.
    /// Removes the monster without a reward cue; the heroes stand.
    void AllStand();
    /// The heroes run for what is left of the current run phase.
    void AllMove1();
    /// The next monster of the stage walks in.
    void AllFight();
    void SetBgVisible(bool b);

    void _Update(float t) override;
    void Clear() override;

    // What tests and the screen read.
    const List<int>& heroIDs_() const { return heroIDs; }
    const List<int>& showAllHeroIDs_() const { return showAllHeroIDs; }
    int showMonsterID_() const { return showMonsterID; }
    int monsterHitNum_() const { return monsterHitNum; }
    bool originRun_() const { return originRun; }
    int addRoleStatus_() const { return addRoleStatus; }

    Ref<Node> bgObj;
    Ref<stage::UVGameObject> roundMap;
    Ref<stage::UVGameObject> roundFrontMap;
    Ref<stage::UVGameObject> roundBgMap;
    float mapRunTime = 2;
    float roleRunSpeed = 8;
    float attackOverOffsetTime = 1;
    float offsetMonsterShowTime = 0.2f;
    Vector2 mapMoveSpeed{0.01f, 0};
    Vector2 frontMapMoveSpeed{0.01f, 0};
    Vector2 bgMapMoveSpeed{0.01f, 0};

protected:
    void OnCreate() override;
    void OnStart() override;
    bool SetupCamera() override;

private:
    void StopAll();
    void ApplyParked();
    void LoadAsync(const std::string& name, Action<int> end, int index);
    void OnShowLoaded(const List<int>& heroTmpIDs, const List<std::string>& names, int index);
    void LoadHero(int slot, int heroID, bool addID);
    void SetMonsterShowMsg();
    void LoadMonster(bool isStart);
    void CreatHookMonster();
    void MonsterMoveEnd(const Ref<PlaceRoleAIData>& monster);
    int GetHeroRandomIndex();
    void StartRole(const Ref<PlaceRoleAIData>& controller);
    void DoOver(const Ref<PlaceRoleAIData>& controller);
    bool DoOver1(const Ref<PlaceRoleAIData>& controller);
    Routine CheckRoleAction(int id);
    void MonsterBeHit(const Ref<PlaceRoleAIData>& monster);
    void SkillActionOver(const Ref<PlaceRoleAIData>& hero);
    /// The monster falls at once and every hero cues a reward; nothing when it has fallen already.
    void KillMonster();
    void MonsterDestory(const Ref<PlaceRoleAIData>& monster);
    Routine NowMonsterDestory();
    void OriginAllRun(bool run);
    bool ChangeHero();
    void ChangeHeroMoveEnd(const Ref<PlaceRoleAIData>& hero);
    Routine RemoveHeroAdd(int slot);
    void ChangeNewRoleMoveEnd(const Ref<PlaceRoleAIData>& hero);
    Routine NextLoadMonster();
    Ref<PlaceRoleAIData> Monster() const;
    static std::string PrefabOfHero(int heroID);

    List<int> monsterIDs;
    int addMonsterIndex = 0;
    int monsterHitNum = 0;
    List<int> heroIDs;
    int hShowIndex = 0;
    float nowRunTime = 0;
    bool originRun = false;
    int dieMonsterRun = 0;
    int dieMonsterChange = 0;
    Ref<BattleMainLineHookAction> nowData;
    int lastStageID = 0;
    int showMonsterID = 0;
    std::string showMonsterName;
    int addRoleStatus = 0;
    bool loading = false;
    std::optional<List<int>> heroTmpIDs_now;
    int stageID_now = 0;
    std::vector<int> allHeroIDs;
    List<int> showAllHeroIDs;
    int changeHeroNewID = 0;
    Ref<IEventHandle> timeHandle;  // the pause before the next monster
    Ref<IEventHandle> timeHandle1; // the pause after an attack
    int lastRandomIndex = -1;
};

} // namespace game::replay
