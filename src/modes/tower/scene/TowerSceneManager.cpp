/*
 * Builds the visible stretch of the tower for a level and moves the player's model through it.
 * InitLevel picks the level, decides on a climb and clears the old pieces. CreatTower then clones
 * floors and lifts from the hidden map, loads the models and, after a win, lets FightSuc walk the
 * player to the next floor. Fight, FightFaile and ResetPlayerPos place the player around a battle.
 * They share nowTowerNode, the floor the player is on, and isMove, which lets OnUpdate scroll the
 * view. createEndCB reports that the build and its climb are over.
 */
#include "modes/tower/scene/TowerSceneManager.h"

#include "battle/stage/api/DisplayModels.h"
#include "battle/team/api/ITeamLogic.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHero.h"
#include "modes/tower/Tables.h"
#include "modes/tower/api/IBabelPublicLogic.h"
#include "modes/tower/autoplay/BableAIManager.h"
#include "modes/tower/scene/TowerMap.h"
#include "resources/lighting/PrefabLightmapData.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/touch/RayEventMgr.h"

namespace game::tower {
namespace {

constexpr const char* MapPath = "Map/map29";
constexpr int TowerDoneMsg = 1025;
constexpr int RoundDoneMsg = 1030;
constexpr int FloorsShown = 5;
constexpr float WalkSpeed = 4;
constexpr float LiftSpeed = 2;
constexpr double ClimbDelaySeconds = 1;
/// Models stand this far in front of the floors.
constexpr float ModelDepth = -20;
/// How much of its depth a model keeps.
constexpr float ModelFlatness = 1;

Weak<TowerSceneManager> current;

} // namespace

/// Models keep their proportions in depth too.
Vector3 ModelScaleOf(float scale) {
    return {scale, scale, scale * ModelFlatness};
}

namespace {

/// Shown from the side, mirrored to face left.
void Face(const Ref<stage::RoleSimple>& model, bool right) {
    model->SetMoveDirection(right ? Vector3::Right : Vector3::Left);
}

Ref<TowerNode> FloorOf(const Ref<Node>& clone) {
    return clone ? clone->Get<TowerNode>() : nullptr;
}

} // namespace

void TowerSceneManager::Describe(Class<TowerSceneManager>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TowerSceneManager::babelMainUI>();
    c.Field<&TowerSceneManager::camera>();
    c.Field<&TowerSceneManager::playerRoot>();
    c.Field<&TowerSceneManager::monsterRoot>();
    c.Field<&TowerSceneManager::playerModelID>();
}

Ref<TowerSceneManager> TowerSceneManager::singleton() {
    const Ref<TowerSceneManager> scene = current.Lock();
    // A scene that exists but is inactive in the tree counts as none, so ShowModels does nothing
    // then.
    return scene && scene->node()->activeInTree() ? scene : nullptr;
}

void TowerSceneManager::OnCreate() {
    UIItemWidget::OnCreate();
    const Ref<Node> content = camera ? camera : node();
    if (const Ref<Node> map = AddGameInstance(MapPath, content)) {
        // Set on the map before anything is cloned, so that the floors, walls and lifts copied
        // from it carry the layer.
        map->SetLayerOfSubtree(content->layer());
        baseMap = map->GetBelow<TowerMap>();
        lightmapData = map->GetBelow<PrefabLightmapData>();
        map->SetActive(false);
    } else {
        MyLog::LogError("TowerSceneManager map is null:{0}", MapPath);
    }
    // The resting height that OnUpdate scrolls from, read before a walk has moved the node.
    cameraStartPosY = camera ? camera->localPosition().y : 0;
    currentLevelID = 0;
    current = Ref<TowerSceneManager>(this);
}

void TowerSceneManager::OnEnable() {
    current = Ref<TowerSceneManager>(this);
}

void TowerSceneManager::OnDisable() {
    // Another scene may have taken `current` by now, and this one must not wipe that entry.
    if (current.Lock().get() == this)
        current = nullptr;
    // A disabled scene leaves its model alone on a cure; the next build subscribes again.
    if (std::exchange(subscribedToCure, false))
        if (const Ref<IBabelLogic> logic = FindPlayerLogic<IBabelLogic>())
            logic->CureAllScussessAction.Remove<&TowerSceneManager::RefreshPlayerStatus>(this);
}

void TowerSceneManager::DestroyImp() {
    UIItemWidget::DestroyImp();
    if (current.Lock().get() == this)
        current = nullptr;
    ClearCurLevelMonsterCallBack();
}

// Can be called again: the pieces of the earlier build are destroyed first. `prepareBattle` is
// kept and runs when the level's monster is pressed.
void TowerSceneManager::InitLevel(int levelID, bool isBattleReturnScene, bool isLastVictory, Action<> createEndCB,
                                  Action<> prepareBattle) {
    const Ref<Tower_ITEM> row = Tower_Table::Find(levelID);
    if (!row) {
        MyLog::LogError("BabelClient-TowerLevelUI-InitLevels:tower_ITEM is null;id:{0}", levelID);
        // Nothing is built; the window must not wait for a scene that never comes.
        OnCreateEnd(createEndCB);
        return;
    }
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    currentLevelID = levelID;
    bool climb = isLastVictory;
    if (logic->isAllLevelComplete() || logic->isRoundLevelComplete()) {
        if (isBattleReturnScene && isLastVictory) {
            ShowTip(logic->isAllLevelComplete() ? TowerDoneMsg : RoundDoneMsg);
            if (const Ref<BableAIManager> autoClimb = BableAIManager::singleton())
                autoClimb->CloseAI();
        }
        // A finished round is shown from its last level, where the player stands without climbing.
        if (logic->isRoundLevelComplete())
            currentLevelID = logic->maxRoundLevel;
        climb = false;
    } else if (isBattleReturnScene && isLastVictory) {
        // After a win the build starts at unlock_id and climbs from there. With unlock_id 7,
        // floors 7 to 11 are built, the player starts on 7 and the monster to fight is on 8.
        currentLevelID = row->unlock_id;
        climb = true;
    }
    prepareBattleAction = std::move(prepareBattle);
    for (const Ref<Node>& piece : built)
        piece->Destroy();
    built.Clear();
    if (baseMap && baseMap->qiangTemplate) {
        const float h = baseMap->qiangHeight;
        // With a qiangHeight of 500 the wall pieces sit at -500, 0, 500 and 1000: one below the
        // first floor and three from it upward.
        for (const float height : {-h, 0.0f, h, 2 * h})
            Place(baseMap->qiangTemplate, {0, height, 0});
    }
    // Not awaited: a climb goes on over later frames, and the caller learns of its end through
    // createEndCB.
    CreatTower(isBattleReturnScene, climb, std::move(createEndCB));
}

Ref<Node> TowerSceneManager::Place(const Ref<Node>& prototype, Vector3 position) {
    const Ref<Node> content = camera ? camera : node();
    const Ref<Node> clone = prototype->Clone(content);
    clone->SetActive(true);
    clone->SetLocalPosition(position);
    // After the pieces placed before it, and before the models' roots, so that the models stand in front.
    const List<Ref<Node>>& siblings = content->children();
    // With the children floor, monsterRoot, playerRoot and the new clone, the clone moves to index
    // 1 and the roots shift back by one. With neither root among them it stays where Clone put it.
    for (int index = 0; index < siblings.Count(); ++index)
        if (siblings[index] == monsterRoot || siblings[index] == playerRoot) {
            clone->SetSiblingIndex(index);
            break;
        }
    built.Add(clone);
    return clone;
}

// A floor's points are relative to the floor, so the two positions are added: a floor at y 600
// with a point at (120, 40, 0) gives (120, 640, -20). A null point gives the floor's own position.
// TowerNode::CreateMonster uses the same depth for the monsters.
Vector3 TowerSceneManager::PointOf(const Ref<TowerNode>& floor, const Ref<Node>& point) {
    return floor->node()->localPosition() + (point ? point->localPosition() : Vector3{}) + Vector3{0, 0, ModelDepth};
}

Task<> TowerSceneManager::CreatTower(bool isBattleReturnScene, bool isLastVictory, Action<> createEndCB) {
    towerNodes.Clear();
    nowTowerNode = nullptr;
    curLevelMonster = nullptr;
    if (role) {
        role->node()->Destroy();
        role = nullptr;
    }
    if (playerHolder) {
        playerHolder->Destroy();
        playerHolder = nullptr;
    }
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    const bool climb = isBattleReturnScene && isLastVictory;
    // On a climb the beaten floor stays the current one until FightSuc calls NextTower, so the
    // level to fight is one higher.
    const int levelToFight = climb ? currentLevelID + 1 : currentLevelID;
    float height = 0;
    for (int level = currentLevelID; level <= currentLevelID + FloorsShown - 1 && baseMap; ++level) {
        const Ref<Tower_ITEM> row = Tower_Table::Find(level);
        // Levels without a table row become plain floors with neither label nor monster. `height`
        // grows just for floors that were built, so a skipped level leaves no gap.
        if (!row) {
            const Ref<Node> prototype =
                GetTowerNodeType(level) == ETowerNodeType::Right ? baseMap->normalRight : baseMap->normalLeft;
            if (!prototype)
                continue;
            const Ref<TowerNode> floor = FloorOf(Place(prototype, {0, height, 0}));
            if (!floor)
                continue;
            floor->SetLevel(level);
            floor->HideLevel();
            towerNodes.Set(level, floor);
            height += floor->towerHeight();
            continue;
        }
        int monsterID = -1;
        bool isBoss = false;
        GetMonsterModelID(row->tower_stage, monsterID, isBoss);
        const bool right = GetTowerNodeType(row->tower) == ETowerNodeType::Right;
        const Ref<Node> prototype = isBoss ? (right ? baseMap->bossRight : baseMap->bossLeft)
                                           : (right ? baseMap->normalRight : baseMap->normalLeft);
        const Ref<TowerNode> floor = prototype ? FloorOf(Place(prototype, {0, height, 0})) : nullptr;
        if (!floor)
            continue;
        if (level == currentLevelID) {
            // Both lifts start at the origin; OnUpdate then keeps them level with the player.
            if (baseMap->leftLiftTemplate)
                leftLift = Place(baseMap->leftLiftTemplate, {});
            if (baseMap->rightLiftTemplate)
                rightLift = Place(baseMap->rightLiftTemplate, {});
            int modelID = playerModelID;
            // GetPlayerModelID leaves -1 in `modelID` when it fails, so the default has to be put
            // back.
            if (!GetPlayerModelID(modelID))
                modelID = playerModelID;
            curPlayerModelID = modelID;
            // A climb starts at the first path point, where Fight left the player before the
            // battle.
            const Ref<Node> start =
                climb && !floor->m_movePoints.IsEmpty() ? floor->m_movePoints[0] : floor->m_playerStand;
            LoadPlayer(modelID, PointOf(floor, start), floor->IsRight());
            nowTowerNode = floor;
        }
        floor->SetLevel(row->tower);
        towerNodes.Set(level, floor);
        height += floor->towerHeight();
        // A finished tower has no monsters at all. A finished round leaves out just the one on
        // maxRoundLevel; the floors above it keep theirs.
        const bool noMonster =
            logic->isAllLevelComplete() || (logic->isRoundLevelComplete() && level == logic->maxRoundLevel);
        if (!noMonster) {
            const Ref<monster_ITEM> monster =
                monsterID > 0 ? TableMgr::singleton()->_Monster->GetItemByID(monsterID) : nullptr;
            const Ref<model_ITEM> model =
                monster ? TableMgr::singleton()->_Model->GetItemByID(monster->model) : nullptr;
            // A monster without a usable model row is shown with the default player model instead.
            floor->CreateMonster(model && model->id != 0 ? model->id : playerModelID,
                                 monsterRoot ? monsterRoot : node(), baseMap->modelScale);
            // On a climb the beaten floor gets its monster too, which FightSuc hides later, but
            // presses are bound to the one above.
            if (level == levelToFight) {
                curLevelMonster = floor->monsterRole();
                SetCurLevelMonsterCallBack();
            }
        }
    }
    RefreshPlayerStatus();
    // Builds can follow one another without a disable between them; the flag keeps the handler
    // from being added twice.
    if (!subscribedToCure) {
        logic->CureAllScussessAction.Add<&TowerSceneManager::RefreshPlayerStatus>(this);
        subscribedToCure = true;
    }
    if (!nowTowerNode || !role)
        OnCreateEnd(createEndCB);
    else if (climb)
        co_await FightSuc(createEndCB);
    else
        OnCreateEnd(createEndCB);
}

// Overwrites both `playerHolder` and `role`, so the callers destroy the old ones first. After a
// failed load `role` is null while the holder stays.
void TowerSceneManager::LoadPlayer(int modelID, Vector3 position, bool facingRight) {
    const Ref<Node> parent = playerRoot ? playerRoot : node();
    playerHolder = Node::Create("Player", parent);
    playerHolder->SetLocalPosition(position);
    playerHolder->SetLocalScale(ModelScaleOf(baseMap ? baseMap->modelScale : 1));
    playerHolder->SetLayerOfSubtree(parent->layer());
    role = stage::RoleManager::LoadRoleSimple(modelID, playerHolder, Vector3::Zero, Vector3::Zero);
    if (!role)
        return;
    role->node()->SetLayerOfSubtree(parent->layer());
    Face(role, facingRight);
    role->ShowShadow();
    role->SetAction("stand", true);
}

void TowerSceneManager::Walk(Vector3 target, float speed, bool walking, Action<> arrived) {
    if (!playerHolder)
        return;
    const Vector3 from = playerHolder->localPosition();
    // A target straight above or below keeps the current facing.
    if (role && target.x != from.x)
        Face(role, target.x > from.x);
    if (role)
        role->SetAction(walking ? "walk" : "stand", true);
    const float unit = baseMap ? baseMap->unitLength : 1;
    // Distances are in pixels and speeds in units: with a unitLength of 60, 480 pixels take 480 /
    // (4 * 60) = 2 seconds at WalkSpeed and 4 seconds at LiftSpeed. A speed of 0 gives a duration
    // of 0.
    const float seconds = speed > 0 ? Distance(from, target) / (speed * unit) : 0;
    // Not cleared on arrival here, so that the view keeps following between the legs of a climb.
    // Fight and FightSuc clear it when they are done.
    isMove = true;
    TweenLocalPosition(playerHolder, target, seconds)->SetEase(Ease::Linear)->OnComplete(Bind(this, [this, arrived] {
        // Comes before `arrived`, which may start the next leg; the other way round, "stand" would
        // replace that leg's action.
        if (role)
            role->SetAction("stand", true);
        if (arrived)
            arrived();
    }));
}

Task<> TowerSceneManager::FightSuc(Action<> createEndCB) {
    // Holds a reference across the waits, so that the IsDestroyed checks after them still read a
    // live object.
    const Ref<TowerSceneManager> self(this);
    co_await TimeMgr::singleton()->NextFrameAsync();
    co_await TimeMgr::singleton()->TimeAsync(ClimbDelaySeconds);
    if (IsDestroyed())
        co_return;
    // Checked after the delay, since another build may have replaced the player or the floor
    // meanwhile.
    if (!role || !nowTowerNode || nowTowerNode->m_movePoints.IsEmpty()) {
        OnCreateEnd(createEndCB);
        co_return;
    }
    if (const Ref<Node> beaten = nowTowerNode->monsterRole())
        beaten->SetActive(false);
    const Ref<TowerNode> floor = nowTowerNode;
    const List<Ref<Node>> points = floor->m_movePoints;
    playerHolder->SetLocalPosition(PointOf(floor, points[0]));
    // A single point means there is no path to walk: the climb ends here and the current floor
    // stays the same.
    if (points.Count() == 1) {
        OnCreateEnd(createEndCB);
        co_return;
    }
    for (int i = 1; i < points.Count(); ++i) {
        // The last leg is a lift ride if the path has more than two points. With four points, legs
        // 1 and 2 are walked and leg 3 is ridden standing, at the lower speed; with two points the
        // one leg is walked.
        const bool ride = i == points.Count() - 1 && points.Count() > 2;
        const TaskSource<bool> arrived;
        Walk(PointOf(floor, points[i]), ride ? LiftSpeed : WalkSpeed, !ride, [arrived] { arrived.SetResult(true); });
        co_await arrived.task();
        if (IsDestroyed())
            co_return;
    }
    NextTower();
    // No floor was built above. The last Walk left isMove set, so it is cleared here as well as at
    // the normal end.
    if (!nowTowerNode) {
        isMove = false;
        OnCreateEnd(createEndCB);
        co_return;
    }
    const TaskSource<bool> stood;
    Walk(PointOf(nowTowerNode, nowTowerNode->m_playerStand), WalkSpeed, true, [stood] { stood.SetResult(true); });
    co_await stood.task();
    isMove = false;
    OnCreateEnd(createEndCB);
}

void TowerSceneManager::Fight(Action<> callBack) {
    if (!role || !nowTowerNode || nowTowerNode->m_movePoints.IsEmpty()) {
        // Nothing to walk: the preparation goes on at once.
        if (callBack)
            callBack();
        return;
    }
    // Ends at the first path point, from which FightSuc starts its climb and to which FightFaile
    // returns the player without a walk.
    Walk(PointOf(nowTowerNode, nowTowerNode->m_movePoints[0]), WalkSpeed, true, [this, callBack] {
        isMove = false;
        if (callBack)
            callBack();
    });
}

void TowerSceneManager::FightFaile() {
    if (playerHolder && nowTowerNode && !nowTowerNode->m_movePoints.IsEmpty())
        playerHolder->SetLocalPosition(PointOf(nowTowerNode, nowTowerNode->m_movePoints[0]));
}

void TowerSceneManager::ResetPlayerPos() {
    if (!playerHolder || !nowTowerNode)
        return;
    playerHolder->SetLocalPosition(PointOf(nowTowerNode, nowTowerNode->m_playerStand));
    // An earlier Walk may have turned the model, so it is faced along the floor again.
    if (role)
        Face(role, nowTowerNode->IsRight());
}

// Runs at the end of each build and again on every cure, so the pose follows the team's state.
void TowerSceneManager::RefreshPlayerStatus() {
    if (!role)
        return;
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    if (logic->isHasNoDeadInTeam())
        role->SetAction("stand", true);
    else
        role->SetAction("injury_stand", false);
}

void TowerSceneManager::ChangeModel() {
    int modelID = playerModelID;
    if (!GetPlayerModelID(modelID))
        modelID = playerModelID;
    // The same model is left alone, position included; a new one ends at the floor's standing
    // point.
    if (modelID == curPlayerModelID)
        return;
    if (nowTowerNode) {
        if (role)
            role->node()->Destroy();
        if (playerHolder)
            playerHolder->Destroy();
        LoadPlayer(modelID, PointOf(nowTowerNode, nowTowerNode->m_playerStand), nowTowerNode->IsRight());
        // Recorded only when the model was really replaced, so a change that comes without a floor
        // is noticed again at the next call.
        curPlayerModelID = modelID;
    }
    ResetPlayerPos();
}

void TowerSceneManager::SetCurLevelMonsterCallBack() {
    if (!curLevelMonster)
        return;
    const Ref<stage::RoleSimple> monster = curLevelMonster->GetBelow<stage::RoleSimple>();
    if (monster)
        monster->AddController();
    // The old listener goes before the new one is added, which leaves at most one. A monster whose
    // model failed to load gets none.
    ClearCurLevelMonsterCallBack();
    const Ref<RayEventMgr> rays = RayEventMgr::singleton();
    if (rays && monster)
        curLevelMonsterCallBack =
            rays->AddEventListener(monster->node(), RayEventType::Down,
                                   Bind(this, [this](const RayHit& hit) { OnClickModelCallBack(hit); }), false, false);
}

void TowerSceneManager::ClearCurLevelMonsterCallBack() {
    if (curLevelMonsterCallBack)
        curLevelMonsterCallBack->Clear();
    curLevelMonsterCallBack = nullptr;
}

void TowerSceneManager::OnClickModelCallBack(const RayHit&) {
    // The flag holds back presses on the model alone; a direct call of PrepareBattle is not
    // stopped by it.
    if (isCanClickModel)
        PrepareBattle();
}

void TowerSceneManager::PrepareBattle() {
    if (prepareBattleAction)
        prepareBattleAction();
}

Ref<Node> TowerSceneManager::GetCurLevelMonster() const {
    return curLevelMonster;
}

Ref<Node> TowerSceneManager::GetNextLift() const {
    // The same parity rule as GetTowerNodeType: level 7 uses the right lift, level 8 the left.
    const Ref<Node> lift = (currentLevelID & 1) != 0 ? rightLift : leftLift;
    const Ref<TowerLift> part = lift ? lift->Get<TowerLift>() : nullptr;
    return part ? part->effectRoot : nullptr;
}

// Takes the resID of the first hero present in the BabelMain team, skipping empty places. The
// parameter hides the field of the same name, so the default model is not touched.
bool TowerSceneManager::GetPlayerModelID(int& playerModelID) {
    playerModelID = -1;
    const Ref<team::ITeam> team = GetPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::BabelMain);
    if (!team)
        return false;
    for (const Ref<hero::IHero>& hero : team->Heros())
        if (hero) {
            playerModelID = hero->resID();
            return true;
        }
    return false;
}

