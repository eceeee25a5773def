#pragma once

// The pay shop: what the player has bought of the diamond shop since the last pay version, the money paid in all, the
// first-pay gift, and the top-up rebates. It counts a diamond product when the pay feature reports the payment.

#include "economy/pay_shop/api/IPayShopClientLogic.h"
#include "records/activity/BaseActivity.h"
#include "records/pay_shop/PayShopData.h"
#include "records/platform/OrderParam.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::pay_shop {

class PayShopClientLogic final : public Singleton<PayShopClientLogic, PlayerLogicPublic>, public IPayShopClientLogic {
public:
    static constexpr std::string_view repeatError = "Game.PayShop.PayShopClientLogic repeat s_singleton error!";

    Decimal SumPayCount() const override { return publicData->sumMoney; }
    bool IsFetchFirstPayReward() const override { return publicData->IsFetchFirstPayReward; }
    void OnhookOverShowFirstPay(int onhookID) override;
    void ShowFirstPay() override;

    // The saved block's rules.
    bool IsFirst(int id) const override { return !publicData->buyList.Contains(id); }
    void AddBuyId(int id);
    int GetExtDiamo(int id) const override;
    int GetActUseCount(Guid actId, int productid) const override;
    void AddActBuyCount(Guid actId, int productid);
    bool HaveActLeftCount(Guid actId, int productid) const;

    Task<bool> FetchFirstPay() override;
    void FetchFirstRewardOver() override;
    void GetPayRebatReward(Guid guid, int orderId) override;
    bool PayRebateIsGetReward(Guid actid, int orderId) const override;
    /// The stage of a rebate activity that is not closed, or null.
    Ref<DBPayRebateItem> GetPayRebateItem(Guid actid, int orderId) const;
    bool CanGetPayRebateReward(Guid actid, int orderId) const override;
    /// Some stage of a rebate activity of the group is reached and not claimed; data that is no number is of every
    /// group.
    bool HasPayShopRebatReady(std::optional<int> group = {}) const;
    Ref<activity::BaseActivity> GetGMActivity() const override;
    int GetPayProcess(Guid actid) const override { return publicData->sumPayDiamond.Get(actid); }
    void AddRebateGetReward(Guid actid, int orderid);
    int CanGetFirstPayReward() const;
    /// The rebates' badge, in all and of one group: 1 for a stage reached and not claimed.
    int CanGetPayShopRebat() const { return HasPayShopRebatReady() ? 1 : 0; }
    int CanGetPayShopRebat(int group) const { return HasPayShopRebatReady(group) ? 1 : 0; }

    const Ref<PayShopPublicDatas>& data() const { return publicData; }

private:
    void Awake() override;
    void Load() override;
    void BindPushes(PushTable& pushes) override;
    void SetPayVersion(int version);
    void SetPayMoney(Decimal money) { publicData->sumMoney = money; }
    void SyncActDiamond(Guid actId, int diaNum);
    void RefreshPayShopRebat() { OnPayShopRefreshEvent.Raise(); }
    void PayLogic_EBuyCallBack(const Ref<platform::OrderParamBaseInfo>& orderParam);
    void OnGuideNodeEnd();
    void OnMainSeceTop();
    void OnhookShowFirstPay();
    List<Ref<activity::BaseActivity>> RebateActivities() const;
    void RegisterRebates();

    SavedData<PayShopPublicDatas> publicData{this, New<PayShopPublicDatas>()};
    bool IsShowFisPay = false;
    bool isShowOnhookPay = false;
};

} // namespace game::pay_shop
