/*
 * Checks the monthly sign-in: signing today, filling a past day for money and claiming the month's
 * reward, each on the page, in the client's logic, in the server's record and in the player's
 * ledger. Requests name a date, but the page's items and their rewards go by the number of days
 * signed: with five signed, the sixth item is next, whatever the date. Clock, signed days and
 * tables are mostly set before the game is entered, and the request is then made by a tap or
 * through the logic. A refusal by the client gives a tip and sends nothing, while one by the
 * server leaves a call on record and no change.
 */
#include "base/Format.h"
#include "economy/activity/ActivityClientLogic.h"
#include "economy/activity/api/Windows.h"
#include "economy/activity/ui/ActivityGrid.h"
#include "economy/activity/ui/UIActivity.h"
#include "economy/sign_in/SignInClientLogic.h"
#include "economy/sign_in/api/ValueRows.h"
#include "economy/sign_in/ui/SignInActivityUI.h"
#include "economy/sign_in/ui/SignInItemUI.h"
#include "framework/time/Clock.h"
#include "records/sign_in/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/sign_in/SignInAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/Drawn.h"
#include "ui/red_points/RedPointManager.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game::sign_in {
namespace {

using activity::ActivityEnum;
using testing::ElementsAre;

// The common ground of the tests, with no day signed and the sample's character. SignInTest builds
// on it with an older character who has five days signed.
class SignInPage : public GameTest {
protected:
    SignInPage() {
        // Only the welfare pages, whose activities run all year.
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        // Activities bound to a period would come and go with the clock. With these two kinds
        // alone, a test can set its date to March, December or January and still find the sign-in
        // page.
        all.RemoveAll([](const Ref<activity::BaseActivity>& activity) {
            return activity->type != ActivityEnum::SignMonth && activity->type != ActivityEnum::LevelGift;
        });
        server.Get<standin::ActivityAnswers>()->activities = all;
    }

    // The game has to be entered first. The wait ends when the page's node is shown, however many
    // frames that takes, and two more frames pass before a test reads the items.
    void OpenSignIn() {
        StepToHome();
        activity::ActivityClientLogic::singleton()->OpenActivity(ActivityEnum::SignMonth);
        StepUntil([] { return IsShown("UIActivity/SignInActivityUI"); });
        Step(2);
    }
    static Ref<SignInClientLogic> logic() { return SignInClientLogic::singleton(); }
    // Sorted by mDay, so that no test depends on the order of the nodes. The list counts from 0:
    // Items()[6] is the item of day 7.
    static List<Ref<SignInItemUI>> Items() {
        List<Ref<SignInItemUI>> items = NodeAt("UIActivity/SignInActivityUI")->GetAllBelow<SignInItemUI>();
        items.Sort([](const Ref<SignInItemUI>& a, const Ref<SignInItemUI>& b) { return a->mDay < b->mDay; });
        return items;
    }
    /// The days whose item shows that node.
    static List<int> DaysShowing(Ref<Node> SignInItemUI::* part) {
        List<int> days;
        // The argument is a pointer to a member, so this one loop serves every tag and button of
        // an item. The days come out in ascending order because Items sorts them.
        for (const Ref<SignInItemUI>& item : Items())
            if ((*item.*part)->active())
                days.Add(item->mDay);
        return days;
    }
    // Reads the count on the sign-in's tab in the list of activities. A missing tab gives a text
    // of its own, which then shows up in the failed comparison.
    static std::string TabDays() {
        for (const Ref<activity::ActivityGrid>& grid : At<activity::UIActivity>("UIActivity")->Grids())
            if (grid->mActivity && grid->mActivity->type == ActivityEnum::SignMonth)
                return grid->timeTxt->text();
        return "no tab";
    }
    // Excute runs first, so that the count is worked out from the present state before it is read.
    static int Badge() {
        const Ref<RedPointManager> points = RedPointManager::singleton();
        points->Excute();
        return points->GetRedCount(PointType::ActivitySignBtn);
    }
    // For requests that must be refused: the task has to be finished after Settle, with false as
    // its result. The tips are read before they are waited out, and the waiting keeps them from
    // turning up in the next call's list.
    template <class Check>
    std::vector<std::string> TipsOf(Check request) {
        const Task<bool> sent = request();
        Settle();
        EXPECT_TRUE(sent.IsCompleted() && !sent.Result());
        std::vector<std::string> tips = Tips();
        WaitOutTips();
        return tips;
    }

