#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/activity/BaseActivity.h"
#include "records/activity/DBActivity.h"
#include "records/player/PlayerLogicDataBase.h"
#include "records/reward/RewardSet.h"

namespace game::consume_rebate {

/// One step of a rebate on spending.
class DBConsumeRewardItem : public Object {
public:
    static void Describe(Class<DBConsumeRewardItem>& c);

    Ref<RewardSet> rewardList = New<RewardSet>();
    int orderid = 0;
    int num = 0;
};

/// An activity that rewards spending.
class ConumeRewardActivity : public activity::BaseActivity {
public:
    static void Describe(Class<ConumeRewardActivity>& c);

    /// Shares the source's list of steps.
    void Clone(const activity::BaseActivity& source) override;

    List<Ref<DBConsumeRewardItem>> rebateList;
};

/// The stored form of ConumeRewardActivity.
class DBConumeReward : public activity::DBActivity {
public:
    static void Describe(Class<DBConumeReward>& c);

    List<Ref<DBConsumeRewardItem>> rebateList;
};

/// The saved steps fetched and amounts spent, by activity.
class ConumeRewardPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<ConumeRewardPublicDatas>& c);

    /// Replaces the activity's total.
    int SetConsumeSum(Guid activity, int sum) {
        consumeRewardSum.Set(activity, sum);
        return sum;
    }

    Dict<Guid, List<int>> consumeRewardGetList;
    Dict<Guid, int> consumeRewardSum;
};

} // namespace game::consume_rebate
