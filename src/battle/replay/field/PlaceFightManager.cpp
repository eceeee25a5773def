/*
 * Builds the field of a battle from its record and keeps the tables of what stands on it until the
 * field is cleared. OnCreate publishes the field and creates the managers it works with;
 * PlaceFightData then loads the map, hands the record to the round sequencer, places the fighters
 * and starts the first frame two frames later. A fighter is a controller with a model from
 * RoleManager, and the Creat methods join the two and pass them to Enter, which fills the tables
 * and informs the sequencer. Fighters and bullets are found and removed by object id, and a
 * fighter's id is also the key of its place in the formation. Clear ends the field once and
 * ClearData gives the managers back, unless a newer field has taken over.
 */
#include "battle/replay/field/PlaceFightManager.h"

#include "base/Class.h"
#include "battle/replay/BattleLogic.h"
#include "battle/replay/api/IHurtDisplay.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "battle/stage/StageObject.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/effects/MirrorCamera.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleManager.h"
#include "battle/stage/fighters/RoleShaders.h"
#include "battle/stage/overlay/HurtManager.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "records/common/SceneData.h"
#include "resources/audio/BackgroundAudioManager.h"
#include "resources/lighting/PrefabLightmapData.h"
#include "social/guide/api/GuideManager.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/scenes/SceneMgr.h"

namespace game::replay {
namespace {

constexpr int BattleMusic = 2;
// The stage row whose map LoadMap uses when the record's stage has no row of its own.
constexpr int FallbackStage = 100;
constexpr const char* MapPath = "Prefabs/Battles/Maps/";

/// Camp 1 stands at negative x and faces +x, camp 2 the other way. Slots k, k + 3 and k + 6 share a lane.
constexpr Vector3 Formation[] = {{-2, 0, 2.5f},   {-2.5f, 0, 0.5f}, {-3, 0, -1.5f}, {-8, 0, 2.5f},   {-8, 0, 0.5f},
                                 {-8, 0, -1.5f},  {-10, 0, 2.5f},   {-10, 0, 0.5f}, {-10, 0, -1.5f}, {2, 0, 2.5f},
                                 {2.5f, 0, 0.5f}, {3, 0, -1.5f},    {8, 0, 2.5f},   {8, 0, 0.5f},    {8, 0, -1.5f},
                                 {10, 0, 2.5f},   {10, 0, 0.5f},    {10, 0, -1.5f}};

// Every camp other than 1 gets the -x direction, so callers pass only camps 1 and 2.
Vector3 FacingOf(int camp) {
    return camp == 1 ? Vector3{1, 0, 0} : Vector3{-1, 0, 0};
}

// Clear asks this to decide whether leaving the field also leads back to the main scene; an idle
// field ends without a scene change.
bool IsIdleField(battle::PlaceSceneType type) {
    using enum battle::PlaceSceneType;
    return type == OnHook || type == OnSKLXHook || type == DxcHook;
}

/// Slots 1-9 of camps 1 and 2 only: anything else would land on another fighter's key or outside the field.
bool OnTheField(const battle::PlaceRoleData& entry) {
    return entry.id >= 1 && entry.id <= 9 && (entry.camp == 1 || entry.camp == 2);
}

} // namespace

void PlaceFightManager::Describe(Class<PlaceFightManager>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PlaceFightManager::fieldRoot>();
    c.Field<&PlaceFightManager::sunObj>();
    c.Field<&PlaceFightManager::fightCamera>();
    c.Field<&PlaceFightManager::m_sceneType>().Named("sceneType");
    c.Field<&PlaceFightManager::m_showMap>();
}

// The order matters: the slot is set before the managers are created, and fieldRoot gets its
// fallback before the bullet and map nodes are hung below it.
void PlaceFightManager::OnCreate() {
    // A field that is still registered is only logged. This one takes the slot all the same, and
    // the older one sees in its ClearData that it has been replaced.
    if (IBattleField::singleton())
        MyLog::LogError("PlaceFightManager s_singleton not null");
    Slot() = this;
    // Filled to its full length at once, so that a range check against max_obj_count is enough
    // before any index into it.
    for (int i = 0; i < max_obj_count; ++i)
        occupied.Add(false);
    if (!fieldRoot)
        fieldRoot = node();
    New<PlaceAIManager>(this);
    New<stage::RoleManager>();
    // The dark look that monsters of the dark kind share, read before any of them comes in.
    stage::RoleShaders::DarkMaterial();
    New<stage::EffectManager>();
    // The stage's numbers show what the fighters report, unless another display was put in their place.
    const Ref<stage::HurtManager> numbers = New<stage::HurtManager>();
    // Only an empty display slot is taken; ClearData likewise empties it only when these numbers
    // are what it holds.
    if (!IHurtDisplay::singleton())
        IHurtDisplay::Register(numbers);
    // Searches the whole tree from the root when no camera was assigned. It may still find none,
    // so later uses check for null.
    if (!fightCamera)
        if (const Ref<Node> top = node()->Root())
            fightCamera = top->GetBelow<stage::FightCamera>(Search::All);
    bulletRoot = Node::Create("Bullet", fieldRoot);
    mapRoot = Node::Create("Map", fieldRoot);
    stage::EffectManager::singleton()->InitData();
    if (sunObj) {
        sunTransform = sunObj;
        sunLight = sunObj->Get<Light>();
    }
    _fightStart = !SceneMgr::IsIn(SceneMgr::SceneType::BattleScene);
    // Both subscriptions are tied to this object and are removed again in ClearData.
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singion()) {
        guides->DoGuideEvent.Add<&PlaceFightManager::DoGuideEvent>(this);
        guides->DoGuideNodeEndStepEvent.Add<&PlaceFightManager::DoGuideNodeEndStepEvent>(this);
    }
}

