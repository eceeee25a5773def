/*
 * Sells one discount pack a day for seven days and grants a final reward once enough packs are
 * bought. The constructor stocks the packs in a shop that ShopAnswers runs, and hooks into that
 * shop twice: a restriction checked before payment and a listener called after it. The client's
 * question about a day and the shop's restriction share ConfirmItemDate, so both follow the same
 * day rule and the same permission flag in the saved record.
 */
#include "standin/seven_day_discount/SevenDateDiscountAnswers.h"

#include "economy/seven_day_discount/api/ValueRows.h"
#include "framework/time/CalendarDays.h"
#include "framework/time/Clock.h"
#include "records/seven_day_discount/Remote.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/shop/ShopAnswers.h"

namespace game::standin {

using namespace seven_day_discount;

namespace {

constexpr Guid SevenDateDiscountLogicId{"F88D3B2C-3D4B-4615-B8F1-024481654A38"};
constexpr int FirstPack = 10001;
constexpr int NotItsDayTip = 3511;

} // namespace

SevenDateDiscountAnswers::SevenDateDiscountAnswers(GameServer& server)
    : Answers(server), db(Save<SevenDateDiscountPublicDatas>(SevenDateDiscountLogicId)) {
    gate.On(ISevenDateDiscountServer::ConfirmItemDate, [this](int nowDays) { return ConfirmItemDate(nowDays); });
    gate.On(ISevenDateDiscountServer::GetFinalReward, [this] { return GetFinalReward(); });
    // The shop must already have its record here, because Stock adds goods to it by id.
    const Ref<ShopAnswers> shops = server.Get<ShopAnswers>();
    // A pack a day, one of each, in the shop of the discount's values.
    const int packShop = PackShop();
    // Day 1 stocks template 10001 and day 7 stocks 10007.
    for (int day = 1; day <= 7; ++day)
        shops->Stock(packShop, FirstPack + day - 1, 1);
    // A pack goes on sale on its own day, as the client's check of its day says.
    shops->Restrict(packShop, [this, packShop](const shop::ShopItem& item, int) {
        const Ref<shop::ShopData> shop = this->server.Get<ShopAnswers>()->Shop(packShop);
        // The pack's position in the shop's list serves as its zero-based day.
        const int day = shop->shopList.FindIndex([&](const Ref<shop::ShopItem>& pack) { return pack.get() == &item; });
        // 0 lets the purchase go on; the tip refuses it before any money is taken.
        return ConfirmItemDate(day) ? 0 : NotItsDayTip;
    });
    // The event is raised for goods of every shop, hence the filter by shop id.
    shops->onBought.Add(this, [this](const Ref<shop::ShopItem>& item, int) {
        if (item->shopid == PackShop())
            db->AlreadyBuyPackList.Add(item->dbItem->templateid);
    });
}

int SevenDateDiscountAnswers::PackShop() const {
    return server.Value(rows::DiscountShopID, rows::PackShopOtherwise);
}

void SevenDateDiscountAnswers::GivePermission() {
    db->GM_buyPackPermission = true;
    gate.Push(ISevenDateDiscountClient::OpenBuyPacPermission);
}

bool SevenDateDiscountAnswers::ConfirmItemDate(int nowDays) const {
    // On day number 3, indexes 0 to 2 pass and 3 is refused.
    const int today = DayNumber(server.player->baseInfo->createTime, Clock::Current().LocalNow());
    return db->GM_buyPackPermission || (nowDays >= 0 && nowDays < today);
}

// Counts distinct goods with a purchase, from the shop's own counters rather than
// AlreadyBuyPackList.
int SevenDateDiscountAnswers::BoughtPacks() const {
    int bought = 0;
    if (const Ref<shop::ShopData> shop = server.Get<ShopAnswers>()->Shop(PackShop()))
        for (const Ref<shop::ShopItem>& item : shop->shopList)
            if (item->dbItem->buyCount > 0)
                ++bought;
    return bought;
}

bool SevenDateDiscountAnswers::GetFinalReward() {
    if (db->IsAlreadyFetchFinaleward ||
        BoughtPacks() < server.Value(rows::FinalRewardNeedBuyPackCount, rows::PacksOtherwise))
        return false;
    // The packs were paid for, each with its own goods; the final reward is a grant beside them.
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const List<Reward> given = rewards->RewardsAtTurn(server.Value(rows::FinalRewardID, rows::FinalRewardOtherwise));
    // A reward that does not fit leaves the flag unset, so it can be claimed later.
    if (!rewards->Fits(given))
        return false;
    db->IsAlreadyFetchFinaleward = true;
    rewards->Book(given);
    return true;
}

} // namespace game::standin
