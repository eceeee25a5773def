/*
 * Answers for the growth fund from three sources: the package in the shop, the player's day number
 * and level, and the saved list of fetched steps. The day number decides how long the sale lasts,
 * the shop item whether the fund is bought. At login these settle whether the page and its badge
 * are registered. The badge then asks RedCount, which applies the same refusal check as the fetch
 * of a step.
 */
#include "economy/growth_fund/GrowFundClientLogic.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/growth_fund/Tables.h"
#include "economy/growth_fund/Values.h"
#include "economy/growth_fund/api/IGrowFundLogic.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "framework/time/TimeMgr.h"
#include "ui/red_points/RedPointManager.h"

#include <cmath>

namespace game::growth_fund {

bool IsBought(const shop::ShopItem& package) {
    return shop::BuyCount(package) >= 1;
}

double GrowFundClientLogic::GetCreatePlyDays() const {
    return ply()->CreateDayNumber();
}

int GrowFundClientLogic::GetLeftDays() const {
    return growth_fund::LeftDays(Values::Get().Fund_Total_Days, static_cast<int>(std::floor(GetCreatePlyDays())));
}

bool GrowFundClientLogic::NeedTiShi() const {
    const int left = GetLeftDays();
    // With the fallback values 15 and 7 this holds from day 8 (7 left) to day 15 (0 left); day 16
    // gives -1 and ends it.
    return left >= 0 && left <= Values::Get().TiShiLeftDayLimit;
}

int GrowFundClientLogic::GetLeftSeconds() const {
    const DateTime now = TimeMgr::singleton()->Now();
    const DateTime midnight = now.date().AddDays(1);
    // At 22:00 with 2 days left, 7200 seconds to midnight plus 172800 give 180000. Once the sale
    // is over, the negative day count brings the result to zero or below.
    return static_cast<int>((midnight - now).totalSeconds()) + GetLeftDays() * 86400;
}

bool GrowFundClientLogic::IsLevelRewardAlreadyFetch(int id) const {
    return publicData->AlreadyFetchFundReward.Contains(id);
}

int GrowFundClientLogic::PlayerLevel() const {
    return baseInfo() ? baseInfo()->level : 0;
}

Ref<shop::ShopItem> GrowFundClientLogic::GetShopItemPic() const {
    const int shopId = Values::Get().FundShopID;
    const Ref<shop::ShopData> shop = GetPlayerLogic<shop::IShopClientLogic>()->GetShop(shopId);
    if (!shop) {
        Log("IShopDataPicture is null,shopID:{0}", shopId);
        return nullptr;
    }
    if (shop->shopList.IsEmpty()) {
        Log("成长基金 商店配置为空");
        return nullptr;
    }
    return shop->shopList[0];
}

bool GrowFundClientLogic::CanShowUI() const {
    const Ref<shop::ShopItem> package = GetShopItemPic();
    if (!package)
        return false;
    // A purchase counts on its own, so a buyer's page outlives the sale.
    return IsBought(*package) ||
           IsOnSale(Values::Get().Fund_Total_Days, static_cast<int>(std::floor(GetCreatePlyDays())));
}

FetchRefusal GrowFundClientLogic::RefusalOfFetch(int id) const {
    const Ref<fund_ITEM> row = fund_Table::Find(id);
    if (!row)
        Log("fund item is null.id:{0}", id);
    const Ref<shop::ShopItem> package = GetShopItemPic();
    // A missing row may pass grade 0, because RefusalOf tests stepExists first. A missing package
    // counts as not bought.
    return RefusalOf(StepFetch{.stepExists = row != nullptr,
                               .grade = row ? row->grade : 0,
                               .level = PlayerLevel(),
                               .bought = package && IsBought(*package),
                               .fetched = IsLevelRewardAlreadyFetch(id)});
}

bool GrowFundClientLogic::CanFetchLevelReward(int id) const {
    return RefusalOfFetch(id) == FetchRefusal::None;
}

void GrowFundClientLogic::AddFetched(int id) {
    publicData->AlreadyFetchFundReward.Add(id);
}

void GrowFundClientLogic::OnLogin() {
    if (!CanShowUI())
        return;
    const Ref<ComplexChild> page = New<ComplexChild>(GrowFundPagePath);
    page->redPointType = RedPointEnum::PointType::GrowFund_Activity;
    GetPlayerLogic<activity::IActivityClientLogic>()->RegisterActivity(activity::ActivityEnum::GrowFund, page);
    RedPointManager::RegisterRedData(RedPointEnum::PointType::GrowFund_Activity, this, [this] { return RedCount(); });
}

int GrowFundClientLogic::RedCount() const {
    const Ref<shop::ShopItem> package = GetShopItemPic();
    // Nothing to fetch while the package is still for sale.
    if (!package || shop::CanBuyCount(*package) >= 1)
        return 0;
    // Answers 1 at the first step that can be fetched, not the number of steps. The level test
    // comes first and spares the shop lookup for steps still out of reach.
    if (const Ref<fund_Table> ladder = fund_Table::singleton())
        for (const Ref<fund_ITEM>& row : ladder->items())
            if (row->grade <= PlayerLevel() && CanFetchLevelReward(row->id))
                return 1;
    return 0;
}

} // namespace game::growth_fund
