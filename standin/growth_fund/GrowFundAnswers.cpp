#include "standin/growth_fund/GrowFundAnswers.h"

#include "economy/growth_fund/api/GrowthFundRules.h"
#include "economy/growth_fund/api/ValueRows.h"
#include "framework/time/CalendarDays.h"
#include "framework/time/Clock.h"
#include "records/growth_fund/Remote.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/shop/ShopAnswers.h"

namespace game::standin {

using namespace growth_fund;

namespace {

constexpr Guid GrowFundLogicId{"9617227F-1723-4A35-BB33-E5EC0D7C918C"};
constexpr int FundPackage = 10101;
constexpr int SaleOverTip = 2200;

} // namespace

GrowFundAnswers::GrowFundAnswers(GameServer& server)
    : Answers(server), db(Save<GrowFundPublicDatas>(GrowFundLogicId)),
      package(server.Get<ShopAnswers>()->Stock(FundShop(), FundPackage, 1)) {
    gate.On(IGrowFundServer::FetchFundLevelReward, [this](int id) { return Fetch(id); });
    // Buying the package buys the right to the ladder; its goods are what the ladder pays in all.
    server.Get<ShopAnswers>()->SellRights(FundShop());
    // The package is sold in the first days of the character only.
    server.Get<ShopAnswers>()->Restrict(FundShop(), [this](const shop::ShopItem&, int) {
        const int today = DayNumber(this->server.player->baseInfo->createTime, Clock::Current().LocalNow());
        return IsOnSale(this->server.Value(rows::FundTotalDays, rows::FundTotalDaysOtherwise), today) ? 0 : SaleOverTip;
    });
}

int GrowFundAnswers::FundShop() const {
    return server.Value(rows::FundShopID, rows::FundShopIDOtherwise);
}

bool GrowFundAnswers::Fetch(int id) {
    const SampleTable& ladder = server.Table("fund");
    const bool exists = ladder.HasRow(id);
    if (RefusalOf(StepFetch{.stepExists = exists,
                            .grade = exists ? ladder.Int(id, "grade") : 0,
                            .level = server.player->baseInfo->level,
                            .bought = package->dbItem->buyCount >= 1,
                            .fetched = db->AlreadyFetchFundReward.Contains(id)}) != FetchRefusal::None)
        return false;
    // The fund was bought once; a step reached is a grant, whose cell that no table can book is left out with a line.
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const List<Reward> given = rewards->RewardsAtTurn(ladder.Int(id, "reward"));
    if (!rewards->Fits(given))
        return false;
    db->AlreadyFetchFundReward.Add(id);
    rewards->Book(given);
    return true;
}

} // namespace game::standin
