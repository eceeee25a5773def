/*
 * Plays a recorded battle back one half-round at a time, the two sides taking turns.
 * PlaceFightData hands over the records, and SetDataOver gathers the first ones and starts the
 * intro, which ends in RundChange. From then on Excute drives everything: it counts down pauses,
 * lets AttackChange start the attacks, plays the leftover records once the field is quiet, and
 * closes the half-round with a pause that leads to RundChange again. A record's doing flag marks
 * it as taken and is shared by all these paths, so a record one path has claimed is passed over by
 * the others. _roundId names the next half-round as soon as NowAddRound has run.
 */
#include "battle/replay/rounds/PlaceAIManager.h"

#include "battle/replay/BattleLogic.h"
#include "battle/replay/Values.h"
#include "battle/replay/api/IHurtDisplay.h"
#include "battle/replay/api/Windows.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/rules/BattlePublic.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/fighters/Role.h"
#include "engine/scene/GameTime.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "social/guide/api/GuideManager.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/rows/media/Effects.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/windows/UIMgr.h"

namespace game::replay {
namespace {

using battle::PlaceRoleFightType;
using Type = PlaceRoleFightType;

constexpr float MinRoundSeconds = 2;
constexpr float LockFreeze = 1;
constexpr float HelpFreeze = 0.1f;
constexpr int IdleFramesToAdvance = 5;
constexpr float NoActionTimeout = 10;
constexpr float StallTimeout = 10;
constexpr float StallFrameCap = 0.3f;
constexpr int MissingRoundsToEnd = 3;
constexpr float WaterSeconds = 1;
constexpr int TriggerAttacksBegin = 1;
constexpr int TriggerAttacksOver = 2;

bool IsIdleField(battle::PlaceSceneType type) {
    using enum battle::PlaceSceneType;
    return type == OnHook || type == OnSKLXHook || type == DxcHook;
}

Ref<IBattleUI> Hud() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    return ui ? ui->FindView<IBattleUI>(BattleUIName) : nullptr;
}

// The copy holds its own references, so a call that adds or removes a controller cannot upset the
// walk.
List<Ref<PlaceRoleAIData>> Members(const Controllers& table) {
    List<Ref<PlaceRoleAIData>> copy;
    for (const auto& [id, controller] : table)
        copy.Add(controller);
    return copy;
}

void FireRoundTrigger(int camp, int round, int phase) {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singion();
    if (guides && guides->GetTrigger())
        guides->DoTrigger(guide::GuideEnum::TriggerType::BattleRound, {camp, round, phase});
}

} // namespace

// The field is held weakly, so each use locks it and copes with null.
PlaceAIManager::PlaceAIManager(const Ref<PlaceFightManager>& field) : field(field) {}

Ref<stage_ITEM> PlaceAIManager::StageItem() const {
    return placeFightData ? TableMgr::singleton()->_Stage->GetItemByID(placeFightData->stageID) : nullptr;
}

void PlaceAIManager::PlaceFightData(const Ref<battle::PlaceFightData>& data) {
    placeFightData = data;
    if (const Ref<BattleLogic> battle = BattleLogic::singleton())
        _maxWave = battle->GetStageMonsterWave(data->stageID);
    if (const Ref<IBattleUI> hud = Hud())
        hud->ShowWave(_nowWave, _maxWave);
}

// PlaceFightData must have run before, since SetRoundData reads its records unchecked. Gathering
// here lets loading begin during the intro; RundChange later gathers the records again, as only
// NowAddRound steps past a half-round that was found.
void PlaceAIManager::SetDataOver() {
    SetRoundData();
    ShowWater(WaterSeconds);
}

