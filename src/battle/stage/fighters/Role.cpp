/*
 * Loads a fighter's model and drives its clips. `LoadAsync` fetches the prefab and `Attach` wires
 * it up; `SetDataOver` then builds the shader stack and `Role::Create` loads the first clips, and
 * both do nothing until `_loadOver` is set. An accepted action goes through `StartClip`, which
 * sets the name, clock and end time that `AniUpdate` advances and `AniSample` turns into a pose.
 * An action asked for before the model arrives waits in those same fields for
 * `ApplyPendingAction`. The player and monster classes add their table rows, and the monster its
 * entrance.
 */
#include "battle/stage/fighters/Role.h"

#include "base/Class.h"
#include "base/Log.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/replay/api/IFighterAI.h"
#include "battle/stage/api/RoleEditorAction.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/ModelSpeakData.h"
#include "battle/stage/fighters/RoleShaders.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/render/Shader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "resources/sets/ResourceSet.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/heroes/hero_ITEM.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/behaviours/BindRoleNode.h"

namespace game::stage {

namespace fc = battle::FightConst;

namespace {

const std::string PrefabFolder = "Character/Prefabs/";

std::string ClipPath(const std::string& model, const std::string& action) {
    return "Character/Models/" + model + "/Animations/" + action;
}

// Null when the tables are not up or have no such row; the setters below then leave the fighter
// without a `modelItem`.
Ref<model_ITEM> ModelRow(int id) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    return tables && tables->_Model ? tables->_Model->GetItemByID(id) : nullptr;
}

} // namespace

void Role::Describe(Class<Role>& c) {
    c.Base<StageObject>();
    c.Method<&Role::DoAniEvent>();
}

void AnimRoleColor::Describe(Class<AnimRoleColor>& c) {
    c.Base<Component>();
    c.Field<&AnimRoleColor::m_color>();
}

// Both colours start white, so no AnimColor request is made until a clip first moves `m_color`
// away from white. After that a request goes out only on a change.
void AnimRoleColor::OnUpdate() {
    const Ref<Role> role = m_role.Lock();
    if (!role || m_color == m_last_color)
        return;
    role->CreateColor(m_color, RoleColorType::AnimColor);
    m_last_color = m_color;
}

void PlayerRole::Describe(Class<PlayerRole>& c) {
    c.Base<Role>();
}

void MonsterRole::Describe(Class<MonsterRole>& c) {
    c.Base<Role>();
}

// Both helpers exist from construction on, because `SetAction` and `Create` use them without a
// null check, even before a model is there.
Role::Role() : editorAction(New<RoleEditorAction>()), modelSpeakData(New<ModelSpeakData>()) {}
Role::~Role() = default;

// Returned by reference so that `Attach` can fill the shared slot and `ClearShared` can empty it.
// An empty slot makes the next `Attach` fetch both shaders again.
Ref<Shader>& Role::shader() {
    static Ref<Shader> base;
    return base;
}

Ref<Shader>& Role::transparentShader() {
    static Ref<Shader> transparent;
    return transparent;
}

void Role::ClearShared() {
    shader() = nullptr;
    transparentShader() = nullptr;
    RoleShaders::ClearShared();
}

void Role::Creation() {
    SetMoveDirection(Vector3::Up);
}

void MonsterRole::Creation() {
    Role::Creation();
    // `Role::Create` binds the row's speech only for this type, so it has to be set before the
    // model is finished.
    roleType = battle::RoleType::Monster;
}

void Role::OnDestroy() {
    if (roleShaders) {
        roleShaders->Clear();
        roleShaders = nullptr;
    }
    // The callback still gets the fighter before the base class tears it down, but `roleShaders`
    // is already null by then.
    if (destoryCallBack)
        destoryCallBack(Ref<Role>(this));
    StageObject::OnDestroy();
}

const std::string& Role::prefabName() const {
    // The empty name is static because the method returns a reference, which must outlive the
    // call.
    static const std::string none;
    return modelItem ? modelItem->prefabName : none;
}

// Loading

