// The table of fighters of the round sequencer: adding, removing and moving up, the deaths and snapshots that the
// record confirms after each half-round, and the lookups of the controllers.

#include "battle/replay/BattleScene.h"
#include "battle/replay/api/Windows.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/fighter/NewBuffData.h"
#include "battle/rules/fighter/TargetChoice.h"
#include "ui/windows/UIMgr.h"

namespace game::replay {
namespace {

using battle::ActionTargetType;
using battle::ProType;

// Added in GetNowCampDeadTime to the remaining "dead" animation time of a fighter that carries a
// copy impact.
constexpr float CopyDeadExtra = 1;

// Null while there is no UI manager, so callers test the result before they use it.
Ref<IBattleUI> Hud() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    return ui ? ui->FindView<IBattleUI>(BattleUIName) : nullptr;
}

// On these fields GetActionTarget offers nothing beyond the fighter that was aimed at.
bool IsIdleField(battle::PlaceSceneType type) {
    using enum battle::PlaceSceneType;
    return type == OnHook || type == OnSKLXHook || type == DxcHook;
}

} // namespace

// Numbers the controller from its object id and, with isAdd, files it in its camp's table. Outside
// OnSKLXHook the object ids of the second camp run nine ahead of its places, so object 12 of camp
// 2 gets id 3, while object 3 of camp 1 keeps 3. With isAdd false the ids are set but no table
// changes.
Ref<PlaceRoleAIData> PlaceAIManager::AddRoleAi(const Ref<PlaceRoleAIData>& controller, bool isAdd) {
    const Ref<PlaceFightManager> battlefield = field.Lock();
    const int camp = controller->camp();
    int key = controller->objectId();
    if (camp != 1 && !(battlefield && battlefield->sceneType() == battle::PlaceSceneType::OnSKLXHook))
        key -= 9;
    // Both ids start out equal. ChangeRoleAIIndex later changes id alone, so onlyID still tells
    // who the fighter is after it has moved up.
    controller->id = key;
    controller->onlyID = key;
    if (isAdd)
        CampOf(camp).Set(key, controller);
    return controller;
}

// Files the controller under the id it already carries; unlike the other overload it does no
// numbering.
void PlaceAIManager::AddRoleAi(const Ref<PlaceRoleAIData>& aiData) {
    CampOf(aiData->camp()).Set(aiData->GetID(), aiData);
}

// Only queues the controller. It stays in its camp's table, and so visible to Living, until
// RemoveRoleAIData takes it out.
void PlaceAIManager::ReadyRemoveRoleAIData(const Ref<PlaceRoleAIData>& data) {
    removeDatas.Add(data);
}

