/*
 * Keeps the named rune plans and puts them on weapons. Plans live in the saved data by name, while
 * runePlanDic is the reverse index from rune to plan name to hole and has to change together with
 * each plan's runeDic. Adding, modifying and removing a plan therefore take its old entries out of
 * the index as part of the same step. Using a plan moves runes between weapons, so it also updates
 * runeEquipDic and refreshes the heroes on both sides.
 */
#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponLogicPublic.h"
#include "shell/helpers/words/WordChecks.h"

namespace game::weapon {
namespace {

/// Plans mark the changes of holes 0 to 5, whatever the number of holes.
constexpr int MarkedHoles = 6;

bool HoleIsValid(int hole) {
    return hole >= 0 && hole < Values::Get().maxHoleAmount;
}

} // namespace

Ref<RunePlan> WeaponLogicPublic::GetRunePlan(const std::string& name) const {
    const Ref<RunePlan>* plan = data().runePlans.Find(name);
    return plan ? *plan : nullptr;
}

void WeaponLogicPublic::AddRunePlanDic(const Ref<RunePlan>& plan) {
    if (!plan)
        return;
    for (const auto& [hole, rune] : plan->runeDic)
        runePlanDic.GetOrAdd(rune).Set(plan->name.str(), hole);
}

// Walks the plan's present runeDic, so it must run before that map is replaced. Otherwise the
// runes that were swapped out would keep entries for a plan that no longer holds them.
void WeaponLogicPublic::RemoveRunePlanDic(const Ref<RunePlan>& plan) {
    if (!plan)
        return;
    for (const auto& [hole, rune] : plan->runeDic) {
        Dict<std::string, int>* plans = runePlanDic.Find(rune);
        if (!plans)
            continue;
        plans->Remove(plan->name.str());
        // The empty inner map goes too, because GetRunePlainPosMsg gives null for a rune that is
        // in no plan.
        if (plans->IsEmpty())
            runePlanDic.Remove(rune);
    }
}

ECheckAddRunePlan WeaponLogicPublic::CheckAddRunePlan(const std::string& name, const HoleMap* runes) const {
    if (name.empty())
        return ECheckAddRunePlan::Fail_Name_Is_Empty;
    // With no NameCheckMgr the word check is passed over and the name goes on to the other tests.
    if (const Ref<NameCheckMgr> names = NameCheckMgr::singleton(); names && names->is_black(name))
        return ECheckAddRunePlan::Fail_Name_Is_Sensitivity;
    if (!runes || runes->IsEmpty())
        return ECheckAddRunePlan::Fail_Runes_Are_Empty;
    // With a rulePlanAmount of 5, a fifth plan passes and a sixth fails. The test comes before the
    // one for repeated names, so a full list gives Fail_Plan_Is_Full even for a name in use.
    if (data().runePlans.Count() >= Values::Get().rulePlanAmount)
        return ECheckAddRunePlan::Fail_Plan_Is_Full;
    if (IsHavePlan(name))
        return ECheckAddRunePlan::Fail_Name_Is_Repeat;
    for (const auto& [hole, rune] : *runes) {
        if (!HoleIsValid(hole))
            return ECheckAddRunePlan::Fail_Hole_Index_InValidate;
        if (!GetRune(rune))
            return ECheckAddRunePlan::Fail_Rune_Not_Exist;
    }
    return ECheckAddRunePlan::Success;
}

void WeaponLogicPublic::AddRunePlan(const Ref<RunePlan>& plan) {
    if (!plan)
        return;
    // A name in use replaces that plan, and its entries in the index.
    const std::string name = plan->name.str();
    RemoveRunePlanDic(GetRunePlan(name));
    data().runePlans.Set(name, plan);
    AddRunePlanDic(plan);
}

void WeaponLogicPublic::RemoveRunePlan(const std::string& name) {
    const Ref<RunePlan> plan = GetRunePlan(name);
    if (!plan)
        return;
    RemoveRunePlanDic(plan);
    data().runePlans.Remove(name);
}

ECheckModifyRunePlan WeaponLogicPublic::CheckModifyRunePlan(const std::string& name, const HoleMap* runes) const {
    if (!IsHavePlan(name))
        return ECheckModifyRunePlan::Fail_Not_Exist;
    // Null stands for an empty map: ModifyPlan then empties the plan's holes but keeps the plan.
    if (!runes)
        return ECheckModifyRunePlan::Success;
    for (const auto& [hole, rune] : *runes) {
        if (!HoleIsValid(hole))
            return ECheckModifyRunePlan::Fail_Hole_Index_InValidate;
        if (!GetRune(rune))
            return ECheckModifyRunePlan::Fail_Rune_Not_Exist;
    }
    return ECheckModifyRunePlan::Success;
}

Ref<RunePlan> WeaponLogicPublic::ModifyPlan(const std::string& name, const HoleMap* runes) {
    const Ref<RunePlan> plan = GetRunePlan(name);
    if (!plan || CheckModifyRunePlan(name, runes) != ECheckModifyRunePlan::Success)
        return nullptr;
    const HoleMap next = runes ? *runes : HoleMap{};
    for (int hole = 0; hole < MarkedHoles; ++hole) {
        const Guid* before = plan->runeDic.Find(hole);
        const Guid* after = next.Find(hole);
        // A hole missing on one side compares as the empty GUID. Going from {0: A, 1: B} to {0: A,
        // 2: C} marks holes 1 and 2. Marks add up over several edits until LookPlan clears them,
        // even when a later edit puts the old rune back. The comparison has to come before runeDic
        // is replaced below.
        if ((before ? *before : Guid::Empty) != (after ? *after : Guid::Empty))
            plan->runeChangeDic.Set(hole, true);
    }
    RemoveRunePlanDic(plan);
    plan->runeDic = next;
    AddRunePlanDic(plan);
    return plan;
}

void WeaponLogicPublic::LookPlan(const std::string& name) {
    if (const Ref<RunePlan> plan = GetRunePlan(name))
        plan->runeChangeDic.Clear();
}

ECheckUseRunePlan WeaponLogicPublic::CheckUseRunePlan(Guid heroGuid, const std::string& planName) {
    const Ref<RunePlan> plan = GetRunePlan(planName);
    if (!plan)
        return ECheckUseRunePlan::Fail_Plan_Not_Exist;
    const Ref<HeroWeapon> weapon = GetWeapon(heroGuid);
    // A single locked hole refuses the whole plan, so UsePlan does not put on the part that would
    // fit.
    for (const auto& [hole, rune] : plan->runeDic)
        if (!weapon || !IsSlotUnlock(*weapon, hole))
            return ECheckUseRunePlan::Fail_Hole_Not_Unlock;
    return ECheckUseRunePlan::Success;
}

List<Guid> WeaponLogicPublic::GetPlanEquipRuneList(const std::string& name) {
    List<Guid> worn;
    if (const Ref<RunePlan> plan = GetRunePlan(name))
        for (const auto& [hole, rune] : plan->runeDic)
            if (GetRuneEquipWeapon(rune))
                worn.Add(rune);
    return worn;
}

void WeaponLogicPublic::UsePlan(Guid heroGuid, const std::string& name) {
    if (CheckUseRunePlan(heroGuid, name) != ECheckUseRunePlan::Success)
        return;
    // GetPlanEquipRuneList returns a list of its own, so removing entries from runeEquipDic does
    // not disturb this walk. Each wearer, the target hero included, gives up the plan's rune and
    // is refreshed.
    for (const Guid rune : GetPlanEquipRuneList(name)) {
        const Ref<HeroWeapon> wearer = GetRuneEquipWeapon(rune);
        if (!wearer)
            continue;
        RemoveRuneByGuid(*wearer, rune);
        runeEquipDic.Remove(rune);
        HeroChangeProperty(wearer->weaponID);
    }
    const Ref<HeroWeapon> weapon = GetWeapon(heroGuid);
    // The runes still on the target leave the index before the map that names them is cleared. Say
    // the plan has R1 for hole 0, hero B wears R1, and the target wears R2 there. The loop above
    // takes R1 from B, this one makes R2 unworn, and the last one puts R1 in hole 0 and records
    // the target as its wearer.
    for (const auto& [hole, rune] : weapon->runeGuid)
        runeEquipDic.Remove(rune);
    weapon->runeGuid.Clear();
    // Also when the plan puts nothing in: the emptied holes change the skills.
    weapon->isSkillDirty = true;
    for (const auto& [hole, rune] : GetRunePlan(name)->runeDic) {
        AddOrReplaceRune(*weapon, hole, rune);
        runeEquipDic.Set(rune, heroGuid);
    }
    HeroChangeProperty(weapon->weaponID);
}

Ref<HeroWeapon> WeaponLogicPublic::GetHeroWeapon(const Ref<RunePlan>& plan, const HeroWeapon& weapon) {
    return ClonePlan(weapon, plan);
}

} // namespace game::weapon
