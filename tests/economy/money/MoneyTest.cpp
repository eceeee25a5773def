#include "economy/backpack/api/Windows.h"
#include "economy/money/Tables.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/money/api/MoneyCostUI.h"
#include "economy/money/api/MoneyRewards.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "records/money/Remote.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/ColorUtils.h"
#include "ui/core/Instances.h"

#include <gmock/gmock.h>

namespace game::money {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Currency;

constexpr Currency Tickets = ArenaChallengeCount; // 20 diamonds for each of the first two

class MoneyTest : public GameTest {
protected:
    // Diamonds are two records shown as one sum: 120 + 30 gives the 150 that the tests start from.
    // A test that needs other counts overwrites the records before it enters the game.
    MoneyTest() {
        answers->Record(Gold)->count = 99;
        answers->Record(SystemYB)->count = 120;
        answers->Record(RechargeYB)->count = 30;
    }

    static Ref<IMoneyLogic> purse() { return GetPlayerLogic<IMoneyLogic>(); }

    Ref<ITopMoneyTitle> OpenBar() {
        EnterGame();
        Open(backpack::BackPackUIName);
        return At<ITopMoneyTitle>("TopTitle");
    }

    // Settles first, so that a count changed just before has reached the client, then runs half a
    // second of frames before reading the bar. The texts come in the order of the slots on screen.
    std::vector<std::string> Amounts() {
        Settle();
        StepSeconds(0.5);
        return TextsOf("TopTitle/moneyCount");
    }

