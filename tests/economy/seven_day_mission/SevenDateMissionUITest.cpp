#include "economy/seven_day_mission/ui/SevenDateMissionUI.h"
#include "economy/activity/ActivityClientLogic.h"
#include "economy/activity/api/Windows.h"
#include "economy/backpack/ui/cells/ItemGrid.h"
#include "economy/seven_day_mission/SevenDateMissionClientLogic.h"
#include "economy/seven_day_mission/ui/ActivityMissionUI.h"
#include "economy/seven_day_mission/ui/SevenDateLoginUI.h"
#include "economy/seven_day_mission/ui/SevenDateWidgets.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "economy/shop/api/Windows.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Outline.h"
#include "engine/canvas/layout/GridLayout.h"
#include "records/seven_day_mission/Activities.h"
#include "records/seven_day_mission/Remote.h"
#include "records/shop/ShopData.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/seven_day_mission/SevenDateMissionAnswers.h"
#include "standin/shop/ShopAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"
#include "ui/effects/UIEffect.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/widgets/buttons/AButton.h"

#include <gmock/gmock.h>

namespace game::seven_day_mission {
namespace {

using activity::ActivityEnum;
using testing::ElementsAre;

// Fixed ids let a test name the exact activity that a request must carry, as the event calendar's
// claim does with EventCalendar.
constexpr Guid Calendar{"00000007-0000-4000-8000-000000000006"};
constexpr Guid WeekLogin{"00000007-0000-4000-8000-000000000007"};
constexpr Guid EventCalendar{"00000007-0000-4000-8000-000000000012"};
constexpr Guid EventList{"00000007-0000-4000-8000-000000000013"};
constexpr Guid PaidList{"00000007-0000-4000-8000-000000000014"};

class SevenDateMissionUITest : public GameTest {
protected:
    // The player won three battles and summoned ten times before, as the server counted them.
    SevenDateMissionUITest() {
        // Count gives access to the server's stored counter, so assigning to it changes what the
        // player starts with. The constructor runs before the test body, so a test can still add
        // counters of its own ahead of EnterGame.
        const Ref<standin::StatisticsAnswers> counters = server.Get<standin::StatisticsAnswers>();
        counters->Count(1) = 3;
        counters->Count(8) = 10;
    }

    // Puts one activity into the server's list; tests call it before EnterGame. Event tests pass
    // ActivityMission as T because their activity needs that record type rather than the base one.
    // Inside the fixture this name hides the container of the same name, which is why the
    // container is written game::List here and in the tests.
    template <class T = activity::BaseActivity>
    Ref<T> List(Guid guid, ActivityEnum type, std::string data = {}, DateTime start = {2024, 3, 3, 9, 5, 0},
                DateTime end = {2024, 3, 10, 21, 30, 0}) {
        const auto act = New<T>();
        act->guid = guid;
        act->type = type;
        // An empty string leaves the record's own default in place. Event tests pass the number of
        // their track's row, such as "12".
        if (!data.empty())
            act->data = std::move(data);
        act->startTime = start;
        act->endTime = end;
        // The activity closes a day after it ends: with the default dates it ends on 10 March at
        // 21:30 and closes on 11 March at 21:30.
        act->closeTime = end.AddDays(1);
        act->displayId = type == ActivityEnum::ActivityMission ? 10 : 0;
        server.Get<standin::ActivityAnswers>()->activities.Add(act);
        return act;
    }
    // Opens the window through the client logic and waits until it is open, then runs three more
    // steps so that the page can build its items. Event pages need a further wait in the test,
    // because their head can appear later than this.
    void OpenOn(ActivityEnum type) {
        activity::ActivityClientLogic::singleton()->OpenActivity(type);
        StepUntil([] { return IsOpen(activity::UIActivityName); });
        Step(3);
    }
    // Collects the items below the window as they are at the moment of the call. Tests index the
    // result by position, so a list of mission lines has to be fetched again after a claim has
    // reordered them.
    template <class T>
    static game::List<Ref<T>> All() {
        return NodeAt("UIActivity")->GetAllBelow<T>();
    }
    // Gives the mission ids in the order of the lines in the tree, which is how tests check
    // sorting. Lines that are not initialised or have no data are passed over, since they have no
    // id to read.
    static game::List<int> Lines() {
        game::List<int> ids;
        for (const Ref<SevenDateMissionItem>& line : All<SevenDateMissionItem>())
            if (line->init && line->data)
                ids.Add(line->data->m_id);
        return ids;
    }

