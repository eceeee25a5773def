#pragma once

#include "base/Enum.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/battle/action/ActionData.h"
#include "records/codec/NodeIds.h"

namespace game::battle {

/// The kind of node that a passive skill appends to.
GAME_ENUM(PassiveParentNodeType, Skill = 1, Action = 2, Impact = 3);

/// Removes a node from another skill.
class PassiveImpactDeleteIDData : public Object {
public:
    static void Describe(Class<PassiveImpactDeleteIDData>& c);

    int m_SkillID = 0;
    PassiveParentNodeType m_Type = PassiveParentNodeType::Action;
    int m_ImpactID = 0;
    NullableString GUID = NewNodeId();
};

/// Copies a node of one skill into another.
class PassiveImpactAddIDData : public Object {
public:
    static void Describe(Class<PassiveImpactAddIDData>& c);

    int m_SkillID = 0; // the skill that receives it
    PassiveParentNodeType m_Type = PassiveParentNodeType::Action;
    int m_ActionID = 0;   // the node that receives it; below 1: the skill itself
    int m_AddSkillID = 0; // the skill that holds it
    int m_AddImpactID = 0;
    NullableString GUID = NewNodeId();
};

/// A new value for one wildcard.
class WildcardReplaceData : public Object {
public:
    static void Describe(Class<WildcardReplaceData>& c);

    NullableString m_Wildcard = "";
    NullableString m_Value = "";
    NullableString GUID = NewNodeId();
};

/// Replaces values of another skill.
class PassiveWildcardReplaceData : public Object {
public:
    static void Describe(Class<PassiveWildcardReplaceData>& c);

    int m_SkillID = 0;
    List<Ref<WildcardReplaceData>> m_Datas;
    NullableString GUID = NewNodeId();
};

/// The action of a passive skill, which edits the fighter's other skills once.
class PassiveActionData : public ActionData {
public:
    static void Describe(Class<PassiveActionData>& c);

    List<Ref<ActionData>>* carriedActions() override { return &m_ActionList; }

    List<Ref<ActionData>> m_ActionList;
    List<Ref<PassiveImpactDeleteIDData>> m_DeleteIDs;
    List<Ref<PassiveImpactAddIDData>> m_AddIDs;
    List<Ref<PassiveWildcardReplaceData>> m_ChangeDatas;
};

} // namespace game::battle
