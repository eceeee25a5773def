/*
 * Puts fighters, their shadows, display models and crowd figures into the scene. The Pop methods
 * make a node, add the role component to it, start its model load, attach a shadow and end in the
 * stand action. Display models are instantiated from a template, at once or in the background, and
 * finished by Dress. For crowds, GetPlayerMesh bakes a role's clips into meshes stored by clip
 * name, while AddRoleNum places the figures that RoleAniExcute then steps. A RoleShadow holds its
 * role weakly and learns of its end through the role's destroy callback.
 */
#include "battle/stage/fighters/RoleManager.h"

#include "base/Class.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleAnimation.h"
#include "battle/stage/fighters/RoleSimple.h"
#include "engine/animation/Animation.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Node.h"
#include "resources/sets/ResourceMgr.h"
#include "resources/sets/ResourceSet.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/model_ITEM.h"

namespace game::stage {

namespace fc = battle::FightConst;

namespace {

std::string ClipPath(const std::string& model, const std::string& action) {
    return Format(RoleManager::AniPath, model, action);
}

} // namespace

RoleManager::RoleManager()
    : roleRoot(Node::Create("Roles")), playerRoot(Node::Create("Players")), monsterRoot(Node::Create("Monsters")),
      shadowRoot(Node::Create("Shadow")), res(New<ResourceSet>()) {
    // Without a battlefield, or while it has no root, the whole tree stays unattached; the three
    // groups hang under roleRoot either way.
    if (const Ref<replay::IBattleField> field = replay::IBattleField::singleton(); field && field->root())
        roleRoot->SetParent(field->root());
    for (const Ref<Node>& child : {playerRoot, monsterRoot, shadowRoot})
        child->SetParent(roleRoot);
}

void RoleManager::ClearSingleton() {
    Singleton::ClearSingleton();
    // Preloading, shadows and clips all go through this set, so it is disposed together with the
    // singleton.
    res->Dispose();
}

void RoleManager::LoadRoleAsync(const List<std::string>& ids, const List<std::string>& actionIds, Action<> allLoadEnd) {
    LoadRoleAsync({}, ids, actionIds, std::move(allLoadEnd), {});
}

void RoleManager::LoadRoleAsync(const std::string& map, const List<std::string>& ids,
                                const List<std::string>& actionIds, Action<> allLoadEnd, Action<float> progress) {
    // One path for the map, then for each id its prefab and one clip per action: a map, 2 ids and
    // 3 actions give 1 + 2 * (1 + 3) = 9 paths. An empty map name adds none.
    List<std::string> paths;
    if (!map.empty())
        paths.Add(Format("Map/{0}", map));
    for (const std::string& id : ids) {
        paths.Add(Format(RolePath, id));
        for (const std::string& action : actionIds)
            paths.Add(ClipPath(id, action));
    }
    res->AddResourcesAsync(paths, std::move(allLoadEnd), std::move(progress));
}

template <class T>
Ref<T> RoleManager::Spawn(const std::string& id, Vector3 position, Quaternion rotation, const Ref<Node>& parent) {
    // The node has no parent yet, so the local position and rotation set below are world values,
    // and Keep::World preserves them when it is attached. Attaching first would make them relative
    // to the parent.
    const Ref<Node> object = LoadRole(id);
    const Ref<T> role = object->Add<T>();
    role->modelId = id;
    object->SetLocalPosition(position);
    object->SetLocalRotation(rotation);
    object->SetParent(parent, Keep::World);
    role->LoadAsync(id);
    LoadRoleAnimations(role, id, {});
    return role;
}

Ref<PlayerRole> RoleManager::PopPlayer(const std::string& id, Vector3 position, Quaternion rotation,
                                       const List<std::string>& actionIds) {
    const Ref<PlayerRole> role = Spawn<PlayerRole>(id, position, rotation, playerRoot);
    role->SetDataOver();
    role->SetAction(fc::STAND, true);
    return role;
}

Ref<PlayerRole> RoleManager::PopPlayer(const std::string& id, Vector3 position, Quaternion rotation,
                                       const std::string& guid) {
    const Ref<Node> object = LoadRole(id);
    const Ref<PlayerRole> role = object->Add<PlayerRole>();
    // Unlike the other overload, this one gives the role its guid before LoadAsync starts, and
    // calls Create before the first action.
    role->guid = guid;
    role->modelId = id;
    object->SetLocalPosition(position);
    object->SetLocalRotation(rotation);
    object->SetParent(playerRoot, Keep::World);
    role->LoadAsync(id);
    LoadRoleAnimations(role, id, {});
    role->SetDataOver();
    role->Create();
    role->SetAction(fc::STAND, true);
    return role;
}

Ref<MonsterRole> RoleManager::PopMonster(const std::string& id, Vector3 position, Quaternion rotation,
                                         const List<std::string>& actionIds) {
    const Ref<MonsterRole> role = Spawn<MonsterRole>(id, position, rotation, monsterRoot);
    role->SetDataOver();
    role->SetAction(fc::STAND, true);
    return role;
}

// Makes an empty node in the role layer and reads no resource. Callers add the role component and
// start LoadAsync on it themselves.
Ref<Node> RoleManager::LoadRole(const std::string& id) {
    const Ref<Node> object = Node::Create(id);
    object->SetLayer(Layer::Role);
    return object;
}

// Attaches the shadow and loads no clips; the id and the action list are ignored. Clips come one
// at a time through LoadRoleAnimation.
void RoleManager::LoadRoleAnimations(const Ref<Role>& role, const std::string&, const List<std::string>&) {
    AddShadow(role);
}

void RoleManager::AddShadow(const Ref<Role>& role) {
    const Ref<Node> shadow = res->AddGameInstanceAsSubObject(ShadowPath, shadowRoot);
    // Without the shadow template the role simply goes without one; nothing is reported to the
    // caller.
    if (!shadow)
        return;
    shadow->GetOrAdd<RoleShadow>()->SetBindRole(role);
}

// Returns null and leaves the role untouched if the resource is absent or not a clip. Otherwise
// the clip's name should end up in animationNames, the list by which AddAnimationComponent removes
// clips and GetPlayerMesh bakes them.
Ref<AnimationClip> RoleManager::LoadRoleAnimation(const Ref<Role>& role, const std::string& id,
                                                  const std::string& actionId) {
    const Ref<AnimationClip> clip = As<AnimationClip>(res->AddResource(ClipPath(id, actionId)));
    // A model readies its own motions once it is set up: one it has is counted as added here.
    if (clip && !role->GetAnimationClip(clip->name))
        role->AddAnimationClip(clip);
    else if (clip && !role->animationNames.Contains(clip->name))
        role->animationNames.Add(clip->name);
    return clip;
}

void RoleManager::AddAnimationComponent(const Ref<Role>& role) {
    if (const Ref<Animation> existing = role->node()->Get<Animation>()) {
        // Removes just the clips listed in animationNames; others on the component stay. The list
        // is cleared afterwards so that it names no removed clip.
        for (const std::string& name : role->animationNames)
            existing->RemoveClip(name);
        role->animationNames.Clear();
    } else {
        role->node()->Add<Animation>();
    }
}

void RoleManager::SetupPlayerCharacterController(const Ref<Node>& obj) {
    const Ref<CapsuleCollider> collider = obj->GetOrAdd<CapsuleCollider>();
    collider->radius = 0.32f;
    collider->height = 2;
    // Half the height plus a hair: 2 * 0.5 + 0.0001 = 1.0001, which leaves the capsule's bottom
    // 0.0001 above the node's origin.
    collider->center = Vector3::Up * (collider->height * 0.5f + 0.0001f);
}

void RoleManager::SetShadowRootRotation(Quaternion rotation) {
    shadowRoot->SetLocalRotation(rotation);
}

Ref<Node> RoleManager::LoadRole1(const std::string& prefabName) {
    const Ref<ResourceMgr> manager = ResourceMgr::singleton();
    if (!manager)
        return nullptr;
    const Ref<Node> instance = As<Node>(manager->AddInstance(Format(RolePath, prefabName)));
    if (instance)
        instance->SetName(prefabName);
    return instance;
}

void RoleManager::LoadRoleAsync(const std::string& id, Action<const Ref<Node>&> loadOver) {
    const Ref<ResourceMgr> manager = ResourceMgr::singleton();
    // Here the callback runs before this method returns, so a caller must have its own state ready
    // before the call.
    if (!manager) {
        if (loadOver)
            loadOver(nullptr);
        return;
    }
    // The id and the callback are captured by value, because the load can finish after the
    // caller's arguments are gone.
    manager->AddInstanceAsync(Format(RolePath, id), {}, [id, loadOver](const Ref<Object>& loaded) {
        const Ref<Node> instance = As<Node>(loaded);
        if (instance)
            instance->SetName(id);
        if (loadOver)
            loadOver(instance);
    });
}

namespace {

Ref<model_ITEM> ModelRow(int id) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    return tables && tables->_Model ? tables->_Model->GetItemByID(id) : nullptr;
}

// A null and a destroyed parent both give -1. Taking the id before and after a load therefore
// shows whether the parent was lost, while a load that was asked for without a parent compares
// equal and goes on.
int InstanceIdOf(const Ref<Node>& parent) {
    return parent && !parent->IsDestroyed() ? parent->id() : -1;
}

Ref<RoleSimple> Dress(const Ref<Node>& instance, const Ref<model_ITEM>& row, const Ref<Node>& parent, Vector3 position,
                      Vector3 direction) {
    const Ref<RoleSimple> model = instance->Add<RoleSimple>();
    // The parent comes before the position, so the position is in the parent's space, unlike in
    // Spawn.
    instance->SetParent(parent);
    instance->SetLocalPosition(position);
    model->SetMoveDirection(direction);
    model->SetData(row);
    model->SetAction(fc::STAND, true);
    return model;
}

} // namespace

