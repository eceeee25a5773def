/*
 * Keeps the client's record of real-money purchases: the products bought, the uses of the diamond
 * bonus, the first-pay reward and the rebate stages claimed. Server pushes, the payment callback
 * and granted claims change publicData, while the queries and red points read it. Load subscribes
 * to payments and sets up the rebates. The first-pay window is offered after a guide step or an
 * idle stage, in both cases by waiting until the main scene is the top view.
 */
#include "economy/pay_shop/PayShopClientLogic.h"

#include "base/Parse.h"
#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/pay_shop/Tables.h"
#include "economy/pay_shop/Values.h"
#include "economy/pay_shop/ui/PayRebatUI.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "economy/shop/api/ShopPublicPlugin.h"
#include "framework/log/MyLog.h"
#include "records/pay_shop/Remote.h"
#include "resources/config/GameConfig.h"
#include "shell/payment/IPayClientLogic.h"
#include "social/guide/api/GuideManager.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/windows/ComplexView.h"
#include "ui/windows/UIMgr.h"

namespace game::pay_shop {

void PayShopClientLogic::Awake() {
    RedPointManager::RegisterRedData(RedPointEnum::PointType::FirstPayBtn, this,
                                     [this] { return CanGetFirstPayReward(); });
}

void PayShopClientLogic::Load() {
    GetPlayerLogic<pay::IPayClientLogic>()->EPaySuc.Add<&PayShopClientLogic::PayLogic_EBuyCallBack>(this);
    RegisterRebates();
    // Content without the step offers the window only after the idle stage.
    const Ref<guide::GuideManager> guide = guide::GuideManager::singleton();
    if (guide && guide->HasGuideNode(Values::Get().FirstPayShowGuideNodeID))
        guide->RegisterGuideNodeData(Values::Get().FirstPayShowGuideNodeID, {}, {},
                                     Bind<&PayShopClientLogic::OnGuideNodeEnd>(this));
}

void PayShopClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&PayShopClientLogic::SetPayVersion>(IPayShopClient::SetPayVersion);
    pushes.On<&PayShopClientLogic::SetPayMoney>(IPayShopClient::SetPayMoney);
    pushes.On<&PayShopClientLogic::SyncActDiamond>(IPayShopClient::SyncActDiamond);
}

// buyList is emptied on each push, even when the number is the same as before.
void PayShopClientLogic::SetPayVersion(int version) {
    publicData->payShopVersion = version;
    publicData->buyList.Clear();
}

void PayShopClientLogic::SyncActDiamond(Guid actId, int diaNum) {
    // The pushed number replaces the activity's earlier sum and is not added to it.
    publicData->sumPayDiamond.Set(actId, diaNum);
    RefreshPayShopRebat();
}

void PayShopClientLogic::AddBuyId(int id) {
    // Keeps the ids unique, so a repeat purchase does not lengthen the list.
    if (!publicData->buyList.Contains(id))
        publicData->buyList.Add(id);
}

int PayShopClientLogic::GetExtDiamo(int id) const {
    const Ref<Pay_TableItem> row = PayTable::Find(id);
    if (!row)
        return 0;
    // The first purchase takes m_gold_first and later ones m_gold_extra. A negative table value
    // counts as no bonus: -1 gives 0, 60 gives 60.
    return std::max(IsFirst(id) ? row->m_gold_first : row->m_gold_extra, 0);
}

int PayShopClientLogic::GetActUseCount(Guid actId, int productid) const {
    // An activity without counts gives 0, and asking does not create an entry for it.
    const Dict<int, int>* counts = publicData->allDiaBuyTimeDic.Find(actId);
    return counts ? counts->Get(productid) : 0;
}

void PayShopClientLogic::AddActBuyCount(Guid actId, int productid) {
    // Missing entries are created at both levels, so the first counted purchase needs no setup.
    publicData->allDiaBuyTimeDic.GetOrAdd(actId).GetOrAdd(productid) += 1;
}

bool PayShopClientLogic::HaveActLeftCount(Guid actId, int productid) const {
    const Ref<Pay_TableItem> row = PayTable::Find(productid);
    if (!row) {
        MyLog::LogError("PayShopPublicDatas HaveLeftCount payItem productid={0}", productid);
        return false;
    }
    // With a limit of 3, counts 0 to 2 leave a use and 3 does not. An unknown product is logged
    // above and has none left.
    return GetActUseCount(actId, productid) < row->m_buynum_limit;
}