// Shows an effect on a fighter for the guide: ps[0] is the fighter's object id and ps[1] the
// effect id, so {12, 300} puts effect 300 on fighter 12. Events of another type, or with fewer
// than two values, are ignored. If the fighter or its model is missing, the effect of the previous
// event stays.
void PlaceFightManager::DoGuideEvent(guide::GuideEnum::EventType type, const List<int>& ps) {
    if (type != guide::GuideEnum::EventType::BattleEffect || ps.Count() < 2)
        return;
    const Ref<PlaceRoleAIData> fighter = FindFighter(ps[0]);
    const Ref<stage::EffectManager> effects = stage::EffectManager::singleton();
    if (!fighter || !fighter->model || !effects)
        return;
    // At most one guide effect exists at a time, so the previous one goes before the new one is
    // created.
    if (guideEffect)
        effects->Destroy(std::exchange(guideEffect, nullptr));
    guideEffect = effects->CreatEffect(ps[1], fighter->model->node(), fighter->model);
}

void PlaceFightManager::DoGuideNodeEndStepEvent() {
    if (const Ref<stage::EffectManager> effects = stage::EffectManager::singleton(); effects && guideEffect)
        effects->Destroy(guideEffect);
    // Dropped even when the effect manager is already gone, so that no later event tries to
    // destroy the same effect.
    guideEffect = nullptr;
}

// Calls ClearData and not Clear: destroying the node releases the managers but neither requests
// the main scene nor reports the battle as over. After a Clear, this is the second run of
// ClearData, which is why its steps check what they find.
void PlaceFightManager::OnDestroy() {
    ClearData();
    UIItemWidget::OnDestroy();
}

Ref<IRoundSequencer> PlaceFightManager::sequencer() const {
    return PlaceAIManager::singleton();
}

float PlaceFightManager::timeScale() const {
    return GameTime::scale();
}

