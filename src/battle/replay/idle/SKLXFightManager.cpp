/*
 * Keeps monsters and seat heroes fighting in pairs for as long as the show lives. InitData stores
 * the line-up and loads the models, Loaded then places every fighter by id, and its first run
 * starts Pairing. Pairing picks idle fighters through leisureDic, and from there DoOver passes the
 * turn back and forth between the two. Fighters that must go are queued in loadObjList; Pairing
 * kills them once they are idle, and ObjectDestory and Refill fill the place again from the
 * current lists. MonsterIDs and HeroIDs must be set before any id is used, because the number of
 * monsters decides where the seat ids begin.
 */
#include "battle/replay/idle/SKLXFightManager.h"

#include "base/Class.h"
#include "battle/replay/api/ClientBridgeDelegate.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "battle/stage/StageObject.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/fighters/FightConst.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"

namespace game::replay {
namespace {

constexpr int MonsterHits = 3;
constexpr float RefillSeconds = 3;
constexpr float PairingSeconds = 1;
constexpr Vector3 ShowLook{0, 0.6f, -2.5f};

} // namespace

void SKLXFightManager::Describe(Class<SKLXFightManager>& c) {
    c.Base<IdleShowFight>();
}

void SKLXFightManager::OnCreate() {
    PlaceFightManager::OnCreate();
    // The delegates are static, so they are bound here and cleared again in OnDestroy; otherwise
    // they would keep a handler for an object that is gone.
    SKLXClientBridgeDelegate::InitData = Bind<&SKLXFightManager::InitData>(this);
    SKLXClientBridgeDelegate::DestoryOnHook = Bind<&SKLXFightManager::RemoveOnHook>(this);
}

void SKLXFightManager::OnStart() {
    PlaceFightManager::OnStart();
    if (fightCamera && fightCamera->lookTarget)
        lookTargetPos = fightCamera->lookTarget->myTransform()->localPosition();
}

void SKLXFightManager::OnDestroy() {
    IdleShowFight::OnDestroy();
    SKLXClientBridgeDelegate::InitData = nullptr;
    SKLXClientBridgeDelegate::DestoryOnHook = nullptr;
}

bool SKLXFightManager::SetupCamera() {
    return FrameCamera(ShowLook, false);
}

// A seat with hero id 0 falls back to the stage monster of the same index. With HeroIDs {7, 0} and
// StageMonsterIDs {31, 32}, seat 0 gives 7 and seat 1 gives 32. The result is 0 when neither list
// has an entry.
int SKLXFightManager::SeatCard(int seat) const {
    const int hero = seat < HeroIDs.Count() ? HeroIDs[seat] : 0;
    if (hero != 0)
        return hero;
    return seat < StageMonsterIDs.Count() ? StageMonsterIDs[seat] : 0;
}

void SKLXFightManager::InitData(int stageID, const List<int>& stageMonsterIDs, const List<int>& heroIDs,
                                const List<Vector3>& heroPos, const List<int>& monsterIDs,
                                const List<Vector3>& monsterPos) {
    stage = stageID;
    StageMonsterIDs = stageMonsterIDs;
    HeroIDs = heroIDs;
    HeroPos = heroPos;
    MonsterIDs = monsterIDs;
    MonsterPos = monsterPos;
    List<std::string> names;
    // Collects each prefab name once and drops empty ones, so fighters that share a model ask for
    // a single load.
    const auto addName = [&](const std::string& name) {
        if (!name.empty() && !names.Contains(name))
            names.Add(name);
    };
    for (const int id : MonsterIDs)
        if (const Ref<monster_ITEM> row = MonsterTable::singleton()->GetItemByID(id))
            addName(PrefabOfModel(row->model));
    for (int seat = 0; seat < HeroIDs.Count(); ++seat) {
        if (HeroIDs[seat] != 0) {
            if (const Ref<hero_ITEM> row = HeroTable::singleton()->GetItemByID(HeroIDs[seat]))
                addName(PrefabOfModel(row->model));
        } else if (const Ref<monster_ITEM> row = MonsterTable::singleton()->GetItemByID(SeatCard(seat))) {
            addName(PrefabOfModel(row->model));
        }
    }
    if (!bLoad) {
        SetupCamera();
        LoadMap(stageID);
    }
    LoadModels(names, Bind<&SKLXFightManager::Loaded>(this), false);
}

// Runs after each InitData load. LoadMonster and LoadHero cope with fighters that already stand,
// so a repeated call only applies the changes.
void SKLXFightManager::Loaded() {
    for (int id = 1; id <= MonsterIDs.Count(); ++id)
        LoadMonster(id);
    for (int seat = 0; seat < HeroIDs.Count(); ++seat)
        LoadHero(MonsterIDs.Count() + seat + 1);
    // Pairing is an endless routine; a second one would pair fighters twice as often, so later
    // loads stop here.
    if (std::exchange(bStartFight, true))
        return;
    StartRoutine(Pairing());
    StartFrame(30);
}

// Common registration for new monsters and heroes. Setting the idle flag last makes the fighter
// available to Pairing only after its callbacks are in place.
void SKLXFightManager::Watch(const Ref<PlaceRoleAIData>& fighter) {
    fighter->IsCover(false);
    fighter->destoryCallBack.Add<&SKLXFightManager::ObjectDestory>(this);
    fighter->doOverCallBack.Add<&SKLXFightManager::DoOver>(this);
    leisureDic.Set(fighter->objectId(), true);
}

void SKLXFightManager::LoadMonster(int id) {
    if (id < 1 || id > MonsterPos.Count() || id > MonsterIDs.Count())
        return;
    SetIdToPos(id, MonsterPos[id - 1]);
    const Ref<monster_ITEM> row = MonsterTable::singleton()->GetItemByID(MonsterIDs[id - 1]);
    if (!row)
        return;
    if (const Ref<PlaceRoleAIData> standing = FindFighter(id)) {
        // A monster that still stands takes the new model in place.
        const Ref<model_ITEM> model = TableMgr::singleton()->_Model->GetItemByID(row->model);
        // The change in place leaves monsterHitNumDic and the callbacks alone, so the monster
        // keeps the hits it had left.
        if (!standing->monsterItem() || standing->monsterItem()->model != row->model)
            ChangeMonster(id, row, model, MonsterPos[id - 1], Facing(id % 2 == 1), standing);
        return;
    }
    const Ref<PlaceRoleAIData> monster =
        CreatMonster(id, row, MonsterPos[id - 1], Facing(id % 2 == 1), ShowEntry(2, id, row->id, 0), true);
    if (!monster)
        return;
    monsterHitNumDic.Set(id, MonsterHits);
    monster->beHitCallBack.Add<&SKLXFightManager::MonsterBeHit>(this);
    Watch(monster);
}

void SKLXFightManager::LoadHero(int id) {
    // Turns a fighter id back into a seat index: with 3 monsters, id 5 is seat 1. A monster id
    // gives a negative seat and is refused below.
    const int seat = id - MonsterIDs.Count() - 1;
    if (seat < 0 || seat >= HeroPos.Count() || seat >= HeroIDs.Count())
        return;
    SetIdToPos(id, HeroPos[seat]);
    const int card = SeatCard(seat);
    const bool hero = HeroIDs[seat] != 0;
    const Ref<hero_ITEM> heroRow = hero ? HeroTable::singleton()->GetItemByID(card) : nullptr;
    const Ref<monster_ITEM> monsterRow = hero ? nullptr : MonsterTable::singleton()->GetItemByID(card);
    if (const Ref<PlaceRoleAIData> standing = FindFighter(id)) {
        const int model = heroRow ? heroRow->model : monsterRow ? monsterRow->model : 0;
        const int shown = standing->heroItem()      ? standing->heroItem()->model
                          : standing->monsterItem() ? standing->monsterItem()->model
                                                    : 0;
        // A seat whose model differs is only queued here. Pairing lets the standing fighter fall
        // when idle, and Refill calls this method again to make the new one.
        if (model != shown && !loadObjList.Contains(id))
            loadObjList.Add(id);
        return;
    }
    const Vector3 facing = Facing(seat % 2 == 1);
    const Ref<PlaceRoleAIData> made =
        heroRow      ? CreatPlayer(id, heroRow, HeroPos[seat], facing, ShowEntry(1, id, card, 0), true)
        : monsterRow ? CreatMonster(id, monsterRow, HeroPos[seat], facing, ShowEntry(1, id, card, 0), true)
                     : nullptr;
    if (made)
        Watch(made);
}

Routine SKLXFightManager::Pairing() {
    float gathered = 0;
    while (true) {
        co_await NextFrame();
        // At most one queued fighter falls per frame, and only an idle one, so an exchange in
        // progress is finished first. Clearing its idle flag keeps it from being paired while it
        // is dying. The loop walks a copy because the list is changed inside it.
        for (const int id : List<int>(loadObjList))
            if (leisureDic.Get(id))
                if (const Ref<PlaceRoleAIData> fighter = FindFighter(id)) {
                    fighter->SetDead();
                    loadObjList.Remove(id);
                    leisureDic.Set(id, false);
                    break;
                }
        gathered += GameTime::delta();
        if (gathered <= PairingSeconds)
            continue;
        // The surplus over a second is dropped rather than carried over, so a long frame causes
        // one pairing pass and not several.
        gathered = 0;
        const int monsters = MonsterIDs.Count();
        for (int seat = monsters + 1; seat <= monsters + HeroIDs.Count(); ++seat) {
            // Each idle seat has an even chance to be passed over, which varies who attacks first.
            if (!leisureDic.Get(seat) || PlatformRandom(100) < 50)
                continue;
            // Takes the first idle monster whose id has the parity of the seat's id. With 2
            // monsters, seat id 3 meets monster 1 and seat id 4 meets monster 2.
            for (int id = 1; id <= monsters; ++id)
                if (leisureDic.Get(id) && id % 2 == seat % 2) {
                    StartRole(FindFighter(seat), id);
                    leisureDic.Set(seat, false);
                    leisureDic.Set(id, false);
                    break;
                }
            // The seat has just been paired, so the pass ends: at most one new pair starts per
            // pass. A seat that found no monster leaves the search to the next seat.
            if (!leisureDic.Get(seat))
                break;
        }
    }
}

void SKLXFightManager::StartRole(const Ref<PlaceRoleAIData>& controller, int targetId) {
    if (!controller)
        return;
    controller->Start(AttackRecord(*controller, controller->camp() == 1 ? 2 : 1, targetId, controller->NomalSkillID()));
}

// Ends one blow and decides the next. If either fighter is queued to fall, both become idle, which
// lets Pairing remove the queued one and match the other anew. Otherwise the target strikes back,
// and its own DoOver returns the turn.
void SKLXFightManager::DoOver(const Ref<PlaceRoleAIData>& controller) {
    const Ref<battle::PlaceFightRoundData>& record = controller->placeFightRoundData;
    const int target = record ? record->targetId : 0;
    if (loadObjList.Contains(controller->objectId()) || loadObjList.Contains(target)) {
        leisureDic.Set(controller->objectId(), true);
        leisureDic.Set(target, true);
        return;
    }
    const Ref<PlaceRoleAIData> other = FindFighter(target);
    if (other && !other->GetStatus(battle::FightConst::S_DEAD))
        StartRole(other, controller->objectId());
}

void SKLXFightManager::MonsterBeHit(const Ref<PlaceRoleAIData>& monster) {
    // Counts 3, 2, 1, 0 and queues the monster on the third hit. Further hits before it falls go
    // below zero, and the Contains check keeps it from being queued twice.
    int& left = monsterHitNumDic.GetOrAdd(monster->objectId());
    if (--left <= 0 && !loadObjList.Contains(monster->objectId()))
        loadObjList.Add(monster->objectId());
}

void SKLXFightManager::ObjectDestory(const Ref<PlaceRoleAIData>& fighter) {
    leisureDic.Remove(fighter->objectId());
    StartRoutine(Refill(fighter->objectId()));
}

Routine SKLXFightManager::Refill(int id) {
    co_await Seconds(RefillSeconds);
    // The monster count is read after the wait, so the id is interpreted by the line-up that holds
    // now.
    if (id <= MonsterIDs.Count())
        LoadMonster(id);
    else
        LoadHero(id);
}

} // namespace game::replay
