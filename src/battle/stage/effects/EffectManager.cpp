/*
 * Makes, pools, pauses and ends the effects of a battle. CreatEffect reads the row, picks the node
 * and goes through Make or MakeAttached; Make takes a waiting effect from the pool or builds a
 * holder and starts its load. Destroy runs the callback and then the effect's own ending, which
 * comes back to Keep when the effect may be reused. The pools are split by mirroring and keyed by
 * prefab name, with poolRows holding the row for each name. CreateConnect, AddEffect and
 * AddOtherEffect work apart from this: they load an instance directly and bypass the pool.
 */
#include "battle/stage/effects/EffectManager.h"

#include "base/Format.h"
#include "base/Log.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/stage/DestoryConnect.h"
#include "battle/stage/Util.h"
#include "battle/stage/effects/ConnectEffect.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/MirrorCamera.h"
#include "battle/stage/fighters/Role.h"
#include "engine/scene/Node.h"
#include "resources/audio/AudioManager.h"
#include "resources/sets/ResourceMgr.h"
#include "resources/sets/ResourceSet.h"
#include "tables/TableMgr.h"
#include "tables/rows/media/Effects.h"

#include <optional>

namespace game::stage {

namespace {

const std::string EffectFolder = "Effect/";

// An empty name and "1" both stand for the given node itself, so no search is made for them.
bool IsSelf(const std::string& node) {
    return node.empty() || node == "1";
}

/// The owner's bind node of that name, else one of that name below `parent`; null when neither has it.
Ref<Node> BindNode(const Ref<Node>& parent, const Ref<Role>& att, const std::string& name) {
    // With an owner the answer is the owner's alone; `parent` is searched when no owner is given.
    return att ? att->GetBindNode(name) : Util::SearchTransform(parent, name);
}

} // namespace

EffectManager::EffectManager() : res(New<ResourceSet>()), effectRoot(Node::Create("Effect")) {}

// Null also when the tables are not there; callers take null as no effect to make.
Ref<FightEffect_TableItem> EffectManager::Row(int id) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    return tables && tables->_FightEffect ? tables->_FightEffect->GetItemByID(id) : nullptr;
}

void EffectManager::InitData() {
    // The root stands in the field's frame, as the fighters' root does: positions that bullets take from the fighters
    // and from their nodes agree, and a field that a window places, turns and scales keeps its sparks and glows in
    // proportion to the fighters that make them.
    if (const Ref<replay::IBattleField> field = replay::IBattleField::singleton(); field && field->root())
        effectRoot->SetParent(field->root());
    myTransform = effectRoot;
    effectID = 1;
}

void EffectManager::ClearSingleton() {
    // The pools hold strong references, so they are emptied here, or the waiting effects would be
    // kept past the battle.
    Singleton::ClearSingleton();
    for (auto& pool : pools)
        pool = {};
    poolRows.Clear();
    readyFighters.Clear();
    res->Dispose();
}