void Role::LoadAsync(const std::string& id) {
    _loadOver = false;
    const std::string path = PrefabFolder + id;
    if (Engine::Current().sceneName() == "BattleScene") {
        const Ref<Node> model = resources()->AddGameInstanceAsSubObject(path, myTransform());
        // Attached before it counts as loaded: the steps of attaching leave setting up and finishing to the role
        // manager and the field, which call them once the fighter has its row. A model that is missing still counts
        // as loaded: the fighter goes on without it and reports it in `SetDataOver`.
        Attach(model);
        _loadOver = true;
        return;
    }
    // The captured reference keeps the role object alive until the load ends. Its node may be gone
    // by then, and in that case the model is not attached.
    resources()->AddGameInstanceAsSubObjectAsync(path, myTransform(), [self = Ref<Role>(this)](const Ref<Node>& model) {
        if (!self->node())
            return;
        // Set before `Attach`, unlike in the battle scene above: here `Attach` itself has to run
        // `SetDataOver` and `Create`, and both turn back while the flag is false.
        self->_loadOver = true;
        self->Attach(model);
    });
}

void Role::Attach(const Ref<Node>& model) {
    if (!model)
        return;
    model->SetLocalPosition({});
    model->SetLocalRotation(Quaternion::Identity);
    model->SetLocalScale(Vector3::One);
    myTransform()->SetLayerOfSubtree(Layer::Role);
    animation = model->Get<Animation>();
    // The first model to arrive fetches the shaders for all fighters; later ones find the slot
    // filled. `MixColor` compares material shaders with this one by name.
    if (!shader()) {
        shader() = RoleShaders::BaseShader();
        transparentShader() = RoleShaders::AlphaShader();
        console::Info("load shader " + (shader() ? shader()->name : std::string()));
    }
    colorCtrls->OnValueChange.Add<&Role::MixColor>(this);
    bezier->AddMoveData(JumpRise, JumpFall, {}, 1);
    // Each base action starts out mapped to itself. This overwrites the entries, so a rename
    // through `SetBaseActionName` lasts only when it is made after the model is attached.
    for (const char* base : {fc::STAND, fc::RUN_READY, fc::RUN, fc::RUN_END, fc::ATTACK, fc::DEAD, fc::DEFENSE})
        baseActions.Set(base, base);
    bindRoleNode = model->Get<BindRoleNode>();
    hasRenderers = static_cast<bool>(bindRoleNode);
    if (bindRoleNode) {
        m_renderers = bindRoleNode->m_renderers;
        // Needs `m_renderers` filled, and must run before any tint reaches the materials, since it
        // records the colours that later tints are undone to.
        InitStartHitColor();
    }
    // An earlier call that came before the model left its flag false, so the step is made up for
    // here, as is `Create` below.
    if (!_setDataOver)
        SetDataOver();
    ApplyPendingAction();
    if (!_create)
        Create();
}

// Takes up the action that `SetAction` stored while there was no model. `AniUpdate` has kept
// counting `actionTime` meanwhile, so an action asked for 0.4 seconds before the model came is
// first posed at 0.4, not at its start. Does nothing if the model has no such clip.
void Role::ApplyPendingAction() {
    if (actionName.empty() || !animation || !animation->State(actionName))
        return;
    const float elapsed = actionTime;
    const Ref<ClipState> state = animation->State(actionName);
    state->wrap = actionLoop ? WrapMode::Loop : actionName == fc::DEAD ? WrapMode::Hold : WrapMode::Once;
    state->speed = 1;
    // The countdown in `AniUpdate` runs only above 0, so -1 marks an action without an end.
    actionEndTime = actionLoop ? -1 : state->length();
    AniSample(elapsed, 0);
}

void Role::SetDataOver() {
    if (!_loadOver)
        return;
    // Set before the renderer check, so a model without a renderer list also counts as done. Such
    // a fighter keeps a null `roleShaders`, which is why its users test for null.
    _setDataOver = true;
    UpdateController();
    if (!hasRenderers) {
        console::Error("model Error!" + modelId + "not convert!");
        return;
    }
    roleShaders = New<RoleShaders>();
    roleShaders->SetRender(m_renderers, Ref<Role>(this));
}