    /// Stands the bar at each mark's points in turn: its fill then ends under the middle of that mark.
    void ExpectTheBarReachesEachMarkAtItsPoints(Slider& bar) {
        // The scores are read from the marks' own labels, so the check follows whatever the page
        // shows; a label that is not a number would make std::stoi throw. The highest score is the
        // full bar. With a top mark of 300, as on the calendar page, 150 points put the bar at
        // 0.5.
        const game::List<Ref<SevenDateRewardItem>> marks = All<SevenDateRewardItem>();
        ASSERT_GT(marks.Count(), 1);
        int top = 0;
        for (const Ref<SevenDateRewardItem>& mark : marks)
            top = std::max(top, std::stoi(mark->score->text()));
        // The bar is moved by hand below, so its value is kept and put back at the end for the
        // checks that follow in the calling test.
        const float before = bar.normalizedValue();
        for (const Ref<SevenDateRewardItem>& mark : marks) {
            bar.SetValue(static_cast<float>(std::stoi(mark->score->text())) / static_cast<float>(top));
            // The fill's rectangle is only measured after a step, once the layout has taken up the
            // new value. The allowance of 2 covers rounding.
            Step();
            EXPECT_NEAR(ScreenRectOf(*bar.fill).right(), ScreenRectOf(*mark->node()).center().x, 2)
                << mark->score->text() << " points";
        }
        bar.SetValue(before);
    }

    /// At both screen sizes the bar still meets each mark at its points, and its last mark stands left of the time
    /// beside it.
    void ExpectTheMarksClearTheTime(Slider& bar, const Label& time) {
        // One wide and one narrower screen shape are tried, since the bar and the time share a row
        // whose width depends on the shape. The half second after the change lets the layout
        // settle before anything is measured.
        for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
            backend.size = size;
            StepSeconds(0.5);
            SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
            ExpectTheBarReachesEachMarkAtItsPoints(bar);
            const game::List<Ref<SevenDateRewardItem>> marks = All<SevenDateRewardItem>();
            ASSERT_GT(marks.Count(), 0);
            const Rect last = ScreenRectOf(*marks[marks.Count() - 1]->node());
            EXPECT_LT(last.right(), ScreenRectOf(*time.node()).x);
            EXPECT_LT(ScreenRectOf(*bar.node()).right(), ScreenRectOf(*time.node()).x);
        }
        // Puts the usual size back so that the rest of the test and its screenshots do not run at
        // 1024x768.
        backend.size = {1280, 720};
        StepSeconds(0.5);
    }

    /// At both screen sizes no two cells of the milestones' rewards overlap, so that each count reads alone, and each
    /// is drawn about as large as a mission's reward cell, whose count reads at both sizes.
    void ExpectTheRewardCellsApart() {
        for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
            backend.size = size;
            StepSeconds(0.5);
            SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
            const game::List<Ref<SevenDateMissionItem>> lines = All<SevenDateMissionItem>();
            ASSERT_FALSE(lines.IsEmpty());
            ASSERT_FALSE(lines[0]->rewardContent->children().IsEmpty());
            // The first mission line's first reward cell is the yardstick, measured anew at each
            // size because both kinds of cell scale with the screen. A milestone's cell may be at
            // most a tenth lower than it.
            const float mission = ScreenRectOf(*lines[0]->rewardContent->children()[0]).height;
            NamedBoxes cells;
            for (const Ref<SevenDateRewardItem>& mark : All<SevenDateRewardItem>())
                for (const Ref<Node>& cell : mark->rewardContent->children())
                    if (cell->active() && !cell->Get<UIEffect>()) {
                        // The milestone's score is put before the cell's name, because cells of
                        // different milestones can share a name and a failure has to tell which
                        // one is meant.
                        cells.emplace_back(mark->score->text() + "/" + cell->name(), ScreenRectOf(*cell));
                        EXPECT_GE(cells.back().second.height, 0.9f * mission) << cells.back().first;
                    }
            // More cells than milestones means that at least one milestone has two or more.
            // Without that the overlap check would say nothing about cells side by side in one
            // milestone.
            EXPECT_GT(cells.size(), All<SevenDateRewardItem>().Count()) << "a milestone of several rewards";
            EXPECT_THAT(OverlapsAmong(cells), testing::IsEmpty());
            Screenshot(Format("SevenDateMission{0}", size.x));
        }
        backend.size = {1280, 720};
        StepSeconds(0.5);
    }

