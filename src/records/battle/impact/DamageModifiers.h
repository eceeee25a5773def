#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/Enums.h"
#include "records/battle/action/ListEntries.h"
#include "records/battle/impact/Enums.h"
#include "records/battle/impact/ImpactData.h"
#include "records/battle/skill/Enums.h"

namespace game::battle {

/// Passes a share of each damage on.
class ImpactDamageShare : public ImpactData {
public:
    static void Describe(Class<ImpactDamageShare>& c);

    float m_Scale = 0;
    int m_ShareType = 0; // 0: from the caster to the holder, 1: from the holder to the caster
};

/// Turns a share of the damage dealt into HP or MP.
class ImpactAbsorbHMP : public ImpactData {
public:
    static void Describe(Class<ImpactAbsorbHMP>& c);

    bool m_hp = false;
    float m_absorbScale = 100;
};

/// Reflects a share of the damage taken.
class ImpactBackHurt : public ImpactData {
public:
    static void Describe(Class<ImpactBackHurt>& c);

    float m_hurtScale = 100;
    PlaceRoleDamageType m_DamageType = PlaceRoleDamageType::Physics_D;
    bool m_trueHurtFlage = false;
};

/// Changes the damage taken from elements, from buffs and from the rest.
class ImpactElementsBeHurt : public ImpactData {
public:
    static void Describe(Class<ImpactElementsBeHurt>& c);

    float m_hurtScale = 0;
    float m_buffDamageScale = 0;
    float m_noBuffDamageScale = 0;
};

/// Changes the damage of buffs.
class ImpactBuffDamageChange : public ImpactData {
public:
    static void Describe(Class<ImpactBuffDamageChange>& c);

    float m_damageScale = 0;
    bool m_attacker = false; // the damage dealt, not the damage taken
};

/// Changes the damage of the skill in one slot.
class ImpactSkillDamage : public ImpactData {
public:
    static void Describe(Class<ImpactSkillDamage>& c);

    SkillLocate m_locate = SkillLocate::Help;
    float m_damageScale = 0;
};

/// Changes the damage that the holder deals, under conditions.
class ImpactAmendTargetDamage : public ImpactData {
public:
    static void Describe(Class<ImpactAmendTargetDamage>& c);

    List<Ref<ConditionIntData>> m_TargetConditions;
    float m_Scale = 0;
    List<Ref<ConditionIntData>> m_AttackerConditions;
    ImpactDamageType m_DType = ImpactDamageType::Camp;
    int m_OverlayMax = 0; // most stacks
    bool m_element = false;
    PlaceRoleResType m_ResType = PlaceRoleResType::None;
};

/// Changes the damage that the holder takes, under conditions.
class ImpactAmendSelfDamage : public ImpactData {
public:
    static void Describe(Class<ImpactAmendSelfDamage>& c);

    List<Ref<ConditionIntData>> m_SelfConditions;
    List<Ref<ConditionIntData>> m_AttackerConditions;
    PlaceRoleDamageType m_DamageType = PlaceRoleDamageType::None;
    PlaceRoleResType m_ResType = PlaceRoleResType::None;
    float m_Scale = 0;
    ImpactDamageType m_DType = ImpactDamageType::Camp;
    int m_OverlayMax = 0; // most stacks
};

/// Makes the holder immune to a kind of damage, under conditions.
class ImpactImmuneSelfDamage : public ImpactData {
public:
    static void Describe(Class<ImpactImmuneSelfDamage>& c);

    List<Ref<ConditionIntData>> m_SelfConditions;
    List<Ref<ConditionIntData>> m_AttackerConditions;
    PlaceRoleDamageType m_DamageType = PlaceRoleDamageType::None;
    PlaceRoleResType m_ResType = PlaceRoleResType::None;
};

/// Lets the holder's damage pass through shields.
class ImpactIgnoreShield : public ImpactData {
public:
    static void Describe(Class<ImpactIgnoreShield>& c);
};

/// Changes all results of one kind.
class ImpactChangeResultType : public ImpactData {
public:
    static void Describe(Class<ImpactChangeResultType>& c);

    ChangeResultType m_changeResultType = ChangeResultType::BackDamageNum;
    float m_ChangeScale = 0;
    float m_ChangeValue = 0;
};

} // namespace game::battle