void Role::Create() {
    if (!_loadOver)
        return;
    _create = true;
    // The editor action is set up even without a row; speech and clips below need `modelItem`, and
    // clips also need the model's `BindRoleNode`.
    editorAction->SetModelData(modelItem, myTransform());
    editorAction->SetAction(fc::STAND);
    if (!modelItem)
        return;
    if (roleType == battle::RoleType::Monster)
        modelSpeakData->BindSpeakIds(Ref<Role>(this), modelItem->speakIDs);
    if (!bindRoleNode)
        return;
    // The entrance at once, the first attack and hits soon, and the rest of its motions once a half-round names the
    // fighter (`PreLoadAnis`).
    LoadRoleAnimation(prefabName(), fc::BORN_UP);
    for (const char* clip : {fc::ATTACK, fc::HURT1, fc::HURT2})
        LoadAniAsync(prefabName(), clip);
    if (const Ref<replay::IFighterAI> fighter = aiData.Lock())
        fighter->ReadyMotions(MotionNames());
}

// The extra clip is requested whether or not the base call got past its load check. Repeated calls
// are covered by `LoadAniAsync`, which skips a clip the model already has.
void PlayerRole::Create() {
    Role::Create();
    if (modelItem && bindRoleNode)
        LoadAniAsync(prefabName(), fc::ULT_READY);
}

// A null or unknown row clears `modelItem` but leaves the last row scale in place.
void PlayerRole::SetHeroItem(const Ref<hero_ITEM>& item) {
    heroItem = item;
    modelItem = item ? ModelRow(item->model) : nullptr;
    if (modelItem)
        ScaleTmpModle(modelItem->modelScale);
}

void MonsterRole::SetMonsterItem(const Ref<monster_ITEM>& item) {
    monsterItem = item;
    modelItem = item ? ModelRow(item->model) : nullptr;
    if (modelItem)
        ScaleTmpModle(modelItem->modelScale);
    // A model that was finished before it had its row binds the row's speech now.
    if (modelItem && created() && modelSpeakData->modelSpeakItems.IsEmpty())
        modelSpeakData->BindSpeakIds(Ref<Role>(this), modelItem->speakIDs);
}

void MonsterRole::InitShowTime() {
    // A model that has no shader stack yet (one still loading) is not darkened.
    if (monsterItem && monsterItem->showStatus == 1 && roleShaders)
        Darken();
    using Scene = battle::PlaceSceneType;
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    const Scene scene = field ? field->sceneType() : Scene::Main;
    // Outside the three hook scenes the monster is shrunk to a thousandth until `DoShowTime`
    // scales it back to 1. With no battle field the scene counts as Main, so it is shrunk there
    // too.
    if (scene != Scene::OnHook && scene != Scene::OnSKLXHook && scene != Scene::DxcHook)
        ScaleModle(0.001f, 0);
}

// Needs `roleShaders`, so callers must check that the model has been set up.
void MonsterRole::Darken() {
    roleShaders->SetDark();
    CreateBaseColor(roleShaders->GetDarkColor());
}

// The two waits add up to `t`: for 1 second, 0.15 and then 0.85. `_isShowTime` is cleared before
// `end` runs, so the callback already sees the entrance as over.
Routine MonsterRole::DoShowTime(float t, Action<> end) {
    ScaleModle(1, 0);
    SetOneceLoopAction(fc::BORN_UP, fc::STAND);
    co_await Seconds(0.15f);
    co_await Seconds(t - 0.15f);
    _isShowTime = false;
    if (end)
        end();
}

// Actions

void Role::SetAction(const std::string& id, bool loop) {
    if (!_aniplay)
        return;
    // No clip can play yet, so only the request is recorded; a later request replaces it.
    if (!animation) {
        actionName = id;
        actionTime = 0;
        actionLoop = loop;
        editorAction->SetAction(id);
        return;
    }
    if (id.empty()) {
        // An empty id leaves the current clip running, but a one-shot request still reports its
        // end, so a caller waiting on `actionEndBack` moves on.
        if (!loop && actionEndBack)
            actionEndBack(Ref<Role>(this));
        return;
    }
    const std::string* renamed = baseActions.Find(id);
    std::string played = renamed && !renamed->empty() ? *renamed : id;
    // The table is looked up by the action now playing. No entry means anything may follow; a
    // refused request changes nothing and calls nothing back.
    if (const Set<std::string>* allowed = fc::actionMayDoAction().Find(actionName);
        allowed && !allowed->Contains(played))
        return;

    Ref<AnimationClip> clip = animation->Clip(played);
    // Loads on the spot when the clip is missing. `LoadRoleAnimation` also adds it to the model,
    // so the next request finds it there.
    if (!clip && modelItem)
        clip = LoadRoleAnimation(prefabName(), played);
    bool fallback = false;
    if (!clip && played == fc::INJURY_STAND && (clip = animation->Clip(fc::STAND))) {
        CreateBaseColor(Color::Red * 0.5f);
        played = fc::STAND;
    } else if (!clip && played == fc::INJURY && (clip = animation->Clip(fc::DEAD))) {
        played = fc::DEAD;
    }
    if (!clip) {
        // The one-shot half of a pair has no clip, so its loop starts directly. Emptying
        // `oneceLoopID` first keeps the nested call from coming back into this branch.
        if (played == oneceID && !oneceLoopID.empty()) {
            const std::string next = std::exchange(oneceLoopID, {});
            oneceID.clear();
            SetAction(next, true);
            return;
        }
        clip = animation->Clip(fc::STAND);
        played = fc::STAND;
        fallback = true;
    }
    if (clip)
        StartClip(played, loop);
    // The requested action never played, so its end is reported here instead of leaving the caller
    // waiting.
    if (fallback && !loop && actionEndBack)
        actionEndBack(Ref<Role>(this));
}