// Takes the fighter out of its camp, lets one from behind move up into an emptied front place, and
// files the body among the dead. The lookup goes by slot, and null means that nobody is listed
// there.
Ref<PlaceRoleAIData> PlaceAIManager::RemoveRoleAIData(const Ref<PlaceRoleAIData>& data) {
    const int camp = data->camp();
    Controllers& table = CampOf(camp);
    const Ref<PlaceRoleAIData>* entry = table.Find(data->id);
    if (!entry)
        return nullptr;
    // A reference of its own, because the entry pointer is no longer valid once the table drops
    // it, and the controller is still needed below.
    const Ref<PlaceRoleAIData> removed = *entry;
    table.Remove(data->id);
    // The count includes this fighter, and copies count too. The triggers receive it as their
    // number, and they run when the fighter has already left the table but has not yet been
    // cleared.
    const int n = ++campDeadNum.GetOrAdd(camp);
    battle::TriggerArgs args;
    args.number = n;
    removed->RoleSkill()->DoTriggers(battle::TriggerConditionType::DeadRemove, nullptr, args);
    removed->Clear();

    const Ref<PlaceFightManager> battlefield = field.Lock();
    const int slot = removed->id;
    int bodySlot = slot;
    // Moving up needs a front place that is still empty after the triggers ran and that no fighter
    // waiting to be added has claimed. When slot 2 falls, place 5 is asked before 8; if 5 is empty
    // or dead and 8 lives, 8 becomes 2 and the body goes to place 8.
    if (removed->IsCover() && slot >= 1 && slot <= 3 && !table.ContainsKey(slot) &&
        !(battlefield && battlefield->GetReadyAddRole(slot, camp)))
        for (const int behind : {slot + 3, slot + 6})
            if (const Ref<PlaceRoleAIData> back = Living(behind, camp); back && !back->IsDead()) {
                ChangeRoleAIIndex(back, slot);
                bodySlot = behind;
                break;
            }
    // Summoned copies leave no body in the dead table, and neither does anyone while the battle
    // scene is not shown. The lane has already closed up by then.
    if (removed->RoleSkill()->copySummon || !BattleSceneShown())
        return removed;
    if (const Ref<IBattleUI> hud = Hud())
        hud->FlyHead(removed->role(), camp, slot, bodySlot, 1);
    // The body takes the place that the other fighter left. AllAIData asks the living first, so a
    // body filed under the front place would be hidden by the one who moved up. The id and the key
    // in the dead table must agree.
    removed->id = bodySlot;
    DeadOf(camp).Set(bodySlot, removed);
    removed->isDeadRemove = true;
    if (battlefield)
        removed->SetStartPos(battlefield->GetIdToPos(PlaceFightManager::KeyOf(bodySlot, camp)));
    return removed;
}

// Moves a fighter to another place of its own camp: table key, id and start position change
// together. Nothing happens if its present id is not in the table.
void PlaceAIManager::ChangeRoleAIIndex(const Ref<PlaceRoleAIData>& data, int newId) {
    Controllers& table = CampOf(data->camp());
    if (!table.ContainsKey(data->id))
        return;
    // Comes before the id is rewritten, since the HUD needs both the old and the new place.
    if (const Ref<IBattleUI> hud = Hud())
        hud->FlyHead(data->role(), data->camp(), data->id, newId, 0);
    // The entry has to go while data->id still holds the old key; otherwise the fighter would stay
    // listed under two places.
    table.Remove(data->id);
    data->id = newId;
    table.Set(newId, data);
    if (const Ref<PlaceFightManager> battlefield = field.Lock())
        data->SetStartPos(battlefield->GetIdToPos(PlaceFightManager::KeyOf(newId, data->camp())));
}

void PlaceAIManager::MonsterAllStart() {
    // Walks a copy, so a table change made by FightStart cannot upset the loop.
    for (const auto& [id, controller] : Controllers(twoCamps))
        controller->FightStart();
}

// Camp 1 goes first. Each table is copied just before its own loop, so a fighter that the first
// camp's actions add to camp 2 is still visited.
void PlaceAIManager::DoAllRoleSkill(const std::function<void(battle::RoleSkill&)>& action) {
    for (const auto& [id, controller] : Controllers(oneCamps))
        action(*controller->RoleSkill());
    for (const auto& [id, controller] : Controllers(twoCamps))
        action(*controller->RoleSkill());
}

Ref<battle::PlaceRoundData> PlaceAIManager::LastRoundData() const {
    if (!placeFightData)
        return nullptr;
    // The entry wanted is the one before the current round id: with _roundId at 5, that of round
    // 4.
    const Ref<battle::PlaceRoundData>* round = placeFightData->roundDatas.Find(_roundId - 1);
    return round ? *round : nullptr;
}

// The list belongs to the record, so the pointer must not be kept beyond placeFightData.
const List<Ref<battle::PlaceRoleRoundData>>* PlaceAIManager::LastRoleSnapshot() const {
    return placeFightData ? placeFightData->roleDatas.Find(_roundId - 1) : nullptr;
}

