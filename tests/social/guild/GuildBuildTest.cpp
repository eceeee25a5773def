/*
 * Plays the guild's build window from tap to result: contributing for diamonds or gold, and
 * raising the guild with the fund that the contributions fill. A test first gets a guild, either
 * by founding one through FoundAndOpenBuild or through JoinAtStart before EnterGame, and then taps
 * and waits for a window to open. Results are compared between the windows' texts, the calls that
 * the gate received and the records of purse and guild. Changed table rows let some tests reach
 * refusals that the sample's rows would not give.
 */
#include "base/Format.h"
#include "economy/money/api/IMoneyLogic.h"
#include "engine/canvas/ScreenSpace.h"
#include "records/guild/Remote.h"
#include "records/guild/UnionDataChange.h"
#include "shell/player/Player.h"
#include "social/guild/api/ValueRows.h"
#include "standin/guild/GuildAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/guild/GuildUITest.h"
#include "tests/ui/support/Drawn.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

#include <ostream>
#include <string>

namespace game::guild {
namespace {

using testing::ElementsAre;

class GuildBuildTest : public GuildUITest {
protected:
    /// The player's own new guild, "Lanterns" (level 1, ten members' worth of contributions), with that many diamonds.
    void FoundAndOpenBuild(int64_t diamonds) {
        EnterGame();
        // The founding is paid out of this amount. What is left is then replaced, not added to, so
        // a test that asks for 100 starts with exactly 100.
        SetDiamonds(300);
        FoundLanterns();
        SetDiamonds(diamonds);
        OpenGuild();
        OpenBy("UnionUI/Build", UnionContributeUIName);
    }
    void Push(const Ref<UnionDataChangeBase>& change) {
        gate.Push(IUnionClient::NotifyUnionDataChange, change);
        Settle();
        Step(2);
    }
};

// One contribution is followed through the places that show it: 100 diamonds less the price of 100
// leave 0, the fund goes from 0 to 1000, and the guild's count of funding contributions from 10 to
// 9.
TEST_F(GuildBuildTest, AMemberContributesOnceADayAndTheFundGrows) {
    FoundAndOpenBuild(100);
    Screenshot("UnionContributeUI");
    EXPECT_EQ(TextOf("UnionContributeUI/name"), "Lanterns");
    EXPECT_EQ(TextOf("UnionContributeUI/level"), "1");
    EXPECT_EQ(TextOf("UnionContributeUI/nextLevel"), "2");
    EXPECT_EQ(TextOf("UnionContributeUI/cap"), "10");
    EXPECT_EQ(TextOf("UnionContributeUI/nextCap"), "15");
    EXPECT_EQ(TextOf("UnionContributeUI/guildFund"), "0");
    EXPECT_EQ(TextOf("UnionContributeUI/needFund"), "1000");
    EXPECT_EQ(TextOf("diamonds/points"), "+5");
    EXPECT_EQ(TextOf("diamonds/price"), "100");
    EXPECT_EQ(TextOf("gold/medals"), "+100");
    EXPECT_EQ(TextOf("gold/price"), "20000");
    EXPECT_EQ(TextOf("UnionContributeUI/guildLeft"), ClientText(9705, 10, 10));
    EXPECT_EQ(TextOf("UnionContributeUI/mine"), ClientText(9721));
    EXPECT_FALSE(IsGrey("diamonds/Contribute"));
    const int64_t medals = Logic()->moneyLogic()->GetMoneyCount(money::Currency::UnionMedal);

    Tap("diamonds/Contribute");
    StepUntil([] { return IsOpen(UnionBuildClosingUIName); });
    Settle();
    Step(3);
    Screenshot("UnionBuildClosingUI.contribution");
    EXPECT_THAT(gate.CallsOf(IUnionServer::contribute), ElementsAre(std::tuple{1}));
    // Both offers share the day's one contribution, so taking one greys the other too.
    EXPECT_TRUE(IsGrey("diamonds/Contribute"));
    EXPECT_TRUE(IsGrey("gold/Contribute"));
    EXPECT_EQ(TextOf("GuildClosing/title"), ClientText(9718));
    EXPECT_EQ(TextOf("gains/points"), "+5");
    EXPECT_EQ(TextOf("gains/medals"), "+500");
    EXPECT_EQ(TextOf("gains/fund"), "+1000");
    // The closing window serves contributions and level-ups alike: it shows the gains for the
    // first and the raise for the second, and hides the other part.
    EXPECT_FALSE(IsShown("GuildClosing/raise"));
    EXPECT_EQ(Logic()->moneyLogic()->GetMoneyCount(money::Currency::SystemYB), 0);
    EXPECT_EQ(Logic()->moneyLogic()->GetMoneyCount(money::Currency::UnionMedal), medals + 500);
    EXPECT_EQ(TextOf("UnionContributeUI/guildFund"), "1000");
    EXPECT_EQ(TextOf("UnionContributeUI/guildLeft"), ClientText(9705, 9, 10));
    EXPECT_EQ(TextOf("UnionContributeUI/mine"), ClientText(9722, 0, 1));
    // Both counts are what is left, and read so: the player's one contribution of the day is spent.
    EXPECT_EQ(TextOf("UnionContributeUI/guildLeft"), "Contributions left today that add to the fund: 9/10");
    EXPECT_EQ(TextOf("UnionContributeUI/mine"), "Contributions left to you today: 0/1");
    Tap("GuildClosing/Close");

    // A grey offer still takes the tap and answers with a tip. The count of calls stays 1, so the
    // second try does not reach the server.
    Tap("gold/Contribute");
    EXPECT_THAT(Tips(), testing::Contains("You have contributed today already."));
    EXPECT_EQ(gate.CountOf(IUnionServer::contribute), 1);
}

// The day's contributions start again at the refresh row of the value table, and at no other.
TEST_F(GuildBuildTest, ContributionsStartAgainAtTheRefreshRowOfTheValueTable) {
    // The row says which refresh starts the contributions again, here 2. Refresh 1 is run first to
    // show that it leaves the day spent.
    SetTable("value", SampleWith("value", {{guild::rows::UnionContributeRefreshID, {{"value", "2"}}}}));
    FoundAndOpenBuild(100);
    // Enough for five contributions at 20000 each, so the refusal below cannot come from a lack of
    // gold.
    server.Get<standin::MoneyAnswers>()->Add(money::Currency::Gold, 100000);
    // Sends the call without the window, whose grey offer would hold back the second try, so what
    // comes back is the server's own answer.
    const auto contribute = [this] { return Await(Player::Me()->SendR(IUnionServer::contribute, 2).task()); };
    EXPECT_TRUE(contribute());
    server.Get<standin::GuildAnswers>()->OnRefresh(1);
    EXPECT_FALSE(contribute()) << "the sample's midnight is not the guild's row now";
    server.Get<standin::GuildAnswers>()->OnRefresh(2);
    EXPECT_TRUE(contribute());
}

// The closing window's title stays between its ribbon's ornaments, and the ribbon clear of the close button, on a 16:9
// and a 4:3 screen.
TEST_F(GuildBuildTest, TheClosingTitleFitsItsRibbon) {
    FoundAndOpenBuild(100);
    Tap("diamonds/Contribute");
    StepUntil([] { return IsOpen(UnionBuildClosingUIName); });
    Settle();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        Step(3);
        const Ref<Node> art = NodeAt("GuildClosing/ribbon");
        // This rectangle is measured on the screen and the node's size in its own units, so the
        // ornaments' 72 units are scaled by the ratio: a ribbon 600 units wide that is drawn 900
        // wide has ends of 72 * 900 / 600 = 108.
        const Rect ribbon = ScreenRectOf(*art);
        // The ribbon's ornaments lie in its picture's ends, which keep their 72 units at any width.
        const float ends = 72 * ribbon.width / art->size().x;
        const std::optional<Rect> title = DrawnRectOf(*NodeAt("GuildClosing/title"));
        // The rectangle may be missing, and the next lines read through the optional, so the test
        // has to end here without one.
        ASSERT_TRUE(title);
        EXPECT_GE(title->x, ribbon.x + ends);
        EXPECT_LE(title->right(), ribbon.right() - ends);
        EXPECT_THAT(OverlapsAmong({{"ribbon", ribbon}, {"close", *DrawnRectOf(*NodeAt("GuildClosing/Close"))}}),
                    testing::IsEmpty());
    }
}

TEST_F(GuildBuildTest, AContributionCostsItsOffersPriceAndGivesWhatItsClosingWindowShows) {
    FoundAndOpenBuild(100);
    Ledger ledger(*this);
    // The offer is read before the tap and the gains after it, so the ledger is held against what
    // the player was shown and not against numbers written here.
    const int price = std::stoi(TextOf("diamonds/price"));
    const std::string points = TextOf("diamonds/points");
    Tap("diamonds/Contribute");
    StepUntil([] { return IsOpen(UnionBuildClosingUIName); });
    Settle();
    Step(3);
    EXPECT_EQ(TextOf("gains/points"), points);
    const auto gain = [](const std::string& path) { return std::stoi(TextOf(path)); };
    ledger.ExpectChanged({{"SystemYB", -price},
                          {"UnionMedal", gain("gains/medals")},
                          {"guild contribution", gain("gains/points")},
                          {"guild fund", gain("gains/fund")}});
    ledger.ExpectSameAfterRelogin();
}

// A contribution whose reward is of a currency that the purse keeps none of is refused before its price is taken: the
// diamonds stay, the day's contribution is still the player's, and a relogin agrees.
TEST_F(GuildBuildTest, AContributionWhoseRewardCannotBeBookedTakesNothing) {
    // Only the cell of the reward's currency differs from the sample. The client sends the
    // contribution all the same, so the refusal is the server's.
    SetTable("value", SampleWith("value", {{guild::rows::FirstContribution + 3, {{"value", "77"}}}}));
    FoundAndOpenBuild(100);
    Ledger ledger(*this);
    Tap("diamonds/Contribute");
    Settle();
    Step(3);
    EXPECT_THAT(gate.CallsOf(IUnionServer::contribute), ElementsAre(std::tuple{1}));
    EXPECT_FALSE(IsOpen(UnionBuildClosingUIName));
    ledger.ExpectChanged();
    EXPECT_EQ(Logic()->selfUnion->UnionFund, 0);
    ledger.ExpectSameAfterRelogin();
    // Without overrides the sample's row is back. The call below then succeeds, which it could not
    // if the refused try had used up the day or the diamonds.
    SetTable("value", SampleWith("value", {}));
    EXPECT_TRUE(Await(Player::Me()->SendR(IUnionServer::contribute, 1).task())) << "the day's contribution is left";
}

// 99 is one short of the price of 100. The client finds this out itself: the tip appears and no
// call goes out.
TEST_F(GuildBuildTest, AnOfferNeedsItsPrice) {
    FoundAndOpenBuild(99);
    Tap("diamonds/Contribute");
    EXPECT_THAT(Tips(), ElementsAre("You have too few diamonds to contribute."));
    EXPECT_EQ(gate.CountOf(IUnionServer::contribute), 0);
}

// The guild's count limits what the fund gains, not who may contribute: with 0 of 15 left the
// contribution still goes through and its closing window opens, but the fund gets +0.
TEST_F(GuildBuildTest, WithNoFundingContributionsLeftTheFundStays) {
    answers->JoinAtStart("SilverOaks", P::Member);
    answers->Guild("SilverOaks")->LeftContributeNumber = 0;
    EnterGame();
    SetDiamonds(100);
    OpenGuild();
    OpenBy("UnionUI/Build", UnionContributeUIName);
    EXPECT_EQ(TextOf("UnionContributeUI/guildLeft"), ClientText(9723, 0, 15));
    Tap("diamonds/Contribute");
    StepUntil([] { return IsOpen(UnionBuildClosingUIName); });
    Step(2);
    EXPECT_EQ(TextOf("gains/fund"), "+0");
    EXPECT_EQ(Logic()->selfUnion->UnionFund, 0);
}

TEST_F(GuildBuildTest, OnlyAPositionThatMayRaisesTheGuild) {
    answers->JoinAtStart("SilverOaks", P::ViceChairman);
    // The fund is filled so that the refusal is due to the position and not to a lack of money.
    answers->Guild("SilverOaks")->UnionFund = 5000;
    EnterGame();
    OpenGuild();
    OpenBy("UnionUI/Build", UnionContributeUIName);
    OpenBy("UnionContributeUI/LevelUp", UnionBuildConfirmUIName);
    Screenshot("UnionBuildConfirmUI.vice");
    EXPECT_TRUE(IsGrey("GuildConfirm/Confirm"));
    EXPECT_TRUE(IsShown("GuildConfirm/noRight"));
    Tap("GuildConfirm/Confirm");
    EXPECT_THAT(Tips(), ElementsAre("Your position does not allow raising the guild."));
    EXPECT_EQ(gate.CountOf(IUnionCenter::UpUnionLevel), 0);
}

// A new guild's fund is empty, so a contribution comes first. It brings 1000, just the cost of
// level 2, and the raise takes the fund back to 0.
TEST_F(GuildBuildTest, TheChairmanRaisesTheGuildWithItsFund) {
    FoundAndOpenBuild(100);
    Tap("diamonds/Contribute");
    StepUntil([] { return IsOpen(UnionBuildClosingUIName); });
    Step(2);
    Tap("GuildClosing/Close");
    OpenBy("UnionContributeUI/LevelUp", UnionBuildConfirmUIName);
    Screenshot("UnionBuildConfirmUI");
    EXPECT_EQ(TextOf("GuildConfirm/from"), ClientText(9719, 1));
    EXPECT_EQ(TextOf("GuildConfirm/to"), "2");
    EXPECT_EQ(TextOf("GuildConfirm/cost"), "1000");
    EXPECT_FALSE(IsGrey("GuildConfirm/Confirm"));
    EXPECT_FALSE(IsShown("GuildConfirm/noRight"));
    Tap("GuildConfirm/Confirm");
    StepUntil([] { return IsOpen(UnionBuildClosingUIName); });
    Settle();
    Step(3);
    Screenshot("UnionBuildClosingUI.levelUp");
    ASSERT_EQ(gate.CountOf(IUnionCenter::UpUnionLevel), 1);
    // Contributions go through IUnionServer but the raise through IUnionCenter, and its call must
    // carry that app's id. The count is asserted first because this loop would check nothing if no
    // such call had come.
    for (const standin::Gate::ReceivedCall& call : gate.calls)
        if (call.call->Is(IUnionCenter::UpUnionLevel))
            EXPECT_EQ(call.appId, standin::GuildAnswers::CenterApp);
    EXPECT_FALSE(IsOpen(UnionBuildConfirmUIName));
    EXPECT_EQ(TextOf("GuildClosing/title"), ClientText(9717));
    EXPECT_EQ(TextOf("raise/from"), ClientText(9719, 1));
    EXPECT_EQ(TextOf("raise/to"), "2");
    EXPECT_EQ(TextOf("raise/capFrom"), "10");
    EXPECT_EQ(TextOf("raise/capTo"), "15");
    EXPECT_FALSE(IsShown("GuildClosing/gains"));
    EXPECT_EQ(TextOf("UnionContributeUI/level"), "2");
    EXPECT_EQ(TextOf("UnionContributeUI/guildFund"), "0");
}

// A level-up whose cost the stand-in meets as no number, or below 0, is refused with the line that names its cell: the
// first would read as 0, a level for nothing, and the second would raise the fund. The fund and the level stay, and
// so after a relogin.
struct LevelCost {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* cell;
    // The part of the expected error line that tells what the cell held and why it is refused.
    const char* held;
};

// GoogleTest finds this through the argument's namespace and prints a failing case by its name;
// otherwise it would dump the bytes of the struct.
void PrintTo(const LevelCost& c, std::ostream* out) {
    *out << c.name;
}

class GuildLevelCostTest : public GuildBuildTest, public testing::WithParamInterface<LevelCost> {};

TEST_P(GuildLevelCostTest, ALevelUpOfACostThatNoFundPaysIsRefused) {
    const LevelCost& c = GetParam();
    answers->JoinAtStart("SilverOaks", P::Chairman);
    answers->Guild("SilverOaks")->UnionFund = 5000;
    answers->Guild("SilverOaks")->level = 1;
    EnterGame();
    // Only the server's table changes, and only after the game is entered. The client keeps its
    // cost of 1000, finds it covered by the fund of 5000 and sends the call, so the refusal tested
    // here is the server's.
    server.SetTable("UnionLevel", TableFile(SampleWith("UnionLevel", {{1, {{"upgrade_money_num", c.cell}}}})));
    OpenGuild();
    OpenBy("UnionUI/Build", UnionContributeUIName);
    OpenBy("UnionContributeUI/LevelUp", UnionBuildConfirmUIName);
    EXPECT_EQ(TextOf("GuildConfirm/cost"), "1000");
    Ledger ledger(*this);
    Tap("GuildConfirm/Confirm");
    Settle();
    ASSERT_EQ(gate.CountOf(IUnionCenter::UpUnionLevel), 1);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(Format("table UnionLevel, row 1, column upgrade_money_num: {0}; what reads it is refused",
                                   c.held)));
    EXPECT_EQ(answers->Guild("SilverOaks")->UnionFund, 5000);
    EXPECT_EQ(answers->Guild("SilverOaks")->level, 1);
    EXPECT_EQ(TextOf("UnionContributeUI/level"), "1");
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
    EXPECT_EQ(answers->Guild("SilverOaks")->level, 1);
}

