#include "heroes/divination/DivineLogic.h"
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "heroes/divination/Values.h"
#include "records/backpack/Enums.h"
#include "records/divination/Remote.h"
#include "standin/divination/DivineAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

namespace game::divination {
namespace {

using goods_source::GoodsType;
using goods_source::IGoodsSourceLogic;
using goods_source::SourceType;
using testing::ElementsAre;

constexpr int Brann = 1001;  // rarity 4, base price 100 in diamonds
constexpr int Isolt = 1002;  // rarity 5; the stand-in leaves her one draw
constexpr int Mira = 1007;   // unlocked at the stage after the player's
constexpr int NoDraw = 1003; // made undrawable by a test

class DivineLogicTest : public GameTest {
protected:
    static Ref<DivineLogic> logic() { return DivineLogic::singleton(); }
    // Replaces the whole map of draws left, as a push from the server does: a hero that the map
    // does not name has the full allowance again. Settling lets the handler run before the caller
    // reads a count.
    void Push(Dict<int, int> counts) {
        const Ref<InitData> data = New<InitData>();
        data->herosLeftDivineCount = std::move(counts);
        gate.Push(IDivineClient::SetAllData, data);
        Settle();
    }
    // The price of the draw that would come next; asking for it uses up no draw.
    int Price(int hero) { return logic()->NextCost(hero)->count; }
    // The keys are row numbers of the value table; of each row only the value column is replaced.
    void SetValues(const std::map<int, std::string>& values) {
        std::map<int, std::map<std::string, std::string>> cells;
        for (const auto& [key, value] : values)
            cells[key]["value"] = value;
        SetTable("value", SampleWith("value", cells));
    }
};

TEST_F(DivineLogicTest, EachDrawOfAHeroCostsTheRateOfItsNumber) {
    SetTable("piece", SampleWith("piece", {{1004, {{"zb_currency_count", "99"}}}}));
    EnterGame();
    List<int> prices, left;
    for (int draw = 0; draw < 3; ++draw) {
        // The price is read before the draw is used up: with 3 left the next is number 1 at 100,
        // with 2 left number 2 at 150, with 1 left number 3 at 200.
        prices.Add(Price(Brann));
        left.Add(logic()->DivineCostTimes(Brann));
    }
    EXPECT_THAT(prices, ElementsAre(100, 150, 200));
    EXPECT_THAT(left, ElementsAre(2, 1, 0));
    EXPECT_EQ(logic()->NextCost(Brann)->currency, 3);

    // Uses up one draw, so that the price read next is that of the second.
    logic()->DivineCostTimes(1004);
    EXPECT_EQ(Price(1004), 148); // 99 at 1.5, truncated
    // Isolt, of rarity 5, uses the other array, which is 1 everywhere but its second and third entries.
    EXPECT_EQ(Price(Isolt), 200);
}

TEST_F(DivineLogicTest, DrawNumbersOutsideTheRatesCostTheBaseAndWarn) {
    // Row 1701 holds the allowance. Raised from 3 to 7, it lets a draw number run past the rates.
    SetValues({{1701, "7"}});
    EnterGame();
    EXPECT_EQ(Values::Get().DivineInitTimes, 7);
    // A draw's number is the allowance less the draws left, plus one: 7 - 2 + 1 = 6 for Brann and
    // 7 - 9 + 1 = -1 for 1004.
    Push({{Brann, 2}, {1004, 9}}); // the sixth draw, and a count above the allowance
    EXPECT_EQ(Price(Brann), 100);
    EXPECT_TRUE(log.Saw("divine, values.GetDivineCostRate:nowNumber:6,error"));
    EXPECT_EQ(Price(1004), 100);
    EXPECT_TRUE(log.Saw("divine, values.GetDivineCostRate:nowNumber:-1,error"));
    // The pushed map does not name 1005, which therefore has the whole allowance.
    EXPECT_EQ(logic()->GetLeftDivineCount(1005), 7);
}

TEST_F(DivineLogicTest, APushReplacesTheCountsAndANullPushKeepsThem) {
    EnterGame();
    EXPECT_EQ(logic()->GetLeftDivineCount(Isolt), 1); // the stand-in's push
    EXPECT_EQ(logic()->GetLeftDivineCount(Brann), 3);

    int raised = 0;
    logic()->SetAllDataAction = [&] { ++raised; };
    Push({{Brann, 0}});
    EXPECT_EQ(logic()->GetLeftDivineCount(Brann), 0);
    // She had 1 before. The new map leaves her out, and nothing of the old one is merged into it.
    EXPECT_EQ(logic()->GetLeftDivineCount(Isolt), 3);

    gate.Push(IDivineClient::SetAllData, Ref<InitData>());
    Settle();
    EXPECT_TRUE(log.Saw("DivineClient-SetAllData:data is null"));
    EXPECT_EQ(logic()->GetLeftDivineCount(Brann), 0);

    Push({}); // a map the server left out
    EXPECT_EQ(logic()->GetLeftDivineCount(Brann), 3);
    // The two pushes that carried data raised the action; the null one did not.
    EXPECT_EQ(raised, 2);

    std::vector<std::pair<int, int>> updates;
    logic()->LeftDivineCountUpdate = [&](int hero, int now) { updates.emplace_back(hero, now); };
    EXPECT_EQ(logic()->DivineCostTimes(Mira), 2); // missing from the map: the allowance less one
    EXPECT_THAT(updates, ElementsAre(std::pair(Mira, 2)));
}

TEST_F(DivineLogicTest, ADrawNeedsARowDrawsMoneyAndTheStage) {
    SetTable("piece", SampleWith("piece", {{NoDraw, {{"isexchange", "0"}}}}));
    EnterGame();
    EXPECT_TRUE(logic()->IsCanDivine(Brann));
    EXPECT_FALSE(logic()->IsCanDivine(Mira)); // its stage is not reached
    EXPECT_FALSE(logic()->IsCanDivine(NoDraw));
    EXPECT_FALSE(logic()->IsCanDivine(4242));
    Settle();
    // The refusals so far are silent, unlike the two below, which tell the player the reason.
    EXPECT_TRUE(Tips().empty());

    Push({{Brann, 0}});
    EXPECT_FALSE(logic()->IsCanDivine(Brann));
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("This hero has no divinations left."));

