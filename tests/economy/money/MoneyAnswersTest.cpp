#include "standin/money/MoneyAnswers.h"
#include "records/money/Remote.h"
#include "records/player/Enums.h"
#include "shell/player/Player.h"
#include "standin/profile/ProfileAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"

namespace game::money {
namespace {

// The client names the amounts of these requests, so they go to the stand-in directly. A refused one changes no
// count; a granted one changes exactly what it asked.

using Currency = MoneyEnum::TypeEnum;
using enum Currency;

enum class Call { GameMaster, Spend, BuyFor };

struct Request {
    const char* name;
    Call call;
    Currency type = Gold;
    int64_t count = 10; // added, spent or bought
    Currency costType = SystemYB;
    int cost = 20;
    bool gm = false;
    Ledger::Changes changes = {}; // empty when refused
};

class MoneyAnswersTest : public GameTest, public testing::WithParamInterface<Request> {};

TEST_P(MoneyAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Request& c = GetParam();
    server.Get<standin::MoneyAnswers>()->Record(Gold)->count = 99;
    server.Get<standin::MoneyAnswers>()->Record(SystemYB)->count = 120;
    server.Get<standin::ProfileAnswers>()->saved->permission =
        c.gm ? PlayerPermissonEnum::GM : PlayerPermissonEnum::Common;
    EnterGame();
    Ledger ledger(*this);
    switch (c.call) {
    case Call::GameMaster:
        Player::Me()->SendR(IMoneyServer::AddMoney_GM, c.type, static_cast<int>(c.count));
        Settle();
        break;
    case Call::Spend:
        EXPECT_EQ(Await<bool>(Player::Me()->SendR(IMoneyServer::CostMoney, c.type, c.count)), !c.changes.empty());
        break;
    case Call::BuyFor:
        EXPECT_EQ(Await<bool>(Player::Me()->SendR(IMoneyServer::BuyMoneyForCost, c.type, static_cast<int>(c.count),
                                                  c.costType, c.cost, true)),
                  !c.changes.empty());
        break;
    }
    ledger.ExpectChanged(c.changes);
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, MoneyAnswersTest,
    testing::Values(
        Request{.name = "AddedWithoutTheGameMastersRight", .call = Call::GameMaster},
        Request{.name = "AddedByTheGameMaster", .call = Call::GameMaster, .gm = true, .changes = {{"Gold", +10}}},
        Request{.name = "SpendingLessThanNothing", .call = Call::Spend, .count = -50},
        Request{.name = "SpendingNothing", .call = Call::Spend, .count = 0},
        Request{.name = "SpendingMoreThanHeld", .call = Call::Spend, .count = 100},
        Request{.name = "SpendingGranted", .call = Call::Spend, .changes = {{"Gold", -10}}},
        Request{.name = "BuyingForLessThanNothing", .call = Call::BuyFor, .cost = -50},
        Request{.name = "BuyingNothing", .call = Call::BuyFor, .count = 0},
        Request{.name = "BuyingLessThanNothing", .call = Call::BuyFor, .count = -10, .cost = 0},
        Request{.name = "BuyingBeyondThePurse", .call = Call::BuyFor, .cost = 500},
        Request{.name = "BuyingGranted", .call = Call::BuyFor, .changes = {{"Gold", +10}, {"SystemYB", -20}}}),
    [](const testing::TestParamInfo<Request>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::money