    // The server belongs to the base class and so exists before this member is initialised. Tests
    // write through db to set the progress that the player logs in with.
    const Ref<standin::SevenDateMissionAnswers> answers = server.Get<standin::SevenDateMissionAnswers>();
};

// Follows the calendar from its opening state through a mission claim, which raises the points, to
// a milestone claim that those points allow. The order of the steps matters, as each one starts
// from the counts that the one before it left.
TEST_F(SevenDateMissionUITest, TheCalendarLocksLaterDaysOrdersMissionsAndClaimsPointsAndMilestones) {
    // The account is made one minute before midnight on the day before the test's date, 10 March.
    // Days are counted by date, so the calendar already stands on day 2: the first two tabs are
    // open and the other five are locked.
    server.player->baseInfo->createTime = DateTime(2024, 3, 9, 23, 59, 0);
    // The key is the day and the list holds task numbers, not mission ids, so task 5 of day 2
    // starts out as claimed.
    answers->db->getMissionRewardDic.Set(2, game::List<int>{5});
    answers->db->sumPoint = 150;
    List(Calendar, ActivityEnum::SevenDateMission);
    EnterGame();
    OpenOn(ActivityEnum::SevenDateMission);
    const Ref<SevenDateMissionUI> page = At<SevenDateMissionUI>("UIActivity");
    EXPECT_EQ(page->remainTime->text(), "13 days");
    const game::List<Ref<SevenDateItem>> tabs = All<SevenDateItem>();
    ASSERT_EQ(tabs.Count(), 7);
    EXPECT_TRUE(tabs[0]->toggle->isOn()) << "it opens on day 1";
    EXPECT_THAT(Lines(), ElementsAre(102, 101)) << "102 unfinished, 101 claimed";
    EXPECT_TRUE(tabs[0]->finishedGo->active() == false);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(tabs[i]->lockIcon->active(), i >= 2) << i;
    EXPECT_EQ(tabs[2]->languageTextGroup->GetBelow<Outline>()->color(), tabs[2]->dayOutlineColor);

    tabs[1]->Select();
    Step();
    // Claimable lines come first, then unfinished ones, then claimed ones. Here 201 is ready and
    // 203 is already claimed, so the order happens to match the ids; the claim below shows the
    // sorting at work.
    EXPECT_THAT(Lines(), ElementsAre(201, 202, 203));
    const game::List<Ref<SevenDateRewardItem>> milestones = All<SevenDateRewardItem>();
    ASSERT_EQ(milestones.Count(), 3);
    EXPECT_TRUE(milestones[0]->getRewardBtn->active());
    ASSERT_TRUE(milestones[0]->uIEffect);
    EXPECT_FLOAT_EQ(milestones[0]->uIEffect->node()->localScale().x, 0.8f);
    EXPECT_TRUE(milestones[1]->noGetRewardIcon->active());
    // 150 points of the last milestone's 300 fill half of the bar.
    EXPECT_FLOAT_EQ(page->slider->normalizedValue(), 0.5f);
    // Every milestone's reward cells show without their board and their general background.
    int cells = 0;
    for (const Ref<SevenDateRewardItem>& milestone : milestones)
        for (const Ref<backpack::ItemGrid>& cell : milestone->rewardContent->GetAllBelow<backpack::ItemGrid>()) {
            ++cells;
            const Ref<Node> background = cell->node()->FindBelow("tongyongBg");
            ASSERT_TRUE(background);
            EXPECT_FALSE(background->active());
        }
    // The loop above passes without checking anything if no cells are found, so the count makes
    // sure that there was something to look at.
    EXPECT_GE(cells, milestones.Count());
    ExpectTheMarksClearTheTime(*page->slider, *page->remainTime);
    ExpectTheRewardCellsApart();
    Screenshot("SevenDateMission");
    // A line that can be claimed, or was, shows its count reached and its bar full.
    int done = 0;
    for (const Ref<SevenDateMissionItem>& line : All<SevenDateMissionItem>()) {
        // The test is whether the node is active in the whole tree, since a button or sign can be
        // active itself while a parent hides it. Unfinished lines are left out, because their bars
        // need not be full.
        if (!line->getRewardBtn->activeInTree() && !line->gotRewardSign->activeInTree())
            continue;
        ++done;
        EXPECT_FALSE(line->slideCountText->text().empty());
        EXPECT_FLOAT_EQ(line->slider->normalizedValue(), 1);
    }
    EXPECT_GT(done, 0);

    // At 150 points the second milestone is not reached, so this tap gives only a tip. The later
    // check on GetIntegralReward finds a single call, for milestone 11, which proves that this tap
    // sent no request.
    milestones[1]->OnClickGetRewardBtn();
    EXPECT_THAT(Tips(), ElementsAre("Collect more points first."));
    All<SevenDateMissionItem>()[0]->GetRewardBtn();
    Settle();
    Step();
    // The request carries the day and the task number: mission 201 is task 4 of day 2.
    EXPECT_THAT(gate.CallsOf(ISevenDateMissionServer::GetTaskReward), ElementsAre(std::tuple(2, 4)));
    // Once claimed, 201 drops below 202, which is still open, and stands before 203 because
    // claimed lines keep the order of their ids. Its 50 points raise the sum from 150 to 200,
    // which fills 200/300 of the bar and opens the second milestone.
    EXPECT_THAT(Lines(), ElementsAre(202, 201, 203));
    EXPECT_EQ(page->curScore->text(), "200");
    EXPECT_FLOAT_EQ(page->slider->normalizedValue(), 200.0f / 300);
    EXPECT_TRUE(milestones[1]->getRewardBtn->active()) << "200 points reached";

    milestones[0]->OnClickGetRewardBtn();
    Settle();
    EXPECT_THAT(gate.CallsOf(ISevenDateMissionServer::GetIntegralReward), ElementsAre(std::tuple(11)));
    EXPECT_TRUE(milestones[0]->gotRewardIcon->active());
    EXPECT_FALSE(milestones[0]->uIEffect);

    tabs[2]->OnClickLockTip();
    Step();
    EXPECT_THAT(Tips(), testing::Contains("This day has not begun yet."));
}