    // The server's side of the sign-in, whose db is compared with the client's logic(). As a
    // member it is set up before the constructors of derived fixtures run, and SignInTest's
    // already writes signed days through it.
    const Ref<standin::SignInAnswers> answers = server.Get<standin::SignInAnswers>();
};

// A player of some weeks, who signed the month's first five days.
class SignInTest : public SignInPage {
protected:
    SignInTest() {
        // Made in February, so no day of March lies before the making and every past day of it can
        // be filled.
        server.player->baseInfo->createTime = {2024, 2, 20, 18};
        for (int day = 1; day <= 5; ++day)
            answers->db->signInDays.Set(day, true);
    }
};

// A day before the character was made was not missed: the page offers no fill of it, and the server refuses one and
// takes nothing; the day he was made, however late, and every day after it fill as any other. The sample's character
// was made the day before the start, and has signed no day before it.
struct Making {
    // Used for the test's name and for the screenshot's.
    const char* name;
    std::optional<DateTime> made; // the sample's without
    DateTime today;
    // The days whose item must offer a fill. They run from the day of the making, or from 2 if
    // that is later, to the day before today: with nothing signed, item 1 carries today's button
    // and never a fill.
    std::vector<int> offered;
    // Dates to request, the last before the making and the first that may be filled. A case
    // without one of them skips that half of the test.
    std::optional<int> refused, accepted;