Ref<EffectController> EffectManager::CreatEffect(int id, const Ref<Node>& parentNode, const Ref<Role>& att,
                                                 bool reusable) {
    const Ref<FightEffect_TableItem> row = id >= 1 && parentNode ? Row(id) : nullptr;
    if (!row)
        return nullptr;
    const bool mirrored = att && att->moveDirection() == Vector3::Left && row->m_isMirror == 1;
    // Empty means neither taking from a pool nor going back to one. A value names the pool, so a
    // reusable effect that is not mirrored has false here, which is not the same as empty.
    const std::optional<bool> reuse = reusable ? std::optional(mirrored) : std::nullopt;
    Ref<Node> parent = parentNode;
    Ref<EffectController> effect;
    if (row->m_isBind != 0) {
        // Taking one from the pool lowers this count, for example from 3 to 2; an equal count
        // after the making means that none was taken.
        const int waiting = reuse ? Pooled(row->m_prefabName, *reuse) : 0;
        parent = BoundNode(*row, parent, att);
        effect = IsSelf(row->m_parentNode) ? Make(id, parent->position(), Quaternion::Identity, att, reuse)
                                           : MakeAttached(id, parent, att, reuse);
        if (effect) {
            WatchBound(effect, parent);
            // A new one, not from the pool, watches the nodes of the fighters set up before it.
            if (!reuse || Pooled(row->m_prefabName, *reuse) == waiting)
                for (const Weak<Role>& fighter : readyFighters)
                    if (const Ref<Role> live = fighter.Lock(); live && live->node())
                        WatchBound(effect, BoundNode(*row, live->node(), live));
            // OnUpdate follows this node, and DestoryConnect compares against it to tell the watch
            // that counts from the others.
            effect->bindPosTrans = parent;
        }
    } else {
        if (!IsSelf(row->m_parentNode))
            if (const Ref<Node> found = BindNode(parent, att, row->m_parentNode))
                parent = found;
        // An unbound effect takes the node's place once; bindPosTrans stays unset, so it does not
        // follow the node afterwards.
        effect = Make(id, parent->position(), Quaternion::Identity, att, reuse);
        if (effect) {
            effect->node()->SetParent(effectRoot, Keep::World);
            effect->node()->SetLocalScale(Vector3::One);
        }
        // Null makes the mirror code below bind to the effect itself instead of to a node.
        parent = nullptr;
    }
    if (!effect)
        return nullptr;
    // Set here without waiting for the load, which may still be running, because OnUpdate and
    // ReadyFor read the row.
    effect->fightEffectData = row;
    // With an id of 1 or more, OnUpdate places the effect at that fighter and stretches it to the
    // fighter's size.
    if (att && row->m_isCommon > 0)
        effect->BindRole(att->id);
    if (att) {
        // A weak reference, which tests false once the fighter's node is gone: no watch of that node is needed, so that
        // an effect from the pool serves a fighter that it has not served before without taking anything.
        effect->owner = att;
        if (mirrored) {
            // A mirrored effect from the pool has its mirror already.
            Ref<MirrorEffect> mirror = effect->node()->Get<MirrorEffect>();
            if (!mirror)
                mirror = effect->node()->Add<MirrorEffect>();
            if (!parent) {
                mirror->SetBindPos(effect->node());
            } else {
                // A mirror lives on with its pooled effect and can meet the same node again; the
                // Contains test keeps it from being added twice.
                if (const Ref<DestoryConnect> watch = DestoryConnect::Of(parent);
                    !watch->Connect.Contains<&MirrorEffect::DestoryConnect>(mirror.get()))
                    watch->Connect.Add<&MirrorEffect::DestoryConnect>(mirror.get());
                mirror->bindTransform = parent;
            }
        }
    }
    // Keep chooses the pool by this. The two kinds must not mix, because a mirrored effect comes
    // back with its MirrorEffect still on it.
    effect->mirrored = mirrored;
    return effect;
}

Ref<Node> EffectManager::GetEffect(int id, Vector3 pos, Quaternion rot, const Ref<Object>& att) {
    const Ref<FightEffect_TableItem> row = Row(id);
    if (!row)
        return nullptr;
    const Ref<Node> holder = Node::Create(row->m_prefabName);
    const Ref<Role> role = As<Role>(att);
    // With the offset asked for and a radius of 1.5, a z of 5 becomes 3.5; without a fighter the
    // place stays as given.
    holder->SetLocalPosition(role && row->radiusOffsetFlage > 0 ? pos + Vector3(0, 0, -role->GetRadius()) : pos);
    holder->SetLocalRotation(rot);
    return holder;
}

Ref<EffectController> EffectManager::Create(int id, Vector3 pos, Quaternion rot, const Ref<Object>& att) {
    return Make(id, pos, rot, att, std::nullopt);
}

// Falls back to `parent`, so a name that is not found still gives the effect a node to be bound
// to.
Ref<Node> EffectManager::BoundNode(const FightEffect_TableItem& row, const Ref<Node>& parent, const Ref<Role>& att) {
    if (IsSelf(row.m_parentNode))
        return parent;
    const Ref<Node> found = BindNode(parent, att, row.m_parentNode);
    return found ? found : parent;
}