bool Role::StartClip(const std::string& played, bool loop) {
    const Ref<ClipState> state = animation ? animation->State(played) : nullptr;
    if (!state)
        return false;
    // Any other action breaks up a waiting pair. After `SetOneceLoopAction(BORN_UP, STAND)`, a hit
    // that starts HURT1 drops the queued stand, so it cannot cut in when the hit ends.
    if (!oneceLoopID.empty() && played != oneceID) {
        oneceLoopID.clear();
        oneceID.clear();
    }
    // Has to be set before `AniSample`, which looks up the clip by `actionName`.
    actionName = played;
    actionTime = 0;
    actionLoop = loop;
    state->wrap = loop ? WrapMode::Loop : played == fc::DEAD ? WrapMode::Hold : WrapMode::Once;
    actionEndTime = loop ? -1 : state->length();
    state->speed = 1;
    AniSample(0, 0);
    editorAction->SetAction(played);
    return true;
}

void Role::SetAction(const std::string& id, float t) {
    if (!animation)
        return;
    SetAction(id, false);
    if (const Ref<ClipState> state = animation->State(id)) {
        state->speed = t / state->length();
        actionEndTime = t;
    }
}

// The end time replaces the -1 of a loop, so the clip repeats for `t` seconds and then gives way
// to run or stand in `AniUpdate`.
void Role::SetLoopAction(const std::string& id, float t) {
    SetAction(id, true);
    actionEndTime = t;
}

void Role::SetOneceLoopAction(const std::string& oneceid, const std::string& loopid) {
    // Both names are stored before the request: `StartClip` keeps the pair only if the action
    // matches `oneceID`, and a missing clip needs `oneceLoopID` to go on.
    oneceID = oneceid;
    oneceLoopID = loopid;
    SetAction(oneceid, false);
}

// Skips the follow table and the stand fallback: without a clip nothing happens. Death is the one
// action it will not interrupt.
void Role::AniPlay(const std::string& id, bool loop) {
    if (!animation || actionName == fc::DEAD)
        return;
    const std::string* renamed = baseActions.Find(id);
    const std::string played = renamed && !renamed->empty() ? *renamed : id;
    if (!animation->Clip(played) && !(modelItem && LoadRoleAnimation(prefabName(), played)))
        return;
    if (StartClip(played, loop))
        animation->PlayFromStart(played);
}

float Role::GetActionLeftTime(const std::string& id) const {
    if (actionName != id || actionEndTime <= 0)
        return 0;
    return actionTime < actionEndTime ? actionEndTime - actionTime : 0;
}

// Clips

Ref<AnimationClip> Role::LoadRoleAnimation(const std::string& id, const std::string& actionId) {
    const std::string path = ClipPath(id, actionId);
    const Ref<Asset> asset = resources()->AddResource(path);
    if (!asset) {
        console::Error("error:" + path);
        return nullptr;
    }
    const Ref<AnimationClip> clip = As<AnimationClip>(asset);
    if (!clip) {
        console::Error("error clip:" + path);
        return nullptr;
    }
    if (animation) {
        animation->AddClip(clip, actionId);
        animation->Ready(actionId); // bound now, so that its first play does no first-time work
    }
    return clip;
}