// Takes a non-null record and runs the whole setup. The record is stored first because
// InitFormation reads its roles, and the sequencer receives it before any fighter is created,
// since each new fighter is given nowRound and is added to the sequencer.
void PlaceFightManager::PlaceFightData(const Ref<battle::PlaceFightData>& data) {
    placeFightData = data;
    fightMonsterDatas.AddRange(data->monsters);
    LoadMap(data->stageID);
    const Ref<stage_ITEM> stage = TableMgr::singleton()->_Stage->GetItemByID(data->stageID);
    // A stage without a row, or with a BackgroundAudio below 1, plays BattleMusic; a value of 7
    // plays 7.
    if (const Ref<BackgroundAudioManager> music = BackgroundAudioManager::singleton())
        music->PlaySound(stage && stage->BackgroundAudio >= 1 ? stage->BackgroundAudio : BattleMusic);
    const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton();
    rounds->PlaceFightData(data);
    InitFormation();
    // Loaded ahead with an empty callback, so nothing here waits for the banner. The flag is read
    // after the sequencer has received the record.
    const std::string banner = rounds->waveStartFlage == 2 ? "battleshoulingzhan_ui" : "battlebegan_ui";
    resources()->AddResourceAsync("Effect/" + UIResourceMgr::GetLanguagePath(banner), BaseResourceSet::OnLoadResEnd{});
    // The task is not awaited: this method returns while the two frames are still to pass.
    HideLoading();
}

// Places the fighters with a hero row first, then the monsters, and tells the sequencer last that
// the data is complete. An entry whose cardId has no hero row is passed over without a log, while
// one outside the slots or camps is logged and skipped.
void PlaceFightManager::InitFormation() {
    if (SetupCamera())
        fightCamera->lookOffset.z -= 1; // the opening show raises it again
    idToPos.Clear();
    // Keys count from 1 and the array from 0: key 1 gets Formation[0] at x = -2, and key 10 gets
    // Formation[9] at x = 2, the first place of camp 2.
    for (int key = 1; key <= 18; ++key)
        idToPos.Set(key, Formation[key - 1]);
    const Ref<HeroTable> heroes = HeroTable::singleton();
    for (const Ref<battle::PlaceRoleData>& entry : placeFightData->roles) {
        const Ref<hero_ITEM> row = heroes ? heroes->GetItemByID(entry->cardId) : nullptr;
        if (!row)
            continue;
        if (!OnTheField(*entry)) {
            MyLog::LogError("CreatPlayer outside the field, id:{0} camp:{1}", entry->id, entry->camp);
            continue;
        }
        // The key serves twice, as the fighter's object id and as the index of its place, which
        // lets ChangeModel find the place again from the id alone.
        const int key = KeyOf(entry->id, entry->camp);
        CreatPlayer(key, row, GetIdToPos(key), FacingOf(entry->camp), entry, true);
    }
    CreateMonsters(true);
    PlaceAIManager::singleton()->SetDataOver();
}

// Returns false without a camera, so that the caller does not touch its offset. The look target
// and the mirror camera are optional; a mirror is sought below the camera's node and bound to the
// Camera on that same node.
bool PlaceFightManager::SetupCamera() {
    if (!fightCamera)
        return false;
    fightCamera->Init(nullptr, -550, 90, 9, 5, 15, {0, 0.49f, -0.76f});
    fightCamera->obliqueness = {0, 0};
    fightCamera->ApplyFovY(30);
    if (fightCamera->lookTarget)
        fightCamera->lookMode = stage::FightCamera::LookMode::LookTarget;
    if (const Ref<stage::MirrorCamera> mirror = fightCamera->node()->GetBelow<stage::MirrorCamera>(Search::All))
        mirror->SetBindCarmera(fightCamera->node()->Get<Camera>());
    return true;
}

// Stops a joint move in progress by removing its tweens, and sets the index back to 1, not 0.
void PlaceFightManager::ResetAdvance() {
    _allMoveing = false;
    RemoveTweens(PlaceTweenType::AllMove);
    _moveIndex = 1;
}

// Waits two frames before the first frame of the replay starts.
Task<> PlaceFightManager::HideLoading() {
    // Not read again, but it holds a reference while the coroutine is suspended; without it the
    // field could be destroyed before isClear is read below.
    const Ref<PlaceFightManager> self = this;
    co_await TimeMgr::singleton()->NextFrameAsync();
    co_await TimeMgr::singleton()->NextFrameAsync();
    // Clear may have run during the wait, and a cleared field must not start.
    if (!isClear)
        StartFrame(1);
}