void PlaceAIManager::Excute(float t) {
    // The list is emptied before the walk, so an entry added during a removal waits for the next
    // frame.
    for (const Ref<PlaceRoleAIData>& data : std::exchange(removeDatas, {}))
        RemoveRoleAIData(data);
    const Ref<PlaceFightManager> battlefield = field.Lock();
    const bool idle = battlefield && IsIdleField(battlefield->sceneType());
    if (!idle) {
        // This return also skips the controllers below, so the fighters stand still for the whole
        // freeze.
        if (denEffectTime > 0) {
            denEffectTime -= t;
            return;
        }
        if (minRoundTime > 0)
            minRoundTime -= t;
        // The intro, marching fighters, a monster entrance or unfinished loading hold back the
        // controllers too, not just the round logic.
        if (_water || (battlefield && (battlefield->allMoveing() || battlefield->allMonsterShowTime())) ||
            !_roundResEnd)
            return;
        if (rundOffsetTimeing != 0) {
            rundOffsetTimeing -= t;
            // Zero means that no pause is running, so a rest shorter than one frame is snapped to
            // zero. A pause of 0.1 with frames of 0.03 goes 0.07, 0.04, 0.01 and ends on the third
            // frame.
            if (rundOffsetTimeing < t) {
                rundOffsetTimeing = 0;
                RundChange();
            }
        } else {
            if (attackOffsetTimeing != 0) {
                attackOffsetTimeing -= t;
                if (attackOffsetTimeing < t)
                    attackOffsetTimeing = 0;
            } else {
                // The pause is set again before the attempt, so tries that start nothing are
                // spaced out as well. The monster pause applies only in PvE when side one is not
                // on turn.
                attackOffsetTimeing =
                    !isPve || nowCamps == &oneCamps ? Values::Get().heroAttackPause : Values::Get().monsterAttackPause;
                // Round-start records go first, one per pause; AttackChange gets its turn only
                // when DoStartAttack finds none left.
                if (GetNoAction() && !DoStartAttack())
                    AttackChange();
            }
            // AttackChange raises noBehavior once the front slots are used up. The half-round
            // still lasts at least MinRoundSeconds, however quickly its attacks end.
            if (noBehavior && minRoundTime <= 0)
                CheckNoAction();
            CheckRoundError();
        }
    }
    // Over a kept copy of each table, taken before its walk.
    for (const Controllers* table : {&oneCamps, &twoCamps}) {
        // Side two is copied after side one has acted, so its walk sees what those actions changed
        // in the table.
        frameControllers.Clear();
        for (const auto& [id, controller] : *table)
            frameControllers.Add(controller);
        for (const Ref<PlaceRoleAIData>& controller : frameControllers)
            controller->Excute(t);
    }
    // Clearing drops the references, which would otherwise keep removed controllers alive until
    // the next frame.
    frameControllers.Clear();
}

void PlaceAIManager::ShowWater(float t) {
    // This flag blocks Excute through the whole intro: ripple, fighters appearing, banner. The
    // callback in ShowStartUIEffect clears it just before the first RundChange.
    _water = true;
    const Ref<PlaceFightManager> battlefield = field.Lock();
    if (battlefield)
        battlefield->SetAllRoleActive(nullptr, false);
    Action<> rippled = Bind(this, [this] {
        const Ref<PlaceFightManager> battlefield = field.Lock();
        if (!battlefield)
            return;
        battlefield->SetAllRoleActive(nullptr, true);
        battlefield->AllRoleShowTime(Bind<&PlaceAIManager::ShowStartUIEffect>(this));
    });
    const Ref<stage::FightCamera> camera = battlefield ? battlefield->mainCamera() : nullptr;
    if (camera && camera->node()->activeInTree()) {
        camera->StartRoutine(camera->AddWaterEffect(t, std::move(rippled)));
        return;
    }
    // Without a camera to ripple, the fighters still stay hidden for the effect's time.
    TimeMgr::singleton()->AddOnceEvent(t, std::move(rippled));
}

void PlaceAIManager::ShowStartUIEffect() {
    const auto started = Bind(this, [this] {
        _water = false;
        RundChange();
        if (const Ref<IBattleUI> hud = Hud())
            hud->StartUI();
    });
    // Without a field there is no banner to wait for, so the round starts at once.
    if (const Ref<PlaceFightManager> battlefield = field.Lock())
        battlefield->PlayBanner(waveStartFlage == 2, started);
    else
        started();
}

