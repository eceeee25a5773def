#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/battle/action/ActionData.h"
#include "records/battle/action/ListEntries.h"
#include "records/battle/impact/Enums.h"
#include "records/codec/NodeIds.h"

#include <memory>

namespace game::battle {

/// The smallest effect of a skill. Percentages in its kinds are whole numbers: 100 means 100%.
class ImpactData : public Object {
public:
    static void Describe(Class<ImpactData>& c);

    std::string jsonType() const { return "Game." + ClassName(); }
    /// A new impact of the same class that holds the same nodes. The two also go on sharing their m_ActionList,
    /// provided that whoever adds to it or removes from it calls ShareActionList.
    Ref<ImpactData> Clone();
    void ShareActionList();

    int m_ID = 0; // unique within the skill
    ImpactType m_Type = ImpactType::Impact_Type_Damage;
    List<Ref<ConditionIntData>> m_Conditions;
    List<Ref<ActionData>> m_ActionList; // what follows from it
    NullableString m_tipImgName = "";   // floats over the target when it applies
    NullableString GUID = NewNodeId();

private:
    std::shared_ptr<List<Weak<ImpactData>>> clones; // this one among them; null until it is cloned
};

} // namespace game::battle
