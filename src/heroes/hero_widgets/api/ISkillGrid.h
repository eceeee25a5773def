#pragma once

// The icon of one hero skill ("UI/Hero/SkillGrid"); a touch opens its tip beside it. Screens get one from the hero
// logic and then choose tip, lock and where the tip goes:
//
//     const Ref<ISkillGrid> grid = co_await heroes->CreatGridAsync(heroes->GetSkillItem(id, 0, name, type), slot);
//     grid->SetLocateTarget(slot);

#include "economy/reward/api/ICountableGrid.h"

namespace game::hero {
class ISkill;
}

namespace game::hero_widgets {

class ISkillGrid : public IGrid {
public:
    virtual void SetData(const Ref<hero::ISkill>& data) = 0;
    /// On at creation: a touch opens the skill's tip.
    virtual void SetTipsVisible(bool b) = 0;
    virtual void SetLock(bool b) = 0;
    /// The tip opens at this node.
    virtual void SetLocateTarget(const Ref<Node>& target) = 0;
};

} // namespace game::hero_widgets
