#pragma once

// The consume rebate: while a rebate activity runs, the server counts the diamonds that the player spends, and each
// step of the activity can be claimed once that total reaches it. Each activity names its group in its data; the
// badges are kept per group.

#include "base/Event.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "records/consume_rebate/ConumeRewardData.h"

namespace game::consume_rebate {

constexpr Guid ConumeRewardLogicId{"C8A17D69-AA10-4538-B736-73F36FE854D2"};

/// What the rebate's page and its steps ask of it; they reach it as GetPlayerLogic<IConumeRewardLogic>().
class IConumeRewardLogic {
public:
    virtual ~IConumeRewardLogic() = default;

    virtual void TrtGetReward(Guid actGuid, const Ref<DBConsumeRewardItem>& stage) = 0;
    virtual bool ConsumeRebateIsGetReward(Guid actid, int orderId) const = 0;
    /// 0 while none is stored.
    virtual int GetConsumeProcess(Guid actid) const = 0;

    /// A claim was granted.
    Event<> OnConsumRewardRefreshEvent;
};

} // namespace game::consume_rebate