void PlaceFightManager::StartFrame(int frame) {
    _frame = frame;
    _doing = true;
}

// Replaces the current map by that of the stage, or by that of FallbackStage when the stage has no
// row. With neither row it returns before the old maps are destroyed, so they stay.
void PlaceFightManager::LoadMap(int stageID) {
    if (!m_showMap)
        return;
    const Ref<TableMgr> tables = TableMgr::singleton();
    Ref<stage_ITEM> stage = tables->_Stage->GetItemByID(stageID);
    if (!stage)
        stage = tables->_Stage->GetItemByID(FallbackStage);
    if (!stage)
        return;
    for (const Ref<Node>& map : _maps)
        map->Destroy();
    _maps.Clear();
    const std::string name = stage->ScenePrefab.str();
    MyLog::Log("Load map name: " + name + ".");
    Ref<Node> map;
    // A throw while the prefab is loaded counts the same as a null result: it is logged below and
    // the battle goes on without a map.
    try {
        map = AddGameInstance(MapPath + name, mapRoot);
    } catch (const std::exception&) {
    }
    if (!map) {
        MyLog::LogError(name + "not find!");
        return;
    }
    if (const Ref<PrefabLightmapData> lightmap = map->Get<PrefabLightmapData>())
        lightmap->SetRoleAmbientLight();
    // The close-up of an ultimate needs it; without a map the cut-in ends at once.
    if (fightCamera)
        fightCamera->mapObj = map;
    _maps.Add(map);
}

// Hides the map and clears to plain green while `b` is true, and undoes both afterwards. It acts
// only in the battle scene, and the map is switched even when there is no camera to colour.
void PlaceFightManager::SetGreenVisible(bool b) {
    if (!mapRoot || !SceneMgr::IsIn(SceneMgr::SceneType::BattleScene))
        return;
    mapRoot->SetActive(!b);
    const Ref<Camera> camera = fightCamera ? fightCamera->myCamera : nullptr;
    if (!camera)
        return;
    // The camera's clear colour is the sky behind the map, so the capture keeps it to give back; without a capture
    // to end, the sky stays as it is.
    if (b) {
        // Only the first call with true saves the colour. On a second one the exchange returns
        // true already, so the green now in the background does not overwrite the saved sky.
        if (!std::exchange(greenCapture, true))
            skyBackground = camera->background;
        camera->clearMode = ClearMode::Color;
        camera->background = Color::Green;
    } else if (std::exchange(greenCapture, false)) {
        camera->clearMode = ClearMode::Color;
        camera->background = skyBackground;
    }
}

// Builds a hero in a fixed order: controller, model, tables, then Create on the model. The
// controller comes first because PopModel reads position, direction and role type from it. A
// missing row or model returns null before Enter, so the tables get no fighter without a model
// here.
Ref<PlaceRoleAIData> PlaceFightManager::CreatPlayer(int id, const Ref<hero_ITEM>& item, Vector3 pos, Vector3 direct,
                                                    const Ref<battle::PlaceRoleData>& rData, bool isAdd) {
    if (!item) {
        MyLog::LogError("CreatPlayer hero_ITEM null Error:{0}", id);
        return nullptr;
    }
    if (!TableMgr::singleton()->_Model->GetItemByID(item->model)) {
        MyLog::LogError("CreatPlayer model_ITEM null Error:{0}", item->model);
        return nullptr;
    }
    const auto fighter = New<PlaceRoleAIData>(this, id, battle::RoleType::Player, rData, item, nullptr, pos, direct,
                                              PlaceAIManager::singleton()->nowRound());
    const Ref<stage::Role> role = PopModel(*fighter, item->model, "CreatPlayer ");
    if (!role)
        return nullptr;
    fighter->SetModel(role);
    const Ref<PlaceRoleAIData> entered = Enter(fighter, rData, isAdd);
    // Finished once it has its row, which binds the model's own effects and sounds to its actions.
    role->Create();
    return entered;
}

