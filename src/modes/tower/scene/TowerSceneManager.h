#pragma once

// The scene behind "Babel": five floors from the player's level up, the player's model (the first hero of the tower
// team) on its floor, a monster on each floor, walls and two lifts. Pressing the current level's monster prepares a
// fight; after a won fight the scene plays the climb: the model walks the beaten floor's path, rides the lift and
// stops on the next floor. It lives in the main window's hierarchy and is the instance while it is enabled.
//
// Positions are the window's design pixels; speeds are in units of the map's `unitLength`. The framing node `camera`
// moves the whole scene, so that following the player upwards moves the floors down.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Task.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class IRayEvent;
class PrefabLightmapData;
struct RayHit;
} // namespace game

namespace game::stage {
class RoleSimple;
}

namespace game::tower {

class TowerMap;
class TowerNode;

class TowerSceneManager final : public UIItemWidget {
public:
    static void Describe(Class<TowerSceneManager>& c);
    /// Null while no scene is enabled.
    static Ref<TowerSceneManager> singleton();

    /// Builds the floors for the current level; after a won battle it then plays the climb.
    void InitLevel(int levelID, bool isBattleReturnScene, bool isLastVictory, Action<> createEndCB,
                   Action<> prepareBattleAction);
    bool CanClickModel() const { return isCanClickModel; }
    void CanClickModel(bool can) { isCanClickModel = can; }
    void PrepareBattle();
    /// Walks the player to its floor's first move point; `callBack` runs on arrival, or at once when it cannot.
    void Fight(Action<> callBack);
    /// The climb after a won fight.
    Task<> FightSuc(Action<> createEndCB);
    void FightFaile();
    void ResetPlayerPos();
    /// "stand" while a team hero has hit points, else "injury_stand" once.
    void RefreshPlayerStatus();
    /// After the team editor: the model of the new first hero.
    void ChangeModel();
    void SetCurLevelMonsterCallBack();
    void ClearCurLevelMonsterCallBack();
    Ref<Node> GetCurLevelMonster() const;
    /// The effect anchor of the lift on the player's side.
    Ref<Node> GetNextLift() const;
    /// The first tower-team hero's model.
    static bool GetPlayerModelID(int& playerModelID);
    /// The stage's boss, or else its first monster with a row.
    static bool GetMonsterModelID(int stage_id, int& monsterModelID, bool& monsterIsBoss);
    void NextTower();
    Vector3 TransformPosition(const Ref<Node>& target) const;
    /// A panel that covers the scene hides the models while it is up, which keeps its taps from the monster.
    static void ShowModels(bool shown);
    void SetData() {}

    // From the template.
    Ref<Node> babelMainUI;
    Ref<Node> camera;
    Ref<Node> playerRoot;
    Ref<Node> monsterRoot;
    int playerModelID = 1001;

    Ref<TowerMap> baseMap;
    Ref<stage::RoleSimple> role;
    Dict<int, Ref<TowerNode>> towerNodes;
    Ref<TowerNode> nowTowerNode;
    Ref<PrefabLightmapData> lightmapData;
    Ref<Node> leftLift;
    Ref<Node> rightLift;
    Ref<Node> curLevelMonster;
    Ref<IRayEvent> curLevelMonsterCallBack;
    int curPlayerModelID = 0;
    float cameraStartPosY = 0;
    bool isMove = false;
    bool isCanClickModel = true;
    Action<> prepareBattleAction;
    int currentLevelID = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void DestroyImp() override;

    Task<> CreatTower(bool isBattleReturnScene, bool isLastVictory, Action<> createEndCB);
    void OnClickModelCallBack(const RayHit& hit);
    void OnCreateEnd(const Action<>& createEndCB);
    Ref<Node> Place(const Ref<Node>& prototype, Vector3 position);
    void LoadPlayer(int modelID, Vector3 position, bool facingRight);
    /// Where a point of a floor lies in the scene.
    static Vector3 PointOf(const Ref<TowerNode>& floor, const Ref<Node>& point);
    void Walk(Vector3 target, float speed, bool walking, Action<> arrived);
    /// The player's holder, which the walks move.
    Ref<Node> playerHolder;
    List<Ref<Node>> built;
    bool subscribedToCure = false;
};

} // namespace game::tower
