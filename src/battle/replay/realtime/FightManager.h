#pragma once

// The core of a real-time fight, in which each player steers one hero. Input becomes operation keys stamped with the
// next step; a fixed loop of 30 steps a second runs the keys of each step and moves heroes and bullets; keys of other
// players that come late are caught up with a prediction of where their hero would be by then.
//
// Nothing starts the loop yet: no code fills the player table or calls StartFrame, so every key is dropped at once.
// The window that steers it (FightUI) makes the manager; the manager then loads its map.

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "battle/stage/StageObject.h"
#include "battle/stage/fighters/FightConst.h"
#include "engine/scene/Component.h"
#include "records/battle/record/SceneSync.h"

#include <typeindex>

namespace game {
class Node;
class ResourceSet;
} // namespace game

namespace game::battle {
class BulletActionData;
} // namespace game::battle

namespace game::stage {
class BulletObj;
class FightCamera;
class GameobjBezier;
class PlayerRole;
class Role;
} // namespace game::stage

namespace game::replay {

using battle::FightConst::OperationKey;

/// A stack of objects to use again.
class ObjectPool final : public Object {
public:
    void AddObject(const Ref<Object>& obj) { pool.Add(obj); }
    /// The last one put in, or null.
    Ref<Object> GetObject();
    bool HaveObject() const { return !pool.IsEmpty(); }

    List<Ref<Object>> pool;
};

/// One such stack for each kind of object.
class ObjectTypePool final : public Object {
public:
    void AddObject(const Ref<Object>& obj);
    Ref<Object> GetObject(const std::type_info& type);
    /// That kind's stack, or null.
    const List<Ref<Object>>* HaveObject(const std::type_info& type) const;

    Dict<std::type_index, List<Ref<Object>>> pool;
};

/// One operation of a player, run at the step it is stamped with.
class FrameOpreationData final : public Object {
public:
    static Ref<FrameOpreationData> Get();
    static void Add(const Ref<FrameOpreationData>& data) { pool->AddObject(data); }

    OperationKey key = OperationKey::Stop;
    int clientframe = 0;
    Vector3 direct;

    static inline const Ref<ObjectPool> pool = New<ObjectPool>();
};

/// Where a hero would stand after some steps, found by moving a collider body of its own.
class PXERole final : public stage::StageObject {
public:
    static void Describe(Class<PXERole>& c);
    static Ref<PXERole> Creat(const Ref<Node>& parent);
    Vector3 PXE(Vector3 spos, Vector3 direct, float speed, int frame);

    Ref<Component> myController;
    Ref<Node> myGameobject;
};

/// Loads the real-time fight's map under the fight's root.
class MapManager final : public Object {
public:
    MapManager();
    ~MapManager() override;
    static Ref<MapManager> singleton() { return current.Lock(); }
    void LoadMap();

    Ref<Node> mapRoot;
    Ref<ResourceSet> res;

private:
    static inline Weak<MapManager> current;
};

class FightManager final : public Component {
public:
    static void Describe(Class<FightManager>& c);
    static constexpr int B_FRAME = 30;
    static constexpr float B_FRAMETIME = 0.0333f;
    static constexpr int max_obj_count = 16384;

    static Ref<FightManager> singleton() { return s_singleton.Lock(); }
    void ClearSingleton() { s_singleton = nullptr; }

    const Ref<Node>& root() const { return fieldRoot; }
    const Ref<stage::FightCamera>& mainCamera() const { return fightCamera; }
    bool doing() const { return _doing; }
    void doing(bool b) { _doing = b; }
    int frame() const { return _frame; }

    void StartFrame(int frame);
    void AddPlayerKey(const Guid& player, OperationKey key, Vector3 direct);
    void OtherPlayerOpreationKey(const Guid& player, OperationKey key, int frame, Vector3 pos, Vector3 direct,
                                 float speedRate);
    void SceneSyncAll(const Ref<battle::SceneSync>& sync);
    void SyncPlayer(const Ref<battle::PlayerSync>& sync);
    void CreatBullet(const Ref<battle::BulletActionData>& data, int ownerId, int targetId);
    void ReadyRemove(int id) { removeIds.Add(id); }
    Ref<stage::StageObject> FindObject(int id) const;
    Ref<stage::Role> FindRole(int id) const;
    int GetNextUseID();
    void DestoryStageObj(int id);
    /// One step of the loop.
    void Excute();
    void DoAllRoleKeys();

    Ref<stage::FightCamera> fightCamera;
    Ref<Node> fieldRoot;
    Ref<Node> bulletRoot;
    Dict<Guid, Ref<stage::PlayerRole>> players;
    Dict<int, Ref<stage::BulletObj>> bulls;
    Ref<stage::PlayerRole> hero;
    Dict<Guid, List<Ref<FrameOpreationData>>> allPlayerKeys;
    List<int> removeIds;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static inline Weak<FightManager> s_singleton;
    bool _doing = false;
    int _frame = 0;
    float allOffsetTime = 0;
    int nextUseID = 0;
    List<Ref<stage::StageObject>> objectTable;
    double startTime = 0;
};

/// A button's handler that opens the battle scene.
class MainTest final : public Component {
public:
    static void Describe(Class<MainTest>& c);
    void StartClick();
};

/// An object that flies one Bezier segment from `startNode` to `endNode`.
class TestBezier final : public stage::StageObject {
public:
    static void Describe(Class<TestBezier>& c);
    void StartMove();

    Ref<Node> startNode;
    Ref<Node> endNode;
    Vector3 oneOffset;
    Vector3 twoOffset;
    float fTime = 1;
    Ref<stage::GameobjBezier> bezier;

private:
    void OnUpdate() override;
};

} // namespace game::replay
