#pragma once

// What the growth targets' windows and the hub's target strip ask of the growth targets. They reach it as
// GetPlayerLogic<IGrowthTargetLogic>().

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/List.h"
#include "base/Ref.h"
#include "base/Task.h"

namespace game::growth_target {

struct Growthtarget_ITEM;

class IGrowthTargetLogic {
public:
    virtual ~IGrowthTargetLogic() = default;

    virtual bool IsFatchReward(int growthTargetID) const = 0;
    virtual bool IsEnterPage(int growthTargetID) const = 0;
    /// The date a day-count target is reached; now for any other id.
    virtual DateTime GetTargetDateTime(int configID) const = 0;
    /// A statistics target is recorded, with its event, the first time it is found finished.
    virtual bool IsGrowthTargetComplete(int growthTargetID) = 0;
    /// Every target by order, then id; built once.
    virtual const List<Ref<Growthtarget_ITEM>>& GetConfigList() = 0;
    /// The open targets of the first open target's order.
    virtual List<Ref<Growthtarget_ITEM>> GetPushTargets() = 0;
    virtual Task<bool> RequestFatchReward(int growthTargetID) = 0;
    virtual Task<bool> RequestEnterPage(int growthTargetID) = 0;
    virtual bool IsHaveNotFatchReward() = 0;
    virtual bool IsHaveCanEnterItem() = 0;

    Event<int> OnCompleteGrowthTargetEvent;
    Event<int> OnFatchRewardGrowthTargetEvent;
    Event<int> OnTargetPageEnterEvent;
};

} // namespace game::growth_target
