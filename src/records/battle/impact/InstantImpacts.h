#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/battle/Enums.h"
#include "records/battle/action/ListEntries.h"
#include "records/battle/impact/ImpactData.h"
#include "records/battle/skill/Enums.h"
#include "records/codec/NodeIds.h"

namespace game::battle {

/// Deals damage.
class ImpactDamage : public ImpactData {
public:
    static void Describe(Class<ImpactDamage>& c);

    float m_MinDamage = 0;
    float m_MaxDamage = 0;
    float m_MinDamageScale = 0; // the chance of rolling exactly the low end
    float m_MaxDamageScale = 0; // the chance of rolling exactly the high end
    float m_CriticalAdd = 0;
    float m_AttackScale = 0; // of the attacker's attack
    float m_TrueDamage = 0;
    float m_TrueDamageScale = 0;  // of the target's maximum HP
    float m_TrueDamageScale1 = 0; // of the target's current HP
    PlaceRoleDamageType m_DamageType = PlaceRoleDamageType::None;
    PlaceRoleResType m_ResType = PlaceRoleResType::None;
    float m_TrueDamageAttackScale = 0;
    PlaceRoleDamageRangeType m_RangeType = PlaceRoleDamageRangeType::Single;
};

/// Deals damage in return.
class ImpactBackDamage : public ImpactDamage {
public:
    static void Describe(Class<ImpactBackDamage>& c);
};

/// Takes a share of the target's maximum HP.
class ImpactScaleDamage : public ImpactData {
public:
    static void Describe(Class<ImpactScaleDamage>& c);

    float m_LifeScale = 0;
};

/// Heals.
class ImpactRecover : public ImpactData {
public:
    static void Describe(Class<ImpactRecover>& c);

    float m_Recover = 0;
    float m_AttackScale = 0; // of the caster's attack
    float m_LifeScale = 0;   // of the target's maximum HP
    bool m_AttackAssist = false;
};

/// Revives the target with a share of its maximum HP.
class ImpactRelive : public ImpactData {
public:
    static void Describe(Class<ImpactRelive>& c);

    float m_LifeScale = 0;
};

/// Kills the target.
class ImpactDie : public ImpactData {
public:
    static void Describe(Class<ImpactDie>& c);
};

/// Changes the target's MP.
class ImpactChangeMP : public ImpactData {
public:
    static void Describe(Class<ImpactChangeMP>& c);

    float m_change_mp_value = 0;
    float m_change_mp_scale = 0; // of the maximum MP
};

/// Adds the caster's MP to the target's.
class ImpactGiveMp : public ImpactData {
public:
    static void Describe(Class<ImpactGiveMp>& c);
};

/// Changes the damage that the skill deals to its target.
class ImpactChangeTargetDamage : public ImpactData {
public:
    static void Describe(Class<ImpactChangeTargetDamage>& c);

    float m_change_damage_scale = 0;
};

/// Removes buffs by group or by id.
class ImpactRemoveBuff : public ImpactData {
public:
    static void Describe(Class<ImpactRemoveBuff>& c);

    int m_BuffGroup = 0;
    int m_BuffId = 0;
    int m_BuffNum = 0; // at most so many; below 1: all
};

/// Changes the rounds left to the target's buffs of some groups.
class ImpactChangeBuffGroupRound : public ImpactData {
public:
    static void Describe(Class<ImpactChangeBuffGroupRound>& c);

    List<Ref<BuffGroupData>> m_GroupIDs; // 0 stands for the buff that carries this impact
    int m_ChangeRound = 0;
};

/// Brings a hero or a monster into the caster's camp.
class ImpactSummon : public ImpactData {
public:
    static void Describe(Class<ImpactSummon>& c);

    int m_NpcID = 0;
    int m_SType = 0; // 0: m_NpcID is a hero, otherwise a monster
    float m_AttackScale = 100;
    float m_HpScale = 100;
    int m_EffectID = 0;
    int m_BuffID = 0;
    int m_Round = -1; // how long it lives
    int m_PosType = 0;
};

/// Lets the target attack again.
class ImpactMove : public ImpactData {
public:
    static void Describe(Class<ImpactMove>& c);
};

/// Clears the cooldown of the skill in one slot.
class ImpactNextUseSkill : public ImpactData {
public:
    static void Describe(Class<ImpactNextUseSkill>& c);

    SkillLocate m_Uselocate = SkillLocate::Combo;
};

/// Marks a help skill as a defence.
class ImpactDefense : public ImpactData {
public:
    static void Describe(Class<ImpactDefense>& c);
};

/// Sets the status that changed actions test. A record of its own: no impact list can carry it.
class ImpactOnlyStatusID : public ImpactData {
public:
    static void Describe(Class<ImpactOnlyStatusID>& c);

    int m_statusID = 0;
};

/// A timeline that a skill may play instead of its own.
class ChangeActionData : public Object {
public:
    static void Describe(Class<ChangeActionData>& c);

    int m_actionID = 0;
    int m_statusID = 0;
    int m_rate = 0; // its weight among the alternatives
    NullableString GUID = NewNodeId();
};

/// Lets the skill that holds it pick among timelines.
class ImpactChangeAction : public ImpactData {
public:
    static void Describe(Class<ImpactChangeAction>& c);

    List<Ref<ChangeActionData>> m_changeActions;
};

} // namespace game::battle
