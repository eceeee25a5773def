/*
 * Judges whether a list of conditions holds for a fighter. CheckConformToCondition finds the row
 * behind a condition and has Evaluate turn it into a count, where 0 means that it failed. Rows
 * over a scope go through HoldsOverScope, which asks HasWanted about the fighters that
 * GetTargetRoleSkills gathers. Rows that search the field also leave the fighters they find in
 * _specialSkillTargets, so evaluating a list can have effects beyond its result.
 */
#include "battle/rules/fighter/RoleSkill.h"

#include "base/Numeric.h"
#include "battle/rules/definitions/ConditionKind.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "records/battle/Slots.h"

namespace game::battle {
namespace {

using enum ConditionKind;

bool HasPropertyRatio(const RoleSkill& fighter, const ConditionItem& row) {
    const auto property = static_cast<ProType>(row.P1);
    if (property != ProType::HP_Current && property != ProType::MP_Current)
        return false;
    const ProType maximum = property == ProType::HP_Current ? ProType::HP_Max : ProType::MP_Max;
    const float ratio = static_cast<float>(fighter.pro(property)) / static_cast<float>(fighter.pro(maximum));
    const float bound = static_cast<float>(row.P2) / 100;
    return row.P3 == 0 ? ratio <= bound : ratio >= bound;
}

bool HoldsListedGroup(const RoleSkill& fighter, const ConditionItem& row) {
    return List{row.P2, row.P3, row.P4, row.P5}.Exists(
        [&](int id) { return id > 0 && fighter.CheckBuffContainGroup(id); });
}

// A buff in several of the groups counts once. Buffs the fighter cast on itself count only with a
// P4 above 0. With a P6 of 3, two buffs give 0 and five give 5, or 1 if P5 is -1.
int CountOwnBuffs(RoleSkill& fighter, const ConditionItem& row) {
    int count = 0;
    for (const auto& buff : fighter.GetBuffs())
        if (buff->HasGroup(row.P1) || buff->HasGroup(row.P2) || buff->HasGroup(row.P3))
            count += row.P4 > 0 || buff->attack != &fighter;
    if (count < row.P6)
        return 0;
    return row.P5 == -1 ? std::min(count, 1) : count;
}

bool HasCampSizes(const RoleSkill& fighter, const ConditionItem& row) {
    // A P1 of 0, 1 or 2 asks for an order of -1, 0 or 1; with any other value the row holds.
    const int order = Compare(fighter.rsDelegate->GetMyRoleNum(), fighter.rsDelegate->GetEnemyRoleNum());
    return row.P1 < 0 || row.P1 > 2 || order == row.P1 - 1;
}

int CountEnemiesInLane(RoleSkill& fighter) {
    return fighter.GetTargetRoleSkills(ConditionScope::EnemyLaneFront, true).Count() +
           fighter.GetTargetRoleSkills(ConditionScope::EnemyLaneBack, true).Count();
}

/// Whether the fighter has what a row over a scope wants; nothing when the row names nothing.
std::optional<bool> HasWanted(const RoleSkill& fighter, const RoleSkill& asker, const ConditionItem& row) {
    // The mask keeps the shift within 0 to 31. A P2 of 3 asks for status key 8.
    if (KindOf(row) == Status)
        return fighter.rsDelegate->getStatus(static_cast<int>(1u << (row.P2 & 31)));
    if (KindOf(row) == ElementDamage) {
        const List<int> deals{fighter.GetMagicResDamage(), fighter.GetPhysicsResDamage(), fighter.GetResDamage()};
        return deals.HasIndex(row.P2 - 1) ? std::optional(deals[row.P2 - 1] == 1) : std::nullopt;
    }
    const Ref<RoleSkillDelegate> traits = fighter.rsDelegate;
    if (!TraitOf(*traits, row))
        return std::nullopt;
    return HasWantedTrait(*traits, *asker.rsDelegate.Lock(), row);
}

/// With a P6 every fighter of the scope must agree, else one is enough. A P6 of 1 also counts the asker in.
bool HoldsOverScope(RoleSkill& asker, const ConditionItem& row) {
    const Fighters scope = asker.GetTargetRoleSkills(static_cast<ConditionScope>(row.P1), row.P6 == 1);
    int agreeing = 0;
    // An empty answer equals neither true nor false, so a fighter without one does not agree even
    // when the row is negated.
    for (const auto& fighter : scope)
        agreeing += HasWanted(*fighter, asker, row) == !IsNegated(row);
    // The first test makes a scope without fighters fail, even where all must agree.
    return agreeing > 0 && (row.P6 == 0 || agreeing == scope.Count());
}

} // namespace

// Rows with an andOr of 1 must all hold, and the first that fails ends the walk. Of the others one
// is enough, but their counts are all added up. A required 2 with alternatives 0 and 3 gives 5. A
// list that holds gives at least 1, as an empty one does.
int RoleSkill::CheckConformToCondition(const Conditions& datas, const Ref<RoleSkill>& attack,
                                       const Ref<NewSkillData>& nowSkill) {
    int required = 0;
    std::optional<int> alternatives;
    for (const auto& condition : datas) {
        const Ref<ConditionItem> row = FindCondition(*condition);
        if (!row) {
            if (condition->m_I > 0)
                MyLog::LogError("Condition {0} not find!", condition->m_I);
            continue;
        }
        const int count = Evaluate(*row, nowSkill);
        if (row->andOr != 1)
            alternatives = alternatives.value_or(0) + count;
        else if (count == 0)
            return 0;
        else
            required += count;
    }
    // Without alternatives the optional is empty, which is not equal to 0, so the list does not
    // fail for want of one.
    return alternatives == 0 ? 0 : std::max(alternatives.value_or(0) + required, 1);
}

// Kinds with no case here count as holding. Round also holds when no skill is given. Without a
// useSkillData, SkillLevel holds but LastSkill fails.
int RoleSkill::Evaluate(const ConditionItem& row, const Ref<NewSkillData>& nowSkill) {
    switch (KindOf(row)) {
    case PropertyRatio:
        return HasPropertyRatio(*this, row);
    case Chance:
        return BaseRandom::Next(0, 100) < row.P1;
    case BuffGroupOnField:
        return FindOnField(row.P1, [&](RoleSkill& fighter) { return HoldsListedGroup(fighter, row); });
    case DeadOnField:
        return FindOnField(row.P1, &RoleSkill::isDead);
    case Round:
        return !nowSkill || nowRound >= nowSkill->useRound;
    case OnlyStatus:
        return roleSkillImpact.onlyStatusID == row.P1;
    case Row:
        return row.P1 == (IsFrontSlot(slot()) ? 1 : 2);
    case OwnBuffs:
        return CountOwnBuffs(*this, row);
    case BossWave:
        return waveBoss;
    case CampSizes:
        return HasCampSizes(*this, row);
    case FighterType:
        return ToNumber(rsDelegate->GetRoleType()) == row.P1;
    case EnemiesInLane:
        return CountEnemiesInLane(*this) == row.P1;
    case LastSkill:
        return useSkillData && useSkillData->baseData->m_ID == row.P1;
    case LastHitCritical:
        return roleSkillImpact.impactDamageCrit == (row.P1 >= 1);
    case SkillLevel:
        return !useSkillData || useSkillData->baseData->skillLevel >= row.P1;
    case From:
    case Sex:
    case Job:
    case Species:
    case Country:
    case Template:
    case Status:
    case Identity:
    case SameTrait:
    case ElementDamage:
    case AttackType:
        return HoldsOverScope(*this, row);
    default:
        return 1;
    }
}

/// The fighters found by earlier conditions count too.
bool RoleSkill::FindOnField(int campSelector, const std::function<bool(RoleSkill&)>& matches) {
    // Selector 0 takes both camps, 1 the fighter's own and 2 the enemy's; any other adds nobody.
    const List<List<int>> selections{{1, 2}, {camp()}, {EnemyCampOf(camp())}};
    for (const int side : selections.HasIndex(campSelector) ? selections[campSelector] : List<int>())
        for (int other = 1; other <= SlotCount; ++other)
            if (const Ref<RoleSkill> fighter = rsDelegate->getRoleSkill(other, side); fighter && matches(*fighter))
                _specialSkillTargets.Add(fighter);
    return !_specialSkillTargets.IsEmpty();
}

// With checkOwn false this fighter is left out, except for Self. Empty slots are skipped. The back
// scopes begin one LaneCount behind the front slot: if LaneCount were 3 and SlotCount 9, front
// slot 2 would lead to slots 5 and 8.
Fighters RoleSkill::GetTargetRoleSkills(ConditionScope scope, bool checkOwn) {
    const auto gather = [&](int side, int firstSlot, int lastSlot, int step) {
        Fighters found;
        for (int other = firstSlot; other <= lastSlot; other += step)
            if (const auto fighter = rsDelegate->getRoleSkill(other, side); fighter && (checkOwn || fighter != this))
                found.Add(fighter);
        return found;
    };
    const int front = FrontSlotOf(slot());
    const int enemy = EnemyCampOf(camp());
    switch (scope) {
    case ConditionScope::Self:
        return {this};
    case ConditionScope::LaneFront:
        return gather(camp(), front, front, 1);
    case ConditionScope::OwnCamp:
        return gather(camp(), 1, SlotCount, 1);
    case ConditionScope::EnemyLaneFront:
        return gather(enemy, front, front, 1);
    case ConditionScope::EnemyCamp:
        return gather(enemy, 1, SlotCount, 1);
    case ConditionScope::LaneBack:
        return gather(camp(), front + LaneCount, SlotCount, LaneCount);
    case ConditionScope::EnemyLaneBack:
        return gather(enemy, front + LaneCount, SlotCount, LaneCount);
    }
    return {};
}

} // namespace game::battle
