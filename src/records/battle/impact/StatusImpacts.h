#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/ProType.h"
#include "records/battle/action/Enums.h"
#include "records/battle/action/ListEntries.h"
#include "records/battle/impact/Enums.h"
#include "records/battle/impact/ImpactData.h"
#include "records/battle/skill/Enums.h"

namespace game::battle {

/// Changes a property by an amount and by a share of its base value.
class ImpactProperty : public ImpactData {
public:
    static void Describe(Class<ImpactProperty>& c);

    BaseProType m_PropertyID = BaseProType::HP_Max;
    float m_Value1 = 0;
    float m_Scale1 = 0;
};

/// Scales what later ImpactProperty impacts do to one property of the holder.
class ImpactAmendProperty : public ImpactData {
public:
    static void Describe(Class<ImpactAmendProperty>& c);

    BaseProType m_PropertyID = BaseProType::HP_Max;
    float m_Scale = 0;
};

/// Changes one property in layers that follow another.
class ImpactProBindPro : public ImpactData {
public:
    static void Describe(Class<ImpactProBindPro>& c);

    BaseProType m_ConditionPro = BaseProType::HP_Max; // the property that is watched
    bool m_CompareFlage = false;
    int m_CompareScale = 0;
    float m_CompareValueScale = 0;
    int m_LayerMax = 0;
    BaseProType m_ChangePro = BaseProType::Attack;
    float m_ChangeScale = 0; // per layer
};

/// Sets a bit of the holder's status word.
class ImpactState : public ImpactData {
public:
    static void Describe(Class<ImpactState>& c);

    StateType m_State = StateType::Immune;
    int m_effectID = 0;
};

/// Gives a shield.
class ImpactShield : public ImpactData {
public:
    static void Describe(Class<ImpactShield>& c);

    int m_Life = 0;
    float m_LifeScale = 0;
    float m_AttackScale = 0;
    bool m_Target = false; // the shares are of the holder's HP and attack, not the caster's
    int m_HitNum = 0;      // the hits that it absorbs
};

/// Revives the holder with a share of its maximum HP.
class ImpactImmune : public ImpactData {
public:
    static void Describe(Class<ImpactImmune>& c);

    float m_LifeScale = 0;
};

/// Makes the impacts of one kind fail on the holder.
class ImpactNull : public ImpactData {
public:
    static void Describe(Class<ImpactNull>& c);

    int m_impactID = 0; // an ImpactType
};

/// Replaces a skill.
class ImpactChangeSkill : public ImpactData {
public:
    static void Describe(Class<ImpactChangeSkill>& c);

    int m_SkillId = 0;
    int m_ChangeSkillId = 0;
    bool m_SkillIsUse = false; // waits until the skill has been used
};

/// Changes the cooldown of the skill in one slot.
class ImpactSkillCD : public ImpactData {
public:
    static void Describe(Class<ImpactSkillCD>& c);

    SkillLocate m_locate = SkillLocate::Help;
    int m_cdRound = 0;
};

/// Changes the healing of the skill in one slot.
class ImpactSkillCure : public ImpactData {
public:
    static void Describe(Class<ImpactSkillCure>& c);

    SkillLocate m_locate = SkillLocate::Help;
    float m_cureScale = 0;
};

/// Brings a copy of a fighter onto the field.
class ImpactCopyRole : public ImpactData {
public:
    static void Describe(Class<ImpactCopyRole>& c);

    int m_CopyType = 0;
    bool m_CopyCamp = false;
    int m_CopyRoleHp = 0;
    int m_ReturnRoleHp = 0;
    int m_EffectID = 0;
    List<Ref<ConditionIntData>> m_CopyConditions;
    int m_BuffId = 0;
    int m_Round = -1; // how long the copy lives
    int m_CopyRoleMp = 0;
    int m_ReturnRoleMp = 0;
};

/// Lets the holder strike back.
class ImpactFightBack : public ImpactData {
public:
    static void Describe(Class<ImpactFightBack>& c);

    float m_Scale = 100; // the chance
    int m_skillID = 0;
    bool m_isTrigger = false;
};

/// Resists the buffs of some groups.
class ImpactResistBuffGroup : public ImpactData {
public:
    static void Describe(Class<ImpactResistBuffGroup>& c);

    List<Ref<BuffGroupData>> buffs;
    int num = -1;          // how many times; -1: without limit
    float m_Percent = 100; // the chance
};

/// Changes the rounds of the buffs of some groups that the holder casts from now on.
class ImpactChangeAddBuffGroupRound : public ImpactData {
public:
    static void Describe(Class<ImpactChangeAddBuffGroupRound>& c);

    List<Ref<BuffGroupData>> m_GroupIDs;
    int m_ChangeRound = 0;
};

/// Spreads the buff that carries it when one of some events happens.
class ImpactBuffInfect : public ImpactData {
public:
    static void Describe(Class<ImpactBuffInfect>& c);

    ActionTargetType m_targetType = ActionTargetType::MyFirstNotMe;
    List<Ref<ConditionTypeData>> m_cTypes;
};

/// Has the holder run this impact's actions whenever an event happens to some other fighters.
class ImpactTriggerToMe : public ImpactData {
public:
    static void Describe(Class<ImpactTriggerToMe>& c);

    TriggerConditionType m_triggerConditionType = TriggerConditionType::BeCrit;
    ActionTargetType m_TargetType = ActionTargetType::EnemyTarget; // whose events
    ActionTargetType m_ImpactTargetType = ActionTargetType::Self;  // who receives the effect
};

} // namespace game::battle