// Compares what the cells promise with what the player really receives, for three kinds of claim
// in one session. The same ledger serves all three, and each check names only the rewards of the
// latest claim.
TEST_F(SevenDateMissionUITest, AMissionAMilestoneAndALoginCardPayWhatTheirCellsShow) {
    server.player->baseInfo->createTime = DateTime(2024, 3, 9, 23, 59, 0);
    answers->db->getMissionRewardDic.Set(2, game::List<int>{5});
    answers->db->sumPoint = 150;
    List(Calendar, ActivityEnum::SevenDateMission);
    List(WeekLogin, ActivityEnum::SevenDateLogin);
    EnterGame();
    OpenOn(ActivityEnum::SevenDateMission);
    Ledger ledger(*this);
    All<SevenDateItem>()[1]->Select();
    Step();
    const Ref<SevenDateMissionItem> line = All<SevenDateMissionItem>()[0];
    ASSERT_TRUE(line->getRewardBtn->activeInTree());
    // The cells are read before the claim, so the expected rewards come from what the player saw
    // when tapping. An empty result would make the comparison meaningless, hence the assertion.
    const Ledger::Changes mission = Ledger::Shown(line->node());
    ASSERT_FALSE(mission.empty());
    line->GetRewardBtn();
    Settle();
    ledger.ExpectChanged(mission);
    Tap("RewardUI/Close");

    const Ref<SevenDateRewardItem> milestone = All<SevenDateRewardItem>()[0];
    const Ledger::Changes points = Ledger::Shown(milestone->node());
    ASSERT_FALSE(points.empty());
    milestone->OnClickGetRewardBtn();
    Settle();
    ledger.ExpectChanged(points);
    Tap("RewardUI/Close");

    Tap("UIActivity/Back");
    // The window has to be gone before it is opened on the other activity. Otherwise OpenOn's own
    // wait would be met at once by the window that is still closing, and the items read would be
    // those of the old page.
    StepUntil([] { return !IsOpen(activity::UIActivityName); });
    OpenOn(ActivityEnum::SevenDateLogin);
    const Ref<SevenDateLoginItem> card = All<SevenDateLoginItem>()[1];
    ASSERT_TRUE(card->canGetRewardSign->active());
    const Ledger::Changes login = Ledger::Shown(card->node());
    ASSERT_FALSE(login.empty());
    card->OnClickGetRewardBtn();
    Settle();
    ledger.ExpectChanged(login);
    // A new login reads the holdings from the server again, so this shows that the rewards were
    // booked there and not only on the client.
    ledger.ExpectSameAfterRelogin();
}