// Gathers the records of _roundId and resets the counters of the half-round. It returns false only
// when it has ended the battle, and the caller must then not go on.
bool PlaceAIManager::SetRoundData() {
    noBehavior = false;
    noBehaviorTime = 0;
    roundNoBehaviorTime = 0;
    roundRoleSkillDatas.Clear();
    roundRoleRecords.Clear();
    const List<Ref<battle::PlaceFightRoundData>>* found = nullptr;
    // Gaps in the numbering are stepped over. If 4 and 5 are missing, 6 is played; if 4, 5 and 6
    // are all missing, the third miss ends the battle.
    for (int missing = 0; !(found = placeFightData->fightDatas.Find(_roundId));) {
        ++_roundId;
        if (++missing >= MissingRoundsToEnd) {
            DoGameOver();
            return false;
        }
    }
    nowPlaceFightRoundDatas = *found;
    List<std::string> loads;
    againAttackDatas.Clear();
    endAttackDatas.Clear();
    startAttackDatas.Clear();
    fightBackDatas.Clear();
    for (const Ref<battle::PlaceFightRoundData>& record : nowPlaceFightRoundDatas) {
        const int key = PlaceFightManager::KeyOf(record->attackId, record->attackCamp);
        roundRoleSkillDatas.GetOrAdd(key).Add(record->skillData);
        roundRoleRecords.GetOrAdd(key).Add(record);
        // These lists hold the same record objects as nowPlaceFightRoundDatas, so a doing flag set
        // through one shows in the other. Types without a list, such as Attack or ComboSkill, are
        // looked up later by GetRoundAttack.
        switch (record->attackType) {
        case Type::RoundStartAttack:
            startAttackDatas.Add(record);
            break;
        case Type::RoundEndAttack:
            endAttackDatas.Add(record);
            break;
        case Type::AgainAttack:
            againAttackDatas.Add(record);
            break;
        case Type::BackAttack:
            fightBackDatas.GetOrAdd(key).Add(record);
            break;
        default:
            break;
        }
        const Ref<PlaceRoleAIData> attacker = ControllerOf(*record);
        // The record is already sorted in by now, so a missing attacker or skill costs only the
        // preloading below.
        if (!attacker)
            continue;
        const Ref<battle::NewSkillData> skill = attacker->RoleSkill()->GetSkill(record->skillData->skillID);
        if (!skill || !skill->baseData)
            continue;
        const Ref<PlaceFightManager> battlefield = field.Lock();
        if (skill->baseData->m_SkillType == battle::SkillType::ULT) {
            attacker->SetMayUseUlt(true);
            if (attacker->roleType() == battle::RoleType::Player && battlefield && attacker->model &&
                attacker->model->modelItem)
                battlefield->LoadRoleUltRes(attacker->model->modelItem->paintingName);
        }
        if (attacker->model)
            attacker->model->PreLoadAnis();
        if (!battlefield)
            continue;
        battlefield->LoadSkillRes(skill, loads);
        // Passive effects are gathered with half-round 0 only; later half-rounds add just the
        // skills they use.
        if (_roundId == 0)
            for (const Ref<battle::NewSkillData>& passive : attacker->RoleSkill()->passiveSkills)
                for (const int id : passive->skillEffectIDs)
                    if (const auto row = TableMgr::singleton()->_FightEffect->GetItemByID(id))
                        loads.Add("Effect/" + row->m_prefabName);
    }
    // The half-round waits until what it shows has loaded.
    const Ref<PlaceFightManager> battlefield = field.Lock();
    // With nothing to load, or no field to load it, the half-round is ready at once. Otherwise
    // Excute stays blocked until the callback sets the flag.
    _roundResEnd = loads.IsEmpty() || !battlefield;
    if (!_roundResEnd)
        battlefield->resources()->AddResourcesAsync(loads, Bind(this, [this] { _roundResEnd = true; }));
    // Lets CheckNoAction send its end-of-attack notices once more for the new half-round.
    roundAttackOver = false;
    return true;
}

