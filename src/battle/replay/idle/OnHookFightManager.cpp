/*
 * Runs an endless cosmetic battle as a chain of callbacks, one-shot timers and routines. A request
 * is filtered and drawn, its models are loaded, and the fighters are then created. The monster's
 * arrival starts the first attack, each finished attack picks the next one, and a kill leads to a
 * run, a hero swap or a short pause, all ending in another monster. The steps share the slot list
 * heroIDs, the hit counter monsterHitNum and the turn counter hShowIndex. Anything that restarts
 * the chain calls StopAll first, so that two chains do not overlap.
 */
#include "battle/replay/idle/OnHookFightManager.h"

#include "base/Class.h"
#include "battle/replay/Values.h"
#include "battle/replay/api/ClientBridgeDelegate.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "battle/rules/Values.h"
#include "battle/stage/effects/MirrorCamera.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleManager.h"
#include "engine/scene/Node.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "records/battle/record/PlaceFightRoundData.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"

namespace game::replay {
namespace {

using battle::ProType;

// Indexed by slot minus 1; the slot, 1 to 3, is also the hero's object key and its position in
// heroIDs plus 1.
constexpr Vector3 HeroPlaces[] = {{0, 0, 0.5f}, {-1.5f, 0, 0.5f}, {-3, 0, 0.5f}};
constexpr float MonsterX = 4.5f;
// How far to the right of its place the monster starts: it appears at x 14.5 and, at the default
// speed of 8, walks for 10 / 8 = 1.25 seconds.
constexpr float MonsterWalkIn = 10;
// Must stay left of every hero place, because walk times are computed as (x - OffFieldX) / speed
// and would otherwise turn negative.
constexpr float OffFieldX = -6;
constexpr float StallCheckSeconds = 0.3f;
// May not exceed the number of entries in HeroPlaces, which InitMsg reads for each slot up to this
// one.
constexpr int MaxShown = 3;

void Cancel(Ref<IEventHandle>& handle) {
    // The member is emptied before the event is cancelled, so a second call finds nothing to
    // cancel.
    if (handle)
        std::exchange(handle, nullptr)->Cancle();
}

} // namespace

// Only the public settings and scene references are registered; the running state of the show is
// not.
void OnHookFightManager::Describe(Class<OnHookFightManager>& c) {
    c.Base<IdleShowFight>();
    c.Field<&OnHookFightManager::bgObj>();
    c.Field<&OnHookFightManager::roundMap>();
    c.Field<&OnHookFightManager::roundFrontMap>();
    c.Field<&OnHookFightManager::roundBgMap>();
    c.Field<&OnHookFightManager::mapRunTime>();
    c.Field<&OnHookFightManager::roleRunSpeed>();
    c.Field<&OnHookFightManager::attackOverOffsetTime>();
    c.Field<&OnHookFightManager::offsetMonsterShowTime>();
    c.Field<&OnHookFightManager::mapMoveSpeed>();
    c.Field<&OnHookFightManager::frontMapMoveSpeed>();
    c.Field<&OnHookFightManager::bgMapMoveSpeed>();
}

void OnHookFightManager::OnCreate() {
    PlaceFightManager::OnCreate();
    // These are static, so the show created last receives the calls. Clear takes both away again.
    ClientBridgeDelegate::DestoryOnHook = Bind<&OnHookFightManager::RemoveOnHook>(this);
    ClientBridgeDelegate::OnHookMsg = Bind(this, [this](const List<int>& ids, int stageID) { InitMsg(ids, stageID); });
}

void OnHookFightManager::OnStart() {
    StartInView();
}

bool OnHookFightManager::SetupCamera() {
    return FrameFromFront();
}

// The newest handle is kept in nowData so that Clear can empty its commands. Its destoryHook only
// clears the show, whereas the static DestoryOnHook goes through RemoveOnHook.
Ref<BattleMainLineHookAction> OnHookFightManager::SetAllAction(Action<> loadSuc) {
    nowData = New<BattleMainLineHookAction>();
    nowData->allFight = Bind<&OnHookFightManager::AllFight>(this);
    nowData->allMove = Bind<&OnHookFightManager::AllMove1>(this);
    nowData->allStand = Bind<&OnHookFightManager::AllStand>(this);
    nowData->destoryHook = Bind(this, [this] { Clear(); });
    nowData->setBgVisible = Bind<&OnHookFightManager::SetBgVisible>(this);
    return nowData;
}

void OnHookFightManager::InitMsg(const std::vector<int>& ids, int stageID) {
    MyLog::Log("InitMsg:{0}", stageID);
    List<int> positive;
    for (const int id : ids)
        if (id > 0)
            positive.Add(id);
    // Two cases keep the running show: an identical list, and a list whose filled slots are just
    // the heroes on the field. With 11 and 12 shown, a change from {11, 12, 0} to {0, 12, 11} only
    // stores the new order. A team of five never meets the second test, as at most three are
    // shown.
    if (ids.size() == allHeroIDs.size() && stageID == lastStageID) {
        if (ids == allHeroIDs)
            return;
        if (positive.Count() == heroIDs.Count() && !heroIDs.Exists([&](int id) { return !positive.Contains(id); })) {
            allHeroIDs = ids;
            return;
        }
    }
    allHeroIDs = ids;
    // The full team is kept before the draw, because ChangeHero later takes replacements from it.
    // The draw removes random entries until three are left, so the survivors keep their team
    // order.
    showAllHeroIDs = positive;
    while (positive.Count() > MaxShown)
        positive.RemoveAt(BaseRandom::Next(0, positive.Count()));
    InitMsg(positive, stageID);
}

void OnHookFightManager::InitMsg(const List<int>& heroTmpIDs, int stageID) {
    // Both flags are needed: addRoleStatus is 1 until the last model of a build has arrived, while
    // loading also covers the single loads of later monsters and swapped heroes. There is one
    // parking place, so a newer request overwrites an older one.
    if (addRoleStatus == 1 || loading) {
        heroTmpIDs_now = heroTmpIDs;
        stageID_now = stageID;
        return;
    }
    heroTmpIDs_now.reset();
    addRoleStatus = 1;
    // Old timers and routines must end before the counters are reset, or a step of the previous
    // fight could act on the new one.
    StopAll();
    nowRunTime = 0;
    showMonsterID = 0;
    lastRandomIndex = -1;
    monsterIDs.Clear();
    originRun = false;
    // A lastStageID of 0 means that nothing has been built yet, so there is nothing to remove.
    // Otherwise heroIDs has to be emptied, since LoadHero appends to it.
    if (lastStageID != 0) {
        addMonsterIndex = monsterHitNum = hShowIndex = 0;
        heroIDs.Clear();
        ResetShown(MaxShown, MonsterKey);
    }
    lastStageID = stageID;
    if (const Ref<stage_ITEM> stage = TableMgr::singleton()->_Stage->GetItemByID(stageID))
        monsterIDs.AddRange(stage->GetStageAllNpcMonsters());
    // Has to run before the names are collected, as it chooses the monster whose prefab goes last
    // in the list.
    SetMonsterShowMsg();

    List<std::string> names;
    for (const int heroID : heroTmpIDs)
        if (std::string prefab = PrefabOfHero(heroID); !prefab.empty())
            names.Add(std::move(prefab));
    if (!showMonsterName.empty())
        names.Add(showMonsterName);

    for (int slot = 1; slot <= MaxShown; ++slot)
        SetIdToPos(slot, HeroPlaces[slot - 1]);
    const battle::Place::Value& values = battle::Place::Value::Get();
    // Both are countdowns in kills, drawn anew whenever they run out: a value of 3 makes the third
    // kill trigger the event.
    dieMonsterRun = BaseRandom::Next(values.dieMonsterHeroRunMin, values.dieMonsterHeroRunMax);
    dieMonsterChange = BaseRandom::Next(values.dieMonsterHeroChangeMin, values.dieMonsterHeroChangeMax);
    LoadMap(stageID);

    if (names.IsEmpty()) {
        addRoleStatus = 2;
        return;
    }
    // The callbacks share this counter, so the build counts as finished after the last load,
    // whichever one that is. Each callback carries its own index to tell which fighter it stands
    // for.
    const auto left = std::make_shared<int>(names.Count());
    for (int i = 0; i < names.Count(); ++i)
        LoadAsync(names[i],
                  Bind(this,
                       [this, heroTmpIDs, names, left](int index) {
                           OnShowLoaded(heroTmpIDs, names, index);
                           if (--*left == 0) {
                               addRoleStatus = 2;
                               // With a single model, loading is still true here and the call does
                               // nothing; LoadAsync repeats it after clearing the flag.
                               ApplyParked();
                           }
                       }),
                  i);
}

// With three heroes and a monster, indices 0 to 2 fill slots 1 to 3, and index 3 lies past the
// hero list and brings in the monster.
void OnHookFightManager::OnShowLoaded(const List<int>& heroTmpIDs, const List<std::string>& names, int index) {
    // The i-th name is paired with the i-th hero id, so a hero without rows shifts the pairing, as it always has.
    if (index < names.Count() && index < heroTmpIDs.Count() && names[index] != showMonsterName)
        LoadHero(index + 1, heroTmpIDs[index], true);
    else
        LoadMonster(true);
}

void OnHookFightManager::ApplyParked() {
    if (!heroTmpIDs_now || addRoleStatus == 1 || loading)
        return;
    // The ids are moved out into a local first, because InitMsg empties heroTmpIDs_now and a
    // reference into it would dangle.
    const List<int> ids = *std::exchange(heroTmpIDs_now, std::nullopt);
    InitMsg(ids, stageID_now);
}

void OnHookFightManager::LoadAsync(const std::string& name, Action<int> end, int index) {
    const Ref<stage::RoleManager> models = stage::RoleManager::singleton();
    if (!models)
        return;
    loading = true;
    models->LoadRoleAsync(List<std::string>{name}, battle::FightConst::LoadAniList(),
                          Bind(this, [this, end = std::move(end), index] {
                              // The flag is cleared only after `end` has run, so a request made
                              // from inside it is parked instead of rebuilding the field halfway
                              // through.
                              Invoke(end, index);
                              loading = false;
                              ApplyParked();
                          }));
}

// Model loads under way are not stopped. Their callbacks still arrive, which is why
// CreatHookMonster checks the state again.
void OnHookFightManager::StopAll() {
    StopAllRoutines();
    Cancel(timeHandle);
    Cancel(timeHandle1);
}

// Empty when the hero or its model has no row; callers then skip the load.
std::string OnHookFightManager::PrefabOfHero(int heroID) {
    const Ref<hero_ITEM> hero = HeroTable::singleton()->GetItemByID(heroID);
    return hero ? PrefabOfModel(hero->model) : std::string();
}

// The monster is looked up as fighter 1 of camp 2, not by its object key 10. Callers still test
// S_DEAD on the result.
Ref<PlaceRoleAIData> OnHookFightManager::Monster() const {
    const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton();
    return rounds ? rounds->Living(1, 2) : nullptr;
}

// `addID` is true while a show is built, when the id is appended. For a swap it is false, since
// RemoveHeroAdd has already written the id into the slot's entry.
void OnHookFightManager::LoadHero(int slot, int heroID, bool addID) {
    const Ref<PlaceRoleAIData> hero = CreatPlayer(slot, HeroTable::singleton()->GetItemByID(heroID), GetIdToPos(slot),
                                                  {1, 0, 0}, ShowEntry(1, slot, heroID, 1), true);
    if (!hero)
        return;
    LoadClips(*hero, {"walk", "ult"});
    hero->doOverCallBack.Add<&OnHookFightManager::DoOver>(this);
    if (addID)
        heroIDs.Add(heroID);
}

// Steps through the stage's monsters in order and wraps round: with two of them the picks go
// first, second, first. The id and the prefab name are set or cleared together, and an id of 0
// means there is no monster to show.
void OnHookFightManager::SetMonsterShowMsg() {
    if (!monsterIDs.IsEmpty()) {
        if (addMonsterIndex >= monsterIDs.Count())
            addMonsterIndex = 0;
        const int id = monsterIDs[addMonsterIndex++];
        const Ref<monster_ITEM> row = MonsterTable::singleton()->GetItemByID(id);
        const Ref<model_ITEM> model = row ? TableMgr::singleton()->_Model->GetItemByID(row->model) : nullptr;
        if (model) {
            showMonsterID = id;
            showMonsterName = model->prefabName;
            return;
        }
    }
    addMonsterIndex = 0;
    showMonsterID = 0;
    showMonsterName.clear();
}

void OnHookFightManager::LoadMonster(bool isStart) {
    // Removes any old monster and ends the run phase; while originRun is set, CreatHookMonster
    // refuses to create one.
    OriginAllRun(false);
    // At the start the model came in with the heroes' and the monster is already chosen. Later
    // calls choose the next one and load its model first.
    if (isStart) {
        CreatHookMonster();
        StartFrame(1);
        Invoke(ClientBridgeDelegate::InSuc);
        return;
    }
    SetMonsterShowMsg();
    if (showMonsterID > 0)
        LoadAsync(showMonsterName, Bind(this, [this] { CreatHookMonster(); }), 0);
}

void OnHookFightManager::CreatHookMonster() {
    // A run may have begun, or another monster may have been created, while the model was loading.
    if (originRun || FindFighter(MonsterKey) || showMonsterID < 1)
        return;
    hShowIndex = 0;
    if (const Ref<monster_ITEM> row = MonsterTable::singleton()->GetItemByID(showMonsterID)) {
        // Shifted by one map length for each move index past 1; at index 1 the monster's x is
        // simply 4.5.
        const Vector3 place{Values::Get().runMapLength * static_cast<float>(moveIndex() - 1) + MonsterX, 0, 0.5f};
        SetIdToPos(MonsterKey, place);
        if (const Ref<PlaceRoleAIData> monster =
                CreatMonster(MonsterKey, row, place, {-1, 0, 0}, ShowEntry(2, MonsterKey, showMonsterID, 1), true)) {
            MyLog::Log("CreatHookMonster:" + showMonsterName);
            LoadClips(*monster, {"walk"});
            monsterHitNum = row->dieround;
            monster->beHitCallBack.Add<&OnHookFightManager::MonsterBeHit>(this);
            monster->destoryCallBack.Add<&OnHookFightManager::MonsterDestory>(this);
            monster->doOverCallBack.Add<&OnHookFightManager::DoOver>(this);
            monster->moveEndBack.Add<&OnHookFightManager::MonsterMoveEnd>(this);
            monster->motion().Place(place + Vector3{MonsterWalkIn, 0, 0});
            monster->motion().MoveTo(place, MonsterWalkIn / roleRunSpeed, "walk");
            monster->SyncModel();
        }
    }
    // Counts the attack that MonsterMoveEnd will start. With three heroes the counter goes 1, 2, 3
    // over their attacks, and at 3 DoOver1 gives the turn to the monster.
    ++hShowIndex;
}

void OnHookFightManager::MonsterMoveEnd(const Ref<PlaceRoleAIData>& monster) {
    // One-shot: a later move of the same monster must not start another hero's turn.
    monster->moveEndBack.Remove<&OnHookFightManager::MonsterMoveEnd>(this);
    const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton();
    if (rounds)
        StartRole(rounds->Living(GetHeroRandomIndex(), 1));
}

// Returns a slot from 1, or 0 without heroes, and avoids the slot drawn last time. If index 1 was
// last among three heroes, the result is slot 1 or 3. A single hero is answered early because the
// redraw loop would never end for it.
int OnHookFightManager::GetHeroRandomIndex() {
    const int count = heroIDs.Count();
    if (count == 0)
        return 0;
    if (count == 1)
        return 1;
    int index = BaseRandom::Next(0, count);
    while (index == lastRandomIndex)
        index = BaseRandom::Next(0, count);
    lastRandomIndex = index;
    return index + 1;
}

void OnHookFightManager::StartRole(const Ref<PlaceRoleAIData>& controller) {
    if (!controller)
        return;
    const bool hero = controller->roleType() == battle::RoleType::Player;
    const int randomHero = BaseRandom::Next(0, heroIDs.Count()) + 1;
    const bool friendly = NormalSkillAimsAtFriends(*controller);
    // A skill aimed at friends goes to a random hero when a hero casts it and to the monster
    // itself when the monster does. Otherwise a hero hits the monster and the monster hits a
    // random hero.
    const int targetCamp = friendly ? controller->camp() : hero ? 2 : 1;
    const int targetId = friendly ? (hero ? randomHero : 1) : (hero ? 1 : randomHero);
    // The rate is in percent: at 30, draws from 0 to 29 give the ultimate. Monsters never use one
    // here.
    const bool ult =
        hero && controller->ultSkillID() > 0 && BaseRandom::Next(0, 100) < battle::Place::Value::Get().useUltRate;
    const Ref<battle::PlaceFightRoundData> record =
        AttackRecord(*controller, targetCamp, targetId, ult ? controller->ultSkillID() : controller->NomalSkillID());
    if (hero)
        controller->skillActionOverCallBack.Add<&OnHookFightManager::SkillActionOver>(this);
    // Such an ultimate uses up all remaining hits, so the monster falls when the skill's action is
    // over, whatever its `dieround`.
    if (ult && (!controller->heroItem() || controller->heroItem()->speskillMainEffect))
        monsterHitNum = 0;
    controller->Start(record);
    StartRoutine(CheckRoleAction(controller->objectId()));
}

void OnHookFightManager::DoOver(const Ref<PlaceRoleAIData>& controller) {
    // Only one pause may be pending, otherwise two turns would start from it. The attacker is held
    // weakly since it can be removed during the wait.
    Cancel(timeHandle1);
    timeHandle1 = TimeMgr::singleton()->AddOnceEvent(attackOverOffsetTime,
                                                     Bind(this, [this, who = Weak<PlaceRoleAIData>(controller)] {
                                                         timeHandle1 = nullptr;
                                                         const Ref<PlaceRoleAIData> attacker = who.Lock();
                                                         if (!attacker || !DoOver1(attacker)) {
                                                             // With no hits left, a late callback cannot give the
                                                             // heroes another turn.
                                                             monsterHitNum = 0;
                                                             KillMonster();
                                                         }
                                                     }));
}

// Chooses and starts the next turn after `controller`'s. False means that no turn was started, and
// both callers answer it by killing the monster.
bool OnHookFightManager::DoOver1(const Ref<PlaceRoleAIData>& controller) {
    const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton();
    if (!rounds)
        return false;
    const Ref<PlaceRoleAIData> monster = Monster();
    const auto monsterBusy = [&] {
        return !monster || monster->GetStatus(battle::FightConst::S_DEAD) || monster->motion().action == "run" ||
               monster->motion().action == "walk";
    };
    const auto heroAttacks = [&] {
        StartRole(rounds->Living(GetHeroRandomIndex(), 1));
        ++hShowIndex;
        return true;
    };
    // After the monster's turn a new round begins: the counter returns to 0 and the first hero
    // attack makes it 1.
    if (controller->roleType() == battle::RoleType::Monster) {
        if (monsterHitNum < 1)
            return false;
        hShowIndex = 0;
        return heroAttacks();
    }
    // All heroes have had their turn, so the monster strikes back, unless it is gone, dead or
    // still moving.
    if (hShowIndex >= heroIDs.Count()) {
        if (monsterBusy())
            return false;
        StartRole(monster);
        return true;
    }
    if (monsterHitNum < 1 || monsterBusy())
        return false;
    return heroAttacks();
}

// Keeps the chain going when a fighter is found standing 0.3 seconds after its attack was started,
// instead of waiting for a callback that may not come. It takes an id and looks the fighter up
// again, as it may have been removed meanwhile.
Routine OnHookFightManager::CheckRoleAction(int id) {
    co_await Seconds(StallCheckSeconds);
    const Ref<PlaceRoleAIData> fighter = FindFighter(id);
    if (fighter && fighter->motion().action == "stand" && !DoOver1(fighter)) {
        monsterHitNum = 0;
        KillMonster();
    }
}

void OnHookFightManager::MonsterBeHit(const Ref<PlaceRoleAIData>&) {
    // May fall below zero, for example when more hits land after an ultimate has set it to 0; the
    // tests therefore use less than 1 and not equality.
    --monsterHitNum;
}

void OnHookFightManager::SkillActionOver(const Ref<PlaceRoleAIData>& hero) {
    // StartRole adds this callback for each hero attack, so it is taken off each time or it would
    // pile up.
    hero->skillActionOverCallBack.Remove<&OnHookFightManager::SkillActionOver>(this);
    if (monsterHitNum <= 0)
        KillMonster();
}

void OnHookFightManager::KillMonster() {
    // A fallen monster is not killed again: every turn that finds it fallen would cue the rewards once more.
    const Ref<PlaceRoleAIData> monster = Monster();
    if (!monster || monster->GetStatus(battle::FightConst::S_DEAD))
        return;
    // The show entries have far too many hit points to die from damage, so the death is set by
    // hand.
    monster->SetProValue(ProType::HP_Current, 0);
    monster->SetDead();
    if (!ClientBridgeDelegate::DoShowReward)
        return;
    // Goes over a copy, so a listener that changes the fighters does not disturb the loop.
    for (const auto& [id, fighter] : Dict<int, Ref<PlaceRoleAIData>>(roles()))
        if (fighter->roleType() == battle::RoleType::Player)
            Invoke(ClientBridgeDelegate::DoShowReward, id);
}

void OnHookFightManager::MonsterDestory(const Ref<PlaceRoleAIData>&) {
    StartRoutine(NowMonsterDestory());
}

Routine OnHookFightManager::NowMonsterDestory() {
    // Lets the monster's destruction finish before the field is changed again.
    co_await EndOfFrame();
    Cancel(timeHandle);
    const battle::Place::Value& values = battle::Place::Value::Get();
    // The run is tested first, and a kill that triggers it leaves the swap countdown alone. With
    // run 3 and change 2, the first kill leads to a pause, the second to a swap and the third to a
    // run.
    if (--dieMonsterRun <= 0) {
        dieMonsterRun = BaseRandom::Next(values.dieMonsterHeroRunMin, values.dieMonsterHeroRunMax);
        nowRunTime = mapRunTime;
        OriginAllRun(true);
        co_return;
    }
    if (--dieMonsterChange <= 0) {
        dieMonsterChange = BaseRandom::Next(values.dieMonsterHeroChangeMin, values.dieMonsterHeroChangeMax);
        // A swap brings the next monster itself once the new hero has arrived. When none is
        // possible, the ordinary pause follows.
        if (ChangeHero())
            co_return;
    }
    timeHandle = TimeMgr::singleton()->AddOnceEvent(offsetMonsterShowTime, Bind(this, [this] {
                                                        timeHandle = nullptr;
                                                        LoadMonster(false);
                                                    }));
}

// Switches between running and standing. The heroes stay at their places in both; the scrolling
// layers make them seem to run.
void OnHookFightManager::OriginAllRun(bool run) {
    if (!PlaceAIManager::singleton())
        return;
    // Silent, so that this removal is not counted as a kill by NowMonsterDestory.
    DestroySilently(MonsterKey);
    originRun = run;
    const std::string action = run ? "walk" : "stand";
    for (const auto& [id, fighter] : Dict<int, Ref<PlaceRoleAIData>>(roles())) {
        const Vector3 home = GetIdToPos(id);
        fighter->startPos = home;
        fighter->motion().Halt(home);
        fighter->motion().direction = fighter->camp() == 1 ? Vector3{1, 0, 0} : Vector3{-1, 0, 0};
        // Setting the same action again would restart its clip.
        if (fighter->motion().action != action)
            fighter->motion().SetAction(action, true);
        fighter->ClearStep();
        fighter->SyncModel();
    }
    const auto scroll = [](const Ref<stage::UVGameObject>& layer, Vector2 speed) {
        if (layer)
            layer->speed = speed;
    };
    scroll(roundMap, run ? mapMoveSpeed : Vector2::Zero);
    scroll(roundFrontMap, run ? frontMapMoveSpeed : Vector2::Zero);
    scroll(roundBgMap, run ? bgMapMoveSpeed : Vector2::Zero);
}

void OnHookFightManager::_Update(float t) {
    PlaceFightManager::_Update(t);
    if (!originRun || !roundMap || !roundFrontMap || !roundBgMap)
        return;
    if (nowRunTime > 0)
        nowRunTime -= t;
    // At the default of 2 seconds and steps of 0.5, the fourth update ends the run. Clearing
    // originRun keeps this from firing again on the next update.
    if (nowRunTime <= 0) {
        OriginAllRun(false);
        LoadMonster(false);
    }
}

bool OnHookFightManager::ChangeHero() {
    // Without a fourth hero there is nobody to swap in.
    if (showAllHeroIDs.Count() <= MaxShown)
        return false;
    const Ref<PlaceRoleAIData> hero = FindFighter(BaseRandom::Next(0, heroIDs.Count()) + 1);
    if (!hero)
        return false;
    FighterMotion& motion = hero->motion();
    motion.direction = {-1, 0, 0};
    hero->moveEndBack.Add<&OnHookFightManager::ChangeHeroMoveEnd>(this);
    const Vector3 off{OffFieldX, motion.position.y, motion.position.z};
    // From slot 2 at x -1.5 the way is 4.5, which takes about 0.56 seconds at speed 8.
    motion.MoveTo(off, (motion.position.x - OffFieldX) / roleRunSpeed, "walk");
    return true;
}

void OnHookFightManager::ChangeHeroMoveEnd(const Ref<PlaceRoleAIData>& hero) {
    hero->moveEndBack.Remove<&OnHookFightManager::ChangeHeroMoveEnd>(this);
    const int slot = hero->objectId();
    if (slot > heroIDs.Count())
        return;
    List<int> candidates;
    // heroIDs still holds the hero who has just walked off, so it cannot be drawn as its own
    // replacement.
    for (const int id : showAllHeroIDs)
        if (id > 0 && !heroIDs.Contains(id))
            candidates.Add(id);
    if (candidates.IsEmpty())
        return;
    // The hero brought in last is struck out only if another candidate remains, so the draw below
    // is never from an empty list.
    if (candidates.Count() > 1 && changeHeroNewID > 0)
        candidates.Remove(changeHeroNewID);
    changeHeroNewID = candidates[BaseRandom::Next(0, candidates.Count())];
    StartRoutine(RemoveHeroAdd(slot));
}

Routine OnHookFightManager::RemoveHeroAdd(int slot) {
    // This starts from the leaving hero's own move callback, which has to return before the hero
    // is destroyed.
    co_await EndOfFrame();
    DestoryStageObj(slot);
    const int heroID = changeHeroNewID;
    heroIDs[slot - 1] = heroID;
    const std::string prefab = PrefabOfHero(heroID);
    if (prefab.empty())
        co_return;
    LoadAsync(prefab,
              Bind(this,
                   [this, slot, heroID] {
                       LoadHero(slot, heroID, false);
                       const Ref<PlaceRoleAIData> hero = FindFighter(slot);
                       if (!hero)
                           return;
                       const Vector3 home = GetIdToPos(slot);
                       // The newcomer is created at its home place, so it is moved off the field
                       // first and then walks back in; to slot 3 that is 3 / 8 = 0.375 seconds.
                       hero->motion().Place({OffFieldX, home.y, home.z});
                       hero->motion().direction = {1, 0, 0};
                       hero->moveEndBack.Add<&OnHookFightManager::ChangeNewRoleMoveEnd>(this);
                       hero->motion().MoveTo(home, (home.x - OffFieldX) / roleRunSpeed, "walk");
                       hero->SyncModel();
                   }),
              0);
}

void OnHookFightManager::ChangeNewRoleMoveEnd(const Ref<PlaceRoleAIData>& hero) {
    hero->moveEndBack.Remove<&OnHookFightManager::ChangeNewRoleMoveEnd>(this);
    StartRoutine(NextLoadMonster());
}

Routine OnHookFightManager::NextLoadMonster() {
    // LoadMonster halts and repositions every fighter, so it waits until the hero's move callback
    // is done.
    co_await EndOfFrame();
    LoadMonster(false);
}

// nowRunTime is left as it is, so a following AllMove1 can continue an interrupted run.
void OnHookFightManager::AllStand() {
    StopAll();
    OriginAllRun(false);
    MyLog::Log("AllStand");
}

// Sets no time of its own: with 1.2 seconds left the run lasts that long, and with none left the
// next _Update ends it and calls for a monster.
void OnHookFightManager::AllMove1() {
    StopAll();
    OriginAllRun(true);
    MyLog::Log("AllMove");
}

void OnHookFightManager::AllFight() {
    StopAll();
    LoadMonster(false);
    MyLog::Log("AllFight");
}

void OnHookFightManager::SetBgVisible(bool b) {
    if (bgObj)
        bgObj->SetActive(b);
}

void OnHookFightManager::Clear() {
    StopAll();
    ClientBridgeDelegate::DestoryOnHook = nullptr;
    ClientBridgeDelegate::OnHookMsg = nullptr;
    // The screen may still hold this handle; emptying its commands keeps them from reaching a
    // cleared show.
    if (nowData) {
        nowData->allStand = nullptr;
        nowData->allMove = nullptr;
        nowData->allFight = nullptr;
        nowData->destoryHook = nullptr;
        nowData->setBgVisible = nullptr;
    }
    PlaceFightManager::Clear();
}

} // namespace game::replay
