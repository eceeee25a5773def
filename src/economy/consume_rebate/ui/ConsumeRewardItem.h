#pragma once

// A step of the consume rebate: its title and rewards, the total spent against its threshold, and one mark:
// claimable (with the claim), claimed, pending, or missed once the activity has ended.

#include "records/consume_rebate/ConumeRewardData.h"
#include "ui/core/UIItemWidget.h"

namespace game::money {
class MoneyIconUI;
}

namespace game::consume_rebate {

class ConsumeRewardItem final : public UIItemWidget {
public:
    static void Describe(Class<ConsumeRewardItem>& c);

    void SetData(Ref<ConumeRewardActivity> act, Ref<DBConsumeRewardItem> stage);
    void RefreshStatus();
    void OnClickRewardGet();

    Ref<Node> rewardRoot;
    Ref<Label> progress;
    Ref<Node> hasGetObj;
    Ref<Node> hasReachObj;
    Ref<Node> notReachObj;
    Ref<Node> overtimeObj;
    Ref<money::MoneyIconUI> money;
    Ref<Label> title;
    Ref<ConumeRewardActivity> mAct;
    Ref<DBConsumeRewardItem> mcrItem;
};

} // namespace game::consume_rebate