void PlaceAIManager::RundChange() {
    isEffect = false;
    const Ref<PlaceFightManager> battlefield = field.Lock();
    bool switchCamps = true;
    if (placeFightData && !placeFightData->monsters.IsEmpty() && battlefield) {
        // An empty side two counts as down as well.
        const bool campTwoDown = !twoCamps.Values().Exists([](const auto& c) { return !c->IsDead(); });
        if (campTwoDown) {
            // When a new wave comes, side one takes the turn and the half-round does not start
            // here: isEffect stays set until OneRoundEffectOver starts it.
            if (battlefield->CreateMonsters(false)) {
                for (const Ref<PlaceRoleAIData>& controller : Members(oneCamps))
                    controller->RoundEnd();
                // Side one needs an even number here, so an odd one is stepped over: 5 becomes 6,
                // which is shown as round 4.
                if (_roundId % 2 == 1) {
                    ++_roundId;
                    ++_waveAddRound;
                }
                nowCamps = &oneCamps;
                _nowCampId = 1;
                isEffect = true;
                return;
            }
            // Side two is down and no wave follows, so the side on turn keeps it.
            switchCamps = false;
        }
    }
    if (switchCamps) {
        // A null side falls to the else branch, which gives the first turn to side one.
        if (nowCamps == &oneCamps) {
            nowCamps = &twoCamps;
            _nowCampId = 2;
        } else {
            nowCamps = &oneCamps;
            _nowCampId = 1;
        }
    }
    if (!isEffect)
        NowAddRound();
}

void PlaceAIManager::OneRoundEffectOver() {
    // Only a wave left waiting by RundChange gets through, so a repeated call cannot start the
    // half-round twice.
    if (!isEffect)
        return;
    NowAddRound();
    isEffect = false;
}

void PlaceAIManager::NowAddRound() {
    if (!SetRoundData())
        return;
    rundOffsetTimeing = 0;
    attackOffsetTimeing = 0;
    // Two half-rounds make one shown round: numbers 0 and 1 give round 1, 2 and 3 give round 2.
    // This must come before _roundId is stepped below.
    _nowRound = _roundId / 2 + 1;
    const Ref<PlaceFightManager> battlefield = field.Lock();
    if (_roundId == 0 && battlefield)
        battlefield->FightStart();
    if (!nowCamps) {
        nowCamps = &oneCamps;
        _nowCampId = 1;
    }
    bool locked = false;
    for (const Ref<PlaceRoleAIData>& attacker : Members(*nowCamps)) {
        attacker->RoundStart(_nowRound);
        attacker->RoleSkill()->RoundStart(_nowRound);
        locked = locked || attacker->GetShowLock();
    }
    bool defended = false;
    Controllers& others = nowCamps == &oneCamps ? twoCamps : oneCamps;
    // The call stands left of the ||, so every defender runs its RoundDefense even after one has
    // returned true.
    for (const Ref<PlaceRoleAIData>& defender : Members(others))
        defended = defender->RoleSkill()->RoundDefense(_nowRound) || defended;
    if (waveStartFlage >= 1) {
        ++_nowWave;
        const bool boss = waveStartFlage != 1;
        for (const Ref<PlaceRoleAIData>& controller : Members(*nowCamps))
            controller->RoleSkill()->WaveStart(boss);
        for (const Ref<PlaceRoleAIData>& controller : Members(twoCamps))
            controller->RoleSkill()->WaveStart(boss);
        // Spends the flag, so the next half-round does not count the same wave again.
        waveStartFlage = -1;
    } else if (_nowWave == 0) {
        _nowWave = 1;
    }
    // From here on _roundId is the coming half-round, and the one being played is _roundId - 1.
    // Stepping it before SetRoundData would skip a half-round.
    ++_roundId;
    attackId = 1;
    const bool helped = DoAllDefenseHelp();
    minRoundTime = MinRoundSeconds;
    // The longest reason wins: a lock or a defence freezes for 1 second even when helpers also
    // played, help alone for 0.1, and -1 means no freeze.
    denEffectTime = locked || defended ? LockFreeze : helped ? HelpFreeze : -1;
    ShowHudRound();
    FireRoundTrigger(_nowCampId, _nowRound, TriggerAttacksBegin);
}

void PlaceAIManager::ShowHudRound() {
    if (const Ref<IBattleUI> hud = Hud()) {
        hud->ShowRound(_nowRound);
        hud->ShowWave(_nowWave, _maxWave);
    }
}

