#pragma once

// What the impact engine keeps beside the definitions of some lasting impacts. It never changes a definition.

#include "base/List.h"
#include "base/Ref.h"

namespace game::battle {

class ImpactAmendSelfDamage;
class ImpactAmendTargetDamage;
class ImpactBackHurt;
class ImpactBuffInfect;
class ImpactChangeSkill;
class ImpactDamageShare;
class ImpactIgnoreShield;
class ImpactNull;
class ImpactProBindPro;
class ImpactResistBuffGroup;
class ImpactTriggerToMe;
class RoleSkill;

/// The fighters that take a share of this one's damage.
struct DamageShareData {
    Ref<ImpactDamageShare> baseData;
    List<Weak<RoleSkill>> targets;
};

template <class Impact>
struct ImpactNew : Object {
    explicit ImpactNew(Ref<Impact> nData = nullptr) : nData(std::move(nData)) {}

    Ref<Impact> nData;
};

struct ImpactProBindProNew : ImpactNew<ImpactProBindPro> {
    using ImpactNew::ImpactNew;

    double changeV = 0; // what it has added to the property
};

/// The impact's holder keeps one with the fighters that it listens to, and each of those one with the holder.
struct ImpactTriggerToMeNew : ImpactNew<ImpactTriggerToMe> {
    using ImpactNew::ImpactNew;

    List<Weak<RoleSkill>> listenters;
    Weak<RoleSkill> owner;
};

using ImpactAmendSelfDamageNew = ImpactNew<ImpactAmendSelfDamage>;
using ImpactAmendTargetDamageNew = ImpactNew<ImpactAmendTargetDamage>;
using ImpactBackHurtNew = ImpactNew<ImpactBackHurt>;
using ImpactBuffInfectNew = ImpactNew<ImpactBuffInfect>;
using ImpactChangeSkillNew = ImpactNew<ImpactChangeSkill>;
using ImpactDamageShareNew = ImpactNew<ImpactDamageShare>;
using ImpactIgnoreShieldNew = ImpactNew<ImpactIgnoreShield>;
using ImpactNullNew = ImpactNew<ImpactNull>;
using ImpactResistBuffGroupNew = ImpactNew<ImpactResistBuffGroup>;

} // namespace game::battle