// Effects and nodes can meet more than once through ReadyFor and reuse, and a second entry would
// call the effect twice.
void EffectManager::WatchBound(const Ref<EffectController>& effect, const Ref<Node>& node) {
    if (const Ref<DestoryConnect> watch = DestoryConnect::Of(node);
        !watch->Connect.Contains<&EffectController::DestoryConnect>(effect.get()))
        watch->Connect.Add<&EffectController::DestoryConnect>(effect.get());
}

// Puts the bound effects that exist already on the watches of this fighter's nodes, and records
// the fighter so that CreatEffect does the same for later ones. The watches are set ahead of need:
// an effect ignores those of nodes it is not bound to.
void EffectManager::ReadyFor(const Ref<Role>& fighter) {
    if (!fighter || !fighter->node())
        return;
    readyFighters.RemoveAll([](const Weak<Role>& known) { return !known.Lock(); });
    if (!readyFighters.Contains(fighter))
        readyFighters.Add(fighter);
    // Recycle clears an effect's row, so poolRows supplies it by prefab name.
    for (const auto& pool : pools)
        for (const auto& [prefab, waiting] : pool)
            if (const Ref<FightEffect_TableItem>* row = poolRows.Find(prefab); row && (*row)->m_isBind != 0)
                for (const Ref<EffectController>& effect : waiting)
                    if (effect && effect->node())
                        WatchBound(effect, BoundNode(**row, fighter->node(), fighter));
    // Effects without a row, as those in the pool are, are passed over here; the loop above has
    // dealt with them.
    for (const Ref<EffectController>& effect : effectRoot->GetAllBelow<EffectController>())
        if (effect->fightEffectData && effect->fightEffectData->m_isBind != 0)
            WatchBound(effect, BoundNode(*effect->fightEffectData, fighter->node(), fighter));
}

Ref<EffectController> EffectManager::Make(int id, Vector3 pos, Quaternion rot, const Ref<Object>& att,
                                          std::optional<bool> reuse) {
    const Ref<FightEffect_TableItem> row = Row(id);
    if (!row)
        return nullptr;
    const Ref<Role> role = As<Role>(att);
    const Vector3 place = role && row->radiusOffsetFlage > 0 ? pos + Vector3(0, 0, -role->GetRadius()) : pos;
    Ref<EffectController> effect = reuse ? Take(*row, *reuse) : nullptr;
    if (effect) {
        effect->Revive(row, place, rot);
    } else {
        // Gets `pos` and not `place`, because GetEffect takes off the radius itself; `place` would
        // be shifted twice.
        const Ref<Node> holder = GetEffect(id, pos, rot, att);
        if (!holder)
            return nullptr;
        effect = holder->GetOrAdd<EffectController>();
        effect->LoadAsync(id);
    }
    // Recycle clears this flag, so it is set at each use; otherwise a revived effect would be
    // destroyed at its next end instead of kept.
    effect->reusable = reuse.has_value();
    effect->tmpID = id;
    // The root counts as no posture parent, so SetParent reads the stored values off the node; the
    // assignments below replace them and have to come after it.
    effect->SetParent(effectRoot);
    // What a holder made at the root gives: its place in the world, unscaled in the field's units.
    effect->node()->SetLocalScale(Vector3::One);
    effect->localPosition = place;
    effect->localRotation = rot;
    effect->localScale = Vector3::One;
    effect->IsAutoDestroy = true;
    effect->SetId(effectID++);
    // A negative life leaves the infinite default, so the effect stays until it is destroyed by a
    // call. A life of 0 ends it at the first unpaused update after its load.
    if (const float life = GetLifeTime(id); life >= 0)
        effect->SetLifeTime(life);
    return effect;
}

Ref<EffectController> EffectManager::Create(int id, const Ref<Node>& parent, const Ref<Object>& att) {
    return MakeAttached(id, parent, att, std::nullopt);
}