Ref<RoleSimple> RoleManager::LoadRoleSimple(int id, const Ref<Node>& parent, Vector3 position, Vector3 direction) {
    const Ref<model_ITEM> row = ModelRow(id);
    const Ref<Node> instance = row ? LoadRole1(row->prefabName) : nullptr;
    return instance ? Dress(instance, row, parent, position, direction) : nullptr;
}

void RoleManager::LoadRoleSimpleAsync(int id, const Ref<Node>& parent, Vector3 position, Vector3 direction,
                                      Action<const Ref<RoleSimple>&> over) {
    const Ref<model_ITEM> row = ModelRow(id);
    if (!row) {
        if (over)
            over(nullptr);
        return;
    }
    const int parentId = InstanceIdOf(parent);
    LoadRoleAsync(row->prefabName,
                  [row, parent = Weak<Node>(parent), parentId, position, direction, over](const Ref<Node>& instance) {
                      if (!instance) {
                          if (over)
                              over(nullptr);
                          return;
                      }
                      const Ref<Node> holder = parent.Lock();
                      // If the parent had id 7 and was destroyed meanwhile, this compares -1 with
                      // 7 and the new instance is removed before it is dressed.
                      if (InstanceIdOf(holder) != parentId) {
                          instance->DestroyNow();
                          return;
                      }
                      const Ref<RoleSimple> model = Dress(instance, row, holder, position, direction);
                      if (over)
                          over(model);
                  });
}