// -1 is the negative cost nearest to the bound, and -2147483648 the farthest, the one int whose
// negation does not fit an int.
INSTANTIATE_TEST_SUITE_P(Costs, GuildLevelCostTest,
                         testing::Values(LevelCost{"OfNoNumber", "0x10", "0x10 is no number"},
                                         LevelCost{"JustBelowNothing", "-1", "-1 is below 0"},
                                         LevelCost{"TheLeastInt", "-2147483648", "-2147483648 is below 0"}),
                         [](const testing::TestParamInfo<LevelCost>& info) { return std::string(info.param.name); });

// The level-up's two lines stand as one block in the middle of its window, on a 16:9 and a 4:3 screen.
TEST_F(GuildBuildTest, TheLevelUpLinesStandInTheMiddleOfTheClosingWindow) {
    FoundAndOpenBuild(100);
    Tap("diamonds/Contribute");
    StepUntil([] { return IsOpen(UnionBuildClosingUIName); });
    Step(2);
    // The raise ends in the same window. Were it left open here, the wait for it below would end
    // at once, before the raise is answered.
    Tap("GuildClosing/Close");
    OpenBy("UnionContributeUI/LevelUp", UnionBuildConfirmUIName);
    Tap("GuildConfirm/Confirm");
    StepUntil([] { return IsOpen(UnionBuildClosingUIName); });
    Settle();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        Step(3);
        const Rect frame = ScreenRectOf(*NodeAt("GuildClosing/frame"));
        const std::optional<Rect> lines = DrawnRectOf(*NodeAt("GuildClosing/raise"));
        ASSERT_TRUE(lines);
        EXPECT_NEAR(lines->center().x, frame.center().x, 4) << lines->x << " " << lines->right();
    }
}

