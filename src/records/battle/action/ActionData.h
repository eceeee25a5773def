#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/battle/action/Enums.h"
#include "records/battle/action/ListEntries.h"
#include "records/battle/action/TargetBaseData.h"
#include "records/codec/NodeIds.h"

namespace game::battle {

class ImpactData;

/// One step of a skill or buff. Actions and impacts hold each other, and so form the skill's tree.
class ActionData : public Object {
public:
    static void Describe(Class<ActionData>& c);

    std::string jsonType() const { return "Game." + ClassName(); }
    /// A new action of the same class that holds the same nodes.
    Ref<ActionData> Clone() const;
    /// The actions that a bullet, a buff or a passive action carries; null for the other kinds.
    virtual List<Ref<ActionData>>* carriedActions() { return nullptr; }

    int m_ID = 0;                                             // unique within the skill
    ActionFrameEvent m_EventMsg = ActionFrameEvent::Attack_1; // the mark on the timeline that starts it
    ActionType m_Type = ActionType::Normal;
    Ref<TargetBaseData> m_TargetData = New<TargetBaseData>();
    List<Ref<ConditionIntData>> m_Conditions; // on the caster
    int m_HitSoundID = 0;
    int m_HitEffectID = 0; // shown on each target
    int m_EffectID = 0;    // shown at the start
    int m_SoundID = 0;
    List<Ref<ConditionIntData>> m_TargetConditions; // on each target
    NullableString GUID = NewNodeId();

    // Not on the wire.
    bool isEmpty = false;
};

/// Applies impacts to each of its targets.
class ImpactActionData : public ActionData {
public:
    static void Describe(Class<ImpactActionData>& c);

    List<Ref<ImpactData>> m_ImpactList;
};

} // namespace game::battle