void PlaceAIManager::ForEachStanding(
    const std::function<void(const battle::PlaceRoleRoundData&, const Ref<PlaceRoleAIData>&)>& visit) const {
    const List<Ref<battle::PlaceRoleRoundData>>* snapshot = LastRoleSnapshot();
    if (!snapshot)
        return;
    for (const Ref<battle::PlaceRoleRoundData>& entry : *snapshot) {
        // A place may have passed to another card since the snapshot was taken. The card check
        // keeps one fighter's values from being written to another.
        const Ref<PlaceRoleAIData> controller = Living(entry->id, entry->camp);
        if (controller && controller->startCardId() == entry->startCardId)
            visit(*entry, controller);
    }
}

// Settles the deaths of one camp and sends everyone else back to their places. True means the
// caller still has to wait: a death was started, or a fighter that is not a copy has not yet
// returned to step 0.
bool PlaceAIManager::DoDeads(int camp) {
    bool wait = false;
    for (const auto& [slot, controller] : Controllers(CampOf(camp))) {
        const bool copy = controller->RoleSkill()->roleSkillImpact.M_ImpactCopyRole() != nullptr;
        if (controller->IsDead() || !controller->CheckLife()) {
            // A copy dies on the local result alone. Any other fighter that looks dead here dies
            // only if the record confirms it, and otherwise walks home like the living.
            if (copy) {
                controller->SetDead();
                wait = true;
            } else if (CheckServerRoleRemove(controller->GetID(), controller->startCardId(), camp,
                                             controller->onlyID)) {
                controller->SetDead();
                wait = true;
            } else {
                controller->GoToStartPos();
            }
        } else {
            controller->GoToStartPos();
        }
        if (controller->Step() != 0 && !copy)
            wait = true;
    }
    return wait;
}

// Whether the record lists this fighter among those removed in the last round. Without a record
// the answer is true, so local deaths stand; with a record that lacks the round it is false, so no
// death is confirmed.
bool PlaceAIManager::CheckServerRoleRemove(int id, int startID, int camp, int onlyID) const {
    if (!placeFightData)
        return true;
    const Ref<battle::PlaceRoundData> round = LastRoundData();
    if (!round)
        return false;
    if (round->removeRoles.Contains(battle::BattlePublic::GetRoleOnlyID(id, camp, startID, onlyID)))
        return true;
    // The record names a fighter by the place it fell in; one that has moved up into its lane's front place since
    // the one before it fell may be named by its place behind.
    if (id >= 1 && id <= 3)
        for (const int behind : {id + 3, id + 6})
            if (round->removeRoles.Contains(battle::BattlePublic::GetRoleOnlyID(behind, camp, startID, onlyID)))
                return true;
    return false;
}

// The opposite direction to DoDeads: it starts from the deaths in the record and carries out those
// whose fighter is still in the table here. Returns whether it started one.
bool PlaceAIManager::DoServerRoleRemove() {
    const Ref<battle::PlaceRoundData> round = LastRoundData();
    if (!round)
        return false;
    bool died = false;
    for (const int key : round->removeRoles) {
        const battle::RoleOnlyID who = battle::BattlePublic::CheckRoleOnlyID(key);
        // Card and onlyID must both match, or a newcomer in the same place would die for its
        // predecessor.
        const auto named = [&](const Ref<PlaceRoleAIData>& c) {
            return c && c->startCardId() == who.startID && c->onlyID == who.onlyID;
        };
        Ref<PlaceRoleAIData> controller = Living(who.id, who.camp);
        // Or the one named by its place behind, moved up into the lane's front place since.
        if (!named(controller) && who.id > 3)
            controller = Living(GetFirstId(who.id), who.camp);
        if (!named(controller))
            continue;
        // Subtracting the current HP brings it to zero through the controller's own method before
        // the death starts.
        controller->AddProValue(ProType::HP_Current, -controller->GetProValue(ProType::HP_Current));
        controller->SetDead();
        died = true;
    }
    return died;
}

