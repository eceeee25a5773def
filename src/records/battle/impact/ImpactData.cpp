/*
 * Copies impacts and keeps the action lists of the living copies in step through one shared
 * register.
 */
#include "records/battle/impact/ImpactData.h"

#include "records/battle/skill/SkillNodes.h"

namespace game::battle {

Ref<ImpactData> ImpactData::Clone() {
    if (!clones) {
        clones = std::make_shared<List<Weak<ImpactData>>>();
        // The original joins too, so a change made on a clone reaches it.
        clones->Add(this);
    }
    const auto copy = Cast<ImpactData>(ShallowCopy(*this));
    copy->clones = clones;
    clones->Add(copy);
    return copy;
}

void ImpactData::ShareActionList() {
    if (!clones)
        return;
    for (const Weak<ImpactData>& clone : *clones)
        if (clone && clone != this)
            clone->m_ActionList = m_ActionList;
}

} // namespace game::battle