// The parent is taken by value because the coroutine suspends: a reference could dangle by the
// time it resumes. Since this reference keeps the object alive, a lost parent shows through the
// IsDestroyed test in InstanceIdOf.
Task<Ref<RoleSimple>> RoleManager::LoadRoleSimpleAsync(int id, Ref<Node> parent, Vector3 position, Vector3 direction) {
    const Ref<model_ITEM> row = ModelRow(id);
    const Ref<ResourceMgr> manager = ResourceMgr::singleton();
    if (!row || !manager)
        co_return nullptr;
    const int parentId = InstanceIdOf(parent);
    const Ref<Node> instance = As<Node>(co_await manager->AddInstanceAsync(Format(RolePath, row->prefabName)));
    if (!instance)
        co_return nullptr;
    instance->SetName(row->prefabName);
    if (InstanceIdOf(parent) != parentId) {
        instance->DestroyNow();
        co_return nullptr;
    }
    co_return Dress(instance, row, parent, position, direction);
}

void RoleManager::GetPlayerMesh(const Ref<Role>& player) {
    const Ref<Animation> animation = player->animation;
    const Ref<SkinnedMeshRenderer> skin = player->node()->GetBelow<SkinnedMeshRenderer>(Search::All);
    if (!animation || !skin)
        return;
    for (const std::string& name : player->animationNames) {
        const Ref<ClipState> state = animation->State(name);
        // The table is keyed by clip name alone, so a name that is already baked is kept and not
        // baked again, even for another role.
        if (roleAnimationInfos.ContainsKey(name) || !state || !animation->Clip(name))
            continue;
        const Ref<RoleAnimationInfo> info = New<RoleAnimationInfo>();
        info->name = name;
        roleAnimationInfos.Add(name, info);
        // Samples run from 0 up to, but not including, the clip's length. A clip 2.5 steps long
        // gives three frames, at 0, 1 and 2 steps; one of zero length gives an entry with no
        // frames.
        for (float time = 0; time < state->length(); time += RoleAnimation::FrameTime) {
            // The order matters: the time is set, Sample poses the skeleton at that time, and only
            // then does BakeMesh freeze the skin. Each frame needs its own mesh, or later samples
            // would overwrite earlier ones.
            state->time = time;
            animation->Sample(name);
            const Ref<Mesh> baked = New<Mesh>();
            skin->BakeMesh(*baked);
            info->frames.Add({baked, skin->sharedMaterial()});
        }
    }
}