    // Lets a failed case be printed by its name; without it googletest would print the struct's
    // bytes.
    friend void PrintTo(const Making& making, std::ostream* out) { *out << making.name; }
};

class SignInMakingTest : public SignInPage, public testing::WithParamInterface<Making> {};

TEST_P(SignInMakingTest, OffersAndSellsNoFillOfADayBeforeIt) {
    const Making& c = GetParam();
    if (c.made)
        server.player->baseInfo->createTime = *c.made;
    // Set before the login, so that the page is built for this date from the start.
    clock.Set(c.today);
    EnterGame();
    OpenSignIn();
    EXPECT_TRUE(DaysShowing(&SignInItemUI::alreadySignInTag).IsEmpty());
    EXPECT_THAT(DaysShowing(&SignInItemUI::signInBtn), ElementsAre(1));
    EXPECT_THAT(DaysShowing(&SignInItemUI::fillSignInBtn), testing::ElementsAreArray(c.offered));
    Screenshot(Format("SignInActivityUI.made.{0}", c.name));
    if (c.refused) {
        // Started after the page is open, so that it holds only what the refused fill might take
        // or give.
        Ledger ledger(*this);
        const Task<bool> filled = logic()->RequestFillSignInAsync(*c.refused);
        Settle();
        ASSERT_TRUE(filled.IsCompleted());
        EXPECT_FALSE(filled.Result());
        // The client does not hold this request back, although the page offers no button for it.
        EXPECT_EQ(gate.CountOf(ISignInServer::RequestFillSignIn), 1) << "the server's to refuse";
        // The day must be missing on both ends, in the client's logic and in the server's record.
        EXPECT_FALSE(logic()->IsSignIn(*c.refused) || answers->db->signInDays.ContainsKey(*c.refused));
        EXPECT_FALSE(IsOpen("RewardUI"));
        ledger.ExpectChanged({});
    }
    if (c.accepted) {
        // Shows that the border is exact: for the character made on the fourth, 3 was just refused
        // and 4 must now be accepted.
        EXPECT_TRUE(Await(logic()->RequestFillSignInAsync(*c.accepted)));
        EXPECT_TRUE(answers->db->signInDays.ContainsKey(*c.accepted));
    }
}

// The makings at the last second check that the date decides and not the hour. On 31 December the
// making and today are one moment, which leaves nothing to fill. The new-year case needs the whole
// date compared: the day number 31 is greater than 1, yet 1 January comes after the making and can
// be filled.
INSTANTIATE_TEST_SUITE_P(
    Days, SignInMakingTest,
    testing::Values(
        Making{"TheDayBeforeTheStart", std::nullopt, {2024, 3, 10, 12}, {9}, 8, 9},
        Making{"OnTheFirst", DateTime{2024, 3, 1, 10}, {2024, 3, 10, 12}, {2, 3, 4, 5, 6, 7, 8, 9}, std::nullopt, 1},
        Making{"OnTheFourthAtItsLastSecond",
               DateTime{2024, 3, 4, 23, 59, 59},
               {2024, 3, 10, 12},
               {4, 5, 6, 7, 8, 9},
               3,
               4},
        Making{"OnTheThirtyFirst", DateTime{2024, 12, 31, 23, 58}, {2024, 12, 31, 23, 58}, {}, 30, std::nullopt},
        Making{"ANewYearAfterTheLastSecondOfTheYear",
               DateTime{2024, 12, 31, 23, 59, 59},
               {2025, 1, 3, 12},
               {2},
               std::nullopt,
               1}),
    [](const testing::TestParamInfo<Making>& info) { return std::string(info.param.name); });

TEST_F(SignInTest, TheMonthShowsItsDaysAndTodaySignsInOnTheNextItem) {
    EnterGame();
    OpenSignIn();
    EXPECT_EQ(Items().Count(), 31);
    EXPECT_THAT(DaysShowing(&SignInItemUI::alreadySignInTag), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(DaysShowing(&SignInItemUI::signInBtn), ElementsAre(6));
    // Item 6 belongs to today's signing. The fills begin behind it and end with 9, because today
    // is the tenth.
    EXPECT_THAT(DaysShowing(&SignInItemUI::fillSignInBtn), ElementsAre(7, 8, 9));
    EXPECT_EQ(Items()[6]->fillSignInCostAmount->text(), "10");
    const Ref<SignInActivityUI> page = At<SignInActivityUI>("UIActivity/SignInActivityUI");
    EXPECT_EQ(page->curMonthText->text(), "3");
    // The month's reward asks for 20 days and five are signed, so the page shows the tag that says
    // it cannot be claimed yet.
    EXPECT_EQ(page->totalSignInDayText->text(), "20");
    EXPECT_EQ(page->curSignInDayText->text(), "5");
    EXPECT_TRUE(page->canNotFatchRewardTag->active());
    EXPECT_EQ(TabDays(), "5");
    EXPECT_EQ(Badge(), 1);
    Screenshot("SignInActivityUI");
    // A day's button leaves its reward's count readable.
    for (const Ref<SignInItemUI>& item : Items()) {
        // Collects the drawn boxes of one item's visible buttons and of its reward's counts; no
        // two of them may overlap. Hidden buttons are left out, as they cover nothing.
        NamedBoxes parts;
        for (const Ref<Node>& button : {item->signInBtn, item->fillSignInBtn})
            if (const std::optional<Rect> drawn = button->activeInTree() ? DrawnRectOf(*button) : std::nullopt)
                parts.emplace_back(button->name(), *drawn);
        for (const Ref<Label>& count : item->rewardRoot->GetAllBelow<Label>())
            if (const std::optional<Rect> drawn = DrawnRectOf(*count->node()))
                parts.emplace_back(count->text(), *drawn);
        EXPECT_THAT(OverlapsAmong(parts), testing::IsEmpty()) << item->dayText->text();
    }

    Tap("UIActivity/SignInActivityUI/signInBtn");
    // Exactly one call went out, and from here on the page, the tab and the badge must all have
    // moved from five days to six.
    EXPECT_EQ(gate.CountOf(ISignInServer::RequestSignIn), 1);
    EXPECT_THAT(DaysShowing(&SignInItemUI::alreadySignInTag), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_TRUE(DaysShowing(&SignInItemUI::signInBtn).IsEmpty());
    EXPECT_EQ(page->curSignInDayText->text(), "6");
    EXPECT_EQ(TabDays(), "6");
    EXPECT_EQ(Badge(), 0);

    // The second attempt on the same day is stopped by the client, so it gives a tip and the
    // number of calls stays at 1.
    EXPECT_THAT(TipsOf([] { return logic()->RequestSignInAsync(); }), ElementsAre("You have already signed in today."));
    EXPECT_EQ(gate.CountOf(ISignInServer::RequestSignIn), 1);
}

TEST_F(SignInTest, EachRefusedCheckTipsItsReasonAndSendsNothing) {
    EnterGame();
    // The page is not needed here, as the requests go straight to the logic.
    StepToHome();
    // The tenth is today itself, which is signed and not filled.
    EXPECT_THAT(TipsOf([] { return logic()->RequestFillSignInAsync(10); }),
                ElementsAre("Only a day before today can be filled."));
    // The nearest numbers outside March's 31 days. 32 is not before today either, so its tip also
    // shows that the check of the month comes before the check of the past.
    for (const int day : {0, 32})
        EXPECT_THAT(TipsOf([day] { return logic()->RequestFillSignInAsync(day); }),
                    ElementsAre("That is not a day of this month."))
            << day;
    // The third is one of the five days that the fixture has signed.
    EXPECT_THAT(TipsOf([] { return logic()->RequestFillSignInAsync(3); }), ElementsAre("That day is signed already."));
    EXPECT_THAT(TipsOf([] { return logic()->RequestFatchMonthlyRewardAsync(); }),
                ElementsAre("Sign in on more days to claim the monthly reward."));
    EXPECT_EQ(gate.CountOf(ISignInServer::RequestFillSignIn), 0);
    EXPECT_EQ(gate.CountOf(ISignInServer::RequestFatchMonthlyReward), 0);
}

TEST_F(SignInTest, AFillAddsThatDayAndTheMonthlyRewardIsClaimedOnce) {
    // Nineteen days leave the month's reward one short of the 20 it asks for, so that a single
    // fill makes it claimable.
    for (int day = 1; day <= 19; ++day)
        answers->db->signInDays.Set(day, true);
    clock.Set({2024, 3, 25, 12});
    EnterGame();
    OpenSignIn();
    List<int> successes;
    // Notes the day that each success is reported with, which has to be the filled date and not
    // today's.
    logic()->signInSuccessEvent.Add(login, [&](int day) { successes.Add(day); });
    Tap("UIActivity/SignInActivityUI/fillSignInBtn");
    // Item 20 signs in today; 21 is the first that fills.
    EXPECT_THAT(gate.CallsOf(ISignInServer::RequestFillSignIn), ElementsAre(std::tuple(21)));
    EXPECT_THAT(successes, ElementsAre(21));
    EXPECT_TRUE(logic()->IsSignIn(21));
    // The fill went to the date 21 but raised the count from 19 to 20, so it was item 20 that
    // paid. Item 21 now waits for today's signing, which has not been used.
    EXPECT_EQ(logic()->totalDays(), 20);
    EXPECT_TRUE(Items()[20]->signInBtn->active()) << "items count days: 21 is next";
    Tap("RewardUI/Close"); // what item 20 pays

    const Ref<SignInActivityUI> page = At<SignInActivityUI>("UIActivity/SignInActivityUI");
    // The fill alone reached the 20 days; today need not be signed for the claim.
    EXPECT_TRUE(page->fatchRewardBtn->active());
    Tap("UIActivity/SignInActivityUI/fatchRewardBtn");
    EXPECT_EQ(gate.CountOf(ISignInServer::RequestFatchMonthlyReward), 1);
    EXPECT_TRUE(page->alreadyFatchRewardTag->active());
    EXPECT_FALSE(page->fatchRewardBtn->active());
    EXPECT_TRUE(IsOpen("RewardUI"));
    Screenshot("SignInActivityUI_claimed");
    // A further claim is refused by the client itself, with a tip.
    EXPECT_THAT(TipsOf([] { return logic()->RequestFatchMonthlyRewardAsync(); }),
                ElementsAre("The monthly reward has been claimed."));
}

TEST_F(SignInTest, TheSignInAFillAndTheMonthlyRewardPayWhatTheirCellsShowAndTheFillCostsWhatItsButtonSays) {
    for (int day = 1; day <= 19; ++day)
        answers->db->signInDays.Set(day, true);
    clock.Set({2024, 3, 25, 12});
    EnterGame();
    OpenSignIn();
    Ledger ledger(*this);
    // Finds the first item, in the order of days, whose given button is active, or null when there
    // is none.
    const auto item = [](Ref<Node> SignInItemUI::* button) -> Ref<SignInItemUI> {
        for (const Ref<SignInItemUI>& item : Items())
            if ((*item.*button)->active())
                return item;
        return nullptr;
    };
    const Ref<SignInItemUI> today = item(&SignInItemUI::signInBtn);
    // Read before the tap, from the cell as the player sees it. The check for emptiness matters,
    // since an empty expectation would also be met by a signing that paid nothing.
    const Ledger::Changes signed_ = Ledger::Shown(today->rewardRoot);
    ASSERT_FALSE(signed_.empty());
    Tap("UIActivity/SignInActivityUI/signInBtn");
    ledger.ExpectChanged(signed_);
    Tap("RewardUI/Close");

    const Ref<SignInItemUI> filled = item(&SignInItemUI::fillSignInBtn);
    const int cost = std::stoi(filled->fillSignInCostAmount->text());
    const Ledger::Changes fill = Ledger::Shown(filled->rewardRoot);
    ASSERT_FALSE(fill.empty());
    Tap("UIActivity/SignInActivityUI/fillSignInBtn");
    ASSERT_TRUE(logic()->IsSignIn(filled->mDay));
    // The fill's gain and its price are booked together. RechargeYB and SystemYB each fall by the
    // whole cost, which is why it appears twice.
    ledger.ExpectChanged(fill + Ledger::Changes{{"RechargeYB", -cost}, {"SystemYB", -cost}});
    Tap("RewardUI/Close");

    // With 19 days given, one signed and one filled, the count is 21 and the month's reward can be
    // claimed.
    const Ledger::Changes monthly =
        Ledger::Shown(At<SignInActivityUI>("UIActivity/SignInActivityUI")->monthlyRewardRoot);
    ASSERT_FALSE(monthly.empty());
    Tap("UIActivity/SignInActivityUI/fatchRewardBtn");
    ASSERT_TRUE(IsOpen("RewardUI"));
    // The cell on the page, the reward window and the ledger must all tell the same.
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), monthly);
    ledger.ExpectChanged(monthly);
    ledger.ExpectSameAfterRelogin();
}

// The fill's price is the value table's, which the button shows and the server charges alike.
TEST_F(SignInTest, AFillCostsTheAmountAndTheCurrencyOfTheValueTable) {
    // Both rows differ from the sample's, which asks 10 on each fill, so a price that was fixed in
    // the client or in the server would be noticed.
    SetTable("value", SampleWith("value", {{rows::fillCheckNeedMoneyAmount, {{"value", "25"}}},
                                           {rows::fillCheckNeedMoneyType, {{"value", "1"}}}}));
    clock.Set({2024, 3, 25, 12});
    EnterGame();
    OpenSignIn();
    // Signing today first leaves only fills among the open items; its reward window is closed
    // before the next tap.
    Tap("UIActivity/SignInActivityUI/signInBtn");
    Tap("RewardUI/Close");
    Ref<SignInItemUI> filled;
    // Keeps the first item with an active fill button, as Items gives them in the order of days.
    for (const Ref<SignInItemUI>& item : Items())
        if (!filled && item->fillSignInBtn->active())
            filled = item;
    ASSERT_TRUE(filled);
    EXPECT_EQ(filled->fillSignInCostAmount->text(), "25");
    Ledger ledger(*this);
    const Ledger::Changes fill = Ledger::Shown(filled->rewardRoot);
    Tap("UIActivity/SignInActivityUI/fillSignInBtn");
    ASSERT_TRUE(logic()->IsSignIn(filled->mDay));
    // Currency type 1 is gold, so the price now falls on this one entry and leaves RechargeYB and
    // SystemYB alone.
    ledger.ExpectChanged(fill + Ledger::Changes{{"Gold", -25}});
}

// A fill is paid for the item that it marks: one whose reward is below 0 would give nothing for the price, so the
// server refuses it before anything is paid, and the day stays open. Of the sample, five days are signed and the next
// item, the sixth, pays gold 1000 in March.
TEST_F(SignInTest, AFillOfAnItemThatGivesBelowNothingIsRefusedBeforeItIsPaid) {
    // Row 340 is the reward of the sixth item, the one that the next signing or fill pays.
    SetTable("reward", SampleWith("reward", {{340, {{"r1_p2", "-1000"}}}}));
    clock.Set({2024, 3, 25, 12});
    EnterGame();
    ASSERT_EQ(logic()->GetTotalDays(), 5);
    Ledger ledger(*this);
    // The 23rd is an unsigned day before today, the 25th, so the client lets it through. The
    // reward does not go by that date but by the count: 5 signed days + 1 is the sixth item.
    const Task<bool> filled = logic()->RequestFillSignInAsync(23);
    Settle();
    ASSERT_TRUE(filled.IsCompleted());
    EXPECT_FALSE(filled.Result());
    // The call was sent, so the refusal is the server's; the client only learns the result.
    EXPECT_EQ(gate.CountOf(ISignInServer::RequestFillSignIn), 1);
    EXPECT_FALSE(logic()->IsSignIn(23));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("paid reward Money -1, id 1, count -1000: its count is below 0; what reads it is refused"));
    ledger.ExpectChanged({});
    ledger.ExpectSameAfterRelogin();
}

