#include "economy/mission/ui/MissionUI.h"
#include "economy/mission/MissionLogic.h"
#include "economy/mission/api/ValueRows.h"
#include "economy/mission/ui/MissionAchieveMentCountRewardItem.h"
#include "economy/mission/ui/MissionAchieveMentDetail.h"
#include "economy/mission/ui/MissionDailyActiveRewardBox.h"
#include "economy/mission/ui/MissionDailyDetail.h"
#include "economy/mission/ui/MissionUIItem.h"
#include "economy/reward/api/IRewardGrid.h"
#include "economy/reward/api/UIRewardItem.h"
#include "engine/animation/Animation.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Slider.h"
#include "records/mission/Remote.h"
#include "standin/mission/MissionAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/economy/mission/PlayedBefore.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/effects/UIEffect.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/tweens/values/UINodeSliderTextTween.h"
#include "ui/widgets/buttons/AButton.h"

#include <gmock/gmock.h>

namespace game::mission {
namespace {

using reward::RewardState;
using testing::ElementsAre;

class MissionUITest : public GameTest {
protected:
    MissionUITest() { PlayedBefore(*server.Get<standin::StatisticsAnswers>()); }

    // The player must have logged in before this is called. Two more frames pass once the window
    // is open, so that the lists are filled when a test reads them.
    void OpenMissions() {
        StepToHome();
        Tap("MainUI/Missions");
        StepUntil([] { return IsOpen(MissionUI::UIName); });
        Step(2);
    }
    /// The missions of the page's list, top first, as drawn.
    static List<int> Rows(std::string_view page) {
        // Cells that hold no mission are dropped first, since their template is null and reading
        // an id from it would fail. The rest are sorted by height, because the order of the nodes
        // need not be the order on the screen; y grows upwards, so the largest comes first.
        List<Ref<MissionUIItem>> cells = NodeAt(page)->GetAllBelow<MissionUIItem>();
        cells.RemoveAll([](const Ref<MissionUIItem>& cell) { return !cell->template_; });
        cells.Sort([](const Ref<MissionUIItem>& a, const Ref<MissionUIItem>& b) {
            return a->node()->position().y > b->node()->position().y;
        });
        List<int> ids;
        for (const Ref<MissionUIItem>& cell : cells)
            ids.Add(cell->template_->I_id());
        return ids;
    }
    // Gives null when the page draws no such mission. The tests use the result at once, so they
    // ask only for missions that they expect to see.
    static Ref<MissionUIItem> Cell(std::string_view page, int id) {
        for (const Ref<MissionUIItem>& cell : NodeAt(page)->GetAllBelow<MissionUIItem>())
            if (cell->template_ && cell->template_->I_id() == id)
                return cell;
        return nullptr;
    }
    /// What the box's marks say.
    static RewardState StateOf(const MissionDailyActiveRewardBox& box) {
        const Ref<Node> root = box.rewardRoot->node();
        // The claimed mark is looked at first and wins over the available one. With neither of
        // them active the box is still out of reach.
        if (root->FindBelow("objRecieved")->active())
            return RewardState::Recieved;
        return root->FindBelow("objAvailable")->active() ? RewardState::Available : RewardState::Unavailable;
    }
    // The states follow the order of the nodes and not the position on the screen, unlike the
    // missions of a list.
    static List<RewardState> BoxStates() {
        List<RewardState> states;
        for (const Ref<MissionDailyActiveRewardBox>& box :
             NodeAt("MissionUI/dailyPage")->GetAllBelow<MissionDailyActiveRewardBox>())
            states.Add(StateOf(*box));
        return states;
    }
    // Waits until taps are accepted again, as a tap during the block would be lost. The assertion
    // leaves only this helper when the node has no point to tap; the test that called it runs on
    // with a recorded failure.
    void TapNode(const Ref<Node>& node) {
        WaitOutClickBlock();
        const std::optional<Vector2> point = autopilot::TapPoint(node);
        ASSERT_TRUE(point);
        TapAt(*point);
    }
    void CloseRewards() {
        // Twenty rounds of a quarter second allow five seconds in all. The button is tapped only
        // once it is shown, and the loop goes on while the window remains open, so a pop-up that
        // is still animating in is waited for.
        for (int wait = 0; wait < 20 && IsOpen("RewardUI"); ++wait) {
            StepSeconds(0.25);
            if (IsShown("RewardUI/Close"))
                Tap("RewardUI/Close");
        }
    }
    static Ref<MissionAchieveMentDetail> Achievements() {
        return At<MissionAchieveMentDetail>("MissionUI/achievePage");
    }
    static int Badge(PointType type) {
        const Ref<RedPointManager> points = RedPointManager::singleton();
        points->Excute();
        return points->GetRedCount(type);
    }