void Role::LoadAniAsync(const std::string& pName, const std::string& aName) {
    if (!animation || animation->Clip(aName))
        return;
    resources()->AddResourceAsync(
        ClipPath(pName, aName), [self = Ref<Role>(this), aName](const Ref<BaseResourceSet::ResourceInfo>& info) {
            const Ref<AnimationClip> clip = info ? As<AnimationClip>(info->resObject()) : nullptr;
            // Checked again because `LoadRoleAnimation` may have added the same clip while this
            // load was under way.
            if (clip && self->animation && !self->animation->Clip(aName)) {
                self->animation->AddClip(clip, aName);
                self->animation->Ready(aName);
            }
        });
}

const List<std::string>& Role::MotionNames() const {
    static const List<std::string> none;
    return bindRoleNode ? bindRoleNode->m_aniNames : none;
}

void Role::PreLoadAnis() {
    if (_preLoadAnisFlag || !modelItem || !bindRoleNode)
        return;
    // Set only once row and model are both there, so a call that comes too early can be repeated.
    _preLoadAnisFlag = true;
    for (const std::string& name : bindRoleNode->m_aniNames)
        LoadAniAsync(prefabName(), name);
}

Ref<AnimationClip> Role::GetAnimationClip(const std::string& id) const {
    return animation ? animation->Clip(id) : nullptr;
}

void Role::AddAnimationClip(const Ref<AnimationClip>& clip) {
    if (!clip) {
        console::Error("AnimationClip  is null: ");
        return;
    }
    if (animation && animation->Clip(clip->name)) {
        console::Error("Already Exist Clip : " + clip->name);
        return;
    }
    if (animation)
        animation->AddClip(clip);
    animationNames.Add(clip->name);
}

void Role::AddAnimationClip(const Ref<AnimationClip>& clip, const std::string& animationClipName) {
    if (!clip) {
        console::Error("AnimationClip  is null: ");
        return;
    }
    if (animation)
        animation->AddClip(clip, animationClipName);
    animationNames.Add(animationClipName);
}

void Role::RemoveAnimationClip(const Ref<AnimationClip>& clip) {
    if (!clip)
        return;
    if (animation && animation->Clip(clip->name))
        animation->RemoveClip(clip->name);
    animationNames.Remove(clip->name);
}

// The battle step

void Role::Excute(float t) {
    // A pause stops the whole step: shader timers, clip, fades, movement and editor action.
    if (isPause)
        return;
    if (roleShaders)
        roleShaders->Excute(t);
    StageObject::Excute(t);
    AniUpdate(t);
    BaseMove(t);
    editorAction->Excute(t);
}

void Role::AniUpdate(float t) {
    // Switching the clip off also holds back the colour mix, fades and the hit flash, which run
    // from this method.
    if (!_aniplay)
        return;
    colorCtrls->Update();
    if (!animation) {
        actionTime += t;
    } else if (const Ref<ClipState> state = animation->State(actionName)) {
        // The pose is taken at the time this step ends, and `actionTime` then moves on by the same
        // amount.
        AniSample(actionTime, state->speed * t);
        actionTime += state->speed * t;
    }
    // Counts down in battle time, without the clip's speed. The small margin absorbs rounding: 0.1
    // seconds in steps of 0.05 ends on the second step even if a tiny rest remains.
    if (actionEndTime > 0 && (actionEndTime -= t) <= 0.001f) {
        if (actionName == oneceID && !oneceLoopID.empty()) {
            const std::string next = std::exchange(oneceLoopID, {});
            oneceID.clear();
            // A finished pair moves on to its loop; other actions return to run or stand,
            // depending on whether the fighter is moving. Death gets no successor and stays on its
            // last pose.
            SetAction(next, true);
        } else if (actionName != fc::DEAD) {
            SetAction(nowMoveSpeed != 0 || moveing ? fc::RUN : fc::STAND, true);
        }
        // Comes after the next action is set, so an action started by the callback is not
        // overwritten.
        if (actionEndBack)
            actionEndBack(Ref<Role>(this));
    }
    FadeStep(t);
    HitStep(t);
}

void Role::AniSample(float t, float addt) {
    if (!animation || isPause)
        return;
    if (const Ref<ClipState> state = animation->State(actionName)) {
        state->time = t + addt;
        animation->Sample(actionName);
    }
}

void Role::DoAniEvent(std::string msg) {
    if (aniEventCallBack)
        aniEventCallBack(std::move(msg));
}

} // namespace game::stage