// Overwrites the replay's values with the snapshot: properties, buff rounds and base status. A
// property that the fighter lacks is skipped, and a buff that only the snapshot has is not
// created.
void PlaceAIManager::CheckServerRoleRoundData() {
    ForEachStanding([](const battle::PlaceRoleRoundData& entry, const Ref<PlaceRoleAIData>& controller) {
        for (const auto& [type, value] : entry.pros) {
            double* own = controller->pros.Find(type);
            if (!own || *own == value)
                continue;
            // ShieldChange takes the difference, so 30 here against 50 in the snapshot passes 20.
            // The entry is then looked up afresh and set to the recorded value, which holds
            // whatever the call did to the table.
            if (type == ProType::Shield || type == ProType::ShieldHit)
                controller->ShieldChange(type, value - *own);
            *controller->pros.Find(type) = value;
        }
        // Buffs missing from the snapshot are gathered first and removed afterwards, because
        // removing them inside the loop would change the list being walked.
        List<Ref<battle::NewBuffData>> gone;
        for (const Ref<battle::NewBuffData>& buff : controller->RoleSkill()->GetBuffs()) {
            if (const int* round = entry.buffIDs.Find(buff->GetOnlyID()))
                buff->round = *round;
            else
                gone.Add(buff);
        }
        for (const Ref<battle::NewBuffData>& buff : gone)
            controller->RoleSkill()->RemoveBuff(buff);
        // The effects are checked only on a real difference, and after the new value is in place.
        if (entry.statusValue != controller->GetBaseStatus().baseValue) {
            controller->GetBaseStatus().baseValue = entry.statusValue;
            controller->CheckStatusEffects();
        }
    });
}

// Narrower than CheckServerRoleRoundData: buffs and status are left alone, and values go through
// SetProValue instead of straight into the table.
void PlaceAIManager::CheckServerRolePro() {
    ForEachStanding([](const battle::PlaceRoleRoundData& entry, const Ref<PlaceRoleAIData>& controller) {
        for (const auto& [type, value] : entry.pros)
            if (controller->pros.Get(type) != value)
                controller->SetProValue(type, value);
    });
}

// The HP that the last snapshot holds for this fighter, matched by place, camp and card. The
// result -1 means there is no such entry, which keeps it distinct from a recorded 0.
double PlaceAIManager::GetServerRoleMinHp(const PlaceRoleAIData& aiData) const {
    const List<Ref<battle::PlaceRoleRoundData>>* snapshot = LastRoleSnapshot();
    if (!snapshot)
        return -1;
    for (const Ref<battle::PlaceRoleRoundData>& entry : *snapshot)
        if (entry->id == aiData.GetID() && entry->camp == aiData.camp() && entry->startCardId == aiData.startCardId())
            return entry->pros.Get(ProType::HP_Current);
    return -1;
}

// Any result other than Victory counts as a win for camp 2. Fighters are looked up place by place,
// so one that an earlier trigger removed is not called.
void PlaceAIManager::DoAllFightOverTrigger(battle::FightResult fightResult) {
    for (const int camp : {1, 2})
        for (int slot = 1; slot <= 9; ++slot)
            if (const Ref<PlaceRoleAIData> controller = Living(slot, camp)) {
                const bool won = camp == 1 ? fightResult == battle::FightResult::Victory
                                           : fightResult != battle::FightResult::Victory;
                controller->RoleSkill()->DoTriggers(won ? battle::TriggerConditionType::FightVictor
                                                        : battle::TriggerConditionType::FightDefeated);
            }
}

// How long the camp opposite nowCamps still needs for its death animations. They run side by side,
// so the longest counts and not the sum: 0.8 for one fighter and 0.5 for a copy, which becomes
// 1.5, give 1.5. Zero means nobody is dying.
float PlaceAIManager::GetNowCampDeadTime() const {
    float longest = 0;
    const Controllers& defenders = nowCamps == &oneCamps ? twoCamps : oneCamps;
    for (const auto& [slot, controller] : defenders) {
        float left = controller->GetActionLeftTime("dead");
        if (left > 0 && controller->RoleSkill()->roleSkillImpact.M_ImpactCopyRole())
            left += CopyDeadExtra;
        longest = std::max(longest, left);
    }
    return longest;
}

