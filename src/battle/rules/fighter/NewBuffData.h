#pragma once

#include "base/KeptBlocks.h"
#include "battle/rules/fighter/BuffGroups.h"
#include "battle/rules/status/BaseStatus.h"
#include "records/battle/action/BuffActionData.h"

#include <optional>

namespace game::battle {

class ImpactBuffInfect;
class ImpactResistBuffGroup;
class RoleSkill;
class SkillData;
struct ImpactProBindProNew;

/// One layer of a buff on a fighter. Its memory serves the next buff once nothing holds it any more, so re-applying a
/// buff allocates nothing once warm; each buff is still an object of its own.
class NewBuffData : public Object {
public:
    /// Forgets its definition, its caster, its groups and all that it has done, as a new one knows nothing; its lists
    /// keep their room.
    void Init();

    /// Its key in the snapshots of a battle record, which changes with its rounds.
    int64_t GetOnlyID() const;
    std::string GetName() const;
    std::string GetTip() const;

    bool HasGroup(int id) const { return groupStatus.GetKeyStatus(GroupBit(id)); }
    bool IsBadBuff();

    bool isTrigger() const { return baseData->m_BuffType == BuffType::Trigger; }
    /// Its definition if it is a trigger buff for that event, else null.
    Ref<BuffTriggerActionData> TriggerFor(TriggerConditionType event) const;
    /// Counts one more event that reached a trigger buff; false once it has had its share.
    bool CheckCNum();

    Ref<BuffActionData> baseData;
    Weak<RoleSkill> attack; // the caster
    Ref<SkillData> skill;   // that cast it, if known
    BaseStatus groupStatus;
    BaseStatus rejectGroupStatus;
    int aStartID = 0; // the caster's
    int startID = 0;  // the holder's
    int startRound = 0;
    int round = 0;             // it goes at the end of this one
    bool isInfectBuff = false; // it spread here from another fighter
    int effectID = 0;          // the handle of its effect

    bool isDo = false; // its actions are applied
    int DoRound = 0;   // when they were last repeated

    // How often a trigger buff has fired in this round and in all, and how often its event came.
    int oneRoundNum = 0;
    int maxNum = 0;
    int conditionMaxNum = 0;
    // How many times a counting trigger should be applied, and is.
    int triggerDoNum = 0;
    int lastTriggerDoNum = 0;

    // What its lasting impacts keep.
    double shieldNum = 0;
    double shieldHitNum = 0;
    Ref<ImpactBuffInfect> impactBuffInfect;
    List<Ref<ImpactProBindProNew>> proBindPros;
    Dict<Ref<ImpactResistBuffGroup>, int> resistBuffGroups; // the times left

private:
    std::optional<bool> badBuff;
};

} // namespace game::battle