    const Ref<standin::MissionAnswers> answers = server.Get<standin::MissionAnswers>();
};

TEST_F(MissionUITest, TheDailyPageListsClaimableFirstAndClaimsOnTheServersWord) {
    EnterGame();
    OpenMissions();
    EXPECT_EQ(TextOf("MissionUI/TopTitle/title"), "Missions");
    EXPECT_THAT(Rows("MissionUI/dailyPage"), ElementsAre(101, 102, 103, 104));
    EXPECT_TRUE(Cell("MissionUI/dailyPage", 101)->getObj->active());
    const Ref<MissionUIItem> share = Cell("MissionUI/dailyPage", 102);
    EXPECT_TRUE(share->gotoObj->active());
    EXPECT_EQ(share->slideCountText->text(), "<color=#7fe58a>0</color>/1");
    // The achievement Herald counts every share the player made, this mission only today's.
    EXPECT_EQ(share->NameText->text(), "Share the game today");
    EXPECT_FALSE(share->gotoBtn->Enable()) << "no go-to switch";
    EXPECT_TRUE(Cell("MissionUI/dailyPage", 104)->gotObj->active());
    EXPECT_EQ(Cell("MissionUI/dailyPage", 103)->desc->text(), "Send a chat message today");

    const Ref<MissionDailyDetail> daily = At<MissionDailyDetail>("MissionUI/dailyPage");
    // The slider and its text run up to their value, so they are read after a second. The 40
    // points fill 0.4 of the bar and reach the first two boxes, the second of which opens at
    // exactly 40.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(daily->uINodeSliderTextTween->NowTargetV(), 0.4f);
    EXPECT_EQ(TextOf("MissionUI/dailyPage/dailySlideText"), "40");
    EXPECT_THAT(BoxStates(), ElementsAre(RewardState::Available, RewardState::Available, RewardState::Unavailable));
    Screenshot("Mission_daily");

    // The path names no row, and the button it finds is that of 101, the one mission that can be
    // claimed.
    Tap("MissionUI/dailyPage/list/getObj");
    EXPECT_THAT(gate.CallsOf(IMissionServer::GetMissionReward), ElementsAre(std::tuple(eMissionMainType::Daily, 101)));
    // The claimed mission drops behind 102, which is still under way. Among the claimed ones the
    // page goes by id, so 101 stands before 103 and 104 although it was claimed last.
    EXPECT_THAT(Rows("MissionUI/dailyPage"), ElementsAre(102, 101, 103, 104));
    EXPECT_TRUE(IsOpen("RewardUI"));
}

TEST_F(MissionUITest, AClaimABoxAndClaimAllPayWhatTheirRowsAndPopUpsShow) {
    EnterGame();
    OpenMissions();
    Ledger ledger(*this);
    // The rewards are read off the row before the tap, because the row moves and changes its look
    // once it is claimed. An empty reading would make the later comparisons pass for nothing,
    // hence the assertion.
    const Ledger::Changes row = Ledger::Shown(Cell("MissionUI/dailyPage", 101)->node());
    ASSERT_FALSE(row.empty());
    Tap("MissionUI/dailyPage/list/getObj");
    ASSERT_TRUE(IsOpen("RewardUI"));
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), row);
    ledger.ExpectChanged(row);
    CloseRewards();

    const List<Ref<MissionDailyActiveRewardBox>> boxes =
        NodeAt("MissionUI/dailyPage")->GetAllBelow<MissionDailyActiveRewardBox>();
    TapNode(boxes[0]->rewardRoot->node());
    // The box flashes before its pop-up appears, so the wait must outlast the flash.
    StepSeconds(1.5);
    ASSERT_TRUE(IsOpen("RewardUI"));
    ledger.ExpectChanged(Ledger::Shown("RewardUI/GridTarget"));
    CloseRewards();

    // What else the day has done, all at once: nothing is left.
    Tap("MissionUI/dailyPage/OneKeyFetchAchieveObj");
    Step(2);
    ledger.ExpectChanged(Ledger::Shown("RewardUI/GridTarget"));
    CloseRewards();