Ref<EffectController> EffectManager::MakeAttached(int id, const Ref<Node>& parent, const Ref<Object>& att,
                                                  std::optional<bool> reuse) {
    const Ref<FightEffect_TableItem> row = id > 0 ? Row(id) : nullptr;
    if (!row)
        return nullptr;
    const Ref<EffectController> effect = Make(id, Vector3(), Quaternion::Identity, att, reuse);
    if (!effect) {
        console::Warning(Format("Effect ID:{0} res not find!", id));
        return nullptr;
    }
    // Replaces the place and the stored values that Make gave, so scale, position and rotation are
    // set after it.
    effect->SetParent(parent);
    const Ref<Role> role = As<Role>(att);
    const Ref<Node> source = row->m_isModelScale == 1 && role ? role->node() : effect->node();
    const Vector3 scale = source->localScale();
    // The sign of x is dropped, so a fighter scaled (-1, 1, 1) gives (1, 1, 1) and does not flip
    // the effect through its scale.
    effect->SetLocalScale({std::abs(scale.x), scale.y, scale.z});
    effect->SetLocalPosition({});
    effect->SetLocalRotation(Quaternion::Identity);
    // A second id over the one from Make: the first attached effect after InitData gets 1 there
    // and ends with 2. Ids rise but leave gaps.
    effect->SetId(effectID++);
    if (const float life = GetLifeTime(id); life >= 0)
        effect->SetLifeTime(life);
    PlayEffectSound(*row);
    return effect;
}

Ref<EffectController> EffectManager::Take(const FightEffect_TableItem& row, bool mirrored) {
    List<Ref<EffectController>>* pool = pools[mirrored].Find(row.m_prefabName);
    // Takes from the end and drops entries that can no longer serve, until one can or the list is
    // empty.
    while (pool && !pool->IsEmpty()) {
        const Ref<EffectController> effect = pool->Last();
        pool->RemoveLast();
        // Gone with the effect root of an earlier battle, or destroyed by hand while waiting.
        if (effect && effect->node() && effect->Reusable())
            return effect;
    }
    return nullptr;
}

bool EffectManager::Keep(const Ref<EffectController>& effect) {
    // The refusals come before Recycle, so an effect that is turned away still has its data when
    // NowDestory destroys it.
    if (!effect->Reusable() || !effect->fightEffectData || effect->node()->parent() != effectRoot)
        return false;
    List<Ref<EffectController>>& pool = pools[effect->mirrored].GetOrAdd(effect->fightEffectData->m_prefabName);
    if (pool.Count() >= PoolSize)
        return false;
    // Has to come before Recycle, which clears fightEffectData.
    poolRows.Set(effect->fightEffectData->m_prefabName, effect->fightEffectData);
    effect->Recycle();
    pool.Add(effect);
    return true;
}

// Counts the entries as they lie, those that Take would drop included.
int EffectManager::Pooled(const std::string& prefab, bool mirrored) const {
    const List<Ref<EffectController>>* pool = pools[mirrored].Find(prefab);
    return pool ? pool->Count() : 0;
}

Ref<ConnectEffect> EffectManager::CreateConnect(int id) {
    const Ref<FightEffect_TableItem> row = Row(id);
    if (!row)
        return nullptr;
    // Unlike LoadAsync this has the instance at once, so the beam can be returned with its
    // content.
    const Ref<Node> instance = res->AddGameInstanceAsSubObject(EffectFolder + row->m_prefabName, effectRoot);
    if (!instance)
        return nullptr;
    const Ref<ConnectEffect> beam = instance->Add<ConnectEffect>();
    beam->effectData = row;
    instance->SetParent(effectRoot, Keep::World);
    PlayEffectSound(*row);
    return beam;
}