// Takes the same path as CreatPlayer, with the monster row in place of the hero row and one more
// step, InitShowTime, between Enter and Create.
Ref<PlaceRoleAIData> PlaceFightManager::CreatMonster(int id, const Ref<monster_ITEM>& item, Vector3 pos, Vector3 direct,
                                                     const Ref<battle::PlaceRoleData>& rData, bool isAdd) {
    if (!item) {
        MyLog::LogError("CreatMonster monster_ITEM null Error:{0}", id);
        return nullptr;
    }
    if (!TableMgr::singleton()->_Model->GetItemByID(item->model)) {
        MyLog::LogError("CreatMonster model_ITEM null Error:{0}", item->model);
        return nullptr;
    }
    const auto fighter = New<PlaceRoleAIData>(this, id, battle::RoleType::Monster, rData, nullptr, item, pos, direct,
                                              PlaceAIManager::singleton()->nowRound());
    const Ref<stage::Role> role = PopModel(*fighter, item->model, "CreatMonster ");
    if (!role)
        return nullptr;
    fighter->SetModel(role);
    const Ref<PlaceRoleAIData> entered = Enter(fighter, rData, isAdd);
    // Dark monsters darken, and outside the idle fields the monster waits as a speck for its entrance.
    if (const auto monster = As<stage::MonsterRole>(role))
        monster->InitShowTime();
    role->Create();
    return entered;
}

Ref<stage::Role> PlaceFightManager::PopModel(const PlaceRoleAIData& fighter, int modelId, const char* kind) {
    return PopModel(fighter, TableMgr::singleton()->_Model->GetItemByID(modelId), kind);
}

// Gets a model from the player or the monster pool, by the controller's role type, at the
// controller's current position. A null row returns null silently; a missing manager, a throw or
// an empty result ends in the error log and null, so callers have to check.
Ref<stage::Role> PlaceFightManager::PopModel(const PlaceRoleAIData& fighter, const Ref<model_ITEM>& row,
                                             const char* kind) {
    const Ref<stage::RoleManager> models = stage::RoleManager::singleton();
    if (!row)
        return nullptr;
    const Vector3 direct = fighter.motion().direction;
    // Turns the direction into a yaw in degrees, where 0 looks along +z. Camp 1 with {1, 0, 0}
    // gives atan2(1, 0), which is 90 degrees, and camp 2 gives -90.
    const Quaternion rotation = Quaternion::FromAngles(0, std::atan2(direct.x, direct.z) * 57.29578f, 0);
    Ref<stage::Role> role;
    try {
        if (models && fighter.roleType() == battle::RoleType::Player)
            role = models->PopPlayer(row->prefabName, fighter.motion().position, rotation,
                                     battle::FightConst::LoadAniList());
        else if (models)
            role = models->PopMonster(row->prefabName, fighter.motion().position, rotation,
                                      battle::FightConst::LoadAniList());
    } catch (const std::exception& error) {
        MyLog::LogWarning("{0}", error.what());
    }
    if (!role)
        MyLog::LogError("{0}{1} not find!", kind, row->prefabName);
    return role;
}

// Gives an existing fighter another model and hero row. The model row comes from the caller rather
// than from item->model, so a form can differ from the hero's usual model.
Ref<PlaceRoleAIData> PlaceFightManager::ChangePlayer(int id, const Ref<hero_ITEM>& item, const Ref<model_ITEM>& model,
                                                     Vector3 pos, Vector3 direct, const Ref<PlaceRoleAIData>& rData) {
    if (!item) {
        MyLog::LogError("ChangePlayer hero_ITEM null Error:{0}", id);
        return nullptr;
    }
    if (!model) {
        MyLog::LogError("ChangePlayer model_ITEM null Error:{0}", id);
        return nullptr;
    }
    return SwapModel(id, item, nullptr, model, pos, direct, rData, "ChangePlayer ");
}