    // The overview counts the diamonds that claiming every achievement gives.
    Tap("MissionUI/Tab2");
    Step(2);
    // The number is noted before the claim, since afterwards the page counts only what is left.
    // The pop-up must then list the same amount under SystemYB.
    const int diamonds = std::stoi(Achievements()->CanFetchZhuanShiNum->text());
    Tap("MissionUI/achievePage/OneKeyFetchAchieveObj");
    Step(2);
    const Ledger::Changes all = Ledger::Shown("RewardUI/GridTarget");
    EXPECT_EQ(all.at("SystemYB"), diamonds);
    ledger.ExpectChanged(all);
    // Logging in again shows that the server's books agree with what the client added up by
    // itself.
    ledger.ExpectSameAfterRelogin();
}

TEST_F(MissionUITest, ARefusedClaimChangesNothingAndLogsTheConditions) {
    gate.Answer(IMissionServer::GetMissionReward, false);
    EnterGame();
    OpenMissions();
    Tap("MissionUI/dailyPage/list/getObj");
    EXPECT_THAT(Rows("MissionUI/dailyPage"), ElementsAre(101, 102, 103, 104));
    EXPECT_FALSE(IsOpen("RewardUI"));
    // The counter stands at the required 3, so the log shows that the refusal was the server's and
    // not a lack of progress.
    EXPECT_TRUE(log.Saw("MissionLogic type=Daily,id=101 I_reach_condition value=3"));
}

TEST_F(MissionUITest, ABoxFlashesThenShowsItsSetAndClaimAllGreysWhenNothingIsLeft) {
    EnterGame();
    OpenMissions();
    const List<Ref<MissionDailyActiveRewardBox>> boxes =
        NodeAt("MissionUI/dailyPage")->GetAllBelow<MissionDailyActiveRewardBox>();
    ASSERT_EQ(boxes.Count(), 3);
    TapNode(boxes[1]->rewardRoot->node());
    EXPECT_THAT(gate.CallsOf(IMissionServer::GetMissionActiveCountReward),
                ElementsAre(std::tuple(eMissionMainType::Daily, 2)));
    // The mark changes as soon as the server agrees, while the pop-up waits for the flash. Box 2
    // is the second entry here, as the list counts from zero.
    EXPECT_EQ(StateOf(*boxes[1]), RewardState::Recieved);
    EXPECT_FALSE(IsOpen("RewardUI")) << "the flash comes first";
    StepSeconds(1.5);
    EXPECT_TRUE(IsOpen("RewardUI"));
    Tap("RewardUI/Close");

    Tap("MissionUI/dailyPage/OneKeyFetchAchieveObj");
    EXPECT_EQ(gate.CountOf(IMissionServer::OneKeyGetDailyReward), 1);
    EXPECT_THAT(Rows("MissionUI/dailyPage"), ElementsAre(102, 101, 103, 104));
    Step(2);
    // Greyness is kept in a flag of the page, because the button stays tappable. A further tap
    // must give the tip without sending a request, so the count below remains 1.
    EXPECT_TRUE(At<MissionDailyDetail>("MissionUI/dailyPage")->OneKeyFetchAchieveBtnIsGray);
    CloseRewards();
    Tap("MissionUI/dailyPage/OneKeyFetchAchieveObj");
    EXPECT_EQ(gate.CountOf(IMissionServer::OneKeyGetDailyReward), 1) << "grey, and still tappable";
    EXPECT_THAT(Tips(), ElementsAre("There is nothing to claim yet."));
}