// Plays every defence help of the half-round together, before its attacks begin; the result tells
// NowAddRound whether to freeze briefly.
bool PlaceAIManager::DoAllDefenseHelp() {
    bool played = false;
    for (const Ref<battle::PlaceFightRoundData>& record : nowPlaceFightRoundDatas) {
        const bool skillHelp = record->attackType == Type::DefenseSkillHelp;
        if (!skillHelp && record->attackType != Type::DefenseHelp)
            continue;
        if (record->doing) {
            if (skillHelp)
                MyLog::LogError("GetRoundAttack Error:attackId:{0},attackCamp:{1}", record->attackId,
                                record->attackCamp);
            else
                MyLog::LogError("GetRoundAttack Error:attackId：{0},attackCamp:{1}", record->attackId,
                                record->attackCamp);
            continue;
        }
        // Marked before the attacker is looked up, so a record without an attacker is spent and
        // the sweep in CheckNoAction leaves it alone.
        record->doing = true;
        const Ref<PlaceRoleAIData> attacker = ControllerOf(*record);
        if (!attacker)
            continue;
        if (skillHelp)
            attacker->DoDefenseSkillHelp(record);
        else
            attacker->DoDefenseHelp(record);
        played = true;
    }
    return played;
}

// True means that a record was used up, even if its attacker is gone; the next one then waits for
// another attack pause.
bool PlaceAIManager::DoStartAttack() {
    if (startAttackDatas.IsEmpty())
        return false;
    const Ref<battle::PlaceFightRoundData> record = startAttackDatas.RemoveAt(0);
    record->doing = true;
    if (const Ref<PlaceRoleAIData> attacker = ControllerOf(*record))
        attacker->Start(record);
    return true;
}

// Finding a record also claims it, so the caller must play it or it is lost to the rest of the
// half-round. connectID is 0 for plain attacks and attack help; for a combo it is the front slot
// that sets it off.
Ref<battle::PlaceFightRoundData> PlaceAIManager::GetRoundAttack(const PlaceRoleAIData& rData, Type attackType,
                                                                int connectID) {
    for (const Ref<battle::PlaceFightRoundData>& record : nowPlaceFightRoundDatas)
        if (record->attackId == rData.GetID() && record->attackCamp == rData.camp() &&
            record->attackType == attackType && record->connectID == connectID && !record->doing) {
            record->doing = true;
            return record;
        }
    return nullptr;
}

// Walks the front slots 1 to 3 through attackId, which ends at 4. A front fighter without an
// attack of its own passes the turn to its column: for slot 2 that is 5 and then 8.
void PlaceAIManager::AttackChange() {
    if (!nowCamps)
        return;
    Ref<PlaceRoleAIData> found;
    bool look = true;
    if (attackId >= 1) {
        if (const Ref<PlaceRoleAIData> last = Living(attackId - 1, _nowCampId); last && last->GetAttackSameCamp()) {
            const Ref<PlaceRoleAIData> target = last->targetAIData.Lock();
            // When the previous attacker's GetAttackSameCamp holds, the next attack waits until
            // both that attacker and its target are back at step 0.
            if (last->Step() != 0 || (target && target->Step() != 0))
                return;
        }
        if (attackId > 3)
            look = false;
    }
    while (look && !found && attackId <= 3) {
        const Ref<PlaceRoleAIData> candidate = Living(attackId, _nowCampId);
        // Returning before attackId is stepped keeps the slot, so a fighter still in motion is
        // tried again after the next pause.
        if (candidate && candidate->Step() != 0)
            return;
        ++attackId;
        found = candidate;
    }
    if (found) {
        const int k = found->GetID();
        const Ref<battle::PlaceFightRoundData> attack = GetRoundAttack(*found, Type::Attack, 0);
        // A record with skill 0 is claimed all the same, but counts as having no attack.
        if (attack && attack->skillData->skillID != 0) {
            found->Start(attack);
        } else {
            DoAttackHelp(found, nullptr);
            DoComboSkill(found, nullptr);
            bool started = false;
            for (const int behind : {k + 3, k + 6}) {
                const Ref<PlaceRoleAIData> back = Living(behind, _nowCampId);
                if (!back)
                    continue;
                if (const Ref<battle::PlaceFightRoundData> own = GetRoundAttack(*back, Type::Attack, 0)) {
                    back->Start(own);
                    started = true;
                    break;
                }
            }
            // Nobody in this column had an attack left, so the next slot is tried at once.
            // attackId has grown by then, which ends the recursion.
            if (!started && attackId <= 3)
                return AttackChange();
        }
    }
    noBehaviorTime = 0;
    // After the third slot this is true even while its attack still plays; CheckNoAction does the
    // waiting for that.
    noBehavior = attackId > 3 || !found;
}

