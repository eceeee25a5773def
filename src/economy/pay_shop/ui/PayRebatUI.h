/*
 * Declares the rebate page and the row widget that it creates for each stage. Page and rows hold
 * the same activity, and each row also holds its own stage, so it can refresh and claim by itself.
 * Until SetData has given a row both, its refresh and its claim do nothing.
 */
#pragma once

// The page of a top-up rebate in the activity window: one row per stage, with its progress and its claim.

#include "economy/activity/api/UIActivityData.h"
#include "records/pay_shop/PayShopData.h"

namespace game::money {
class MoneyIconUI;
}

namespace game::pay_shop {

class PayRebatItem;

class PayRebatUI final : public activity::ActivityComplexChildWidget {
public:
    static constexpr const char* Path = "UI/PayShop/PayRebatUI";

    static void Describe(Class<PayRebatUI>& c);

    void CreateImpl(const Ref<ComplexChildData>& data) override;
    void Refresh();
    void RefreshStatus();

    Ref<Node> itemRoot;
    Ref<Node> actOverTime;
    Ref<Label> actTime;

protected:
    void RefreshActivity() override;

private:
    Ref<PayRebateActivity> mAct;
    // Filled by Refresh in the order of rebateList, and kept so that status updates can reach the
    // rows.
    List<Ref<PayRebatItem>> mItems;
};

/// One stage: "UI/PayShop/PayRabatItem".
class PayRebatItem final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/PayShop/PayRabatItem";

    static void Describe(Class<PayRebatItem>& c);

    void SetData(const Ref<PayRebateActivity>& act, const Ref<DBPayRebateItem>& crItem);
    void RefreshStatus();
    void OnClickRewardGet();
    void OnClickGotoRecharge();

    Ref<Node> rewardRoot;
    Ref<Label> progress;
    // RefreshStatus shows at most one of these four nodes at a time.
    Ref<Node> hasGetObj;
    Ref<Node> hasReachObj;
    Ref<Node> notReachObj;
    Ref<Node> overtimeObj;
    Ref<money::MoneyIconUI> money;
    Ref<Node> rechargeBtn;
    Ref<Node> getrewardBtn;
    Ref<Label> title;

private:
    Ref<PayRebateActivity> mAct;
    Ref<DBPayRebateItem> mcrItem;
};

} // namespace game::pay_shop
