#pragma once

#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/battle/action/Enums.h"
#include "records/codec/NodeIds.h"

namespace game::battle {

/// A row of the condition table as a list element.
class ConditionIntData : public Object {
public:
    static void Describe(Class<ConditionIntData>& c);

    int m_I = 0;
    NullableString GUID = NewNodeId();
};

/// A trigger event as a list element.
class ConditionTypeData : public Object {
public:
    static void Describe(Class<ConditionTypeData>& c);

    TriggerConditionType m_CType = TriggerConditionType::BeHit;
    NullableString GUID = NewNodeId();
};

/// A trigger's parameter as a list element.
class ParamData : public Object {
public:
    static void Describe(Class<ParamData>& c);

    float m_P = 0;
    NullableString GUID = NewNodeId();
};

/// A buff group as a list element.
class BuffGroupData : public Object {
public:
    static void Describe(Class<BuffGroupData>& c);

    int m_ID = 0; // 0 to 30: a bit of the group word
    NullableString GUID = NewNodeId();
};

/// A group of buffs that exclude each other, as a list element.
class BuffRejectGroupData : public Object {
public:
    static void Describe(Class<BuffRejectGroupData>& c);

    int m_ID = 0;
    NullableString GUID = NewNodeId();
};

} // namespace game::battle
