#pragma once

#include "base/Dict.h"
#include "base/GuidText.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/battle/Enums.h"

#include <cstdint>

namespace game::battle {

/// The result of one impact on one target.
class ImpactHurtData : public Object {
public:
    static void Describe(Class<ImpactHurtData>& c);

    PlaceRoleHurtType hurtType = PlaceRoleHurtType::Nomal;
    double hurtValue = 0; // the signed change of HP; for a summon its slot, for a changed action its id
    int targetStartID = 0;
    double absorbValue = 0; // what the target's shield took
    double lessValue = 0;
    double absorbHp = 0;  // regained by the attacker
    double absorbMp = 0;  // regained by the attacker
    double backHurt = 0;  // reflected to the attacker
    uint8_t compareV = 0; // 0: an ordinary result, 1: a dodge, 2: a hit that a shield charge took
};

/// The targets that the server chose for one action of a skill.
class SkillActionTargets : public Object {
public:
    static void Describe(Class<SkillActionTargets>& c);

    GuidText skillActionDataID; // the GUID of the action
    List<int> roleIDs;          // the targets' start ids

    // Not on the wire.
    bool isUse = false; // set by the replay
};

/// The skill of an attack and all that it caused.
class PlaceFightRoundSkillData : public Object {
public:
    static void Describe(Class<PlaceFightRoundSkillData>& c);

    /// Holds the same results and target entries.
    Ref<PlaceFightRoundSkillData> Clone() const { return New<PlaceFightRoundSkillData>(*this); }

    int skillID = 0;                                 // 0: no skill
    Dict<int, List<Ref<ImpactHurtData>>> impactHurt; // by impact id, in the order in which they occurred
    List<Ref<SkillActionTargets>> targets;
    // The outcomes of conditions and rolls, which the replay takes instead of evaluating them.
    Dict<int, bool> conditionDos;
};

/// One attack.
class PlaceFightRoundData : public Object {
public:
    static void Describe(Class<PlaceFightRoundData>& c);

    int id = 0;
    int attackId = 0; // the attacker's slot
    int targetId = 0; // the main target's slot
    PlaceRoleFightType attackType = PlaceRoleFightType::Nomal;
    PlaceRoleFightType targetType = PlaceRoleFightType::Nomal;
    int attackCamp = 0;
    int targetCamp = 0;
    Ref<PlaceFightRoundSkillData> skillData = New<PlaceFightRoundSkillData>();
    int connectID = 0; // for a combo, the slot of the fighter whose attack it joins

    // Not on the wire.
    bool doing = false; // set by the replay, which starts an attack at most once
};

} // namespace game::battle