// Despite its name, `monsterModelID` receives a monster row's id; CreatTower looks up the model
// through that row.
bool TowerSceneManager::GetMonsterModelID(int stage_id, int& monsterModelID, bool& monsterIsBoss) {
    monsterModelID = -1;
    monsterIsBoss = false;
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<stage_ITEM> stage = tables->_Stage->GetItemByID(stage_id);
    if (!stage)
        return false;
    const List<int> monsters = stage->GetStageAllNpcMonsters();
    // A boss wins over its place in the list: for 11, 12 and 13 with 12 a boss, the result is 12.
    // Without a boss it is 11, the first id that has a row.
    for (const int id : monsters)
        if (const Ref<monster_ITEM> row = tables->_Monster->GetItemByID(id); row && row->IsBoss()) {
            monsterModelID = id;
            monsterIsBoss = true;
            return true;
        }
    for (const int id : monsters)
        if (tables->_Monster->GetItemByID(id)) {
            monsterModelID = id;
            return true;
        }
    return false;
}

void TowerSceneManager::NextTower() {
    // `towerNodes` is keyed by level, so the floor above is found by number. If it was not built,
    // the level becomes -1 and the floor null, which FightSuc tests.
    if (const Ref<TowerNode>* above = towerNodes.Find(currentLevelID + 1)) {
        nowTowerNode = *above;
        ++currentLevelID;
    } else {
        currentLevelID = -1;
        nowTowerNode = nullptr;
    }
}

