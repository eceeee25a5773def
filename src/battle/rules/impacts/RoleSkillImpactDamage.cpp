/*
 * Sums up the lasting modifiers of a fighter and keeps the books on its shields and damage
 * sharers. For scales and immunity an entry has to cover the damage, and both fighters have to
 * meet its conditions; for scales, the number of matches then decides how often the entry counts.
 * Scales of several entries are added and not multiplied, so 10 and 20 percent make 30.
 */
#include "battle/rules/impacts/RoleSkillImpact.h"

#include "battle/rules/impacts/ImpactKinds.h"

namespace game::battle {
namespace {

/// None, as a filter, lets everything through.
template <class Kind>
bool Admits(Kind filter, Kind actual) {
    return filter == Kind::None || filter == actual;
}

template <class Entry>
bool Covers(const Entry& entry, const ImpactDamage& hit) {
    return Admits(entry.m_DamageType, hit.m_DamageType) && Admits(entry.m_ResType, hit.m_ResType);
}

/// With both a named element and the flag for any, it covers even damage without one.
bool Covers(const ImpactAmendTargetDamage& entry, PlaceRoleResType element) {
    // Without a named element, the flag narrows the entry to damage that has some element; without
    // the flag as well, it covers everything.
    if (entry.m_ResType == PlaceRoleResType::None)
        return !entry.m_element || element != PlaceRoleResType::None;
    return entry.m_element || element == entry.m_ResType;
}

/// 0 unless both fighters meet their conditions; else the count of the first of the two that counted several, or 1.
int CountMatches(const Ref<RoleSkill>& victim, const Conditions& onVictim, const Ref<RoleSkill>& attacker,
                 const Conditions& onAttacker) {
    const int first = victim->CheckConformToCondition(onVictim, attacker);
    const int second = attacker->CheckConformToCondition(onAttacker, attacker);
    if (first < 1 || second < 1)
        return 0;
    // Counts of 3 and 4 give 3, 1 and 4 give 4, and 0 and 4 have already given 0.
    return first >= 2 ? first : second;
}

/// An m_OverlayMax below 1 does not stack, and 1 stacks without limit.
template <class Entry>
float StackedScale(const Entry& entry, int matches) {
    // With a scale of 10 and 3 matches, an m_OverlayMax of 0 gives 10, 1 gives 30 and 2 gives 20.
    // No matches give 0 in each case.
    const int most = entry.m_OverlayMax == 1 ? matches : std::max(entry.m_OverlayMax, 1);
    return entry.m_Scale * static_cast<float>(std::min(matches, most));
}

} // namespace

ResultChange RoleSkillImpact::TryChangeResults(ChangeResultType type) const {
    ResultChange sum;
    for (const auto& change : impactChangeResults) {
        if (change->m_changeResultType != type)
            continue;
        // Here the scale is a count of the entries in force, and their own scale and value are
        // ignored: two entries give 2.
        if (type == ChangeResultType::DamageChangeTrueDamage) {
            sum.scale += 1;
        } else {
            // Both parts are summed before Apply uses them: entries of 10 percent plus 5 and of 20
            // percent plus 0 turn 100 into 135.
            sum.scale += change->m_ChangeScale;
            sum.value += change->m_ChangeValue;
        }
    }
    return sum;
}

float RoleSkillImpact::GetTargetDamageScale(const Ref<RoleSkill>& target, ImpactDamageType kind,
                                            PlaceRoleResType element) {
    float scale = 0;
    // This fighter is the attacker here, so it is checked against m_AttackerConditions. In
    // GetSelfDamageScale it is the victim.
    for (const auto& entry : amendTargetDamages)
        if (entry->m_DType == kind && Covers(*entry, element))
            scale += StackedScale(
                *entry, CountMatches(target, entry->m_TargetConditions, &m_this, entry->m_AttackerConditions));
    return scale;
}

float RoleSkillImpact::GetSelfDamageScale(const Ref<RoleSkill>& attack, const Ref<ImpactDamage>& damage,
                                          ImpactDamageType kind) {
    // CountMatches calls into the attacker and Covers reads the damage, so a loss that lacks
    // either gets no change.
    if (!attack || !damage)
        return 0;
    float scale = 0;
    for (const auto& entry : amendSelfDamages)
        if (entry->m_DType == kind && Covers(*entry, *damage))
            scale += StackedScale(*entry,
                                  CountMatches(&m_this, entry->m_SelfConditions, attack, entry->m_AttackerConditions));
    return scale;
}

bool RoleSkillImpact::GetSelfDamageImmune(const Ref<RoleSkill>& attack, const Ref<ImpactDamage>& damage) {
    // One covering entry whose conditions hold is enough. Neither an m_DType nor a stack limit is
    // looked at.
    return attack && damage && immuneSelfDamages.Exists([&](const auto& entry) {
        return Covers(*entry, *damage) &&
               CountMatches(&m_this, entry->m_SelfConditions, attack, entry->m_AttackerConditions) > 0;
    });
}

double RoleSkillImpact::GetBackHurtValue(const Ref<RoleSkill>& attack, double v, const Ref<ImpactDamage>& damage) {
    // It is still set when this returns, even if nothing is reflected.
    attack->roleSkillImpact.backHurtFlage = true;
    double sum = 0;
    for (const auto& entry : mImpactBackHurts) {
        // Without a damage impact there is nothing to filter by, and all entries count.
        if (damage && !Admits(entry->m_DamageType, damage->m_DamageType))
            continue;
        const double part = entry->m_hurtScale * v / 100;
        // The entry's own damage type, not that of the hit, picks the attacker's property that
        // lessens the part. With a scale of 20 and a loss of 500 the part is 100; a property of
        // 0.3 leaves 70, while m_trueHurtFlage keeps the 100.
        sum += entry->m_trueHurtFlage ? part : part * (1 - attack->pro(static_cast<ProType>(entry->m_DamageType)));
    }
    // Applied to the sum, so a flat value is added once however many entries reflect.
    return TryChangeResults(ChangeResultType::BackDamageNum).Apply(sum);
}

void RoleSkillImpact::RemoveShieldBuff(ProType type, double offset) {
    if (type != ProType::Shield && type != ProType::ShieldHit)
        return;
    List<Ref<NewBuffData>> usedUp;
    // A drop comes as a negative offset: -50 against shields of 30 and 40 leaves 0 and 20. A rise
    // makes the cost negative, and the loop does not run.
    double cost = -offset;
    for (int i = 0; i < shieldBuffs.Count() && cost > 0; ++i) {
        NewBuffData& buff = *shieldBuffs[i];
        double& left = type == ProType::Shield ? buff.shieldNum : buff.shieldHitNum;
        const double taken = std::min(cost, left);
        cost -= taken;
        left -= taken;
        // A buff that carries both amounts lasts until both are spent. Removal waits for the end
        // of the loop, since an entry dropped from shieldBuffs midway would shift the indices.
        if (buff.shieldNum <= 0 && buff.shieldHitNum <= 0)
            usedUp.Add(&buff);
    }
    for (const auto& buff : usedUp)
        m_this.RemoveBuff(buff);
}

void RoleSkillImpact::AddDamageShare(const Ref<ImpactDamageShare>& impact, const Ref<RoleSkill>& sharer) {
    if (sharer == &m_this)
        return;
    // Each impact has one entry, which lists a sharer once even if it is added again.
    const int index =
        damageShareDatas.FindIndex([&](const DamageShareData& share) { return share.baseData == impact; });
    DamageShareData& share = index < 0 ? damageShareDatas.Add({impact}) : damageShareDatas[index];
    if (!share.targets.Contains(sharer))
        share.targets.Add(sharer);
}

void RoleSkillImpact::CheckDamageShare() {
    // The sharers are sorted out first, because that is what can leave an entry empty for the
    // second pass.
    for (DamageShareData& share : damageShareDatas)
        share.targets.RemoveAll([&](const Weak<RoleSkill>& sharer) {
            return !sharer || !sharer->IsEnable || !sharer->roleSkillImpact.GetDamageShare(share.baseData);
        });
    damageShareDatas.RemoveAll([](const DamageShareData& share) { return share.targets.IsEmpty(); });
}

} // namespace game::battle