// A day's item or the month's reward that cannot be booked whole is refused before anything is paid or marked: the
// request answers false, with nothing shown, and the day or the month's reward stays to be claimed. Of the sample, five
// days are signed and the sixth item pays gold 1000 (reward 340) in March; the month's reward (345) gives 100 diamonds
// and moonpetal x2, of which the bag holds 21.
enum class Claimed { Today, Fill, Month };

struct UnbookedClaim {
    // Forms the test's name, so it has to be unique and made of letters, digits or underscores.
    const char* name;
    Claimed claimed;
    // The changed cells of the reward table, by row and then by column.
    std::map<int, std::map<std::string, std::string>> rewards;
    /// The stand-in's line of a row's fault.
    const char* told = nullptr;
};

class SignInUnbookedTest : public SignInTest, public testing::WithParamInterface<UnbookedClaim> {};

TEST_P(SignInUnbookedTest, IsRefusedAndStaysToBeClaimed) {
    const UnbookedClaim& c = GetParam();
    // Changes the sample before the game is entered; cells that a case does not name keep their
    // values.
    SetTable("reward", SampleWith("reward", c.rewards));
    // The month's reward needs 20 signed days. With fewer, the client would refuse the claim
    // itself and the server would never see it.
    if (c.claimed == Claimed::Month)
        for (int day = 1; day <= 20; ++day)
            answers->db->signInDays.Set(day, true);
    clock.Set({2024, 3, 25, 12});
    EnterGame();
    StepToHome();
    Ledger ledger(*this);
    const Task<bool> sent = c.claimed == Claimed::Today  ? logic()->RequestSignInAsync()
                            : c.claimed == Claimed::Fill ? logic()->RequestFillSignInAsync(23)
                                                         : logic()->RequestFatchMonthlyRewardAsync();
    Settle();
    ASSERT_TRUE(sent.IsCompleted());
    EXPECT_FALSE(sent.Result());
    // Adding up the three kinds shows that one request went out and that it was the server that
    // refused it.
    EXPECT_EQ(gate.CountOf(ISignInServer::RequestSignIn) + gate.CountOf(ISignInServer::RequestFillSignIn) +
                  gate.CountOf(ISignInServer::RequestFatchMonthlyReward),
              1);
    // Unlike the client's own refusals, this one gives no tip.
    EXPECT_THAT(Tips(), testing::IsEmpty());
    // Only a faulty row has a line to compare; a sum that is merely too large comes with none
    // expected.
    if (c.told)
        EXPECT_THAT(log.TakeErrors(), ElementsAre(c.told));
    EXPECT_FALSE(IsOpen("RewardUI"));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
    // The fill aimed at the 23rd. For the other two claims the 25th, today, must still be
    // unsigned.
    const int day = c.claimed == Claimed::Fill ? 23 : 25;
    EXPECT_FALSE(logic()->IsSignIn(day) || answers->db->signInDays.ContainsKey(day));
    EXPECT_FALSE(logic()->isFatchMonthlyReward() || answers->db->isFatchMonthlyReward);
}