TEST_F(MissionUITest, TheAchievementOverviewShowsPointsRecentClaimsAndTheWaitingBox) {
    EnterGame();
    OpenMissions();
    Tap("MissionUI/Tab2");
    const Ref<MissionAchieveMentDetail> page = Achievements();
    EXPECT_FLOAT_EQ(page->achieveMentSlideObj->normalizedValue(), 0.25f);
    EXPECT_EQ(page->achieveMentSlideText->text(), "<color=#7fe58a>30</color>/120");
    // 9999 has no row, but takes the first of the three places.
    EXPECT_THAT(Rows("MissionUI/achievePage/zonglanContent"), ElementsAre(3001, 2001));
    // 2001 counted a share of an earlier day, which today's share of 102 does not count.
    const Ref<MissionUIItem> shared = Cell("MissionUI/achievePage/zonglanContent", 2001);
    EXPECT_EQ(shared->slideCountText->text(), "<color=#7fe58a>1</color>/1");
    EXPECT_TRUE(shared->gotObj->active());
    EXPECT_FALSE(page->zonglanTipTxt->active());
    // Twelve frames let the scan reach every row before the badge is read. The page needs one more
    // frame to take up the badge and start its button's animation.
    Step(12);
    EXPECT_EQ(Badge(PointType::MissionZongLan), 1);
    Step();
    EXPECT_TRUE(page->ShowAchieveRewardBtn->Get<Animation>()->enabled());
    ASSERT_TRUE(page->canGetRewardEff);
    EXPECT_TRUE(page->canGetRewardEff->node()->active());
    // Those of the levels and the world channel are done; only diamonds count.
    EXPECT_EQ(page->FinishAchieveNum->text(), "4");
    EXPECT_EQ(page->CanFetchZhuanShiNum->text(), "150");
    Screenshot("Mission_achievements");

    Tap("MissionUI/achievePage/ShowAchieveRewardBtn");
    const List<Ref<MissionAchieveMentCountRewardItem>> boxes =
        NodeAt("MissionUI/achievePage/AchieveMentRewardContent")->GetAllBelow<MissionAchieveMentCountRewardItem>();
    ASSERT_EQ(boxes.Count(), 3);
    EXPECT_EQ(boxes[0]->titleText->text(), "30 points");
    EXPECT_TRUE(boxes[0]->getBtn->Enable());
    EXPECT_FALSE(boxes[1]->getBtn->Enable());
    Screenshot("Mission_achievement_boxes");
    TapNode(boxes[0]->getBtn->node());
    EXPECT_THAT(gate.CallsOf(IMissionServer::GetMissionActiveCountReward),
                ElementsAre(std::tuple(eMissionMainType::AchieveMent, 1)));
    // The cells are filled again after the claim, so the list taken before it still serves. The
    // claimed box has moved from the first cell to the last.
    EXPECT_TRUE(boxes[2]->openedObj->active()) << "claimed ones are drawn last";
    PressBack();
    EXPECT_FALSE(page->achieveMentCountObj->active()) << "the back key hides the panel first";
    EXPECT_TRUE(IsOpen(MissionUI::UIName));
}

TEST_F(MissionUITest, ACategoryListsClaimableThenUnderWayThenClaimedAndClaimAllTakesEveryCategory) {
    EnterGame();
    OpenMissions();
    Tap("MissionUI/Tab2");
    Tap("MissionUI/achievePage/toggleGroup/2");
    Step(2);
    // 2002 is under way and comes before the claimed 2001. In the next category 3002 can be
    // claimed and precedes 3001 for that reason.
    EXPECT_THAT(Rows("MissionUI/achievePage/commonObj"), ElementsAre(2002, 2001));
    Tap("MissionUI/achievePage/toggleGroup/3");
    Step(2);
    EXPECT_THAT(Rows("MissionUI/achievePage/commonObj"), ElementsAre(3002, 3001));
    // 1001 and 1002 are claimed, and each names the next as its pre-quest.
    Tap("MissionUI/achievePage/toggleGroup/1");
    Step(2);
    EXPECT_THAT(Rows("MissionUI/achievePage/commonObj"), ElementsAre(1003));
    Screenshot("Mission_category");

    // The button is tapped on category 1, whose only visible mission cannot be claimed yet. The
    // request still carries what the other categories have ready, so it does not depend on the
    // page that is open.
    Tap("MissionUI/achievePage/OneKeyFetchAchieveObj");
    EXPECT_THAT(gate.CallsOf(IMissionServer::OneKeyGetAchieveReward),
                ElementsAre(std::tuple(List<int>{3002, 4001, 4002, 5001})));
    EXPECT_EQ(Achievements()->FinishAchieveNum->text(), "0");
    CloseRewards();
    Tap("MissionUI/achievePage/OneKeyFetchAchieveObj");
    EXPECT_EQ(gate.CountOf(IMissionServer::OneKeyGetAchieveReward), 1);
    EXPECT_THAT(Tips(), ElementsAre("There is nothing to claim yet."));
}