TEST_F(SevenDateMissionUITest, ADayTabShowsItsCompleteMarkOnceItsLastMissionIsClaimed) {
    server.player->baseInfo->createTime = DateTime(2024, 3, 9, 23, 59, 0);
    // This counter finishes day 1's mission 102, which stays unclaimed throughout. It is the
    // counterexample: a day whose missions are finished but not all claimed must not get the
    // complete mark.
    server.Get<standin::StatisticsAnswers>()->Count(3) = 1;
    answers->db->getMissionRewardDic.Set(2, game::List<int>{5});
    List(Calendar, ActivityEnum::SevenDateMission);
    EnterGame();
    OpenOn(ActivityEnum::SevenDateMission);
    const game::List<Ref<SevenDateItem>> tabs = All<SevenDateItem>();
    ASSERT_EQ(tabs.Count(), 7);
    tabs[1]->Select();
    Step();
    ASSERT_THAT(Lines(), ElementsAre(201, 202, 203)) << "both open missions are finished";
    All<SevenDateMissionItem>()[0]->GetRewardBtn();
    Settle();
    Step();
    EXPECT_FALSE(tabs[1]->finishedGo->active()) << "202 is still to claim";
    // Index 0 is a different mission this time. The first claim moved 201 down, so 202 is now on
    // top, as the requests show: task 4 first, then task 3.
    All<SevenDateMissionItem>()[0]->GetRewardBtn();
    Settle();
    Step();
    EXPECT_THAT(gate.CallsOf(ISevenDateMissionServer::GetTaskReward), ElementsAre(std::tuple(2, 4), std::tuple(2, 3)));
    EXPECT_TRUE(tabs[1]->finishedGo->active());
    // The complete mark takes the place of the day's label, so the two are never expected to show
    // together.
    EXPECT_FALSE(tabs[1]->languageTextGroup->active());
    EXPECT_FALSE(tabs[0]->finishedGo->active()) << "day 1's 102 is finished but not claimed";
    EXPECT_TRUE(tabs[0]->languageTextGroup->active());
}

