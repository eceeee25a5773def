#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/battle/action/ActionData.h"
#include "records/battle/action/ListEntries.h"
#include "records/battle/skill/Enums.h"
#include "records/battle/skill/SkillMoveWay.h"

#include <string>

namespace game::battle {

/// A skill: its cost, its cooldown and the tree of its actions. The top record of a skill file.
class SkillData : public Object {
public:
    static void Describe(Class<SkillData>& c);

    int m_ID = 0;
    int m_NameID = 0;
    int m_DescID = 0;
    List<Ref<ConditionIntData>> m_Conditions;
    int m_CDTime = 0; // in rounds
    SkillCDType m_CDType = SkillCDType::Normal;
    int m_CDShow = 0; // the cooldown that the player is told
    SkillType m_SkillType = SkillType::Normal;
    SkillExpendType m_SkillExpendType = SkillExpendType::Mana;
    int m_SkillExpendValue = 0;
    float m_SkillExpendRatio = 0;
    int m_SkillAddMp = 0; // gained by the caster
    SkillUseOrder m_useOrder = SkillUseOrder::Default;
    List<Ref<ActionData>> m_ActionList;
    Dict<std::string, int> typeIds; // id counters by name
    // "field#node GUID" to "wildcard#value": the values that levels and passive skills may rewrite.
    Dict<std::string, std::string> proKeys;
    NullableString GUID = Guid::NewGuid().ToString();
    Ref<SkillMoveWay> m_MoveWay;

    // Not on the wire.
    Dict<std::string, std::string> allProKeys;
    int skillLevel = 1; // the level that this copy was set to
};

/// A bundle of skills.
class FTAllSkilldData : public Object {
public:
    static void Describe(Class<FTAllSkilldData>& c);

    List<Ref<SkillData>> skills;
};

/// Skills to merge into the loaded ones.
class SyncSkilldDatas : public Object {
public:
    static void Describe(Class<SyncSkilldDatas>& c);

    List<Ref<SkillData>> skills;
};

} // namespace game::battle
