#pragma once

// What the files that apply impacts share. Nothing outside this folder needs it.

#include "battle/rules/fighter/RoleSkill.h"
#include "records/battle/impact/DamageModifiers.h"
#include "records/battle/impact/InstantImpacts.h"
#include "records/battle/impact/ShowImpacts.h"
#include "records/battle/impact/StatusImpacts.h"

namespace game::battle {

/// One impact on its way to one target.
struct ImpactContext {
    /// Calls `kinds.Apply(ref)` for the first of the classes that the impact is of. False when it is of none.
    template <class... Classes, class Kinds>
    bool Dispatch(Kinds& kinds) const {
        return ((Is<Classes>(impact) && (kinds.Apply(As<Classes>(impact)), true)) || ...);
    }

    void Set(ProType t, double value) const { target.StartSetProValue(t, value, false, attacker, impact); }
    void Change(ProType t, double change) const { target.ChangeProValue(t, change, attacker, impact); }
    /// Brings a dead target back with a percentage of its maximum HP.
    void Revive(float lifeScale) const;

    void Record(double value, ResultKey key = ResultKey::Ordinary) const {
        engine.AddImpactHurtData(impact, PlaceRoleHurtType::Nomal, value, attacker, 0, 0, key);
    }
    Ref<ImpactHurtData> TakeRecorded(ResultKey key = ResultKey::Ordinary) const {
        return attacker ? attacker->roleSkillImpact.GetImpactHurtData(impact, target.startID(), key) : nullptr;
    }

    /// What the attacker's percentages of attack refer to.
    double attackPower() const {
        return attacker->pro(ProType::Attack) + attacker->pro(ProType::Attack_Assist_Current);
    }

    const Ref<ImpactData> impact;
    RoleSkill& target;
    const Ref<RoleSkill> attacker;

    RoleSkillImpact& engine = target.roleSkillImpact;
    /// The target's; null in server mode.
    const Ref<RoleSkillClientDelegate> display = target.display();
};

inline void ImpactContext::Revive(float lifeScale) const {
    if (!target.isDead())
        return;
    target.rsDelegate->setStatus(FightConst::S_DEAD, false);
    Set(ProType::HP_Current, target.pro(ProType::HP_Max) * lifeScale / 100);
}

void ApplyDamage(const ImpactContext& context);
/// False when the impact is not of an instant kind.
bool ApplyInstant(const ImpactContext& context);
void ApplyLasting(const ImpactContext& context, bool add, const Ref<NewBuffData>& owner);

} // namespace game::battle
