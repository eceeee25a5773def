#pragma once

// The player's side of the consume rebate: the totals that the server pushes and the steps claimed, by activity. A
// claim goes to the server unchecked, and is recorded once it agrees; the page listens for that. The badges count a
// reached, unclaimed step of a running or ended activity, in all and per group.

#include "base/Event.h"
#include "base/Guid.h"
#include "economy/consume_rebate/api/IConumeRewardLogic.h"
#include "records/activity/IActivity.h"
#include "records/consume_rebate/ConumeRewardData.h"
#include "shell/player/PlayerLogicPublic.h"

#include <optional>

namespace game {
class Node;
}

namespace game::consume_rebate {

class ConumeRewardClientLogic final : public Singleton<ConumeRewardClientLogic, PlayerLogicPublic>,
                                      public IConumeRewardLogic {
public:
    static constexpr std::string_view repeatError =
        "Game.ConumeReward.ConumeRewardClientLogic repeat s_singleton error!";

    void SyncActConsume(Guid actId, int diaNum);
    void TrtGetReward(Guid actGuid, const Ref<DBConsumeRewardItem>& stage) override;
    bool ConsumeRebateIsGetReward(Guid actid, int orderId) const override;
    int GetConsumeProcess(Guid actid) const override;
    bool HasPayShopRebatReady() const;
    bool HasPayShopRebatReady(int group) const;
    int CanGetRebat() const { return HasPayShopRebatReady() ? 1 : 0; }
    int CanGetRebat(int group) const { return HasPayShopRebatReady(group) ? 1 : 0; }
    /// Appends, even a step claimed before.
    void AddConsumeReward(Guid actid, int orderid);
    void RefreshConsumeReward() { OnConsumRewardRefreshEvent.Raise(); }
    /// The badge of a rebate's tab.
    void RegActivityRed(const Ref<Node>& entry, const Ref<activity::IActivity>& activity);

    const Ref<ConumeRewardPublicDatas>& data() const { return publicData; }

private:
    void Load() override;
    void BindPushes(PushTable& pushes) override;
    /// With `group`, only the activities of that group and those without one.
    bool RebateReady(std::optional<int> group) const;

    SavedData<ConumeRewardPublicDatas> publicData{this, New<ConumeRewardPublicDatas>()};
};

/// An activity's data as a decimal number; nullopt when it is not one.
std::optional<int> GroupOf(const activity::IActivity& activity);

} // namespace game::consume_rebate