TEST_F(MissionUITest, TheTimedMissionCountsDownAndLeavesAtMidnightWhenTheNewDayResetsTheDaily) {
    clock.Set({2024, 3, 10, 23, 59, 50});
    EnterGame();
    OpenMissions();
    Tap("MissionUI/Tab1");
    // Two seconds before midnight the timer of 301 must read 00:00:02, as that mission ends with
    // the day.
    SetClock({2024, 3, 10, 23, 59, 58});
    Step();
    EXPECT_THAT(Rows("MissionUI/timedPage"), ElementsAre(301, 302, 303));
    EXPECT_EQ(Cell("MissionUI/timedPage", 301)->CountTexts[1]->text(), "00:00:02");
    Screenshot("Mission_timed");

    SetClock({2024, 3, 11, 0, 0, 1});
    Settle();
    Step(2);
    EXPECT_THAT(Rows("MissionUI/timedPage"), ElementsAre(302, 303)) << "the realm's first week runs on";
    Tap("MissionUI/Tab0");
    Step(2);
    // The day's missions count again from nothing done today; none may be claimed before it is done again.
    EXPECT_THAT(Rows("MissionUI/dailyPage"), ElementsAre(101, 102, 103, 104));
    // Only the end of the text is compared, which leaves the opening colour tag aside. 101 is back
    // at 0 of 3 and the other two at 0 of 1, so none of them offers a claim.
    for (const auto& [id, count] :
         {std::pair{101, "0</color>/3"}, std::pair{103, "0</color>/1"}, std::pair{104, "0</color>/1"}}) {
        EXPECT_FALSE(Cell("MissionUI/dailyPage", id)->getObj->active()) << id;
        EXPECT_THAT(Cell("MissionUI/dailyPage", id)->slideCountText->text(), testing::EndsWith(count)) << id;
    }
}

// The daily missions start again at the refresh row of the value table: one that names the weekly row keeps the day's
// claims over a midnight into a Wednesday.
TEST_F(MissionUITest, TheDailyMissionsStartAgainAtTheRefreshRowOfTheValueTable) {
    // The table is replaced before the login, because the client has to load the changed row.
    SetTable("value", SampleWith("value", {{rows::ResetDailyMissionID, {{"value", "2"}}}}));
    clock.Set({2024, 3, 12, 23, 59, 50});
    EnterGame();
    OpenMissions();
    Tap("MissionUI/Tab0");
    Step(2);
    // 104 must be claimed before midnight, or finding it so afterwards would prove nothing. With
    // the usual refresh row the same mission is open again after a midnight.
    ASSERT_TRUE(Cell("MissionUI/dailyPage", 104)->gotObj->active());
    SetClock({2024, 3, 13, 0, 0, 1});
    Settle();
    Step(2);
    EXPECT_TRUE(Cell("MissionUI/dailyPage", 104)->gotObj->active()) << "claimed still";
}

// Every page's cells lie inside the part of its list that is seen, whatever the screen's shape.
TEST_F(MissionUITest, EveryPagesCellsFitInsideItsList) {
    EnterGame();
    OpenMissions();
    const std::pair<const char*, const char*> pages[] = {
        {"MissionUI/Tab0", "MissionUI/dailyPage"},
        {"MissionUI/Tab1", "MissionUI/timedPage"},
        {"MissionUI/Tab3", "MissionUI/weekPage"},
        {"MissionUI/achievePage/toggleGroup/1", "MissionUI/achievePage/commonObj"},
    };
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        // The size changes while the window stays open, so the pages have to follow a new shape
        // and not merely be built for one.
        backend.size = size;
        for (const auto& [tab, page] : pages) {
            SCOPED_TRACE(Format("{0} at {1}x{2}", page, size.x, size.y));
            // The category toggles lie on the achievement page and can be tapped only after its
            // own tab has been opened.
            if (std::string_view(tab).starts_with("MissionUI/achievePage"))
                Tap("MissionUI/Tab2");
            Tap(tab);
            StepSeconds(1.5); // past the cells' slide into place
            const Rect seen = ScreenRectOf(*NodeAt(std::string(page) + "/list/viewport"));
            const List<Ref<MissionUIItem>> cells = NodeAt(page)->GetAllBelow<MissionUIItem>();
            ASSERT_FALSE(cells.IsEmpty());
            for (const Ref<MissionUIItem>& cell : cells) {
                const Rect box = ScreenRectOf(*cell->node());
                // Only the left and right edges are compared, and a pixel is allowed on either
                // side for rounding.
                EXPECT_GE(box.x, seen.x - 1);
                EXPECT_LE(box.right(), seen.right() + 1) << cell->node()->name();
            }
        }
    }
}

} // namespace
} // namespace game::mission