TEST_F(SevenDateMissionUITest, TheWeekOfLoginsShowsClaimedClaimableAndLaterCards) {
    List(WeekLogin, ActivityEnum::SevenDateLogin);
    EnterGame();
    OpenOn(ActivityEnum::SevenDateLogin);
    const Ref<SevenDateLoginUI> page = At<SevenDateLoginUI>("UIActivity");
    EXPECT_EQ(page->gridLayoutGroup->spacing().x, 8);
    const game::List<Ref<SevenDateLoginItem>> cards = All<SevenDateLoginItem>();
    ASSERT_EQ(cards.Count(), 7);
    EXPECT_TRUE(cards[0]->gotRewardSign->active());
    EXPECT_TRUE(cards[1]->canGetRewardSign->active());
    EXPECT_FALSE(cards[1]->heroEff->children().IsEmpty()) << "the claimable card shines";
    for (int i = 2; i < 7; ++i)
        EXPECT_FALSE(cards[i]->canGetRewardSign->active() || cards[i]->gotRewardSign->active()) << i;
    EXPECT_FALSE(cards[6]->rewardEff->children().IsEmpty()) << "the better reward glows";
    Screenshot("SevenDateLogin");

    // The card of day 3 is tapped first and must send nothing. Only day 2 appears among the
    // requests afterwards, although both taps came before the answers were awaited.
    cards[2]->OnClickGetRewardBtn();
    cards[1]->OnClickGetRewardBtn();
    Settle();
    EXPECT_THAT(gate.CallsOf(ISevenDateMissionServer::GetLoginReward), ElementsAre(std::tuple(2)));
    EXPECT_TRUE(cards[1]->gotRewardSign->active());
    EXPECT_TRUE(cards[1]->heroEff->children().IsEmpty());
}

TEST_F(SevenDateMissionUITest, TheFifteenDayTrackStartsScrolledPastItsClaimedCardsWithinItsEnd) {
    constexpr Guid Fifteen{"00000007-0000-4000-8000-000000000018"};
    // Replaces a track's recorded logins with consecutive dates, the first few of them claimed,
    // and sets the last fetch to the final date. For the longer track that is 5 to 9 March, all
    // five claimed, so logging in on 10 March adds a sixth date that can be claimed.
    const auto fill = [](LoginRewardItem& track, DateTime first, int days, int claimed) {
        track.loginList.Clear();
        for (int i = 0; i < days; ++i) {
            const auto day = New<LoginItemData>();
            day->loginDateTime = first.AddDays(i);
            day->isGetReward = i < claimed;
            track.loginList.Add(day);
        }
        track.lastFetchDateTime = first.AddDays(days - 1);
    };
    fill(*answers->db->sevenDayLoginReward, {2024, 2, 20}, 7, 7);
    fill(*answers->db->fiftenDayLoginReward, {2024, 3, 5}, 5, 5);
    List(Fifteen, ActivityEnum::FifteenLogin);
    EnterGame();
    OpenOn(ActivityEnum::FifteenLogin);
    const Ref<SevenDateLoginUI> page = At<SevenDateLoginUI>("UIActivity");
    const game::List<Ref<SevenDateLoginItem>> cards = All<SevenDateLoginItem>();
    ASSERT_EQ(cards.Count(), 15);
    EXPECT_TRUE(cards[4]->gotRewardSign->active());
    EXPECT_TRUE(cards[5]->canGetRewardSign->active()) << "today, the sixth date";
    EXPECT_FLOAT_EQ(page->gridLayoutGroup->spacing().x, 16.5f);
    const float cell = page->gridLayoutGroup->cellSize().x;
    // The content is shifted left by the five claimed cards and the gaps after them: five cell
    // widths plus 5 × 16.5 = 82.5. The first card in view is then the one to claim today.
    EXPECT_FLOAT_EQ(page->content->anchoredPosition().x, -(cell * 5 + 82.5f));
    Screenshot("FifteenDayLogin");
}