// Books a successful payment. The order leads to its shop item, the item to its shop, and the
// channel with the product id to the pay row. A lookup that fails on this way ends the method
// before publicData is touched, so a payment is not half booked.
void PayShopClientLogic::PayLogic_EBuyCallBack(const Ref<platform::OrderParamBaseInfo>& orderParam) {
    const auto shops = GetPlayerLogic<shop::IShopClientLogic>();
    const Ref<shop::ShopItem> picture = shops->GetShopItemPicture(orderParam->shopId);
    if (!picture)
        return MyLog::LogError("PaySuccessCabllback shopTemp==null,productid={0},shopitemid={1}", orderParam->productId,
                               orderParam->shopId);
    const Ref<shop::IShop> shopRow = shop::ShopPublicPlugin::GetShop(picture->shopid);
    if (!shopRow)
        return MyLog::LogError("PaySuccessCabllback shoptemplate==null,productid={0},shopId={1}", orderParam->productId,
                               picture->shopid);
    // Only the diamond shop's payments are counted here.
    if (shopRow->Type() != shop::Shop_Enum::Diamond)
        return;
    const int channel = GameConfig::Current().channelID;
    const Ref<Pay_TableItem> row = PayTable::GetItemByPlatAndId(channel, orderParam->productId);
    if (!row)
        return MyLog::LogError("PaySuccessCabllback ply={0} not find PayTable id={1},platid={2}", ToString(),
                               orderParam->productId, channel);
    publicData->sumDiamond += row->m_gold_now;
    // The diamond-bonus activity counts repeat purchases only.
    if (!IsFirst(orderParam->productId))
        if (const Ref<activity::BaseActivity> bonus = GetGMActivity();
            bonus && HaveActLeftCount(bonus->guid, orderParam->productId) && row->m_gold_actcount > 0)
            AddActBuyCount(bonus->guid, row->m_id);
    AddBuyId(orderParam->productId);
    // Comes last, so that whatever the refresh reads from publicData is up to date.
    shops->RefreshItem(orderParam->shopId);
}

void PayShopClientLogic::ShowFirstPay() {
    // The window stays shut only for a player who has paid and fetched the reward. One who has not
    // paid gets the offer, and one who has paid but not fetched can still collect.
    if (publicData->sumMoney > Decimal(0) && publicData->IsFetchFirstPayReward)
        return;
    UIMgr::singleton()->OpenAsync(FirstPayName);
}

void PayShopClientLogic::OnGuideNodeEnd() {
    // The step may end while another view covers the main scene, so the window waits for the main
    // scene to come to the top.
    UIMgr::singleton()->AddViewTopEvent<&PayShopClientLogic::OnMainSeceTop>(UIMgr::MainSceneName, this);
}

void PayShopClientLogic::OnMainSeceTop() {
    if (IsShowFisPay)
        return;
    // Set before the window opens, so a further top event does not open it a second time. The
    // handler then takes itself off the event.
    IsShowFisPay = true;
    ShowFirstPay();
    UIMgr::singleton()->RemoveViewTopEvent<&PayShopClientLogic::OnMainSeceTop>(UIMgr::MainSceneName, this);
}

void PayShopClientLogic::OnhookOverShowFirstPay(int onhookID) {
    // Other idle stages are ignored; the configured one puts the offer off until the main scene is
    // on top.
    if (onhookID == Values::Get().FirstPayShowOnhookOverID)
        UIMgr::singleton()->AddViewTopEvent<&PayShopClientLogic::OnhookShowFirstPay>(UIMgr::MainSceneName, this);
}

void PayShopClientLogic::OnhookShowFirstPay() {
    const Ref<guide::GuideManager> guide = guide::GuideManager::singleton();
    // While a guide is running the handler returns without taking itself off the event, so the
    // offer comes up at a later return to the main scene.
    if (isShowOnhookPay || (guide && guide->GetGuideStatus() == guide::GuideEnum::Status::Doing))
        return;
    isShowOnhookPay = true;
    ShowFirstPay();
    UIMgr::singleton()->RemoveViewTopEvent<&PayShopClientLogic::OnhookShowFirstPay>(UIMgr::MainSceneName, this);
}

Task<bool> PayShopClientLogic::FetchFirstPay() {
    // Nothing is sent unless something has been paid and the reward is still there, so a repeated
    // call gives false without reaching the server.
    if (publicData->sumMoney <= Decimal(0) || publicData->IsFetchFirstPayReward)
        co_return false;
    if (!co_await SendR(IPayShopServer::FetchFirstPayReward))
        co_return false;
    // Marked only after the server has agreed, so a failed request can be tried again.
    publicData->IsFetchFirstPayReward = true;
    co_return true;
}

void PayShopClientLogic::FetchFirstRewardOver() {
    // FetchFirstPay does not raise this event itself; listeners hear of the reward only through
    // this separate call.
    FetchFirstPayReward.Raise();
}

// Feeds the red point registered in Awake, hence a number: 1 while the reward waits, otherwise 0.
int PayShopClientLogic::CanGetFirstPayReward() const {
    return publicData->sumMoney > Decimal(0) && !publicData->IsFetchFirstPayReward ? 1 : 0;
}

bool PayShopClientLogic::PayRebateIsGetReward(Guid actid, int orderId) const {
    const List<int>* claimed = publicData->payRebateGetRewardList.Find(actid);
    // An activity with nothing claimed yet may have no entry, which counts as not claimed.
    return claimed && claimed->Contains(orderId);
}

void PayShopClientLogic::AddRebateGetReward(Guid actid, int orderid) {
    publicData->payRebateGetRewardList.GetOrAdd(actid).Add(orderid);
}