Ref<PlaceRoleAIData> PlaceFightManager::ChangeMonster(int id, const Ref<monster_ITEM>& item,
                                                      const Ref<model_ITEM>& model, Vector3 pos, Vector3 direct,
                                                      const Ref<PlaceRoleAIData>& rData) {
    if (!item) {
        MyLog::LogError("ChangeMonster monster_ITEM null Error:{0}", id);
        return nullptr;
    }
    if (!model) {
        MyLog::LogError("ChangeMonster model_ITEM null Error:{0}", id);
        return nullptr;
    }
    return SwapModel(id, nullptr, item, model, pos, direct, rData, "ChangeMonster ");
}

// Shared by ChangePlayer and ChangeMonster, which pass null for the row that does not apply. The
// controller is kept, so references to it stay valid; only its model, rows and placement change.
Ref<PlaceRoleAIData> PlaceFightManager::SwapModel(int id, const Ref<hero_ITEM>& hero, const Ref<monster_ITEM>& monster,
                                                  const Ref<model_ITEM>& row, Vector3 pos, Vector3 direct,
                                                  const Ref<PlaceRoleAIData>& rData, const char* kind) {
    // The range tests stand before occupied[id] so that the index is valid when it is read. An id
    // that nothing occupies is refused: this changes a fighter and does not add one.
    if (!rData || id < 0 || id >= max_obj_count || !occupied[id])
        return nullptr;
    // The old model goes; the controller and its place in the round sequencer stay.
    if (const Ref<PlaceRoleAIData> current = FindFighter(id); current && current->model) {
        const Ref<stage::Role> old = current->model;
        // The controller lets go of the model before it is destroyed, and `old` keeps the object
        // alive through the calls that follow.
        current->SetModel(nullptr);
        old->Destory();
        if (const Ref<Node>& body = old->node(); body && !body->IsDestroyed())
            body->Destroy();
    }
    // Has to come before PopModel, which places and turns the new model by these two values.
    rData->motion().Place(pos);
    rData->motion().direction = direct;
    const Ref<stage::Role> role = PopModel(*rData, row, kind);
    // The old model is gone by now, so after a failure the fighter stays in the tables with no
    // model, and FindRole gives null for it.
    if (!role)
        return nullptr;
    rData->SetRows(hero, monster);
    rData->SetModel(role, row);
    _roles.Set(id, rData);
    // EnterTable and not Enter, because the sequencer already holds this controller and must not
    // get it a second time.
    EnterTable(id, rData);
    role->Create();
    return rData;
}

// Puts the fighter back on its formation place, facing as its camp does, wherever it stood before.
// Its id must therefore be a key of the formation.
void PlaceFightManager::ChangeModel(const Ref<PlaceRoleAIData>& data, const Ref<hero_ITEM>& item,
                                    const Ref<model_ITEM>& mItem) {
    if (!data)
        return;
    // A form change names only the model: the fighter stays the hero it is.
    const Ref<hero_ITEM> hero = item ? item : data->heroItem();
    const int id = data->objectId();
    ChangePlayer(id, hero, mItem, GetIdToPos(id), FacingOf(data->camp()), data);
}

// The counterpart of ChangeModel for monsters: a null `item` keeps the fighter's present monster
// row.
void PlaceFightManager::ChangeMonsterModel(const Ref<PlaceRoleAIData>& data, const Ref<monster_ITEM>& item,
                                           const Ref<model_ITEM>& mItem) {
    if (!data)
        return;
    const Ref<monster_ITEM> monster = item ? item : data->monsterItem();
    const int id = data->objectId();
    ChangeMonster(id, monster, mItem, GetIdToPos(id), FacingOf(data->camp()), data);
}