bool PlaceAIManager::DoAttackHelp(const Ref<PlaceRoleAIData>& data, const Ref<PlaceRoleAIData>& targetData) {
    const int k = data->GetID();
    if (k < 1 || k > 3)
        return false;
    bool played = false;
    for (const int behind : {k + 3, k + 6}) {
        const Ref<PlaceRoleAIData> helper = Living(behind, data->camp());
        if (!helper)
            continue;
        // Help comes before the fighter's own attack. A fighter with both plays the help here and
        // leaves the attack for AttackChange to find.
        if (const auto help = GetRoundAttack(*helper, Type::AttackHelp, 0)) {
            helper->DoAttackHelp(help);
            played = true;
        } else if (const auto own = GetRoundAttack(*helper, Type::Attack, 0)) {
            helper->Start(own);
            played = true;
        }
    }
    return played;
}

bool PlaceAIManager::DoComboSkill(const Ref<PlaceRoleAIData>& data, const Ref<PlaceRoleAIData>& targetData) {
    const int k = data->GetID();
    if (k < 1 || k > 3)
        return false;
    bool played = false;
    // The slot that sets the combo off is searched as well, so a fighter may answer itself.
    for (int slot = 1; slot <= 3; ++slot)
        if (const Ref<PlaceRoleAIData> comrade = Living(slot, data->camp()))
            if (const auto combo = GetRoundAttack(*comrade, Type::ComboSkill, k)) {
                comrade->DoComboSkill(combo);
                played = true;
            }
    return played;
}

// True when neither side is busy, or once noBehaviorTime reaches 10 seconds despite a busy
// fighter. Each call adds the frame's time, so an extra caller shortens that wait. The false for a
// null nowCamps protects CheckNoAction, which dereferences it.
bool PlaceAIManager::GetNoAction() {
    if (!nowCamps)
        return false;
    noBehaviorTime += GameTime::delta();
    const Ref<PlaceFightManager> battlefield = field.Lock();
    if (battlefield && !battlefield->GetNoBullets())
        noActionNum = 0;
    const auto busy = [](const Controllers& table) {
        return table.Values().Exists([](const auto& c) { return c->GetNotBackActiveAction(); });
    };
    if (!busy(oneCamps) && !busy(twoCamps))
        return true;
    if (noBehaviorTime >= NoActionTimeout) {
        noBehaviorTime = 0;
        return true;
    }
    return false;
}

void PlaceAIManager::CheckNoAction() {
    if (!GetNoAction()) {
        noActionNum = 0;
        return;
    }
    // The notices to fighters, HUD and guide go out once per half-round, on the first quiet frame.
    if (!roundAttackOver) {
        roundAttackOver = true;
        for (const Ref<PlaceRoleAIData>& attacker : Members(*nowCamps))
            attacker->RoundAttackOver(battle::RoleSkill::AttackHalf);
        if (const Ref<IBattleUI> hud = Hud()) {
            hud->RoundAttackOver(1);
            hud->RoundAttackOver(2);
        }
        FireRoundTrigger(_nowCampId, _nowRound, TriggerAttacksOver);
        for (const Ref<PlaceRoleAIData>& defender : Members(nowCamps == &oneCamps ? twoCamps : oneCamps))
            defender->RoundAttackOver(battle::RoleSkill::DefenseHalf);
    }
    // Five quiet frames in a row are needed. A bullet in flight resets the count inside
    // GetNoAction, so it gets no higher than 1 until the bullets are gone.
    if (++noActionNum < IdleFramesToAdvance)
        return;
    noActionNum = 0;
    // Leftovers go in a fixed order, and each kind that had any uses up this pass. The sweep below
    // then takes every unclaimed record except passives, and the half-round closes only when a
    // pass finds nothing.
    if (DoAgainAttacks() || DoFightBacks() || DoEndAttacks())
        return;
    bool took = false;
    for (const Ref<battle::PlaceFightRoundData>& record : nowPlaceFightRoundDatas)
        if (record->attackType != Type::Passive && !record->doing) {
            DoPlaceFightRoundData(record);
            took = true;
        }
    if (!took)
        OneRoundOver();
}

