#pragma once

#include "base/Enum.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/battle/action/Enums.h"
#include "records/codec/NodeIds.h"

namespace game::battle {

/// How a target stands to the caster.
GAME_ENUM(TargetRelation, Enemy = 1, FriendNotMe = 2, Npc = 3, FriendAndMe = 4);

/// The values of ActionTargetType that aim at the caster's own camp.
GAME_ENUM(ActionFriendTargetType, Self = 3, MyFirst = 4, AllMy = 9, MyHorizontal = 12, MyAllFirstRandom = 14,
          MyFirstLowHpScale = 16, MyFirstRandomHp = 17, NowHorizontal = 18, MyFirstNotMe = 19, MyOne = 20, MyTwo = 21,
          MyThree = 22, MyReserve = 28, MyReserveOne = 29, MyAllReserve = 30, MyAllReserveRandomOne = 31,
          MyAllFirstRandom1 = 32);

/// Whom an action hits. Only this very class can travel as an action's target.
class TargetBaseData : public Object {
public:
    static void Describe(Class<TargetBaseData>& c);

    ActionTargetType m_TargetType = ActionTargetType::EnemyTarget;
    NullableString GUID = NewNodeId();
};

/// Targets within the skill's range. A record of its own: what it inherits does not travel.
class SkillRangeTarget : public TargetBaseData {
public:
    static void Describe(Class<SkillRangeTarget>& c);

    TargetRelation m_TargetRelation = {};
    int m_TargetmCondition = 0;
    int m_TargetCount = 0;
};

/// Targets within a radius. A record of its own: what it inherits does not travel.
class RelativeRangeTarget : public TargetBaseData {
public:
    static void Describe(Class<RelativeRangeTarget>& c);

    TargetRelation m_TargetRelation = {};
    int m_TargetmCondition = 0;
    int m_TargetCount = 0;
    float m_Radius = 0;
};

} // namespace game::battle