// Being found here means being listed in the camp, not being alive: a dying fighter remains until
// RemoveRoleAIData, so callers that care also ask IsDead.
Ref<PlaceRoleAIData> PlaceAIManager::Living(int id, int camp) const {
    const Ref<PlaceRoleAIData>* controller = Camp(camp).Find(id);
    return controller ? *controller : nullptr;
}

// A body is returned only when no listed fighter holds the same place.
Ref<PlaceRoleAIData> PlaceAIManager::AllAIData(int id, int camp) const {
    if (Ref<PlaceRoleAIData> living = Living(id, camp))
        return living;
    const Ref<PlaceRoleAIData>* dead = Dead(camp).Find(id);
    return dead ? *dead : nullptr;
}

Ref<IFighterAI> PlaceAIManager::GetAllAIData(int slot, int camp) const {
    return AllAIData(slot, camp);
}

Ref<IFighterAI> PlaceAIManager::GetAIData(int slot, int camp) const {
    return Living(slot, camp);
}

// Null once the attacker has left its camp's table, even if its body is kept among the dead.
Ref<PlaceRoleAIData> PlaceAIManager::ControllerOf(const battle::PlaceFightRoundData& record) const {
    return Living(record.attackId, record.attackCamp);
}

Ref<battle::RoleSkill> PlaceAIManager::GetRoleSkill(int id, int camp) const {
    const Ref<PlaceRoleAIData> controller = Living(id, camp);
    return controller ? controller->RoleSkill() : nullptr;
}

int PlaceAIManager::GetCampCount(int camp) const {
    return Camp(camp).Count();
}

// Returns a copy, empty if the attacker has nothing this round. The key joins place and camp,
// since both camps use the same place numbers.
List<Ref<battle::PlaceFightRoundSkillData>>
PlaceAIManager::GetRoleRoundSkillParts(const battle::RoleSkill& skill) const {
    const auto* parts = roundRoleSkillDatas.Find(PlaceFightManager::KeyOf(skill.slot(), skill.camp()));
    return parts ? *parts : List<Ref<battle::PlaceFightRoundSkillData>>{};
}

Records PlaceAIManager::GetRoleRoundSkillDatas(const battle::RoleSkill& skill) const {
    const Records* records = roundRoleRecords.Find(PlaceFightManager::KeyOf(skill.slot(), skill.camp()));
    return records ? *records : Records{};
}

// The first match in record order wins if the same attacker uses the skill more than once.
Ref<battle::PlaceFightRoundSkillData> PlaceAIManager::FindRoundSkillData(int id, int camp, int skillid) const {
    for (const Ref<battle::PlaceFightRoundData>& record : nowPlaceFightRoundDatas)
        if (record->attackId == id && record->attackCamp == camp && record->skillData->skillID == skillid)
            return record->skillData;
    return nullptr;
}

// Tells whether the fighter is the target of an attack that is running or still due. This is more
// than a query: a due attack is set going on the way, at most one per call.
bool PlaceAIManager::GetRoleIsBeAttack(const PlaceRoleAIData& rData) {
    // The targets in the record are compared with object ids, not with places in the camp.
    const int startID = rData.objectId();
    // Walks a copy, since starting an attack below may change the list.
    for (const Ref<battle::PlaceFightRoundData>& record : Records(nowPlaceFightRoundDatas)) {
        if (record->attackType == battle::PlaceRoleFightType::Passive)
            continue;
        const Ref<PlaceRoleAIData> attacker = ControllerOf(*record);
        // A counterattack matters only while its attacker still has fight-backs pending.
        if (record->attackType == battle::PlaceRoleFightType::BackAttack &&
            !(attacker && attacker->pendingFightBacks()))
            continue;
        if (!attacker || attacker->GetStatus(battle::FightConst::S_DEAD))
            continue;
        const bool targets = record->skillData->targets.Exists(
            [&](const Ref<battle::SkillActionTargets>& entry) { return entry->roleIDs.Contains(startID); });
        if (!targets)
            continue;
        // A record already under way counts until the attacker's event action is over; after that
        // the search goes on to the next record.
        if (record->doing) {
            if (!attacker->RoleSkill()->GetEventActionIsOver())
                return true;
            continue;
        }
        DoPlaceFightRoundData(record);
        return true;
    }
    return false;
}