bool PlaceAIManager::DoAgainAttacks() {
    if (againAttackDatas.IsEmpty())
        return false;
    // A pass that only drops records already taken is a pass all the same: the fight-backs wait for the next.
    while (!againAttackDatas.IsEmpty() && againAttackDatas[0]->doing)
        againAttackDatas.RemoveAt(0);
    if (againAttackDatas.IsEmpty())
        return true;
    const Ref<battle::PlaceFightRoundData> record = againAttackDatas[0];
    const Ref<PlaceRoleAIData> attacker = ControllerOf(*record);
    if (attacker && !attacker->GetStatus(battle::FightConst::S_DEAD)) {
        // The record stays at the head of the list while its attacker walks home, and a later pass
        // plays it.
        if (attacker->Step() != 0) {
            attacker->GoToStartPos();
            return true;
        }
        attacker->RoleSkill()->DoTriggers(battle::TriggerConditionType::AgainAttck, attacker->RoleSkill());
        attacker->Start(record);
        record->doing = true;
        againAttackDatas.RemoveAt(0);
        if (const Ref<IHurtDisplay> numbers = IHurtDisplay::singleton())
            numbers->ShowTipImg(attacker->role(), attacker->objectId(), "s_zd");
        return true;
    }
    // A dead or missing attacker forfeits the record; the mark keeps the sweep from playing it.
    record->doing = true;
    againAttackDatas.RemoveAt(0);
    return true;
}

bool PlaceAIManager::DoFightBacks() {
    if (fightBackDatas.IsEmpty())
        return false;
    List<int> done;
    // The walk uses a copy, and used keys are removed after it. Every attacker who is ready
    // strikes back in the same pass, unlike the repeat attacks, which go one at a time.
    for (const auto& [key, records] : Dict<int, Records>(fightBackDatas)) {
        if (records.IsEmpty()) {
            done.Add(key);
            continue;
        }
        const Ref<battle::PlaceFightRoundData> first = records[0];
        const Ref<PlaceRoleAIData> attacker = ControllerOf(*first);
        if (!attacker || attacker->GetStatus(battle::FightConst::S_DEAD) || first->doing) {
            first->doing = true;
            done.Add(key);
            continue;
        }
        if (attacker->Step() != 0) {
            attacker->GoToStartPos();
            continue;
        }
        first->doing = true;
        done.Add(key);
        // The attacker gets its whole list before it starts, while only the first record is marked
        // and started here.
        attacker->SetFightBacks(records);
        attacker->Start(first);
        if (const Ref<IHurtDisplay> numbers = IHurtDisplay::singleton())
            numbers->ShowTipImg(attacker->role(), attacker->objectId(), "s_fj");
    }
    for (const int key : done)
        fightBackDatas.Remove(key);
    return true;
}

bool PlaceAIManager::DoEndAttacks() {
    if (endAttackDatas.IsEmpty())
        return false;
    while (!endAttackDatas.IsEmpty() && endAttackDatas[0]->doing)
        endAttackDatas.RemoveAt(0);
    if (endAttackDatas.IsEmpty())
        return true;
    const Ref<battle::PlaceFightRoundData> record = endAttackDatas[0];
    const Ref<PlaceRoleAIData> attacker = ControllerOf(*record);
    if (attacker && !attacker->GetStatus(battle::FightConst::S_DEAD)) {
        // As with repeat attacks, one still in motion is sent home first and keeps its record; a
        // dead one loses it unplayed.
        if (attacker->Step() != 0) {
            attacker->GoToStartPos();
            return true;
        }
        attacker->Start(record);
    }
    record->doing = true;
    endAttackDatas.RemoveAt(0);
    return true;
}

