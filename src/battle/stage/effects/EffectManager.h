#pragma once

// The battle scene's one owner of visual effects. It makes them from rows of the FightEffect table, places them at a
// fighter or binds them to one of its nodes, mirrors them for fighters that face left, and gives each a runtime id
// (from 1 in every battle), a life time and a sound; it finds, pauses, hides and ends them.
//
// An effect made reusable, for a maker that keeps nothing of it but its runtime id, is not destroyed at its end: it
// waits hidden in a pool of its resource (a few a resource, mirrored ones apart) and comes back as the next such
// effect, with a new id and every value as a new one has it. That spares loading and building effects that a fight
// shows at every hit.

#include "base/Dict.h"
#include "base/List.h"
#include "engine/math/Quaternion.h"
#include "framework/Singleton.h"

namespace game {
struct FightEffect_TableItem;
class Node;
class ResourceSet;
} // namespace game

namespace game::stage {

class ConnectEffect;
class EffectController;
class Role;

class EffectManager final : public Singleton<EffectManager> {
public:
    EffectManager();

    void InitData();
    Ref<EffectController> CreatEffect(int id, const Ref<Node>& parent, const Ref<Role>& att, bool reusable = false);
    /// For a fighter's setting up, once its model has loaded: every effect that binds to a node, waiting in the pool,
    /// showing or made later, watches the node of the fighter that CreatEffect would bind it to, as its first showing
    /// there would, so that an effect takes nothing when it first serves that fighter in the fight.
    void ReadyFor(const Ref<Role>& fighter);
    /// Attached to `parent`.
    Ref<EffectController> Create(int id, const Ref<Node>& parent, const Ref<Object>& att);
    /// Placed once.
    Ref<EffectController> Create(int id, Vector3 pos, Quaternion rot, const Ref<Object>& att);
    Ref<EffectController> Create(int id, const Ref<Object>& att) { return Create(id, Vector3(), {}, att); }
    Ref<Node> GetEffect(int id, Vector3 pos, Quaternion rot, const Ref<Object>& att);
    Ref<ConnectEffect> CreateConnect(int id);
    static Ref<Node> AddEffect(int id, const Ref<Node>& parent, Vector3 pos, Quaternion rot);
    void AddOtherEffect(const std::string& url, const Ref<Role>& r, float lifeTime, const Ref<Node>& parent);
    void Destroy(const Ref<EffectController>& ef);
    void DestroyAll();
    Ref<EffectController> SearchEffect(int id) const;
    void SetPause(bool b);
    bool pause() const { return _pause; }
    void SetVisible(bool b);
    static float GetLifeTime(int id);
    static void PlayEffectSound(const FightEffect_TableItem& data);
    Vector3 GetTransformLocalPosition(const Ref<Node>& node) const;
    void ClearSingleton() override;

    static Ref<FightEffect_TableItem> Row(int id);
    /// Ended reusable effects a resource keeps at most, for each side.
    static constexpr int PoolSize = 6;
    /// How many ended effects of that resource wait to serve again.
    int Pooled(const std::string& prefab, bool mirrored) const;
    /// The running controllers under the root, in scene order.
    List<Ref<EffectController>> Running() const;

    Ref<ResourceSet> res;
    Ref<Node> effectRoot;
    Ref<Node> myTransform;
    int effectID = 1;
    bool IsReady = false;

private:
    friend class EffectController;

    /// A new effect, or one from the pool when `reuse` gives the side it is for.
    Ref<EffectController> Make(int id, Vector3 pos, Quaternion rot, const Ref<Object>& att, std::optional<bool> reuse);
    Ref<EffectController> MakeAttached(int id, const Ref<Node>& parent, const Ref<Object>& att,
                                       std::optional<bool> reuse);
    Ref<EffectController> Take(const FightEffect_TableItem& row, bool mirrored);
    /// Takes an ended reusable effect into its pool; false when the pool is full.
    bool Keep(const Ref<EffectController>& effect);
    /// The node that an effect of the row made on `parent` binds to.
    static Ref<Node> BoundNode(const FightEffect_TableItem& row, const Ref<Node>& parent, const Ref<Role>& att);
    /// Once a watch: a reused effect may have watched this node before.
    static void WatchBound(const Ref<EffectController>& effect, const Ref<Node>& node);

    bool _pause = false;
    Dict<std::string, List<Ref<EffectController>>> pools[2]; // by resource, [1] the mirrored
    Dict<std::string, Ref<FightEffect_TableItem>> poolRows;  // by resource: the row its pooled effects served last
    List<Weak<Role>> readyFighters;
};

} // namespace game::stage