// Registers a finished fighter; rData must not be null. With isAdd it joins _roles at once,
// otherwise it waits in addRoleDatas. Either way it enters the fighters table, so FindFighter
// finds a waiting fighter, while FindNearTarget, which walks _roles, does not.
Ref<PlaceRoleAIData> PlaceFightManager::Enter(const Ref<PlaceRoleAIData>& fighter,
                                              const Ref<battle::PlaceRoleData>& rData, bool isAdd) {
    const int id = fighter->objectId();
    // Set before the sequencer gets the fighter, so that its camp is known there from the start.
    fighter->SetCamp(rData->camp);
    const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton();
    if (isAdd) {
        _roles.Set(id, fighter);
        rounds->AddRoleAi(fighter, true);
    } else {
        rounds->AddRoleAi(fighter, false);
        addRoleDatas.Add({fighter, rData});
    }
    EnterTable(id, fighter);
    // Each fighter, the ones before it too, has room from now on for what all of them can lay on it.
    battle::RoleSkill::Reach field;
    // The new fighter is already in the table and is counted too. When a third one enters, the sum
    // covers three fighters and all three receive it.
    for (const auto& [key, each] : fighters)
        field += each->skillsReach();
    // A second pass, because the sum is complete only after the first one has seen every fighter.
    for (const auto& [key, each] : fighters)
        each->ReadyFor(field);
    return fighter;
}

// Keeps the table and the occupied marks in step; DestoryStageObj and SwapModel act only on marked
// ids.
void PlaceFightManager::EnterTable(int id, const Ref<PlaceRoleAIData>& fighter) {
    fighters.Set(id, fighter);
    if (id >= 0 && id < max_obj_count)
        occupied[id] = true;
}

// Removes whatever has this id, a fighter or else a bullet, since both share one range of ids. An
// id out of range or not occupied is ignored, and because the mark is cleared first, a repeated
// call does nothing.
void PlaceFightManager::DestoryStageObj(int id) {
    if (id < 0 || id >= max_obj_count || !occupied[id])
        return;
    occupied[id] = false;
    if (const Ref<PlaceRoleAIData>* fighter = fighters.Find(id)) {
        // A copy of the reference, since Find points into the table and that entry is gone after
        // Remove, while the sequencer still needs the fighter below.
        const Ref<PlaceRoleAIData> removed = *fighter;
        if (removed->model)
            removed->model->node()->Destroy();
        fighters.Remove(id);
        _roles.Remove(id);
        if (const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton())
            rounds->RemoveRoleAIData(removed);
        return;
    }
    if (const Ref<stage::StageObject>* bullet = bulls.Find(id)) {
        // Copied for the same reason: the bullet must outlive its entry until its node is
        // destroyed.
        const Ref<stage::StageObject> gone = *bullet;
        bulls.Remove(id);
        gone->Destory();
        if (const Ref<Node>& object = gone->node(); object && !object->IsDestroyed())
            object->Destroy();
    }
}

// Tells whether a fighter for this slot and camp is waiting in addRoleDatas, where Enter puts
// those that do not join at once.
bool PlaceFightManager::GetReadyAddRole(int id, int camp) const {
    return addRoleDatas.Exists([&](const ReadyAddRoleData& ready) {
        return ready.roleData && ready.roleData->id == id && ready.roleData->camp == camp;
    });
}

Ref<PlaceRoleAIData> PlaceFightManager::FindFighter(int id) const {
    const Ref<PlaceRoleAIData>* fighter = fighters.Find(id);
    return fighter ? *fighter : nullptr;
}

// Null both for an unknown id and for a fighter that has no model at the moment.
Ref<stage::Role> PlaceFightManager::FindRole(int id) const {
    const Ref<PlaceRoleAIData> fighter = FindFighter(id);
    return fighter ? fighter->model : nullptr;
}

// Looks among the bullets first and then among the fighters, so it covers both kinds of object
// with one id.
Ref<stage::StageObject> PlaceFightManager::FindObject(int id) const {
    if (const Ref<stage::StageObject>* bullet = bulls.Find(id))
        return *bullet;
    return FindRole(id);
}

// An unknown id is logged and gives a default position; GetBulletTargetPos does the same without
// the log.
Vector3 PlaceFightManager::GetIdToPos(int id) const {
    if (const Vector3* pos = idToPos.Find(id))
        return *pos;
    MyLog::LogError("GetIdToPos Error,ID:{0}", id);
    return {};
}

Vector3 PlaceFightManager::GetBulletTargetPos(int slot, int camp) const {
    const Vector3* pos = idToPos.Find(KeyOf(slot, camp));
    return pos ? *pos : Vector3{};
}

