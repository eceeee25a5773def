/*
 * Handles what a fighter does in answer to buffs, events and changed properties. Listening is
 * registered on both sides: the listener keeps an entry without an owner that names the fighters
 * it watches, and each of those holds an entry whose owner is the listener. An event on a watched
 * fighter then runs the owner's actions. Loops that set off spreading, actions or property changes
 * walk a copy, so the list itself may change meanwhile.
 */
#include "battle/rules/impacts/RoleSkillImpact.h"

#include "battle/rules/impacts/ImpactKinds.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "battle/rules/properties/Truncate.h"

namespace game::battle {
namespace {

constexpr const char* ResistTip = "dk";
constexpr int Unlimited = -1;

/// The chance is rolled, and so recorded, before the groups are looked at.
bool Resists(RoleSkill& holder, const ImpactResistBuffGroup& resist, int timesLeft, const BuffActionData& incoming,
             const Ref<RoleSkill>& attack) {
    // A resistance with no times left does not roll, and one of 100 percent or more needs no roll.
    // Changing the order of these tests would change which rolls take place.
    return (resist.num == Unlimited || timesLeft > 0) &&
           (resist.m_Percent >= 100 || holder.CheckRadomID(resist.m_ID, attack, Truncate(resist.m_Percent), 0, 100)) &&
           ShareGroup(resist.buffs, incoming.m_GroupIDs);
}

bool UseResistance(RoleSkill& holder, const BuffActionData& incoming, const Ref<RoleSkill>& attack) {
    for (const auto& buff : holder.GetBuffs()) {
        for (const auto& resist : buff->resistBuffGroups.Keys()) {
            // A reference, so that counting down below changes the number kept in the buff.
            int& timesLeft = buff->resistBuffGroups[resist];
            if (!Resists(holder, *resist, timesLeft, incoming, attack))
                continue;
            // With num at 2, the first use leaves 1 and the second ends the resistance along with
            // its whole buff. Unlimited ones are not counted down. The return that follows keeps
            // both loops from going on after the removal.
            if (resist->num >= 1 && --timesLeft < 1) {
                buff->resistBuffGroups.Remove(resist);
                holder.RemoveBuff(buff);
            }
            return true;
        }
    }
    return false;
}

/// The fraction that a binding follows; nothing for a property that is none.
std::optional<double> WatchedValue(const RoleSkill& fighter, ProType type) {
    // A maximum stands for how full it is: 300 of 1200 health is watched as 0.25. Other properties
    // are watched by their own value, if GetScalePro accepts them.
    if (type == ProType::MP_Max)
        return fighter.pro(ProType::MP_Current) / fighter.pro(type);
    if (type == ProType::HP_Max)
        return fighter.pro(ProType::HP_Current) / fighter.pro(type);
    return PlaceFightEnum::GetScalePro(type) ? std::optional(fighter.pro(type)) : std::nullopt;
}

/// What a binding should add now; nothing while it does not hold.
std::optional<double> BoundChange(const RoleSkill& fighter, const ImpactProBindPro& bind) {
    constexpr double NotWatched = -2; // how the server spells "nothing", so a true -2 is lost too
    const std::optional<double> watched = WatchedValue(fighter, static_cast<ProType>(bind.m_ConditionPro));
    if (!watched || *watched == NotWatched)
        return std::nullopt;

    // m_CompareFlage picks between the value and what is missing from 1, so 0.25 health counts as
    // 0.25 or as 0.75.
    const double amount = bind.m_CompareFlage ? *watched : 1 - *watched;
    const float step = bind.m_CompareValueScale / 100;
    // Both comparisons are strict: an amount equal to the step does not hold either way.
    if (!(bind.m_CompareScale != 0 ? amount > step : amount < step))
        return std::nullopt;
    // An amount of 0.75 with a step of 0.2 makes 3.75, cut to 3 layers, and an m_LayerMax of 2
    // lowers that to 2. Below 1, m_LayerMax means a single layer whatever the amount.
    const int layers = bind.m_LayerMax >= 1 ? std::min(Truncate(amount / step), bind.m_LayerMax) : 1;
    // Taken from the base value, so that earlier changes do not compound. A base of 1000, an
    // m_ChangeScale of 5 and 3 layers give 150.
    return fighter.rsDelegate->getBaseProValue(static_cast<ProType>(bind.m_ChangePro)) *
           (bind.m_ChangeScale / 100 * static_cast<float>(layers));
}

} // namespace

bool RoleSkillImpact::CheckBuffIsResist(const BuffActionData& data, const Ref<RoleSkill>& attack) {
    // This spends a use of the resistance that holds, so ask once for each buff that arrives.
    if (!UseResistance(m_this, data, attack))
        return false;
    if (const auto display = m_this.display())
        display->showRoleTipImg(ResistTip, false);
    SetStatsData(Stats::ResistBuff, 1);
    return true;
}

int RoleSkillImpact::GetAddBuffRound(const BuffActionData& data) const {
    int rounds = 0;
    for (const auto& change : impactChangeAddBuffGroupRounds)
        if (ShareGroup(change->m_GroupIDs, data.m_GroupIDs))
            rounds += change->m_ChangeRound;
    return rounds;
}

Ref<ImpactBuffInfect> RoleSkillImpact::GetBuffActionImpact(const BuffActionData& data) {
    // Only the first action is searched, so an ImpactBuffInfect in a later one does not make the
    // buff spread.
    const auto first = data.m_ActionList.IsEmpty() ? nullptr : As<ImpactActionData>(data.m_ActionList.First());
    return first ? As<ImpactBuffInfect>(first->m_ImpactList.Find(Is<ImpactBuffInfect, ImpactData>)) : nullptr;
}

void RoleSkillImpact::DoInfect(const Ref<BuffActionData>& data, const Ref<RoleSkill>& attack,
                               const Ref<RoleSkill>& ignore) {
    // The targets are picked from the side of this fighter, the caster, and not from that of the
    // one who carries the buff.
    if (const Ref<ImpactBuffInfect> infect = GetBuffActionImpact(*data))
        for (const auto& target : m_this.TargetsOf(infect->m_targetType, data, ignore))
            target->AddBuff(data, attack, true, true);
}

void RoleSkillImpact::DoInfectTrigger(TriggerConditionType cType) {
    if (impactBuffInfects.IsEmpty())
        return;
    for (const auto& [infect, data] : Dict(impactBuffInfects)) {
        if (!infect->m_cTypes.Exists([&](const auto& event) { return event->m_CType == cType; }))
            continue;
        // A buff that came by spreading does not spread again through this call. The bearer is
        // passed as the one to ignore.
        if (const Ref<NewBuffData> buff = m_this.GetBuff(data); buff && !buff->isInfectBuff && buff->attack)
            buff->attack->roleSkillImpact.DoInfect(data, buff->attack, &m_this);
    }
}

void RoleSkillImpact::AddImpactTriggerToMe(const Ref<ImpactTriggerToMe>& impact) {
    const auto own = New<ImpactTriggerToMeNew>(impact);
    for (const auto& fighter : m_this.TargetsOf(impact->m_TargetType, GetImpactParent(impact))) {
        fighter->roleSkillImpact.impactTriggerToMeNews.Add(New<ImpactTriggerToMeNew>(impact))->owner = &m_this;
        own->listenters.Add(fighter);
    }
    impactTriggerToMeNews.Add(own);
}

Ref<ImpactTriggerToMeNew> RoleSkillImpact::RemoveImpactTriggerToMe(const Ref<ImpactTriggerToMe>& impact) {
    // A fighter that listens to itself has two entries for the same impact, so the owner has to
    // match too: null for its own registration, the fighter itself for the other.
    const auto take = [&](RoleSkillImpact& from, const Ref<RoleSkill>& owner) {
        auto& entries = from.impactTriggerToMeNews;
        const auto found =
            entries.Find([&](const auto& entry) { return entry->nData == impact && entry->owner == owner; });
        entries.Remove(found);
        return found;
    };
    // Its own entry comes first, since its listenters lead to the entries held by the others.
    const Ref<ImpactTriggerToMeNew> own = take(*this, nullptr);
    if (own)
        for (const Weak<RoleSkill>& fighter : own->listenters)
            take(fighter->roleSkillImpact, &m_this);
    return own;
}

void RoleSkillImpact::DoImpactTriggerToMe(TriggerConditionType cType) {
    for (const auto& entry : List(impactTriggerToMeNews)) {
        const Ref<RoleSkill> owner = entry->owner;
        const Ref<ImpactTriggerToMe>& impact = entry->nData;
        // The fighter's own registrations have no owner and are passed over; what runs are the
        // entries that listeners have placed here.
        if (!owner || impact->m_triggerConditionType != cType)
            continue;
        const Ref<ActionData> carrier = owner->roleSkillImpact.GetImpactParent(impact);
        for (const auto& target : owner->TargetsOf(impact->m_ImpactTargetType, carrier))
            owner->DoActions(impact, target, true);
    }
}

void RoleSkillImpact::CheckBindPros() {
    for (const auto& binding : List(proBindPros))
        DoBindPros(*binding, true);
}

// Sets the property by the difference from the last change: with changeV at 150, a new change of
// 100 lowers it by 50. With add false the change is 0, which takes back the whole 150.
void RoleSkillImpact::DoBindPros(ImpactProBindProNew& binding, bool add) {
    // One that no longer holds keeps its last change.
    const std::optional<double> change = add ? BoundChange(m_this, *binding.nData) : 0;
    if (!change || *change == binding.changeV)
        return;
    const auto type = static_cast<ProType>(binding.nData->m_ChangePro);
    m_this.StartSetProValue(type, m_this.pro(type) + *change - binding.changeV, false, nullptr, binding.nData,
                            /*bindChange=*/true);
    binding.changeV = *change;
}

} // namespace game::battle