// Only the currency's id changes, so the row still gives 1000, but of a currency that the tables
// do not know.
const std::map<std::string, std::string> NoCurrencyOfThePurse{{"r1_p1", "7"}};
// Turns the row's first reward into 2147483647 moonpetals. With the 21 already in the bag that
// makes 2147483668, past the largest int.
const std::map<std::string, std::string> MoonpetalsToTheLargestInt{
    {"r1", "2"}, {"r1_p1", "2003"}, {"r1_p2", "2147483647"}};

// The month's case spoils only the second of its two rewards. The first, 100 diamonds, would fit
// by itself and must still not be paid.
INSTANTIATE_TEST_SUITE_P(
    Claims, SignInUnbookedTest,
    testing::Values(UnbookedClaim{"TodayPastTheLargestInt", Claimed::Today, {{340, MoonpetalsToTheLargestInt}}},
                    UnbookedClaim{"AFillOfNoCurrencyOfThePurse",
                                  Claimed::Fill,
                                  {{340, NoCurrencyOfThePurse}},
                                  "paid reward Money -1, id 7, count 1000: it names what the tables lack; what reads "
                                  "it is refused"},
                    UnbookedClaim{"AFillPastTheLargestInt", Claimed::Fill, {{340, MoonpetalsToTheLargestInt}}},
                    UnbookedClaim{"TheMonthPastTheLargestInt", Claimed::Month, {{345, {{"r2_p2", "2147483647"}}}}}),
    [](const testing::TestParamInfo<UnbookedClaim>& info) { return std::string(info.param.name); });