Ref<RoleAnimationInfo> RoleManager::GetRoleAnimationInfo(const std::string& name) const {
    const Ref<RoleAnimationInfo>* found = roleAnimationInfos.Find(name);
    return found ? *found : nullptr;
}

void RoleManager::AddRoleNum(const Ref<Role>& player, int num) {
    // The count changes for any num, so zero or a negative one adjusts RoleNum and adds no
    // figures.
    RoleNum += num;
    if (num < 1)
        return;
    const Vector3 at = player->node()->localPosition();
    const Vector3 angles = player->node()->localAngles();
    for (int i = 0; i < num; ++i) {
        // Columns are 0.8 apart and repeat every 25 figures, while z grows by 1/25 per figure and
        // is centred on the player. For num 50 and i 26, x is offset by 0.8 - 10 = -9.2 and z by
        // 1.04 - 1 = 0.04.
        const Vector3 place{at.x + static_cast<float>(i % 25) * 0.8f - 10, at.y,
                            at.z + static_cast<float>(i) / 25 - static_cast<float>(num) / 25 * 0.5f};
        // A model id that is not a number becomes 0. The pitch is fixed at -90; the other two
        // angles are the player's.
        AddRoleAni(ParseIntOr(player->modelId, 0), place, Quaternion::FromAngles(-90, angles.y, angles.z));
    }
}

Ref<RoleAnimation> RoleManager::AddRoleAni(int id, Vector3 position, Quaternion rotation) {
    const Ref<Node> object = Node::Create("RoleAni", playerRoot);
    const Ref<RoleAnimation> figure = object->Add<RoleAnimation>();
    figure->modelId = id;
    // The node is created under playerRoot, so position and rotation are local to it.
    object->SetLocalPosition(position);
    object->SetLocalRotation(rotation);
    object->SetLocalScale({0.8f, 0.8f, 0.8f});
    figure->SetDataOver();
    roles.Add(figure);
    return figure;
}

void RoleManager::RoleAniExcute() {
    for (const Ref<RoleAnimation>& figure : roles)
        if (figure)
            figure->Excute();
}

void RoleShadow::Describe(Class<RoleShadow>& c) {
    c.Base<StageObject>();
}

void RoleShadow::SetBindRole(const Ref<Role>& role) {
    _bindRole = role;
    // Chains to the callback that was there before, so earlier listeners still hear of the death.
    // The shadow is captured weakly: the role must not keep it alive, and a shadow that is already
    // gone is skipped.
    role->destoryCallBack = [shadow = Weak<RoleShadow>(Ref<RoleShadow>(this)),
                             former = role->destoryCallBack](const Ref<Role>& dead) {
        if (former)
            former(dead);
        if (const Ref<RoleShadow> self = shadow.Lock())
            self->ShadowDestory(dead);
    };
}

void RoleShadow::ShadowDestory(const Ref<Role>&) {
    // The flag drops once the shadow itself is marked destroyed, so a role that dies later does
    // not destroy it a second time.
    if (_flage)
        node()->Destroy();
}

void RoleShadow::OnMarkedDestroyed() {
    StageObject::OnMarkedDestroyed();
    _flage = false;
}

void RoleShadow::OnUpdate() {
    const Ref<Role> role = _bindRole.Lock();
    if (!role)
        return;
    const Ref<Node>& self = node();
    const std::string& action = role->actionName;
    if (role->GetAlpha() < 0.1f || action == fc::BORN_DOWN || action == fc::BORN_UP || action == fc::DEAD) {
        // Hidden by scale alone, so a later update can show it again as soon as none of these
        // conditions holds.
        self->SetLocalScale(Vector3::Zero);
        return;
    }
    const Ref<Node> fighter = role->myTransform();
    const float y = fighter->localPosition().y;
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    float height = 0;
    // Without a field, or in this scene type, the shadow is tilted and keeps the fighter's own
    // height; otherwise it lies at height 0.
    if (!field || field->sceneType() == battle::PlaceSceneType::OnSKLXHook) {
        self->SetLocalAngles({-10, 0, 0});
        height = y;
    }
    // Shrinks from full size on the ground to a fifth at _maxY and above. With _maxY 2, a y of 0
    // gives 1, 1 gives 0.6 and 5 gives 0.2; a negative y counts as 0. The fighter's own scale
    // multiplies this, and _maxY must not be 0.
    const float factor = ((_maxY - std::min(std::max(y, 0.0f), _maxY)) / _maxY * 0.8f + 0.2f) * fighter->localScale().y;
    self->SetLocalScale({factor, factor, factor});
    const Vector3 at = fighter->localPosition();
    self->SetLocalPosition({at.x, height, at.z});
}

} // namespace game::stage
