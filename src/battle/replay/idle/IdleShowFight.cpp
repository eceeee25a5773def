/*
 * Gives window-bound show fights their common frame on top of PlaceFightManager. A derived show
 * calls StartInView from its start, which runs the base start, binds the mirror camera and then
 * calls SetupCamera, where FrameFromFront can do the framing. ResetShown empties the field and
 * frames it again before a new set of fighters is built. The remaining helpers build entries and
 * attack records or look up models and skills, and cope with missing managers by returning null,
 * false or nothing.
 */
#include "battle/replay/idle/IdleShowFight.h"

#include "base/Class.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/effects/MirrorCamera.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "framework/BaseRandom.h"
#include "records/battle/record/PlaceFightRoundData.h"
#include "records/battle/record/PlaceRoleData.h"
#include "records/battle/skill/SkillData.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/windows/View.h"

namespace game::replay {

using battle::ProType;

constexpr double ShowHp = 100000;
constexpr Vector3 FrontLook{-0.6f, 0.35f, -0.76f}; // the fighters from the front, somewhat to the right

void IdleShowFight::Describe(Class<IdleShowFight>& c) {
    c.Base<PlaceFightManager>();
}

// A show that is already cleared is left alone, so a repeated call does not destroy its node
// again.
void IdleShowFight::RemoveOnHook() {
    if (!isCleared())
        node()->Destroy();
}

void IdleShowFight::OnDestroy() {
    PlaceFightManager::OnDestroy();
    Clear();
}

void IdleShowFight::StartInView() {
    PlaceFightManager::OnStart();
    BindToView();
    SetupCamera();
}

// Reports false without a main camera or a fight camera, and then the advance is not reset either.
bool IdleShowFight::FrameFromFront() {
    if (!Camera::Main() || !FrameCamera(FrontLook, true))
        return false;
    ResetAdvance();
    return true;
}

void IdleShowFight::DestroySilently(int key) {
    // The callbacks are dropped before the removal; in the other order listeners could hear of it
    // as though the fighter had died in the fight.
    if (const Ref<PlaceRoleAIData> fighter = FindFighter(key))
        fighter->destoryCallBack.Clear();
    DestoryStageObj(key);
}

// Heroes are expected in slots 1 to heroes and are removed with their callbacks in place; only the
// monster goes silently.
void IdleShowFight::ResetShown(int heroes, int monsterKey) {
    for (int slot = 1; slot <= heroes; ++slot)
        DestoryStageObj(slot);
    DestroySilently(monsterKey);
    SetupCamera();
}

Ref<battle::PlaceRoleData> IdleShowFight::ShowEntry(int camp, int id, int cardId, double attack,
                                                    std::optional<battle::RoleType> type) {
    const auto entry = New<battle::PlaceRoleData>();
    entry->camp = camp;
    entry->id = id;
    entry->cardId = cardId;
    // A given type wins; without one, camp 1 means a player and any other camp a monster.
    entry->roleType = type ? *type : camp == 1 ? battle::RoleType::Player : battle::RoleType::Monster;
    entry->pros = {{ProType::HP_Max, ShowHp}, {ProType::HP_Current, ShowHp}, {ProType::Attack, attack}};
    entry->basePros = entry->pros;
    return entry;
}

Ref<battle::PlaceFightRoundData> IdleShowFight::AttackRecord(const PlaceRoleAIData& attacker, int targetCamp,
                                                             int targetId, int skillId) {
    const auto record = New<battle::PlaceFightRoundData>();
    record->attackCamp = attacker.camp();
    record->attackId = attacker.GetID();
    record->attackType = battle::PlaceRoleFightType::Attack;
    record->targetCamp = targetCamp;
    record->targetId = targetId;
    record->skillData->skillID = skillId;
    return record;
}

// A missing skill table or an unknown skill counts as not aimed at friends, so the attacker then
// turns to the other camp.
bool IdleShowFight::NormalSkillAimsAtFriends(const PlaceRoleAIData& fighter) {
    const Ref<battle::FightSkillData> skills = battle::FightSkillData::singleton();
    const Ref<battle::SkillData> normal = skills ? skills->GetSkill(fighter.NomalSkillID()) : nullptr;
    return normal && normal->IsFriendSkill();
}

void IdleShowFight::LoadClips(const PlaceRoleAIData& fighter, const List<std::string>& actions) {
    const Ref<stage::RoleManager> models = stage::RoleManager::singleton();
    if (!models || !fighter.model)
        return;
    for (const std::string& action : actions)
        models->LoadRoleAnimation(fighter.model, fighter.model->modelId, action);
}

Ref<model_ITEM> IdleShowFight::ModelRow(int modelId) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    return tables && tables->_Model ? tables->_Model->GetItemByID(modelId) : nullptr;
}

std::string IdleShowFight::PrefabOfModel(int modelId) {
    const Ref<model_ITEM> row = ModelRow(modelId);
    return row ? row->prefabName : std::string();
}

int IdleShowFight::PlatformRandom(int below) {
    return BaseRandom::PlatformNext(below);
}

// Without a model manager nothing is loaded, and `then` runs at once only if withoutModels is set.
// Otherwise it is never called, so a caller that waits for it must pass true.
void IdleShowFight::LoadModels(const List<std::string>& prefabs, Action<> then, bool withoutModels) {
    if (const Ref<stage::RoleManager> models = stage::RoleManager::singleton())
        models->LoadRoleAsync(prefabs, battle::FightConst::LoadAniList(), std::move(then));
    else if (withoutModels)
        Invoke(then);
}

bool IdleShowFight::FrameCamera(Vector3 look, bool followLook) {
    if (!fightCamera)
        return false;
    fightCamera->Init(nullptr, -550, 90, 9, 5, 15, look);
    fightCamera->obliqueness = {0, 0};
    fightCamera->ApplyFovY(30);
    if (followLook && fightCamera->lookTarget) {
        fightCamera->lookMode = stage::FightCamera::LookMode::LookTarget;
        // The show opens framed: the camera stands at once where its easing towards the look target would bring it,
        // rather than gliding there from the field's middle while the screen opens, with the team off its left edge.
        fightCamera->lookPositionEnd = fightCamera->lookTarget->myTransform()->position();
        // The resting point lies off the target by the offset divided by the easing rate: target x
        // 10, offset 2 and rate 4 give 10 + 2 / 4 = 10.5. The check for a rate above 0 also keeps
        // the division valid.
        if (fightCamera->isLerp && fightCamera->posLerpTime > 0)
            fightCamera->lookPosition =
                fightCamera->lookPositionEnd + fightCamera->lookOffset / fightCamera->posLerpTime;
    }
    return true;
}

void IdleShowFight::BindToView() {
    if (const Ref<stage::RoleManager> models = stage::RoleManager::singleton())
        models->SetShadowRootRotation(Quaternion::FromAngles(-5, 0, 0));
    // The show draws its fighters through its own camera, when its template has one; else the window's camera does.
    Ref<Camera> camera = fightCamera ? fightCamera->node()->Get<Camera>() : nullptr;
    if (!camera) {
        const Ref<View> view = node()->GetAbove<View>();
        const Ref<Canvas> canvas = view ? view->RootCanvas() : nullptr;
        camera = canvas ? canvas->camera() : nullptr;
    }
    // By now the shadows are tilted in any case; only the mirror's binding depends on finding a
    // camera.
    if (!camera)
        return;
    if (const Ref<stage::MirrorCamera> mirror = node()->GetBelow<stage::MirrorCamera>(Search::All))
        mirror->SetBindCarmera(camera);
}

} // namespace game::replay
