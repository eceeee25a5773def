#include "standin/summon/SummonAnswers.h"
#include "economy/summon/GetCardLogic.h"
#include "records/summon/Remote.h"
#include "shell/player/Player.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

namespace game::summon {
namespace {

// The server's side of the summon rules, each answer written out: a draw of the ten-draw banner takes what its button
// names for what the player holds (the banner has no ticket of its own), a choose-ten banner gives a pool
// once all five are dealt, the first for nothing and one more for its price, and every draw needs as many of the
// day's draws as it makes. A refused request changes no count.

using standin::MoneyAnswers;
using standin::SummonAnswers;
using Currency = MoneyAnswers::Currency;

struct Drawing {
    const char* name;
    Guid banner;
    int pos; // ten-draw banner: 0 draws ten, -1 one; choose-ten banner: -1 deals a pool, a pool's index takes it
    /// What the player holds, and the day's draws left.
    int tenTickets = 0;
    int oneTickets = 0;
    int64_t diamonds = 100000;
    int left = 300;
    /// Choose-ten banner: pools dealt, and taken (the first ones), before the request.
    int dealt = 0;
    int taken = 0;
    /// What the draw costs, and the day's draws that it makes; none for a refusal.
    Ledger::Changes cost;
    int draws = 0;
    /// Choose-ten banner: a pool is dealt.
    bool deals = false;
    /// Every hero is owned, so that each card comes as card points, and the purse keeps no row of them.
    bool ownedWithoutCardPoints = false;
    /// A cell of the banner's row that the stand-in alone reads so, once the client has read the sample, and the line
    /// that refuses it, or that of a reward that the tables refuse.
    const char* column = nullptr;
    const char* cell = nullptr;
    const char* told = nullptr;
};

class SummonAnswersTest : public GameTest, public testing::WithParamInterface<Drawing> {};

TEST_P(SummonAnswersTest, TakesWhatTheRulesAskOrRefuses) {
    const Drawing& c = GetParam();
    const Ref<MoneyAnswers> purse = server.Get<MoneyAnswers>();
    purse->Record(Currency::TenGetCard)->count = c.tenTickets;
    purse->Record(Currency::OneGetCard)->count = c.oneTickets;
    purse->Record(Currency::SystemYB)->count = c.diamonds;
    purse->Record(Currency::RechargeYB)->count = 0;
    if (c.ownedWithoutCardPoints) {
        for (const int hero : server.Table("hero").ids())
            server.Get<standin::HeroAnswers>()->Own(hero, 1, 1, 3);
        std::string money = SampleWith("money", {});
        const size_t row = money.find(Format("\n{0}|", static_cast<int>(Currency::CardPoint))) + 1;
        money.erase(row, money.find('\n', row) + 1 - row);
        SetTable("money", money);
    }
    EnterGame();
    for (int i = 0; i < c.dealt; ++i)
        Player::Me()->SendR(IGetCardServer::GetClipData, c.banner, -1);
    for (int i = 0; i < c.taken; ++i)
        Player::Me()->SendR(IGetCardServer::GetClipData, c.banner, i);
    Settle();
    purse->Record(Currency::SystemYB)->count = c.diamonds;
    server.Get<SummonAnswers>()->db->dayLeftNum = c.left;
    Relogin();
    EnterGame();
    const Ref<RewardSet> before = GetCardLogic::singleton()->gatheredRewards();
    const Ledger::Changes earlier = before ? Ledger::Of(*before) : Ledger::Changes{};

    if (c.column) {
        const int row = c.banner == SummonAnswers::TenBanner ? 2 : 3;
        server.SetTable("getCard", TableFile(SampleWith("getCard", {{row, {{c.column, c.cell}}}})));
    }
    Ledger ledger(*this);
    Player::Me()->SendR(IGetCardServer::GetClipData, c.banner, c.pos);
    Settle();
    if (c.told)
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(c.told));
    const Ref<RewardSet> after = GetCardLogic::singleton()->gatheredRewards();
    const Ledger::Changes given = (after ? Ledger::Of(*after) : Ledger::Changes{}) + -earlier;
    EXPECT_EQ(given.empty(), c.draws == 0) << "a draw gives its cards, a refusal nothing";
    ledger.ExpectChanged(given + c.cost + Ledger::Changes{{"summon draws left", -c.draws}});
    if (c.banner == SummonAnswers::ChooseTenBanner)
        EXPECT_EQ(GetCardLogic::singleton()->GetBanner(c.banner)->record()->chipHeroIDPools.Count(),
                  c.dealt + (c.deals ? 1 : 0));
    ledger.ExpectSameAfterRelogin();
}

constexpr Guid Ten = SummonAnswers::TenBanner, Choose = SummonAnswers::ChooseTenBanner;

INSTANTIATE_TEST_SUITE_P(
    Requests, SummonAnswersTest,
    testing::Values(
        // A price or currency of the banner's row that is no number refuses the draw, which it would give for nothing.
        Drawing{.name = "TenOfAPriceOfNoNumber",
                .banner = Ten,
                .pos = 0,
                .column = "moneyValue",
                .cell = "abc",
                .told = "table getCard, row 2, column moneyValue: abc is no number; what reads it is refused"},
        Drawing{.name = "OneOfAPriceOfNoNumber",
                .banner = Ten,
                .pos = -1,
                .column = "chipCost1",
                .cell = "",
                .told = "table getCard, row 2, column chipCost1: the cell is blank; what reads it is refused"},
        Drawing{.name = "TenOfAnOwnCurrencyOfNoNumber",
                .banner = Ten,
                .pos = 0,
                .tenTickets = 1,
                .column = "exclusiveMoneyId",
                .cell = "1e3",
                .told = "table getCard, row 2, column exclusiveMoneyId: 1e3 is no number; what reads it is refused"},
        Drawing{.name = "APoolOfAPriceOfNoNumber",
                .banner = Choose,
                .pos = 1,
                .dealt = 5,
                .taken = 1,
                .column = "moneyValue",
                .cell = "2147483648",
                .told = "table getCard, row 3, column moneyValue: 2147483648 is past an int; what reads it is refused"},
        // One draw: a single ticket, else the first position's diamonds; a ten-draw ticket is for ten draws only.
        Drawing{.name = "OneTakesASingleTicketWhileATenDrawTicketIsHeld",
                .banner = Ten,
                .pos = -1,
                .tenTickets = 1,
                .oneTickets = 2,
                .cost = {{"OneGetCard", -1}},
                .draws = 1},
        Drawing{.name = "OneTakesDiamondsBesideATenDrawTicket",
                .banner = Ten,
                .pos = -1,
                .tenTickets = 1,
                .cost = {{"SystemYB", -280}},
                .draws = 1},
        Drawing{.name = "OneTakesASingleTicketWithoutTheOwn",
                .banner = Ten,
                .pos = -1,
                .tenTickets = 0,
                .oneTickets = 2,
                .cost = {{"OneGetCard", -1}},
                .draws = 1},
        Drawing{.name = "OneTakesDiamondsWithoutTickets",
                .banner = Ten,
                .pos = -1,
                .cost = {{"SystemYB", -280}},
                .draws = 1},
        Drawing{.name = "OneWithoutTheDiamonds", .banner = Ten, .pos = -1, .diamonds = 279},
        Drawing{.name = "ADrawOfNoKind", .banner = Ten, .pos = 1, .tenTickets = 1},
        Drawing{.name = "OneWithNoneLeft", .banner = Ten, .pos = -1, .tenTickets = 1, .left = 0},
        // Ten draws: a ten-draw ticket, else ten single tickets when so many are held, else the diamond price.
        Drawing{.name = "TenTakesATenDrawTicket",
                .banner = Ten,
                .pos = 0,
                .tenTickets = 1,
                .oneTickets = 10,
                .cost = {{"TenGetCard", -1}},
                .draws = 10},
        Drawing{.name = "TenTakesTenSingleTickets",
                .banner = Ten,
                .pos = 0,
                .tenTickets = 0,
                .oneTickets = 10,
                .cost = {{"OneGetCard", -10}},
                .draws = 10},
        Drawing{.name = "TenTakesDiamondsWithNineTickets",
                .banner = Ten,
                .pos = 0,
                .tenTickets = 0,
                .oneTickets = 9,
                .cost = {{"SystemYB", -2800}},
                .draws = 10},
        Drawing{.name = "TenWithoutTheDiamonds", .banner = Ten, .pos = 0, .diamonds = 2799},
        Drawing{.name = "TenWithFewerLeft", .banner = Ten, .pos = 0, .tenTickets = 1, .left = 9},
        // Points that the purse cannot keep refuse the draw before its ticket is taken.
        Drawing{
            .name = "TenOfOwnedHeroesWithoutCardPoints",
            .banner = Ten,
            .pos = 0,
            .tenTickets = 1,
            .ownedWithoutCardPoints = true,
            .told = "paid reward Money 0, id 200, count 1: it names what the tables lack; what reads it is refused"},
        // The pools of the choose-ten banner.
        Drawing{.name = "TheFifthPoolIsDealt", .banner = Choose, .pos = -1, .dealt = 4, .deals = true},
        Drawing{.name = "NoSixthPoolIsDealt", .banner = Choose, .pos = -1, .dealt = 5},
        Drawing{.name = "APoolBeforeAllAreDealt", .banner = Choose, .pos = 0, .dealt = 4},
        Drawing{.name = "TheFirstPoolIsFree", .banner = Choose, .pos = 2, .dealt = 5, .draws = 10},
        Drawing{.name = "ASecondPoolCostsTheRowsPrice",
                .banner = Choose,
                .pos = 1,
                .dealt = 5,
                .taken = 1,
                .cost = {{"SystemYB", -2800}},
                .draws = 10},
        Drawing{.name = "ASecondPoolWithoutTheDiamonds",
                .banner = Choose,
                .pos = 1,
                .diamonds = 2799,
                .dealt = 5,
                .taken = 1},
        Drawing{.name = "APoolTakenAlready", .banner = Choose, .pos = 0, .dealt = 5, .taken = 1},
        Drawing{.name = "APoolBeyondTheOneMore", .banner = Choose, .pos = 2, .dealt = 5, .taken = 2},
        Drawing{.name = "APoolNotDealt", .banner = Choose, .pos = 5, .dealt = 5},
        Drawing{.name = "APoolWithFewerLeft", .banner = Choose, .pos = 0, .left = 9, .dealt = 5}),
    [](const testing::TestParamInfo<Drawing>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::summon