// Finds the closest other fighter in _roles, of the same camp if isSame, else of the other.
// Distances use current positions, not formation places. From {-2, 0, 2.5} the fighter at {2, 0,
// 2.5} is 4 away and the one at {2.5, 0, 0.5} about 4.9, so the first is returned. The result is
// null if nobody qualifies within 1000, and on a tie the one met first stays.
Ref<PlaceRoleAIData> PlaceFightManager::FindNearTarget(const PlaceRoleAIData& r, bool isSame) const {
    Ref<PlaceRoleAIData> nearest;
    float bound = 1000;
    for (const auto& [id, other] : _roles) {
        // Skips the fighter itself and the unwanted side: with isSame false, two fighters of camp
        // 1 compare as true != false and the other is passed over.
        if (other.get() == &r || (other->camp() == r.camp()) != isSame)
            continue;
        const float distance = (other->motion().position - r.motion().position).Length();
        if (distance < bound) {
            bound = distance;
            nearest = other;
        }
    }
    return nearest;
}

// Releases what OnCreate set up. It can run from Clear and again from OnDestroy, so each singleton
// is checked for null before use.
void PlaceFightManager::ClearData() {
    // Cancelled first, so that the timer does not fire on a field that is being taken down.
    if (waveEndTime)
        std::exchange(waveEndTime, nullptr)->Cancle();
    // A field that another has replaced (an idle show removed while the next screen's show starts) leaves the
    // managers to that one.
    const Ref<IBattleField> current = IBattleField::singleton();
    // If field B has registered while field A was still there, A finds B here and skips the
    // managers; it then only removes its own guide handlers.
    if (!current || current.get() == this) {
        if (const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton())
            rounds->ClearSingleton();
        if (const Ref<stage::RoleManager> models = stage::RoleManager::singleton())
            models->ClearSingleton();
        if (const Ref<stage::EffectManager> effects = stage::EffectManager::singleton())
            effects->ClearSingleton();
        if (const Ref<stage::HurtManager> numbers = stage::HurtManager::singleton()) {
            numbers->ClearSingleton();
            // A display that another owner registered stays in place.
            if (IHurtDisplay::singleton().get() == numbers.get())
                IHurtDisplay::Register(nullptr);
        }
    }
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singion()) {
        guides->DoGuideEvent.Remove<&PlaceFightManager::DoGuideEvent>(this);
        guides->DoGuideNodeEndStepEvent.Remove<&PlaceFightManager::DoGuideNodeEndStepEvent>(this);
    }
    // Emptied only if it still names this field, so the entry of a successor survives.
    if (IBattleField::singleton().get() == this)
        Slot() = nullptr;
}

// Ends the field on purpose, as opposed to its mere destruction. An idle field just releases its
// managers and reports the end; any other also leaves test mode, restores the time scale and
// requests the main scene.
void PlaceFightManager::Clear() {
    // The flag is set before any other step, so a call that comes back in from one of them returns
    // here. HideLoading reads the same flag.
    if (std::exchange(isClear, true))
        return;
    ClearData();
    Ref<SceneBase> next;
    const Ref<BattleLogic> battle = BattleLogic::singleton();
    if (!IsIdleField(m_sceneType)) {
        if (battle && battle->isTest())
            battle->SetIsTest(false);
        // The scale belongs to the shared game clock and not to this field, so a changed speed
        // would carry over into the next scene.
        GameTime::SetScale(1);
        const auto request = New<SceneAsyncData>();
        request->desc = New<SceneDesc>();
        request->desc->sceneType = SceneMgr::MainSceneName;
        request->desc->scene = SceneMgr::MainSceneName;
        request->desc->switchScene = "";
        request->guid = Guid::NewGuid();
        next = SceneMgr::singleton()->CreateScene(request);
    }
    // `next` is null for an idle field, so the battle logic has to accept an end with no scene to
    // go to.
    if (battle)
        battle->StartOnBattleOver(next);
}

} // namespace game::replay