TEST_F(SevenDateMissionUITest, AFullyClaimedFifteenDayTrackShowsItsLastCards) {
    constexpr Guid Fifteen{"00000007-0000-4000-8000-000000000018"};
    const auto fill = [](LoginRewardItem& track, DateTime first, int days) {
        track.loginList.Clear();
        for (int i = 0; i < days; ++i) {
            const auto day = New<LoginItemData>();
            day->loginDateTime = first.AddDays(i);
            day->isGetReward = true;
            track.loginList.Add(day);
        }
    };
    fill(*answers->db->sevenDayLoginReward, {2024, 2, 1}, 7);
    fill(*answers->db->fiftenDayLoginReward, {2024, 2, 10}, 15);
    // All fifteen dates, 10 to 24 February, are already recorded and claimed. Setting the last
    // fetch to the test's own date means that today's login counts as already fetched.
    answers->db->fiftenDayLoginReward->lastFetchDateTime = DateTime(2024, 3, 10);
    List(Fifteen, ActivityEnum::FifteenLogin);
    EnterGame();
    OpenOn(ActivityEnum::FifteenLogin);
    const Ref<SevenDateLoginUI> page = At<SevenDateLoginUI>("UIActivity");
    ASSERT_EQ(All<SevenDateLoginItem>().Count(), 15);
    StepSeconds(2);
    const Ref<Node> last = All<SevenDateLoginItem>().Last()->node();
    const Rect view = ScreenRectOf(*page->viewPort);
    const Rect card = ScreenRectOf(*last);
    // Scrolling past all the claimed cards would leave the view empty here, so the track has to
    // stop at its end. Checking both edges shows that the last card lies wholly inside the view,
    // with half a unit allowed for rounding.
    EXPECT_LE(card.right(), view.right() + 0.5f) << "the last card is not cut off on the right";
    EXPECT_GE(card.x, view.x - 0.5f);
    Screenshot("FifteenDayLoginAllClaimed");
}

TEST_F(SevenDateMissionUITest, AHeroOnALoginCardIsTheHeroesCardWithoutAnAmount) {
    constexpr int HeroReward = 19;
    List(WeekLogin, ActivityEnum::SevenDateLogin);
    EnterGame();
    // The row is changed in the loaded table after login but before the page opens, so the cards
    // are built from the changed reward. Day 4 of group 1 is the card at index 3; the card at
    // index 4 keeps its reward and shows that the hero picture is not drawn on ordinary cards.
    for (const Ref<SevenDays_TableItem>& row : SevenDaysTable::singleton()->items())
        if (row->m_group == 1 && row->m_Day == 4)
            row->m_Reward = HeroReward;
    OpenOn(ActivityEnum::SevenDateLogin);
    const game::List<Ref<SevenDateLoginItem>> cards = All<SevenDateLoginItem>();
    ASSERT_EQ(cards.Count(), 7);
    EXPECT_FALSE(cards[3]->heroImg->children().IsEmpty());
    EXPECT_FALSE(cards[3]->rewardCount->node()->active());
    EXPECT_TRUE(cards[3]->rewardContent->children().IsEmpty());
    EXPECT_TRUE(cards[4]->heroImg->children().IsEmpty());
    Screenshot("SevenDateLoginHero");
}

TEST_F(SevenDateMissionUITest, AnEventCalendarShowsItsDatesDaysAndPointsAndAListHasNoTabs) {
    List<ActivityMission>(EventCalendar, ActivityEnum::ActivityMission, "12");
    EnterGame();
    OpenOn(ActivityEnum::ActivityMission);
    // The window can be open before the event's head exists, and the checks below read through
    // that head, so the test waits for it and then gives it two steps to fill in.
    StepUntil([] { return static_cast<bool>(At<ActivityMissionUI>("UIActivity")->activityMissionHead); });
    Step(2);
    const Ref<ActivityMissionUI> page = At<ActivityMissionUI>("UIActivity");
    // The event shows its start and end. The closing time, a day later, does not appear.
    EXPECT_EQ(page->activityMissionHead->remainTime->text(), "3/3 09:05 – 3/10 21:30");
    EXPECT_EQ(page->scrollView->size().y, ActivityMissionUI::CalendarHeight);
    const game::List<Ref<SevenDateItem>> tabs = All<SevenDateItem>();
    ASSERT_EQ(tabs.Count(), 3);
    EXPECT_EQ(tabs[2]->redPointParentID->m_id, 12000003);
    EXPECT_THAT(Lines(), ElementsAre(1201, 1202));
    ExpectTheMarksClearTheTime(*page->activityMissionHead->slider, *page->activityMissionHead->remainTime);
    Screenshot("ActivityMission");

    All<SevenDateMissionItem>()[0]->GetRewardBtn();
    Settle();
    Step();
    // An event's claim names the activity and the mission id, unlike the calendar's claim, which
    // sends a day and a task number.
    EXPECT_THAT(gate.CallsOf(ISevenDateMissionServer::GetActivityTaskReward),
                ElementsAre(std::tuple(EventCalendar, 1201)));
    EXPECT_EQ(page->activityMissionHead->curScore->text(), "40");
    EXPECT_THAT(Lines(), ElementsAre(1202, 1201));
}