// Starts the record if its attacker stands ready at step 0. An attacker still elsewhere is only
// sent home and the record stays unstarted, so the call has to be repeated later.
void PlaceAIManager::DoPlaceFightRoundData(const Ref<battle::PlaceFightRoundData>& rData) {
    const Ref<PlaceRoleAIData> attacker = ControllerOf(*rData);
    if (attacker && !attacker->GetStatus(battle::FightConst::S_DEAD)) {
        if (attacker->Step() != 0) {
            attacker->GoToStartPos();
            return;
        }
        attacker->Start(rData);
        return;
    }
    // An attacker that is gone or dead can never play the record, so it is marked as taken;
    // otherwise it would remain due.
    rData->doing = true;
}

void PlaceAIManager::GetActionTarget(const Ref<battle::RoleSkill>& s, ActionTargetType t,
                                     const Ref<battle::RoleSkill>& ignoreRole, battle::Fighters& found) const {
    // Answered before the lookup, so it works even if the fighter is no longer in its camp's
    // table.
    if (t == ActionTargetType::Self)
        return void(found.Add(s));
    const Ref<PlaceRoleAIData> own = Living(s->slot(), s->camp());
    if (!own)
        return;
    const Ref<PlaceRoleAIData> target = own->targetAIData.Lock();
    // The aimed-at fighter may have fallen since; what counts is whether its place is still
    // occupied.
    const bool targetStands = target && Camp(target->camp()).ContainsKey(target->GetID());
    const Ref<PlaceFightManager> battlefield = field.Lock();
    // The idle show fights know only the fighter that an attack was aimed at.
    if (battlefield && IsIdleField(battlefield->sceneType())) {
        if (targetStands)
            found.Add(target->RoleSkill());
        return;
    }
    battle::TargetChooser who{own->GetID(), own->camp()};
    if (target) {
        who.targetSlot = target->GetID();
        who.targetCamp = target->camp();
    }
    // These three kinds are chosen around the current target, so without one standing they add
    // nothing. The other kinds go on even with no target.
    const bool current = t == ActionTargetType::EnemyTarget || t == ActionTargetType::EnemyAllFirstRandom ||
                         t == ActionTargetType::MyAllFirstRandom;
    if (current && !targetStands)
        return;
    // The rules choose places only; a chosen place where nobody stands is passed over.
    battle::ChooseTargetPlaces(t, who, [&](int slot, int side) {
        if (const Ref<battle::RoleSkill> skill = GetRoleSkill(slot, side))
            found.Add(skill);
    });
}

Ref<PlaceRoleAIData> PlaceAIManager::FindAITarget(const PlaceRoleAIData& own) const {
    const int enemy = own.camp() == 1 ? 2 : 1;
    int slot = own.GetID();
    int stepBy = 1;
    Ref<PlaceRoleAIData> found;
    for (int probe = 0; probe < 3 && !found; ++probe) {
        found = Living(slot, enemy);
        if (found)
            break;
        if (slot + stepBy >= 4) {
            slot = 2;
            stepBy = -1;
        } else {
            slot += stepBy;
        }
    }
    if (!found)
        return nullptr;
    // A defending fighter behind the one found is returned in its stead, the nearer first: for an
    // enemy in slot 2, place 5 is asked before 8.
    for (const int behind : {found->GetID() + 3, found->GetID() + 6})
        if (const Ref<PlaceRoleAIData> back = Living(behind, enemy); back && back->isDefense())
            return back;
    return found;
}

} // namespace game::replay