Ref<Node> EffectManager::AddEffect(int id, const Ref<Node>& parent, Vector3 pos, Quaternion rot) {
    const Ref<FightEffect_TableItem> row = Row(id);
    const Ref<ResourceMgr> global = ResourceMgr::singleton();
    if (!row || !global)
        return nullptr;
    const Ref<Node> instance = As<Node>(global->AddInstance(EffectFolder + row->m_prefabName));
    if (!instance) {
        console::Error(EffectFolder + row->m_prefabName + " not find!");
        return nullptr;
    }
    Ref<Node> holder = parent;
    if (!row->m_parentNode.empty() && parent) {
        const Ref<Role> role = parent->Get<Role>();
        if (const Ref<Node> found =
                role ? role->GetBindNode(row->m_parentNode) : Util::SearchTransform(parent, row->m_parentNode))
            holder = found;
    }
    instance->SetParent(holder);
    // Placed after attaching, so that `pos` and `rot` count in the holder's frame.
    instance->SetLocalPosition(pos);
    instance->SetLocalRotation(rot);
    PlayEffectSound(*row);
    return instance;
}

void EffectManager::AddOtherEffect(const std::string& url, const Ref<Role>& r, float lifeTime,
                                   const Ref<Node>& parent) {
    const Ref<ResourceMgr> global = ResourceMgr::singleton();
    const Ref<Node> instance = global ? As<Node>(global->AddInstance(url, parent)) : nullptr;
    if (!instance)
        return;
    const Ref<AutoDestoryObj> timer = instance->Add<AutoDestoryObj>();
    // The fighter's place is copied once, as a local position; this does not make the instance
    // follow the fighter.
    if (r)
        instance->SetLocalPosition(r->node()->localPosition());
    timer->SetTime(lifeTime);
    if (r && r->moveDirection() == Vector3::Left)
        instance->Add<MirrorEffect>()->bindTransform = r->node();
}

void EffectManager::Destroy(const Ref<EffectController>& ef) {
    // A copy: the destroy callback may clear the very reference that was passed.
    const Ref<EffectController> effect = ef;
    if (!effect)
        return;
    // The callback comes first, because ShowDestory may recycle the effect at once, which clears
    // destroyCallBack. An effect already in the pool has no callback, and ShowDestory returns
    // without doing anything.
    effect->DoDestroyCallBack();
    effect->ShowDestory();
}

// Pooled effects are hidden, so the search for active ones leaves them out. The result is a list
// of its own, which lets DestroyAll end effects while it goes through them.
List<Ref<EffectController>> EffectManager::Running() const {
    return effectRoot->GetAllBelow<EffectController>(Search::Active);
}

void EffectManager::DestroyAll() {
    for (const Ref<EffectController>& effect : Running())
        Destroy(effect);
}

Ref<EffectController> EffectManager::SearchEffect(int id) const {
    for (const Ref<EffectController>& effect : Running())
        if (effect->Id() == id)
            return effect;
    return nullptr;
}

void EffectManager::SetPause(bool b) {
    // Stored as well as applied, because Show reads it for effects that start during the pause.
    _pause = b;
    for (const Ref<EffectController>& effect : Running())
        b ? effect->Pause() : effect->Resume();
}

void EffectManager::SetVisible(bool b) {
    // The root is moved far up and not deactivated, so hidden effects go on updating, run out
    // their life and are still found by Running.
    effectRoot->SetPosition(b ? Vector3() : Vector3(0, 10000, 0));
}

float EffectManager::GetLifeTime(int id) {
    const Ref<FightEffect_TableItem> row = Row(id);
    // A missing row and a negative m_time both give -1, which the callers take as no life time to
    // set.
    return row && row->m_time >= 0 ? row->m_time : -1;
}

void EffectManager::PlayEffectSound(const FightEffect_TableItem& data) {
    // The id is drawn once and kept, so the sound that was tested is the one that plays; 0 or less
    // means silence.
    if (const int sound = data.GetRandomSoundID(); sound > 0)
        if (const Ref<AudioManager> audio = AudioManager::singleton())
            audio->PlayAudio(sound);
}

Vector3 EffectManager::GetTransformLocalPosition(const Ref<Node>& node) const {
    if (!node)
        return {};
    const Ref<Node> former = node->parent();
    // Hangs the node under the effect root for a moment to read its place in that frame.
    // Keep::World both ways leaves it standing where it was, under its former parent.
    node->SetParent(effectRoot, Keep::World);
    const Vector3 local = node->localPosition();
    node->SetParent(former, Keep::World);
    return local;
}

} // namespace game::stage