void PayShopClientLogic::GetPayRebatReward(Guid guid, int orderId) {
    // guid and orderId are captured by value because the answer arrives after this method has
    // returned.
    SendR(IPayShopServer::GetPayRebateReward, guid, orderId)
        .SetCallback(Bind(this, [this, guid, orderId](bool succeeded, bool granted) {
            // The call must have gone through and the server must have granted the reward;
            // otherwise the stage stays unclaimed and can be asked for again.
            if (!succeeded || !granted)
                return;
            AddRebateGetReward(guid, orderId);
            // Follows the new record, so the refresh already finds the stage claimed.
            RefreshPayShopRebat();
        }));
}

List<Ref<activity::BaseActivity>> PayShopClientLogic::RebateActivities() const {
    return GetPlayerLogic<activity::IActivityPublicLogic>()->GetActivitiesByType(activity::ActivityEnum::PayRebate,
                                                                                 true);
}

Ref<activity::BaseActivity> PayShopClientLogic::GetGMActivity() const {
    Ref<activity::BaseActivity> last;
    // With several activities running, the last one in the list is used; with none the result is
    // null, and the payment callback then counts no bonus.
    for (const Ref<activity::BaseActivity>& bonus :
         GetPlayerLogic<activity::IActivityPublicLogic>()->GetActivitiesByType(activity::ActivityEnum::BuyDiamRebate))
        if (bonus->state == activity::ActivityState::Processing)
            last = bonus;
    return last;
}

Ref<DBPayRebateItem> PayShopClientLogic::GetPayRebateItem(Guid actid, int orderId) const {
    // The first match that is not closed settles the search: the result is null if it is no
    // PayRebateActivity or has no stage with this orderId.
    for (const Ref<activity::BaseActivity>& rebate : RebateActivities())
        if (rebate->guid == actid && rebate->state != activity::ActivityState::Close) {
            const Ref<PayRebateActivity> stages = As<PayRebateActivity>(rebate);
            return stages ? stages->rebateList.Find(
                                [&](const Ref<DBPayRebateItem>& stage) { return stage->orderid == orderId; })
                          : nullptr;
        }
    return nullptr;
}

bool PayShopClientLogic::CanGetPayRebateReward(Guid actid, int orderId) const {
    const Ref<DBPayRebateItem> stage = GetPayRebateItem(actid, orderId);
    // Looks at progress alone, so a stage already claimed still gives true; PayRebateIsGetReward
    // answers the other half.
    return stage && GetPayProcess(actid) >= stage->num;
}

// Tells whether some open rebate has a stage that is reached and not yet claimed. Without `group`
// the open rebates are all looked at.
bool PayShopClientLogic::HasPayShopRebatReady(std::optional<int> group) const {
    for (const Ref<activity::BaseActivity>& rebate : RebateActivities()) {
        const Ref<PayRebateActivity> stages = As<PayRebateActivity>(rebate);
        if (!stages || rebate->state == activity::ActivityState::Close)
            continue;
        int ownGroup = 0;
        // An activity is skipped only if its data is a number other than the group. For group 2,
        // data "3" is skipped, while "2" and text that is no number are both looked at.
        if (group && TryParseInt(rebate->data.str(), ownGroup) && ownGroup != *group)
            continue;
        for (const Ref<DBPayRebateItem>& stage : stages->rebateList)
            if (!PayRebateIsGetReward(rebate->guid, stage->orderid) && GetPayProcess(rebate->guid) >= stage->num)
                return true;
    }
    return false;
}

// Ties the rebate activities to their window and red points. PayRebate is lit by a ready stage in
// whichever group, and each group has a child point of its own beneath it.
void PayShopClientLogic::RegisterRebates() {
    using enum RedPointEnum::PointType;
    const auto activities = GetPlayerLogic<activity::IActivityClientLogic>();
    activities->RegisterActivity(activity::ActivityEnum::PayRebate, New<ComplexChild>(PayRebatUI::Path));
    RedPointManager::RegisterRedData(PayRebate, this, [this] { return CanGetPayShopRebat(); });
    // Without a manager only the child points and the link to the activity button are left out;
    // the other registrations still take place.
    if (const Ref<RedPointManager> points = RedPointManager::singleton()) {
        // Each lambda captures `group` by value and so keeps asking about its own group after the
        // loop has ended.
        for (const int group : PayRebat_table::GetGroups())
            points->AddRedChildData(PayRebate, group, false, this, [this, group] { return CanGetPayShopRebat(group); });
        points->AddConnectEvent(ActivityBtn, PayRebate);
    }
    activities->RegisterActivityRedPoint(activity::ActivityEnum::PayRebate,
                                         [](const Ref<Node>& button, const Ref<activity::IActivity>& rebate) {
                                             const Ref<RedPointParentID> anchor = button->Add<RedPointParentID>();
                                             anchor->SetPointType(PayRebate);
                                             int group = 0;
                                             // The activity's data names the group whose child
                                             // point the button shows. If it is no number, no ID
                                             // is set and the button has only the PayRebate type.
                                             if (TryParseInt(rebate->act_data().str(), group))
                                                 anchor->SetID(group);
                                         });
}

} // namespace game::pay_shop