// A day signed and the month's reward are grants: a cell that no table can book is left out with a line naming it, and
// the rest is paid and shown; the day or the month is marked.
struct PastABadCell {
    Claimed claimed;
    // Points at one of the shared bad cells and does not own it.
    const BadRewardCell* cell;
};

class SignInPastABadCellTest : public SignInTest, public testing::WithParamInterface<PastABadCell> {};

TEST_P(SignInPastABadCellTest, PaysTheRest) {
    const PastABadCell& c = GetParam();
    const int row = c.claimed == Claimed::Today ? 340 : 345;
    // Spoils one cell on the server and returns what is left of the row to give, which is what the
    // player should then see and get.
    const Ledger::Changes good = BreakServerRow(server, row, *c.cell);
    if (c.claimed == Claimed::Month)
        for (int day = 1; day <= 20; ++day)
            answers->db->signInDays.Set(day, true);
    clock.Set({2024, 3, 25, 12});
    EnterGame();
    StepToHome();
    Ledger ledger(*this);
    const Task<bool> sent =
        c.claimed == Claimed::Today ? logic()->RequestSignInAsync() : logic()->RequestFatchMonthlyRewardAsync();
    Settle();
    ASSERT_TRUE(sent.IsCompleted());
    // Here the request succeeds although a cell is bad, where a fill in the same state would be
    // refused, as a fill is paid for and this is a gift.
    EXPECT_TRUE(sent.Result());
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), good);
    ledger.ExpectChanged(good);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(c.cell->Line(row)));
    ledger.ExpectSameAfterRelogin();
    // Compared with the kind of claim, so that the claimed thing must be marked and the other one
    // must not: after the month's claim the 25th is still unsigned.
    EXPECT_EQ(answers->db->signInDays.ContainsKey(25), c.claimed == Claimed::Today);
    EXPECT_EQ(answers->db->isFatchMonthlyReward, c.claimed == Claimed::Month);
}

