#pragma once

#include "base/Enum.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/codec/NodeIds.h"

namespace game::battle {

/// How the caster gets to its place.
GAME_ENUM(TargetPointWay, Run = 1, Jump = 2, Teleport = 3, Rush = 4);

/// Where the caster stands to act.
GAME_ENUM(TargetPointType, EnemyFront = 1, EnemyBack = 2, Origin = 3, Formation = 4);
GAME_ENUM(TargetOtherPointType, TargetFront = 1, TargetBack = 2, Formation = 3);

/// How the caster moves and which timeline it plays.
class SkillMoveWay : public Object {
public:
    static void Describe(Class<SkillMoveWay>& c);

    std::string jsonType() const { return "Game." + ClassName(); }
    virtual TargetPointType GetTargetPointType() const { return TargetPointType::EnemyFront; }

    TargetPointWay m_TargetPointWay = TargetPointWay::Run;
    int m_SkillActionId = 0; // the timeline; below 1: none
    float m_Time = 0;
    bool m_IsLoopAnim = false;
    NullableString GUID = NewNodeId();
};

/// The caster runs to its place.
class SkillMoveRun : public SkillMoveWay {
public:
    static void Describe(Class<SkillMoveRun>& c);

    TargetPointType GetTargetPointType() const override { return m_TargetPointType; }

    TargetPointType m_TargetPointType = TargetPointType::EnemyFront;
    float m_Distance = 0.5f;
};

/// The caster rushes to its place, with an animation for each of three phases.
class SkillMoveRush : public SkillMoveWay {
public:
    static void Describe(Class<SkillMoveRush>& c);

    TargetPointType GetTargetPointType() const override { return m_PointType; }

    TargetPointType m_PointType = TargetPointType::EnemyFront;
    float m_Distance = 0.5f;
    float m_Speed = 0;
    NullableString m_Action1;
    NullableString m_Action2;
    NullableString m_Action3;
};

/// The caster jumps to its place, with an animation for each of three phases.
class SkillMoveJump : public SkillMoveWay {
public:
    static void Describe(Class<SkillMoveJump>& c);

    TargetPointType GetTargetPointType() const override { return m_PointType; }

    TargetPointType m_PointType = TargetPointType::EnemyFront;
    float m_Distance = 0.5f;
    float m_Speed = 0;
    NullableString m_Action1;
    NullableString m_Action2;
    NullableString m_Action3;
};

/// The caster appears at its place.
class SkillMoveTeleport : public SkillMoveWay {
public:
    static void Describe(Class<SkillMoveTeleport>& c);

    TargetPointType GetTargetPointType() const override { return m_TargetPointType; }

    TargetPointType m_TargetPointType = TargetPointType::EnemyFront;
    float m_Distance = 0.5f;
};

} // namespace game::battle
