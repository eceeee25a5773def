#pragma once

#include "base/Decimal.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/activity/BaseActivity.h"
#include "records/activity/DBActivity.h"
#include "records/player/PlayerLogicDataBase.h"
#include "records/reward/RewardSet.h"

namespace game::pay_shop {

/// One step of a rebate on payments.
class DBPayRebateItem : public Object {
public:
    static void Describe(Class<DBPayRebateItem>& c);

    Ref<RewardSet> rewardList = New<RewardSet>();
    int orderid = 0;
    int num = 0;
};

/// An activity that rewards payments.
class PayRebateActivity : public activity::BaseActivity {
public:
    static void Describe(Class<PayRebateActivity>& c);

    /// Also takes the source's rebates (the same list, not a copy) when it rewards payments too.
    void Clone(const activity::BaseActivity& source) override;

    List<Ref<DBPayRebateItem>> rebateList;
};

/// The stored form of PayRebateActivity.
class DBPayRebate : public activity::DBActivity {
public:
    static void Describe(Class<DBPayRebate>& c);

    List<Ref<DBPayRebateItem>> rebateList;
};

/// An activity that lowers the prices of the official store.
class SorvelOfficialPayActivity : public activity::BaseActivity {
public:
    static void Describe(Class<SorvelOfficialPayActivity>& c);

    /// Also copies the rate when the source lowers the prices too.
    void Clone(const activity::BaseActivity& source) override;

    float reducedRate = 0;
};

/// The stored form of SorvelOfficialPayActivity.
class DBSorvelOfficialPay : public activity::DBActivity {
public:
    static void Describe(Class<DBSorvelOfficialPay>& c);

    float reducedRate = 0;
};

/// The saved purchases and rebates.
class PayShopPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<PayShopPublicDatas>& c);

    List<int> buyList;
    int payShopVersion = 0;
    int sumDiamond = 0;
    bool IsFetchFirstPayReward = false;
    Decimal sumMoney;
    Dict<Guid, List<int>> payRebateGetRewardList;
    Dict<Guid, int> sumPayDiamond;
    Dict<Guid, Dict<int, int>> allDiaBuyTimeDic;
};

} // namespace game::pay_shop