// Pairs each bad cell with both grants, so a cell added to ClaimBadCells is tested for today's
// signing and for the month's reward without further work here.
std::vector<PastABadCell> PastABadCellCases() {
    std::vector<PastABadCell> cases;
    for (const Claimed claimed : {Claimed::Today, Claimed::Month})
        for (const BadRewardCell* cell : ClaimBadCells)
            cases.push_back({claimed, cell});
    return cases;
}

// The prefix keeps the names apart, as every cell occurs once for each grant.
INSTANTIATE_TEST_SUITE_P(Claims, SignInPastABadCellTest, testing::ValuesIn(PastABadCellCases()),
                         [](const testing::TestParamInfo<PastABadCell>& info) {
                             return std::string(info.param.claimed == Claimed::Today ? "Today" : "TheMonth") +
                                    info.param.cell->name;
                         });

// A month whose template is none of the items' shows its items without rewards, and today's sign-in then signs the day
// and gives nothing, as its item shows; so does a month's or an item's cell that is no number, which the server's
// tables alone hold here, told with a line naming it. In March, of the sample, template 1 is the items' "reward_2".
struct WithoutItsReward {
    const char* name;
    const char* table;
    int row;
    // The cells to change in that row, by column.
    std::map<std::string, std::string> cells;
    /// The stand-in's line of the cell, where it is no number.
    const char* told = nullptr;

    friend void PrintTo(const WithoutItsReward& c, std::ostream* out) { *out << c.name; }
};

class SignInWithoutItsRewardTest : public SignInTest, public testing::WithParamInterface<WithoutItsReward> {};

