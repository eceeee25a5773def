#pragma once

#include "base/Set.h"
#include "records/battle/skill/SkillData.h"

namespace game {
struct ConditionItem;
}

namespace game::battle {

class ImpactChangeAction;
class ImpactChangeTargetDamage;
class RoleSkill;
class SkillActionData;

/// One skill in one slot of one fighter.
class NewSkillData : public Object {
public:
    // These set useRound from the skill's round condition: when it is registered, when it is used, and to the earliest
    // that the condition allows.
    void Init(int nowRound);
    void UseInit(int nowRound, int cdChange);
    void SetDownUseRound(int nowRound);

    void AddChangeDamage(const Ref<RoleSkill>& target, const Ref<ImpactChangeTargetDamage>& damage);
    /// The percent by which this use's damage to the target changes.
    float GetChangeDamage(const Ref<RoleSkill>& target) const;

    /// The timeline that the definition names; 0 and null for none.
    int ownActionID() const { return baseData->m_MoveWay ? baseData->m_MoveWay->m_SkillActionId : 0; }
    Ref<SkillActionData> GetSkillActionData() const;

    /// Makes baseData a copy that may be edited, once. The copy is of the skill at level 1.
    void CloneSkillData();

    Ref<SkillData> baseData;
    SkillLocate skillLocate = SkillLocate::Help;
    bool isEnable = true;
    bool isAuto = true; // it may be chosen without being asked for
    bool isUsed = false;
    int useRound = -1; // the first round in which its round condition holds
    Ref<ConditionItem> roundCondition;
    Ref<ImpactChangeAction> changeAction;
    Set<int> skillEffectIDs; // to be loaded before the battle

    // Of the current use.
    int skillActionID = 0;
    int hitNum = 0;

private:
    Dict<Weak<RoleSkill>, List<Ref<ImpactChangeTargetDamage>>> changeDamages;
    bool _cloneSkillDataFlag = false;
};

/// The timeline that a fighter is playing.
class NewSkillActionData : public Object {
public:
    Ref<SkillActionData> baseData;
    int checkFrame = 0; // the first that has not been played
};

} // namespace game::battle