Vector3 TowerSceneManager::TransformPosition(const Ref<Node>& target) const {
    return target->position() + (babelMainUI ? babelMainUI->position() : Vector3{});
}

void TowerSceneManager::ShowModels(bool shown) {
    if (const Ref<TowerSceneManager> scene = singleton()) {
        SetActive(scene->playerRoot, shown);
        SetActive(scene->monsterRoot, shown);
    }
}

void TowerSceneManager::OnCreateEnd(const Action<>& createEndCB) {
    if (createEndCB)
        createEndCB();
}

void TowerSceneManager::OnUpdate() {
    if (!playerHolder)
        return;
    const Vector3 player = playerHolder->localPosition();
    if (isMove && camera) {
        const Vector3 at = camera->localPosition();
        // The content moves down as far as the player has risen, which keeps the player at one
        // height on screen: from a start of 100, a player at y 640 puts it at -540.
        camera->SetLocalPosition({at.x, cameraStartPosY - player.y, at.z});
    }
    // Done even while the view is still, so the lifts also match a player who was placed without a
    // walk.
    for (const Ref<Node>& lift : {leftLift, rightLift})
        if (lift) {
            const Vector3 at = lift->localPosition();
            lift->SetLocalPosition({at.x, player.y, at.z});
        }
}

} // namespace game::tower