TEST_F(SevenDateMissionUITest, AnEventListHasNoDayTabs) {
    List<ActivityMission>(EventList, ActivityEnum::ActivityMission, "13");
    EnterGame();
    OpenOn(ActivityEnum::ActivityMission);
    StepUntil([] { return static_cast<bool>(At<ActivityMissionUI>("UIActivity")->activityMissionHead); });
    Step(2);
    const Ref<ActivityMissionUI> page = At<ActivityMissionUI>("UIActivity");
    EXPECT_FALSE(page->dayContent->active());
    // Without day tabs the scroll view takes a height of its own, so a list and a calendar are
    // told apart by both the hidden tabs and this size.
    EXPECT_EQ(page->scrollView->size().y, ActivityMissionUI::ListHeight);
    EXPECT_THAT(Lines(), ElementsAre(1301, 1302, 1303));
}

TEST_F(SevenDateMissionUITest, APaidListSellsTheFirstGoodsOfItsShopOnceAndShowsThePackRewards) {
    List<ActivityMission>(PaidList, ActivityEnum::ActivityMission, "14");
    EnterGame();
    OpenOn(ActivityEnum::ActivityMission);
    StepUntil([] { return static_cast<bool>(At<ActivityMissionUI>("UIActivity")->activityMissionHead); });
    Step(2);
    const Ref<ActivityMissionHead> head = At<ActivityMissionUI>("UIActivity")->activityMissionHead;
    ASSERT_TRUE(head->pic);
    EXPECT_EQ(shop::TemplateOf(*head->pic), 601) << "the gift shop's first goods";
    EXPECT_TRUE(head->buyObjs[0]->active());
    EXPECT_EQ(TextOf("UIActivity/price/txtCount"), "60");
    // The screen's line type is qualified because the records have a type of the same name, which
    // holds an event's progress.
    for (const Ref<screen::ActivityMissionItem>& line : All<screen::ActivityMissionItem>())
        EXPECT_FALSE(line->chargeRewardContent->children().IsEmpty()) << "the pack's reward on every line";
    Screenshot("PaidActivityMission");

    Tap("UIActivity/buy");
    StepUntil([] { return IsOpen(shop::ItemGridBuyTipName); });

    // The purchase is not carried through the dialog. Its outcome is written into the goods'
    // record instead, none left to buy and one bought, and the shop's event tells the head to
    // refresh from it.
    head->pic->dbItem->canBuyCount = 0;
    head->pic->dbItem->buyCount = 1;
    GetPlayerLogic<shop::IShopClientLogic>()->RefreshShopItemEvent.Raise(head->pic);
    EXPECT_FALSE(head->buyButton->Enable());
    // The handler is called directly because the button is now disabled. It must refuse by itself
    // and tell the player that the pack was already bought.
    head->OnClickBuyBtn();
    Step();
    EXPECT_THAT(Tips(), testing::Contains("已经购买过了"));
}

TEST_F(SevenDateMissionUITest, APaidTrackWithoutItsShopOffersNoPack) {
    // Track 14 sells its pack from shop 6. The shop is removed before login, so the client never
    // receives it and the head is built without goods.
    server.Get<standin::ShopAnswers>()->shops.RemoveAll(
        [](const Ref<shop::ShopData>& shop) { return shop->shopId == 6; });
    List<ActivityMission>(PaidList, ActivityEnum::ActivityMission, "14");
    EnterGame();
    OpenOn(ActivityEnum::ActivityMission);
    StepUntil([] { return static_cast<bool>(At<ActivityMissionUI>("UIActivity")->activityMissionHead); });
    EXPECT_FALSE(At<ActivityMissionUI>("UIActivity")->activityMissionHead->pic);
    // The page still opens without the pack, and the log names the shop that could not be found.
    log.ExpectError("IShopDataPicture is null,shopID:6");
}

} // namespace
} // namespace game::seven_day_mission
