#pragma once

// The field's model loader. It preloads the fighters' templates and clips of a battle, spawns the fighters under
// fixed nodes ("Roles" with "Players", "Monsters" and "Shadow") below the field's root, and gives every fighter a
// ground shadow that follows it. One exists per field, created with it and cleared with its data; nothing is pooled.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Task.h"
#include "battle/stage/StageObject.h"
#include "engine/math/Quaternion.h"
#include "framework/Singleton.h"

namespace game {
class AnimationClip;
class Node;
class ResourceSet;
} // namespace game

namespace game::stage {

class MonsterRole;
class PlayerRole;
class Role;
class RoleSimple;
class RoleAnimation;
struct RoleAnimationInfo;

class RoleManager final : public Singleton<RoleManager> {
public:
    static constexpr const char* RolePath = "Character/Prefabs/{0}";
    static constexpr const char* ShadowPath = "Character/Shadow_Character";
    static constexpr const char* AniPath = "Character/Models/{0}/Animations/{1}";

    RoleManager();

    void LoadRoleAsync(const List<std::string>& ids, const List<std::string>& actionIds, Action<> allLoadEnd);
    void LoadRoleAsync(const std::string& map, const List<std::string>& ids, const List<std::string>& actionIds,
                       Action<> allLoadEnd, Action<float> progress);
    /// `position` and `rotation` are in the world.
    Ref<PlayerRole> PopPlayer(const std::string& id, Vector3 position, Quaternion rotation,
                              const List<std::string>& actionIds);
    Ref<PlayerRole> PopPlayer(const std::string& id, Vector3 position, Quaternion rotation, const std::string& guid);
    Ref<MonsterRole> PopMonster(const std::string& id, Vector3 position, Quaternion rotation,
                                const List<std::string>& actionIds);
    Ref<Node> LoadRole(const std::string& id);
    void LoadRoleAnimations(const Ref<Role>& role, const std::string& id, const List<std::string>& actionIds);
    void AddShadow(const Ref<Role>& role);
    Ref<AnimationClip> LoadRoleAnimation(const Ref<Role>& role, const std::string& id, const std::string& actionId);
    static void AddAnimationComponent(const Ref<Role>& role);
    static void SetupPlayerCharacterController(const Ref<Node>& obj);
    void SetShadowRootRotation(Quaternion rotation);
    void ClearSingleton() override;

    /// A display model of model row `id` under `parent`, at `position` in the parent's space; null without a row or
    /// template.
    static Ref<RoleSimple> LoadRoleSimple(int id, const Ref<Node>& parent, Vector3 position, Vector3 direction);
    /// The same, loaded in the background: `over` gets the model, or null; a model whose parent changed meanwhile is
    /// destroyed and `over` is not called.
    static void LoadRoleSimpleAsync(int id, const Ref<Node>& parent, Vector3 position, Vector3 direction,
                                    Action<const Ref<RoleSimple>&> over);
    /// Null when there is no row or template, or when the parent changed meanwhile.
    static Task<Ref<RoleSimple>> LoadRoleSimpleAsync(int id, Ref<Node> parent, Vector3 position, Vector3 direction);
    /// The template of `prefabName`, instantiated and named after it; null when there is none.
    static Ref<Node> LoadRole1(const std::string& prefabName);

    // Crowd figures, for the fight under the player's control.
    void GetPlayerMesh(const Ref<Role>& player);
    Ref<RoleAnimationInfo> GetRoleAnimationInfo(const std::string& name) const;
    void AddRoleNum(const Ref<Role>& player, int num);
    Ref<RoleAnimation> AddRoleAni(int id, Vector3 position, Quaternion rotation);
    void RoleAniExcute();
    static void LoadRoleAsync(const std::string& id, Action<const Ref<Node>&> loadOver);

    Ref<Node> roleRoot;
    Ref<Node> playerRoot;
    Ref<Node> monsterRoot;
    Ref<Node> shadowRoot;
    Ref<ResourceSet> res;
    Dict<std::string, Ref<RoleAnimationInfo>> roleAnimationInfos;
    int RoleNum = 0;
    List<Ref<RoleAnimation>> roles;
    /// The hero that crowd figures chase, set by the fight under the player's control.
    Weak<Role> chaseHero;

private:
    template <class T>
    Ref<T> Spawn(const std::string& id, Vector3 position, Quaternion rotation, const Ref<Node>& parent);
};

/// A fighter's ground shadow: smaller the higher the fighter stands, none while it is born, dead or nearly invisible.
class RoleShadow final : public StageObject {
public:
    static void Describe(Class<RoleShadow>& c);

    void SetBindRole(const Ref<Role>& role);
    void ShadowDestory(const Ref<Role>& role);

    float _maxY = 2;
    bool _flage = true;
    Weak<Role> _bindRole;

private:
    void OnUpdate() override;
    void OnMarkedDestroyed() override;
};

} // namespace game::stage
