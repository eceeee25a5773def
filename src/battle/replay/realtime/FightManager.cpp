/*
 * Runs a fight in fixed steps that stay aligned with numbered frames. OnUpdate turns elapsed time
 * into calls of Excute, and each call advances _frame, removes objects, applies the keys due for
 * that frame and moves players and bullets. AddPlayerKey stamps keys for the next frame; keys of
 * other players first pass through OtherPlayerOpreationKey, which uses PXERole to work out how far
 * a late player should have come. Stage objects share one id table, and key records are recycled
 * through a pool. SceneSyncAll resets the frame and the clock together.
 */
#include "battle/replay/realtime/FightManager.h"

#include "base/Class.h"
#include "battle/replay/BattleScene.h"
#include "battle/stage/Bezier.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/effects/BulletObj.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleManager.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "records/battle/action/BulletActionData.h"
#include "resources/sets/ResourceSet.h"

namespace game::replay {
namespace {

constexpr const char* MapPath = "MapPrefab/map";
constexpr float SkillSpeedStep = 0.2f;
constexpr float FlashLength = 5;
constexpr int NoEffectSkill = 1000;

// Copies the values so that a loop can run while the table itself gains or loses entries.
template <class K, class V>
List<V> Values(const Dict<K, V>& table) {
    List<V> values;
    for (const auto& [key, value] : table)
        values.Add(value);
    return values;
}

} // namespace

// Pools

Ref<Object> ObjectPool::GetObject() {
    if (pool.IsEmpty())
        return nullptr;
    return pool.RemoveAt(pool.Count() - 1);
}

void ObjectTypePool::AddObject(const Ref<Object>& obj) {
    if (!obj)
        return;
    // Files the object under its actual type, not the type of the reference. GetObject looks for
    // exactly that type, so a derived object is not found under its base.
    const Object& kind = *obj;
    pool.GetOrAdd(std::type_index(typeid(kind))).Add(obj);
}

Ref<Object> ObjectTypePool::GetObject(const std::type_info& type) {
    List<Ref<Object>>* kind = pool.Find(std::type_index(type));
    if (!kind || kind->IsEmpty())
        return nullptr;
    return kind->RemoveAt(kind->Count() - 1);
}

// Null means that no object of the type was ever added. After all have been taken out, the list is
// still returned, but empty.
const List<Ref<Object>>* ObjectTypePool::HaveObject(const std::type_info& type) const {
    return pool.Find(std::type_index(type));
}

Ref<FrameOpreationData> FrameOpreationData::Get() {
    if (const Ref<FrameOpreationData> pooled = As<FrameOpreationData>(pool->GetObject())) {
        // Only the direction is cleared. A pooled record still carries its old key and frame, so
        // the caller must set both, as AddPlayerKey does.
        pooled->direct = Vector3::Zero;
        return pooled;
    }
    return New<FrameOpreationData>();
}

// The prediction body

void PXERole::Describe(Class<PXERole>& c) {
    c.Base<stage::StageObject>();
}

Ref<PXERole> PXERole::Creat(const Ref<Node>& parent) {
    const Ref<Node> body = Node::Create("PXE", parent);
    const Ref<PXERole> pxe = body->Add<PXERole>();
    stage::RoleManager::SetupPlayerCharacterController(body);
    pxe->myController = body->Get<CapsuleCollider>();
    pxe->myGameobject = body;
    // The body is inactive except during a call of PXE, so it takes no part in the scene between
    // predictions.
    body->SetActive(false);
    return pxe;
}

// Returns the local position after `frame` steps in a straight line. With direction (1, 0, 0),
// speed 4 and 3 frames, x grows by 12 x B_FRAMETIME; any height in the direction is ignored.
Vector3 PXERole::PXE(Vector3 spos, Vector3 direct, float speed, int frame) {
    myGameobject->SetActive(true);
    myGameobject->SetLocalPosition(spos);
    // Nothing here collides and no ground stops a fall, so the body keeps its height and moves by the steps alone.
    const Vector3 displacement = direct * (FightManager::B_FRAMETIME * speed) * static_cast<float>(frame);
    myGameobject->SetLocalPosition(spos + Vector3{displacement.x, 0, displacement.z});
    myGameobject->SetActive(false);
    return myGameobject->localPosition();
}

// The map

MapManager::MapManager() : mapRoot(Node::Create("Map")), res(New<ResourceSet>()) {
    current = this;
}

MapManager::~MapManager() {
    res->ClearAllInstanceAndResource();
}

void MapManager::LoadMap() {
    const Ref<FightManager> fight = FightManager::singleton();
    if (fight && fight->root())
        mapRoot->SetParent(fight->root());
    // An instance is made only if the prefab could be added; otherwise the map root stays empty.
    if (res->AddResourceEx(MapPath))
        res->AddGameInstance(MapPath, mapRoot);
}

// The loop

void FightManager::Describe(Class<FightManager>& c) {
    c.Base<Component>();
    c.Field<&FightManager::fightCamera>();
    c.Field<&FightManager::fieldRoot>();
}

void FightManager::OnCreate() {
    // The singleton is set first because LoadMap, called further down, looks it up to find its
    // parent.
    s_singleton = this;
    // Every id gets its empty place now, so ids can index the table directly and a null entry
    // marks a free one.
    for (int i = 0; i < max_obj_count; ++i)
        objectTable.Add(nullptr);
    if (!fieldRoot)
        fieldRoot = node();
    const Ref<MapManager> maps = New<MapManager>();
    New<stage::RoleManager>();
    New<stage::EffectManager>();
    bulletRoot = Node::Create("Bullet", fieldRoot);
    maps->LoadMap();
    stage::EffectManager::singleton()->InitData();
}

void FightManager::OnDestroy() {
    // Clears the singleton only if it still points here, so a fight that has since taken its place
    // is left alone.
    if (s_singleton.Lock() == this)
        ClearSingleton();
    FrameOpreationData::pool->pool.Clear(); // the keys go with the fight
}

void FightManager::StartFrame(int frame) {
    _frame = frame;
    if (fightCamera) {
        fightCamera->Init(hero, -550, 90, 9, 5, 15, {0, 1.21f, -0.62f});
        fightCamera->obliqueness = {0, 0};
    }
    _doing = true;
    // The clock starts here, so time that passed before the start is not made up by extra steps.
    startTime = GameTime::unscaledNow();
}

void FightManager::OnUpdate() {
    if (!_doing)
        return;
    const double now = GameTime::unscaledNow();
    allOffsetTime += static_cast<float>(now - startTime);
    // Runs as many whole steps as have gathered and keeps the rest: time worth 2.5 steps runs two
    // and leaves half a step for the next update. _doing is tested each time, so a fight stopped
    // within a step runs no more of them.
    while (allOffsetTime >= B_FRAMETIME && _doing) {
        allOffsetTime -= B_FRAMETIME;
        Excute();
    }
    startTime = now;
}

void FightManager::Excute() {
    if (const Ref<stage::RoleManager> models = stage::RoleManager::singleton())
        models->RoleAniExcute();
    ++_frame;
    // The list is emptied before the objects go, so ids added during the removal wait for the next
    // step.
    for (const int id : std::exchange(removeIds, {}))
        DestoryStageObj(id);
    DoAllRoleKeys();
    for (const Ref<stage::PlayerRole>& player : Values(players))
        if (player)
            player->Excute(B_FRAMETIME);
    // A step can create or remove bullets, so the loop runs over a copy, whose references also
    // keep each bullet alive until its turn is over.
    for (const Ref<stage::BulletObj>& bullet : Values(bulls))
        bullet->Excute(B_FRAMETIME);
}

void FightManager::DoAllRoleKeys() {
    for (auto& [player, keys] : allPlayerKeys) {
        const Ref<stage::PlayerRole>* found = players.Find(player);
        if (!found || !*found || keys.IsEmpty())
            continue;
        const Ref<stage::PlayerRole> role = *found;
        List<Ref<FrameOpreationData>> ran;
        // Walks a copy and removes the finished keys afterwards. Keys for another frame stay in
        // the list.
        for (const Ref<FrameOpreationData>& data : List(keys)) {
            if (data->clientframe != _frame)
                continue;
            switch (data->key) {
            case OperationKey::Stop:
                role->Move(Vector3::Zero);
                break;
            case OperationKey::Move:
                role->Move(data->direct);
                break;
            case OperationKey::Skill1:
                role->SetAction(battle::FightConst::ATTACK, false);
                break;
            case OperationKey::Skill2:
                role->UseSkill(NoEffectSkill);
                role->SetAction(battle::FightConst::ATTACK, false);
                // The change lasts beyond this key: from a rate of 1, Skill2 gives 1.2 and a
                // following Skill3 brings it back to 1.
                role->speedRate += SkillSpeedStep;
                break;
            case OperationKey::Skill3:
                role->SetAction(battle::FightConst::ATTACK, false);
                role->speedRate -= SkillSpeedStep;
                break;
            case OperationKey::Skill4:
                role->SetAction(battle::FightConst::ATTACK, false);
                role->flashVec = role->moveDirection() * FlashLength;
                break;
            }
            ran.Add(data);
        }
        for (const Ref<FrameOpreationData>& data : ran) {
            // The record goes back to the pool for reuse and must leave the player's list too, or
            // a later key would show up in both places.
            FrameOpreationData::Add(data);
            keys.Remove(data);
        }
    }
}

void FightManager::AddPlayerKey(const Guid& player, OperationKey key, Vector3 direct) {
    const Ref<stage::PlayerRole>* role = players.Find(player);
    if (!_doing || !role)
        return;
    const Ref<FrameOpreationData> data = FrameOpreationData::Get();
    data->key = key;
    // Excute raises _frame before it reads the keys. A key added at frame 10 is stamped 11 and
    // runs in the very next step.
    data->clientframe = _frame + 1;
    data->direct = direct;
    allPlayerKeys.GetOrAdd(player).Add(data);
    // A new key for the local hero drops any position correction still pending.
    if (hero && *role == hero)
        hero->SetServerOffsetPos(Vector3::Zero);
}

void FightManager::OtherPlayerOpreationKey(const Guid& player, OperationKey key, int frame, Vector3 pos, Vector3 direct,
                                           float speedRate) {
    const Ref<stage::PlayerRole>* found = players.Find(player);
    if (!_doing || !found || !*found)
        return;
    const Ref<stage::PlayerRole> role = *found;
    // A key from an earlier frame is late, so the prediction body covers the missed frames. For
    // frame 95 arriving at 100 it moves 5 steps; if it ends at x 2 and the role stands at 1.5, the
    // offset is 0.5. Both positions are local.
    if (frame < _frame)
        if (const Ref<PXERole> body = As<PXERole>(role->pxeRole)) {
            const Vector3 caught = body->PXE(pos, direct, role->moveSpeed * speedRate, _frame - frame);
            role->SetServerOffsetPos(caught - role->node()->localPosition());
        }
    role->speedRate = speedRate;
    AddPlayerKey(player, key, direct);
}

void FightManager::SceneSyncAll(const Ref<battle::SceneSync>& sync) {
    if (!sync)
        return;
    // The frame number jumps to the synchronised one, and the gathered time is dropped so that old
    // time does not push it further at once.
    _frame = sync->frame;
    startTime = GameTime::unscaledNow();
    allOffsetTime = 0;
    for (const Ref<battle::PlayerSync>& player : sync->players)
        if (const Ref<stage::PlayerRole>* role = player ? players.Find(player->id) : nullptr)
            (*role)->DoSyncPlayer(player, true);
}

// Corrects one player and leaves the frame number and clock as they are.
void FightManager::SyncPlayer(const Ref<battle::PlayerSync>& sync) {
    if (const Ref<stage::PlayerRole>* role = sync ? players.Find(sync->id) : nullptr)
        (*role)->DoSyncPlayer(sync, false);
}

void FightManager::CreatBullet(const Ref<battle::BulletActionData>& data, int ownerId, int targetId) {
    if (!data)
        return;
    // The id is taken before the node is made, so a full table creates nothing that would need
    // removing.
    const int id = GetNextUseID();
    if (id < 0)
        return;
    const Ref<stage::BulletObj> bullet = Node::Create(std::to_string(data->m_ID), bulletRoot)->Add<stage::BulletObj>();
    bullet->id = id;
    objectTable[id] = bullet;
    bulls.Set(id, bullet);
    bullet->SetData(data, ownerId, targetId);
}

Ref<stage::StageObject> FightManager::FindObject(int id) const {
    return id >= 0 && id < objectTable.Count() ? objectTable[id] : nullptr;
}

Ref<stage::Role> FightManager::FindRole(int id) const {
    return As<stage::Role>(FindObject(id));
}

// Searches onward from the last id given and wraps to 0 at the end, testing each place once.
// Because the search moves on, a freed id is normally not reused at once, which helps to keep an
// old id from meaning a new object.
int FightManager::GetNextUseID() {
    // A full table has no id to give.
    for (int tried = 0; tried < max_obj_count; ++tried) {
        int id = nextUseID++;
        if (id >= max_obj_count) {
            id = 0;
            nextUseID = 1;
        }
        if (!objectTable[id])
            return id;
    }
    return -1;
}

void FightManager::DestoryStageObj(int id) {
    const Ref<stage::StageObject> object = FindObject(id);
    if (!object)
        return;
    // The object cleans up first and may destroy its node itself, hence the check below. The table
    // entry is cleared last, which frees the id for GetNextUseID.
    object->Destory();
    bulls.Remove(id);
    if (const Ref<Node>& body = object->node(); body && !body->IsDestroyed())
        body->Destroy();
    objectTable[id] = nullptr;
}

// Test parts

void MainTest::Describe(Class<MainTest>& c) {
    c.Base<Component>();
}

void MainTest::StartClick() {
    RequestBattleScene();
}

void TestBezier::Describe(Class<TestBezier>& c) {
    c.Base<stage::StageObject>();
    c.Field<&TestBezier::startNode>();
    c.Field<&TestBezier::endNode>();
    c.Field<&TestBezier::oneOffset>();
    c.Field<&TestBezier::twoOffset>();
    c.Field<&TestBezier::fTime>();
}

void TestBezier::StartMove() {
    if (!startNode || !endNode)
        return;
    if (!bezier)
        bezier = New<stage::GameobjBezier>();
    // The curve object is reused, so the earlier path must be cleared before a restart.
    bezier->ClearMoveDatas();
    // The end point is given relative to the start, since the curve works in offsets from there.
    bezier->AddMoveData(oneOffset, twoOffset, endNode->position() - startNode->position(), fTime);
    bezier->Start(startNode->position());
    node()->SetPosition(startNode->position());
}

void TestBezier::OnUpdate() {
    // The value for this frame's time is added to the position, so it is a step along the curve
    // and not a point on it. That is why StartMove first puts the node at the start.
    if (bezier)
        node()->SetPosition(node()->position() + bezier->GetPointAtTime(GameTime::delta()));
}

} // namespace game::replay
