#pragma once

#include "base/Enum.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/codec/NodeIds.h"

namespace game::battle {

/// The shape of the area that a skill aims at.
GAME_ENUM(SkillTargetType, None = 1, Nearly = 2, Postion = 3, Round = 4, Sector = 5, Rectangle = 6, Parabola = 7);

/// The area that a skill aims at. No skill holds one.
class ControlBaseData : public Object {
public:
    static void Describe(Class<ControlBaseData>& c);

    std::string jsonType() const { return "Game." + ClassName(); }

    SkillTargetType m_SkillTargetType = SkillTargetType::Nearly;
    NullableString GUID = NewNodeId();
};

/// The surroundings of the caster.
class NearlyControl : public ControlBaseData {
public:
    static void Describe(Class<NearlyControl>& c);

    float m_Radius = 0;
};

/// A point within a range.
class PostionControl : public ControlBaseData {
public:
    static void Describe(Class<PostionControl>& c);

    float m_TargetRange = 0;
    NullableString m_ResPath;
};

/// A circle.
class RoundControl : public ControlBaseData {
public:
    static void Describe(Class<RoundControl>& c);

    float m_Radius = 0;
    NullableString m_ResPath;
};

/// A sector of a circle.
class SectorControl : public ControlBaseData {
public:
    static void Describe(Class<SectorControl>& c);

    float m_Angle = 0;
    float m_Radius = 0;
    NullableString m_ResPath;
};

/// A rectangle.
class RectangleControl : public ControlBaseData {
public:
    static void Describe(Class<RectangleControl>& c);

    float m_Wide = 0;
    float m_Radius = 0;
    NullableString m_ResPath;
};

/// A cooldown that several skills share. No skill holds one.
class CDGroupData : public Object {
public:
    static void Describe(Class<CDGroupData>& c);

    int m_id = 0;
    int m_type = 0;
    int m_cd = 0;
    int m_maxnum = 0;
    NullableString GUID = NewNodeId();
};

} // namespace game::battle