TEST_P(SignInWithoutItsRewardTest, SignsTheDayAndGivesNothing) {
    const WithoutItsReward& c = GetParam();
    clock.Set({2024, 3, 25, 12});
    EnterGame();
    StepToHome();
    // Swapped after the login and on the server alone, so the client keeps the sample's rows and
    // has no reason to hold the request back.
    server.SetTable(c.table, TableFile(SampleWith(c.table, {{c.row, c.cells}})));
    Ledger ledger(*this);
    const Task<bool> sent = logic()->RequestSignInAsync();
    Settle();
    ASSERT_TRUE(sent.IsCompleted());
    // A missing reward must not cost the player the day: the request succeeds and both ends mark
    // the 25th.
    EXPECT_TRUE(sent.Result());
    EXPECT_TRUE(logic()->IsSignIn(25) && answers->db->signInDays.ContainsKey(25));
    if (c.told)
        EXPECT_THAT(log.TakeErrors(), ElementsAre(c.told));
    // With nothing given there is nothing to show, so the reward window stays away.
    EXPECT_FALSE(IsOpen("RewardUI"));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// Row 3 of SignIn is March and row 6 of SignInStencil the sixth item. Template 1 reads "reward_2",
// so template 2 would need a "reward_3" that the items lack. Templates -1 and 2 are still readable
// numbers, so no error line is expected for them; the letters and the blank cell each have one.
INSTANTIATE_TEST_SUITE_P(
    Cells, SignInWithoutItsRewardTest,
    testing::Values(
        WithoutItsReward{"ATemplateBelowTheItems", "SignIn", 3, {{"stencil", "-1"}}},
        WithoutItsReward{"ATemplatePastTheItems", "SignIn", 3, {{"stencil", "2"}}},
        WithoutItsReward{"ATemplateOfNoNumber",
                         "SignIn",
                         3,
                         {{"stencil", "abc"}},
                         "table SignIn, row 3, column stencil: abc is no number; the day's reward is left out"},
        WithoutItsReward{
            "AnItemOfABlankReward",
            "SignInStencil",
            6,
            {{"reward_2", ""}},
            "table SignInStencil, row 6, column reward_2: the cell is blank; the day's reward is left out"}),
    [](const testing::TestParamInfo<WithoutItsReward>& info) { return std::string(info.param.name); });

TEST_F(SignInTest, MidnightRebuildsThePageAndTheFirstOfTheMonthEmptiesIt) {
    // Ten seconds before midnight, so that the signing below still counts for the tenth.
    clock.Set({2024, 3, 10, 23, 59, 50});
    EnterGame();
    OpenSignIn();
    Tap("UIActivity/SignInActivityUI/signInBtn");
    int resets = 0;
    logic()->resetDayEvent.Add(login, [&] { ++resets; });
    // Moves the clock while the game is running. The new day must raise the reset event once and
    // offer item 7, since the tenth's signing made six.
    SetClock({2024, 3, 11, 0, 0, 1});
    Settle();
    Step(2);
    EXPECT_EQ(resets, 1);
    EXPECT_THAT(DaysShowing(&SignInItemUI::signInBtn), ElementsAre(7));
    EXPECT_EQ(logic()->totalDays(), 6) << "the day's reset changes no data";

    // Jumps from the eleventh to the first second of April. This time the signed days themselves
    // are dropped, so the page has April's 30 items and begins again with item 1.
    SetClock({2024, 4, 1, 0, 0, 1});
    Settle();
    Step(2);
    EXPECT_EQ(logic()->totalDays(), 0);
    EXPECT_FALSE(logic()->isFatchMonthlyReward());
    EXPECT_EQ(Items().Count(), 30);
    EXPECT_THAT(DaysShowing(&SignInItemUI::signInBtn), ElementsAre(1));
}

// The month starts again at the refresh row of the value table: a row of every midnight empties it at the next one.
TEST_F(SignInTest, TheMonthStartsAgainAtTheRefreshRowOfTheValueTable) {
    SetTable("value", SampleWith("value", {{rows::monthRefreshID, {{"value", "1"}}}}));
    clock.Set({2024, 3, 10, 23, 59, 50});
    EnterGame();
    OpenSignIn();
    // Makes sure that there was something to empty; without it, a count of 0 at the end would
    // prove nothing.
    ASSERT_GT(logic()->totalDays(), 0);
    // An ordinary midnight within March, which leaves the signed days alone under the sample's
    // row, as the test above shows.
    SetClock({2024, 3, 11, 0, 0, 1});
    Settle();
    Step(2);
    EXPECT_EQ(logic()->totalDays(), 0);
}

TEST_F(SignInTest, TheBadgeWaitsForItsSystem) {
    // Locked before the login. Today is unsigned, which gives a badge of 1 when the system is
    // open, so the 0 below comes from the lock.
    server.Get<standin::SystemOpenAnswers>()->Lock(29);
    EnterGame();
    StepToHome();
    EXPECT_EQ(Badge(), 0);
}

} // namespace
} // namespace game::sign_in