    // The matcher below wants the new tip alone, so the earlier one has to be gone first.
    WaitOutTips();
    const auto purse = server.Get<standin::MoneyAnswers>();
    // Add takes a difference: minus the present count plus 99 leaves 99, one short of the first
    // price of 1004. The other currency is emptied so that it cannot make up the rest.
    purse->Add(money::Currency::SystemYB, -purse->Record(money::Currency::SystemYB)->count + 99);
    purse->Add(money::Currency::RechargeYB, -purse->Record(money::Currency::RechargeYB)->count);
    Settle();
    // Brann would be refused for want of draws; 1004 still has its own, so the money decides.
    EXPECT_FALSE(logic()->IsCanDivine(1004));
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("You do not have enough to pay for this divination."));
}

TEST_F(DivineLogicTest, EveryFragmentListsTheDivinationSource) {
    SetTable("piece", SampleWith("piece", {{NoDraw, {{"isexchange", "0"}}}}));
    EnterGame();
    const auto sources = GetPlayerLogic<IGoodsSourceLogic>();
    // NoDraw cannot be drawn for, yet its fragment lists the source too, and the source counts as
    // enabled.
    for (const int hero : {Brann, NoDraw}) {
        const Ref<goods_source::GoodsSourceData> found =
            sources->GetGoodsSourceData(ToNumber(backpack::ItemType::Item_Fragment), hero);
        ASSERT_TRUE(found) << hero;
        // The divination entry has to be the last of its group.
        const Ref<goods_source::SourceTemplate> source = found->items[GoodsType::SystemOutput].Last();
        EXPECT_EQ(source->sourceType, SourceType::ZhanBu);
        EXPECT_EQ(source->sourceID, hero);
        EXPECT_EQ(source->desc, "Divination");
        EXPECT_TRUE(logic()->IsEnable(source));
    }
    const Ref<goods_source::SourceTemplate> other = New<goods_source::SourceTemplate>();
    other->sourceType = SourceType::ZhaoHuan;
    EXPECT_FALSE(logic()->IsEnable(other));
}

TEST_F(DivineLogicTest, TheStandInChargesTheShownPriceAndGivesACountOfABracket) {
    EnterGame();
    const auto purse = GetPlayerLogic<money::IMoneyLogic>();
    // Both currencies are summed, so the check holds whichever of them pays.
    const int64_t before =
        purse->GetMoneyCount(money::Currency::SystemYB) + purse->GetMoneyCount(money::Currency::RechargeYB);
    List<int> counts;
    for (int draw = 0; draw < 3; ++draw) {
        const Ref<PieceData> piece = Await(logic()->SendR(IDivineServer::DivineForHero, Brann).task());
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->resID, Brann);
        counts.Add(piece->count);
    }
    // A bracket's count each time, the third draw's of the second bracket, which it is guaranteed.
    EXPECT_THAT(counts, ElementsAre(testing::AnyOf(1, 2, 3, 4, 5, 8, 9, 10), testing::AnyOf(1, 2, 3, 4, 5, 8, 9, 10),
                                    testing::AllOf(testing::Ge(3), testing::Le(5))));
    Settle();
    // The three draws cost 100 + 150 + 200.
    EXPECT_EQ(before - purse->GetMoneyCount(money::Currency::SystemYB) -
                  purse->GetMoneyCount(money::Currency::RechargeYB),
              450);
    // A fourth draw exceeds the allowance and is answered with null.
    EXPECT_FALSE(Await(logic()->SendR(IDivineServer::DivineForHero, Brann).task()));
}

// A draw whose price or currency the stand-in meets as no number is refused with the line that names its cell: it
// would read as 0, a draw for nothing. Nothing is taken or given, and so after a relogin.
TEST_F(DivineLogicTest, ADrawOfAPriceOfNoNumberIsRefused) {
    EnterGame();
    for (const char* column : {"zb_currency_count", "zb_currency_tp"}) {
        SCOPED_TRACE(column);
        // SampleWith starts from the sample each time, so the second pass holds only its own bad
        // cell and one error is logged.
        server.SetTable("piece", TableFile(SampleWith("piece", {{Brann, {{column, "abc"}}}})));
        Ledger ledger(*this);
        EXPECT_FALSE(Await(logic()->SendR(IDivineServer::DivineForHero, Brann).task()));
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(Format("table piece, row {0}, column {1}: abc is no number; what reads it is refused",
                                       Brann, column)));
        // Without arguments this expects no change at all.
        ledger.ExpectChanged();
        ledger.ExpectSameAfterRelogin();
    }
}

} // namespace
} // namespace game::divination