    // As a member it is set up before the constructor's body runs, which already writes records
    // through it.
    const Ref<standin::MoneyAnswers> answers = server.Get<standin::MoneyAnswers>();
    std::vector<bool> results;
    // Adds one entry each time a request reports back, in the order of the reports. A request that
    // never reports leaves the list shorter, which is how a test tells silence from a refusal.
    const Action<bool> note = [this](bool result) { results.push_back(result); };
};

TEST_F(MoneyTest, TheBarShowsGoldAndTheSumOfBothKindsOfDiamond) {
    const Ref<ITopMoneyTitle> bar = OpenBar();
    EXPECT_THAT(Amounts(), ElementsAre("99", "150"));
    // Only the recharged kind grows, 30 + 50 = 80, and the bar's sum follows to 120 + 80 = 200.
    answers->Add(RechargeYB, 50);
    EXPECT_THAT(Amounts(), ElementsAre("99", "200"));
    EXPECT_EQ(purse()->GetMoneyCount(RechargeYB), 80);

    // While its listener is closed the bar keeps 99, though the purse has 100 gold. Opening the
    // listener again must refresh the text at once, without waiting for the next change.
    bar->CloseMoneyCountLister();
    answers->Add(Gold, 1);
    EXPECT_THAT(Amounts(), ElementsAre("99", "200"));
    bar->OpenMoneyCountLister();
    EXPECT_THAT(Amounts(), ElementsAre("100", "200"));

    // The empty data drops the records, so the change that follows finds no gold to apply to. The
    // purse then counts 0, while the bar keeps its last texts.
    gate.Push(IMoneyClient::AllMoney, New<SC_Money_Data>());
    gate.Push(IMoneyClient::ChangeMoneyCount, Gold, 5); // of which there is no record now
    EXPECT_THAT(Amounts(), ElementsAre("100", "200"));
    EXPECT_EQ(purse()->GetMoneyCount(Gold), 0);
}

TEST_F(MoneyTest, TheBarTakesOtherCurrenciesAndLimits) {
    const Ref<ITopMoneyTitle> bar = OpenBar();
    EXPECT_FALSE(bar->ShowMoney(Gold));
    // A currency named twice gets one slot, placed by its last mention: the bar shows 5 tickets
    // before 640 honor. The returned list still follows the arguments, so slots[1] is the ticket
    // slot.
    const auto slots = bar->ShowMoneys({HonorCoin, Tickets, HonorCoin});
    EXPECT_THAT(Amounts(), ElementsAre("5", "640"));
    EXPECT_FALSE(IsShown("HonorCoin/Buy"));

    // With 5 tickets under a limit of 6 the slot offers its buy button. The ticket added below
    // reaches the limit and hides it, and a direct call of the button's handler then gives a tip.
    slots[1]->SwitchToCountLimitState(6);
    EXPECT_TRUE(IsShown("ArenaChallengeCount/Buy"));
    Tap("HonorCoin");
    EXPECT_EQ(TextOf("MoneyGridTip/itemName"), " Honor");
    Screenshot("MoneyGridTip");

    answers->Add(Tickets, 1);
    Settle();
    EXPECT_FALSE(IsShown("ArenaChallengeCount/Buy"));
    slots[1]->BuyMoneyBtn();
    EXPECT_THAT(Tips(), ElementsAre("You cannot carry any more."));
}

/// Fails unless the slot's amount (and limit) lies between its icon and its buy button.
void ExpectAmountInside(const std::string& slot) {
    SCOPED_TRACE(slot);
    const Rect icon = ScreenRectOf(*ScreenUser::NodeAt(slot + "/moneyImg"));
    const Rect frame = ScreenRectOf(*ScreenUser::NodeAt(slot));
    // The amount may reach as far as the buy button's left edge, or the frame's right edge where
    // no button is shown.
    const float end =
        ScreenUser::IsShown(slot + "/Buy") ? ScreenRectOf(*ScreenUser::NodeAt(slot + "/Buy")).x : frame.right();
    for (const Ref<Label>& label : ScreenUser::NodeAt(slot)->GetAllBelow<Label>()) {
        if (!label->node()->activeInTree() || label->text().empty())
            continue;
        const Rect text = ScreenRectOf(*label->node());
        // Measures the text itself, not its wider box. A right-aligned text of width 50 in a box
        // at 100 of width 80 starts at 100 + 30 = 130; for a left-aligned one the comparison gives
        // 0 and it starts at 100.
        const float start = text.x + (text.width - label->preferredWidth()) * (label->align() == Alignment::Right);
        EXPECT_GE(start, icon.right()) << label->text();
        EXPECT_LE(start + label->preferredWidth(), end) << label->text();
    }
}

TEST_F(MoneyTest, EveryAmountUpToItsLimitFitsBetweenTheIconAndTheButton) {
    // Large amounts are shortened to ten thousands with one decimal, which can round up:
    // 999,999,999 gold reads 100000.0 myriad, and the diamonds' sum of 19,999,998 reads 2000.0
    // myriad. The 999,999 honor stays written out.
    answers->Record(Gold)->count = 999'999'999;
    answers->Record(SystemYB)->count = 9'999'999;
    answers->Record(RechargeYB)->count = 9'999'999;
    answers->Record(HonorCoin)->count = 999'999;
    EnterGame();
    StepSeconds(1);
    for (const char* slot : {"Energy", "goldItem", "zuanShiItem"})
        ExpectAmountInside("MainUI/" + std::string(slot));

    OpenBar()->ShowMoneys({HonorCoin, Tickets, Gold, SystemYB})[1]->SwitchToCountLimitState(99'999);
    EXPECT_THAT(Amounts(), ElementsAre("999999", "5", "100000.0 myriad", "2000.0 myriad"));
    StepSeconds(1);
    for (const char* slot : {"HonorCoin", "ArenaChallengeCount", "Gold", "SystemYB"})
        ExpectAmountInside("TopTitle/" + std::string(slot));
    Screenshot("LargeAmounts");
}

TEST_F(MoneyTest, GoldAndDiamondsHaveAButtonOnlyWhereAShopSellsThem) {
    EnterGame();
    // The handler does nothing. It is added before the bag opens, so that the event has a listener
    // by the time the bar sets up its slots.
    purse()->AddMoneyUIEvent.Add(purse(), [] {});
    Open(backpack::BackPackUIName);
    EXPECT_TRUE(IsShown("SystemYB/Buy"));
    EXPECT_TRUE(IsShown("Gold/Buy")) << "the shop's buy window sells gold";
}

TEST_F(MoneyTest, BuyingAsksTheServerThenThePlayerUntilToldNotTo) {
    OpenBar()->ShowMoneys({Tickets, SystemYB});
    Tap("ArenaChallengeCount/Buy");
    EXPECT_THAT(gate.CallsOf(IMoneyServer::CheckBuyMoneyTip), ElementsAre(std::tuple(Tickets, true)));
    EXPECT_EQ(TextOf("m_content"), "Arena Tickets: buy 1 for 20 diamonds?\nPurchases left today: 10");
    Screenshot("MoneyBuyUI");
    // Ticking the choice before buying sends false with the purchase, and later requests skip both
    // the question and the window. This purchase makes 5 + 1 = 6 tickets and 150 - 20 = 130
    // diamonds.
    Tap("m_choose");
    Tap("MoneyBuyUI/Buy");
    EXPECT_THAT(Amounts(), ElementsAre("6", "130"));

    // Both requests report true, but only one purchase comes of them: the one with true asks for
    // consent alone. So the tickets go from 6 to 7 and the diamonds from 130 to 110.
    purse()->BuyMoney(Tickets, true, note);
    purse()->BuyMoney(Tickets, note);
    EXPECT_THAT(Amounts(), ElementsAre("7", "110"));
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_THAT(gate.CallsOf(IMoneyServer::BuyMoney),
                ElementsAre(std::tuple(Tickets, false), std::tuple(Tickets, false)));
    EXPECT_EQ(gate.CountOf(IMoneyServer::CheckBuyMoneyTip), 1);
    // The two purchases at 20 are used up, so the next tier's price of 40 is quoted.
    EXPECT_EQ(purse()->GetBuyMoneyData(Tickets).m_buyMoneyCount, 40);
}

// A tier whose price, currency or count the stand-in meets as no number is refused with the line that names its cell:
// it would read as 0, a purchase for nothing or of nothing. Nothing is taken or given, and so after a relogin.
TEST_F(MoneyTest, ATierOfACellOfNoNumberIsRefused) {
    OpenBar()->ShowMoneys({Tickets, SystemYB});
    for (const char* column : {"buyMoneyCount1", "buyMoneyType", "buyMoneyAddCount1"}) {
        SCOPED_TRACE(column);
        // Each round starts from the sample table again, so just one cell is bad at a time and the
        // log names that column only.
        server.SetTable("money", TableFile(SampleWith("money", {{ToNumber(Tickets), {{column, "0x10"}}}})));
        Ledger ledger(*this);
        purse()->SendBuyMoney(Tickets, false, note);
        Settle();
        // Both counts grow by one a round: the request does go out, and the server's refusal comes
        // back as a result.
        EXPECT_EQ(gate.CountOf(IMoneyServer::BuyMoney), static_cast<int>(results.size()));
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(Format("table money, row {0}, column {1}: 0x10 is no number; what reads it is refused",
                                       ToNumber(Tickets), column)));
        ledger.ExpectChanged();
        ledger.ExpectSameAfterRelogin();
        // The relogin has closed the bar, so it is opened again for the next round.
        OpenBar()->ShowMoneys({Tickets, SystemYB});
    }
    EXPECT_THAT(results, ElementsAre(false, false, false));
}

TEST_F(MoneyTest, SomeBuysNeverReachTheWindow) {
    answers->Record(Tickets)->buyMoneyMaxNum = 0;
    EnterGame();
    purse()->BuyMoney(MainLineFastBattleNumber, true, note);  // the first is free
    purse()->BuyMoney(Tickets, true, note);                   // none is left
    purse()->BuyMoney(HonorCoin, 5, Gold, 1000, false, note); // needs no confirming, but is too dear
    Settle();
    // The third request stays on the client, since 1000 gold is more than the 99 held. Its refusal
    // can come before the server's answers, so the results are compared without order.
    EXPECT_THAT(gate.CallsOf(IMoneyServer::BuyMoney),
                ElementsAre(std::tuple(MainLineFastBattleNumber, true), std::tuple(Tickets, true)));
    EXPECT_THAT(results, testing::UnorderedElementsAre(true, false, false));

    results.clear();
    std::vector<int> offer;
    // The gold on offer is 10,000 times this factor, cut down and not rounded: 12345.6 becomes
    // 12345. Gold goes to the listener of the shop's event instead of the buy window, and note is
    // not called.
    purse()->GetPlayerLvGoldFixEvent.Add(purse(), [] { return 1.23456f; });
    purse()->ShowShopBuyUIEvent.Add(purse(), [&](Currency, int cost, Currency, int gold) { offer = {cost, gold}; });
    purse()->BuyMoney(Gold, note);
    Settle();
    EXPECT_THAT(offer, ElementsAre(20, 12345));

    // When the server answers the check with false, the request ends without a window and without
    // a result.
    gate.Answer(IMoneyServer::CheckBuyMoneyTip, false);
    purse()->BuyMoney(JumpFightNum, note);
    Settle();
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(IsOpen("MoneyBuyUI"));
}

TEST_F(MoneyTest, ACurrencyThatNothingBuysIsShortAndNoCallGoesOut) {
    EnterGame();
    // The cost is 0, yet a currency that nothing buys must not pass as affordable: the request is
    // refused with a tip.
    const BuyMoneyNowData price = purse()->GetBuyMoneyData(HighRefineStone);
    purse()->BuyMoney(HighRefineStone, 5, price.m_buyType, 0, false, note);
    Settle();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(gate.CallsOf(IMoneyServer::CheckBuyMoneyTipForCost).Count(), 0);
    EXPECT_EQ(gate.CallsOf(IMoneyServer::BuyMoneyForCost).Count(), 0);
    EXPECT_THAT(Tips(), ElementsAre(testing::StartsWith("Not enough")));
}

TEST_F(MoneyTest, AGivenPriceCanBeCancelledConsentedToOrPaid) {
    EnterGame();
    // Cancelling reports false, consenting with onlyShow reports true without a purchase, and the
    // last round pays. The 140 exceed the 120 system diamonds, so both kinds are drawn on and 150
    // - 140 = 10 remain.
    for (const auto [onlyShow, button] : {std::pair(false, "Cancel"), {true, "Buy"}, {false, "Buy"}}) {
        purse()->BuyMoney(Tickets, 3, SystemYB, 140, onlyShow, note);
        Tap(Format("MoneyBuyUI/{0}", button));
        Step(2);
    }
    EXPECT_THAT(results, ElementsAre(false, true, true));
    EXPECT_THAT(gate.CallsOf(IMoneyServer::BuyMoneyForCost), ElementsAre(std::tuple(Tickets, 3, SystemYB, 140, true)));
    EXPECT_EQ(purse()->GetMoneyCount(SystemYB), 10);

    bool shopOpened = false;
    purse()->AddMoneyUIEvent.Add(purse(), [&] { shopOpened = true; });
    // A ticket costs 20 and only 10 diamonds are left, so buying leads to a message box, whose OK
    // raises the event that opens the shop.
    purse()->BuyMoney(Tickets);
    Tap("MoneyBuyUI/Buy");
    Tap("MessageBox/OK");
    EXPECT_TRUE(shopOpened);
}

TEST_F(MoneyTest, ASecondRequestTakesAnOpenWindowOverWholly) {
    EnterGame();
    purse()->BuyMoney(Tickets, 3, SystemYB, 140, false, {});
    Settle();
    // The window is still open for the first request. The second must replace its currency, price
    // and callback, or the tap on Buy would pay for the wrong one.
    purse()->BuyMoney(OracleChallengeTicket, note);
    Settle();
    Tap("MoneyBuyUI/Buy");
    EXPECT_THAT(gate.CallsOf(IMoneyServer::BuyMoney), ElementsAre(std::tuple(OracleChallengeTicket, true)));
    EXPECT_THAT(results, ElementsAre(true));

    for (const char* question : {"Spend 5?", "Spend 500?"}) {
        purse()->TryYBCostConfirm(question, note);
        Settle();
    }
    EXPECT_EQ(TextOf("MoneyCostConfirm/m_content"), "Spend 500?");
}

TEST_F(MoneyTest, TheDiamondConfirmationCanBeSwitchedOff) {
    EnterGame();
    purse()->TryYBCostConfirm("Spend 50 diamonds on a Royal Chest?", note);
    Tap("m_choose");
    Screenshot("MoneyCostConfirm");
    Tap("MoneyCostConfirm/Confirm");
    // Reports true at once, without a window and without settling. The server was told of the
    // choice once, when the first question was confirmed.
    purse()->TryYBCostConfirm("Again?", note);
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_THAT(gate.CallsOf(IMoneyServer::SyncMoneyBuyTip), ElementsAre(std::tuple(SystemYB, false)));
}

TEST_F(MoneyTest, APriceLabelWarnsAndCanBeUsedAgain) {
    OpenBar();
    const Ref<MoneyCostUI> price = CreateWidget<MoneyCostUI>("UI/Money/MoneyCost", NodeAt("BackPackUI"));
    // Set before SetMoney, which then paints a price above the 99 gold held in red.
    price->checkColor = true;
    price->SetMoney(Gold, 100);
    EXPECT_EQ(At<Label>("txtCount")->color(), ColorUtils::RedColor);
    EXPECT_FALSE(price->MoneyCheckWithWarnning());
    EXPECT_THAT(Tips(), ElementsAre("Not enough Gold."));

    price->SetMoney(Gold, -1);
    EXPECT_THAT(TextsOf("MoneyCost"), ElementsAre("Sold out"));
    // Real money is not counted in the purse, so the check passes, and the label must lose the red
    // of its earlier use. The decimal keeps its last zero, as 4.90.
    price->SetMoney(RMB, Decimal::Parse("4.90"), "EUR");
    EXPECT_THAT(TextsOf("MoneyCost"), ElementsAre("EUR", "4.90"));
    EXPECT_TRUE(price->MoneyCheckWithWarnning());
    EXPECT_EQ(At<Label>("txtCount")->color(), Color::White);
    price->SetMoney(Gold, 0);
    EXPECT_THAT(TextsOf("MoneyCost"), ElementsAre("Free"));
    EXPECT_TRUE(At<Image>("MoneyCost/icon")->enabled());
}

TEST_F(MoneyTest, RewardsOfOneCurrencyShareAnEntry) {
    StartClient();
    const Ref<RewardSet> set = New<RewardSet>();
    // The two gold amounts merge into one entry of 200, and the unknown currency 999 logs errors
    // and adds no entry. With honor cleared, gold moves to the front, followed by the diamonds.
    for (const Currency type : {HonorCoin, Gold, SystemYB, Gold, Currency{999}})
        MoneyRewardSetExt::AddMoney(*set, type, 100);
    EXPECT_EQ(log.TakeErrors().size(), 2);
    MoneyRewardSetExt::ClearMoney(*set, HonorCoin);
    ASSERT_EQ(set->Count(), 2);
    EXPECT_EQ((*set)[0].count, 200);
}

TEST(MoneyRow, SkipsUnusableTiersAndRepeatsTheLast) {
    const Ref<money_ITEM> row = New<money_ITEM>();
    // Only places 0 and 3 have a price of at least 0 and a count above 0, so Init keeps two tiers,
    // of 100 and 200. An index past the end, such as 5, gives the last tier.
    row->buyMoneyCounts = {0, 10, -1, 20, 0};
    row->buyMoneyAddCounts = {100, 0, 50, 200, 0};
    EXPECT_FALSE(row->Tier(0));
    row->Init(TableInitType::Client);
    EXPECT_EQ(row->Tier(0)->buyMoneyAddCount(), 100);
    EXPECT_EQ(row->Tier(5)->buyMoneyAddCount(), 200);
    EXPECT_EQ(row->I_FreeBuyNumber(), 2);
}

} // namespace
} // namespace game::money