// Starts all remaining end attacks together, without waiting for anyone to be home or checking for
// the dead.
void PlaceAIManager::DoAllEndAttack() {
    for (const Ref<battle::PlaceFightRoundData>& record : std::exchange(endAttackDatas, {})) {
        record->doing = true;
        if (const Ref<PlaceRoleAIData> attacker = ControllerOf(*record))
            attacker->Start(record);
    }
}

void PlaceAIManager::OneRoundOver() {
    const Ref<PlaceFightManager> battlefield = field.Lock();
    // CheckNoAction has reset its count, so the next try comes after five more quiet frames.
    if (battlefield && !battlefield->GetNoBullets())
        return;
    for (const Ref<PlaceRoleAIData>& defender : Members(nowCamps == &oneCamps ? twoCamps : oneCamps))
        defender->RoundEnd();
    // Both results are taken before the test, so side two's dead are handled even when side one
    // had some.
    const bool campOne = DoDeads(1);
    const bool campTwo = DoDeads(2);
    if (campOne || campTwo)
        return;
    if (DoServerRoleRemove())
        return;
    // This only fires the triggers. The pause below still runs, and the battle ends when
    // SetRoundData meets the same gap.
    if (GetNowRoundFightIsOver())
        DoAllFightOverTrigger(placeFightData->winCamp);
    attackOffsetTimeing = 0;
    // Excute reads any value but zero as a running pause, so this sum is what leads to RundChange.
    rundOffsetTimeing = Values::Get().roundChangePause + GetNowCampDeadTime();
    CheckServerRoleRoundData();
}

// Looks at the same three numbers SetRoundData would try, for example 7, 8 and 9, so it must
// change together with MissingRoundsToEnd.
bool PlaceAIManager::GetNowRoundFightIsOver() const {
    const auto& rounds = placeFightData->fightDatas;
    return !rounds.ContainsKey(_roundId) && !rounds.ContainsKey(_roundId + 1) && !rounds.ContainsKey(_roundId + 2);
}

// Catches a half-round that hangs: time adds up only while no bullet flies and no fighter acts,
// and any action sets it back to zero.
void PlaceAIManager::CheckRoundError() {
    const Ref<PlaceFightManager> battlefield = field.Lock();
    const auto active = [](const Controllers& table) {
        return table.Values().Exists([](const auto& c) { return c->GetActiveAction(); });
    };
    if ((battlefield && !battlefield->GetNoBullets()) || active(oneCamps) || active(twoCamps)) {
        roundNoBehaviorTime = 0;
        return;
    }
    // The cap keeps one long frame from using up the limit: a 4-second hitch counts as 0.3, so at
    // least 34 frames must pass.
    roundNoBehaviorTime += std::min(GameTime::delta(), StallFrameCap);
    if (roundNoBehaviorTime > StallTimeout)
        ForceOneRoundOver();
}

void PlaceAIManager::ForceOneRoundOver() {
    MyLog::LogError("ForceOneRoundOver:round,{0}", _roundId - 1);
    roundNoBehaviorTime = 0;
    const Ref<PlaceFightManager> battlefield = field.Lock();
    if (const Ref<battle::PlaceRoundData> round = LastRoundData())
        for (const int key : round->removeRoles) {
            const battle::RoleOnlyID who = battle::BattlePublic::CheckRoleOnlyID(key);
            const Ref<PlaceRoleAIData> controller = Living(who.id, who.camp);
            // The slot alone is not enough, since another fighter may stand there by now; startID
            // and onlyID must match too.
            if (controller && controller->model && battlefield && controller->startCardId() == who.startID &&
                controller->onlyID == who.onlyID)
                battlefield->ReadyRemove(controller->objectId());
        }
    // Hands over to the next half-round as OneRoundOver does, but without its RoundEnd calls or
    // its wait for bullets.
    attackOffsetTimeing = 0;
    rundOffsetTimeing = Values::Get().roundChangePause + GetNowCampDeadTime();
    CheckServerRoleRoundData();
}

// The winner comes from the recorded data and is not worked out from who is still standing.
void PlaceAIManager::DoGameOver() {
    const Ref<PlaceFightManager> battlefield = field.Lock();
    if (battlefield && placeFightData)
        battlefield->DoWin(placeFightData->winCamp);
}

} // namespace game::replay
