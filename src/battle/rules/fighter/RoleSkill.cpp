/*
 * Keeps a fighter's skills and carries a use from choice through cost and cooldown to its actions.
 * On the server CheckSkillIsUse picks among the enabled skills by cooldown, cost and conditions;
 * in display mode it takes the recorded one. UseSkill does the same bookkeeping in both modes,
 * then runs the actions on the server or hands over to UseSkill_C. Cooldowns are kept by skill id,
 * so one skill in several slots shares a single cooldown.
 */
#include "battle/rules/fighter/RoleSkill.h"

#include "battle/rules/properties/Truncate.h"

namespace game::battle {
namespace {

/// What a skill takes from its caster.
struct Cost {
    ProType pool;
    int amount;
};

// A flat value plus a percentage of the maximum, of which only the percentage part is truncated:
// value 20, ratio 10 and a maximum of 255 give 20 + 25 = 45. Other expend types have no pool and
// give none.
std::optional<Cost> CostOf(const SkillData& skill, const RoleSkill& caster) {
    const auto amount = [&](ProType maximum) {
        return skill.m_SkillExpendValue + Truncate(caster.pro(maximum) * skill.m_SkillExpendRatio / 100);
    };
    switch (skill.m_SkillExpendType) {
    case SkillExpendType::Mana:
        return Cost{ProType::MP_Current, amount(ProType::MP_Max)};
    case SkillExpendType::Blood:
        return Cost{ProType::HP_Current, amount(ProType::HP_Max)};
    }
    return std::nullopt;
}

std::optional<TriggerConditionType> EventOfUsing(SkillLocate locate) {
    switch (locate) {
    case SkillLocate::Normal:
        return TriggerConditionType::UseAttack;
    case SkillLocate::ULT:
        return TriggerConditionType::UseSkill;
    case SkillLocate::Help:
        return TriggerConditionType::UseHelp;
    case SkillLocate::Combo:
        return TriggerConditionType::UseCombo;
    case SkillLocate::HelpNormal:
        return TriggerConditionType::AttackHelp;
    default:
        return std::nullopt;
    }
}

} // namespace

void RoleSkill::Clear() {
    // Goes over a copy, because RemoveBuff takes entries out of `buffs` during the loop.
    for (const auto& buff : List(buffs))
        RemoveBuff(buff);
    roleSkillImpact.CopyOver();
    IsEnable = false;
}

bool RoleSkill::HasAnyState(std::initializer_list<StateType> states) const {
    return std::ranges::any_of(states, [this](StateType state) { return rsDelegate->getStatus(ToNumber(state)); });
}

void RoleSkill::AddSkill(const Ref<SkillData>& data, bool isAuto, SkillLocate locate) {
    if (!data)
        return;
    // The known entry keeps its definition, its useRound and any cooldown; only the two flags
    // change.
    if (const Ref<NewSkillData> known = GetSkill(data->m_ID, locate)) {
        known->isEnable = true;
        known->isAuto = isAuto;
        return;
    }
    const auto skill = New<NewSkillData>();
    skill->baseData = data;
    skill->isAuto = isAuto;
    skill->skillLocate = locate;
    skill->Init(nowRound);
    skills.Add(skill);
    CheckSkillImpactAction(skill);

    // The MP bar is as long as the ultimate costs.
    if (data->m_SkillType == SkillType::ULT)
        rsDelegate->setProValue(ProType::MP_Max, data->m_SkillExpendValue - pro(ProType::MP_Max));
}

void RoleSkill::RemoveSkill(int id) {
    // Takes out the first match only: the same skill in another slot stays, and so does its
    // cooldown.
    skills.Remove(GetSkill(id));
}

void RoleSkill::RemoveAllSkill() {
    skills.Clear();
    skillCDs.Clear();
}

void RoleSkill::SetSkillEnable(int id, bool enabled) {
    if (const Ref<NewSkillData> skill = GetSkill(id)) {
        skill->isEnable = enabled;
        skill->useRound = -1;
    }
}

Ref<NewSkillData> RoleSkill::GetSkill(int id) const {
    return skills.Find([&](const auto& skill) { return skill->baseData->m_ID == id; });
}

Ref<NewSkillData> RoleSkill::GetSkill(int id, SkillLocate locate) const {
    return skills.Find([&](const auto& skill) { return skill->baseData->m_ID == id && skill->skillLocate == locate; });
}

Ref<NewSkillData> RoleSkill::GetSkillLocate(SkillLocate locate) const {
    return skills.Find([&](const auto& skill) { return skill->isEnable && skill->skillLocate == locate; });
}

List<Ref<NewSkillData>> RoleSkill::GetSkills(SkillType type) const {
    return skills.FindAll([&](const auto& skill) { return skill->baseData->m_SkillType == type; });
}

Ref<NewSkillData> RoleSkill::GetCloneSkill(int id) const {
    const Ref<NewSkillData> skill = GetSkill(id);
    if (skill)
        skill->CloneSkillData();
    // This is the registered entry itself, so edits to its definition count for later uses of the
    // skill.
    return skill;
}

void RoleSkill::RemoveSkillCD(const Ref<NewSkillData>& skill) {
    if (!skill)
        return;
    skillCDs.Remove(skill->baseData->m_ID);
    skill->useRound = nowRound + 1;
}

void RoleSkill::RunCD() {
    for (const int id : skillCDs.Keys())
        if (skillCDs[id] <= nowRound)
            skillCDs.Remove(id);
}

bool RoleSkill::CheckCost(const SkillData& data) const {
    const std::optional<Cost> cost = CostOf(data, *this);
    // Without a pool to pay from, only a skill that asks for nothing passes.
    if (!cost)
        return data.m_SkillExpendValue <= 0;
    // Silence stops only skills that really take MP; one that is free or paid in blood still
    // passes.
    if (cost->pool == ProType::MP_Current && cost->amount > 0 && HasAnyState({StateType::Silence}))
        return false;
    return pro(cost->pool) >= cost->amount;
}

void RoleSkill::DoSkillCost(const SkillData& data) {
    // Does not ask whether the pool suffices; that is for CheckCost beforehand. The change takes
    // the ordinary path of property changes, with the fighter as its own attacker.
    if (const std::optional<Cost> cost = CostOf(data, *this); cost && cost->amount != 0)
        ChangeProValue(cost->pool, -cost->amount, this, nullptr);
}

bool RoleSkill::CannotAct() const {
    using enum StateType;
    return HasAnyState({Down, Frozen, Sleep, Stun, NoMove, Stone}) || rsDelegate->getStatus(FightConst::S_NOSKILL);
}

bool RoleSkill::IsReady(const Ref<NewSkillData>& skill) {
    const SkillData& data = *skill->baseData;
    // Conditions come last: evaluating them can add to _specialSkillTargets, which a skill on
    // cooldown or too expensive thus leaves alone.
    return !CheckSkillCD(data) && CheckCost(data) && CheckConformToCondition(data.m_Conditions, nullptr, skill) > 0;
}

Ref<NewSkillData> RoleSkill::CheckSkillIsUse(int id) {
    if (!isServer)
        return GetRoundUseSkillData();
    if (CannotAct())
        return nullptr;

    Ref<NewSkillData> chosen;
    // Without a break, a later ready skill replaces an earlier one, while the first ready ULT ends
    // the search. Ready skills A, ULT, B give the ULT; A and B alone give B.
    for (const auto& skill : skills) {
        if (!skill->isEnable || (id == AnySkill && !skill->isAuto))
            continue;
        const SkillType type = skill->baseData->m_SkillType;
        // In this state the first enabled skill of type Normal is returned whatever `id` asks for,
        // without a look at cooldown, cost or conditions.
        if (HasAnyState({StateType::UseNomal})) {
            if (type == SkillType::Normal)
                return skill;
        } else if (IsReady(skill) && (id == AnySkill || id == skill->baseData->m_ID)) {
            chosen = skill;
            if (type == SkillType::ULT)
                break;
        }
    }
    return chosen;
}

bool RoleSkill::GetSkillIsUse(int id) {
    // One entry that passes is enough, so a skill in several slots is usable when any of them is.
    // isAuto plays no part, since the skill is asked for by id.
    return !CannotAct() && skills.Exists([&](const auto& skill) {
        if (!skill->isEnable || skill->baseData->m_ID != id)
            return false;
        return HasAnyState({StateType::UseNomal}) ? skill->skillLocate == SkillLocate::Normal : IsReady(skill);
    });
}

Ref<NewSkillData> RoleSkill::GetRoundUseSkillData() const {
    return _roundSkillData ? GetSkill(_roundSkillData->skillID) : nullptr;
}

bool RoleSkill::UseSkill(int id, SkillLocate locate) {
    // Reset before the look-up, so a use that finds no skill also clears the totals of the one
    // before.
    skillDamge = 0;
    // Back to none for every target, keeping the entries: a share is only ever added to.
    for (auto& [target, share] : skillDamageTargets)
        share = 0;
    const Ref<NewSkillData> skill = locate == SkillLocate::Normal ? GetSkill(id) : GetSkill(id, locate);
    if (!skill) {
        if (isServer && !_roundSkillData)
            StartRecord(0);
        return false;
    }

    // Nothing from here on tests isEnable, cooldown or cost; the caller must have done so. The
    // reference keeps this definition for the whole use, even if CloneSkillData replaces the
    // entry's own.
    const Ref<SkillData> data = skill->baseData;
    useSkillData = skill;
    // Stores the last round of the cooldown: a CDTime of 3 used in round 5 gives 7, and RunCD
    // drops it once nowRound is 7. A CDTime of 1 gives the current round, so the next RunCD
    // already removes it.
    if (data->m_CDTime > 0)
        skillCDs.Set(id, nowRound + data->m_CDTime - 1);
    skill->UseInit(nowRound, roleSkillImpact.GetSkillCDChange(skill->skillLocate));
    skill->isUsed = true;
    DoSkillCost(*data);
    nowSkillData = skill;

    if (isServer) {
        // Drops what conditions found while the skill was being chosen, so that the actions see
        // only fighters found during this use.
        _specialSkillTargets.Clear();
        StartRecord(id);
        TryDoSkillActionID(*skill);
        DoActions(data);
    } else {
        TryDoSkillActionID(*skill);
        UseSkill_C(*skill);
    }

    // Comes after DoActions, so on the server the trigger buffs meet the state that the skill's
    // actions left behind.
    if (const auto event = EventOfUsing(skill->skillLocate))
        DoTriggers(*event, this);
    roleSkillImpact.FinishSkillUse(id);
    return true;
}

} // namespace game::battle