// Level 5 has no level after it, so the texts read Max and the confirm window shows its top part
// in place of the arrows.
TEST_F(GuildBuildTest, AtTheTopLevelTheNextLevelReadsMax) {
    answers->JoinAtStart("SilverOaks", P::Chairman);
    answers->Guild("SilverOaks")->level = 5;
    EnterGame();
    OpenGuild();
    OpenBy("UnionUI/Build", UnionContributeUIName);
    EXPECT_EQ(TextOf("UnionContributeUI/nextLevel"), "Max");
    EXPECT_EQ(TextOf("UnionContributeUI/nextCap"), "Max");
    OpenBy("UnionContributeUI/LevelUp", UnionBuildConfirmUIName);
    EXPECT_EQ(TextOf("GuildConfirm/to"), "Max");
    EXPECT_TRUE(IsShown("GuildConfirm/top"));
    EXPECT_FALSE(IsShown("GuildConfirm/arrows"));
    // The client does not hold the tap back at the top level: the call goes out, and the answer is
    // left to the server.
    Tap("GuildConfirm/Confirm");
    EXPECT_EQ(gate.CountOf(IUnionCenter::UpUnionLevel), 1);
}

TEST_F(GuildBuildTest, TheGuildWindowMayOpenOnTheContributions) {
    answers->JoinAtStart("SilverOaks", P::Member);
    EnterGame();
    // The record handed over with the window picks the page it starts on, so the contributions
    // open without a tap on Build and the guild window stays open with them.
    const auto data = New<UnionWindowData>();
    data->menu = UnionMenu::Contribute;
    UIMgr::singleton()->OpenAsync(UnionMainUIName, data);
    StepUntil([] { return IsOpen(UnionContributeUIName); });
    EXPECT_TRUE(IsOpen(UnionMainUIName));
    EXPECT_EQ(TextOf("UnionContributeUI/name"), "SilverOaks");
}

} // namespace
} // namespace game::guild
