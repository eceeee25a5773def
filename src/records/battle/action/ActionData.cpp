/*
 * Copies an action shallowly, so the copy shares its nodes with the original.
 */
#include "records/battle/action/ActionData.h"

#include "records/battle/skill/SkillNodes.h"

namespace game::battle {

Ref<ActionData> ActionData::Clone() const {
    const auto copy = Cast<ActionData>(ShallowCopy(*this));
    // Set explicitly because `isEmpty` is not a wire field.
    copy->isEmpty = isEmpty;
    return copy;
}

} // namespace game::battle
