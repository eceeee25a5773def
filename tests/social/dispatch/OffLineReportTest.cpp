#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/Windows.h"
#include "records/offline_report/Remote.h"
#include "social/guide/api/GuideManager.h"
#include "social/offline_report/OffLineReportClientLogic.h"
#include "social/offline_report/api/Windows.h"
#include "social/offline_report/ui/OffLineReportUI.h"
#include "standin/offline_report/OffLineReportAnswers.h"
#include "tests/shell/support/Ledger.h"
#include "tests/social/dispatch/DispatchTest.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

namespace game::offline_report {
namespace {

using dispatch::DispatchTest;
using testing::ElementsAre;

class OffLineReportTest : public DispatchTest {
protected:
    static int Flying(const std::string& root) { return NodeAt("OffLineReportUI/" + root)->children().Count(); }
    /// Opens and closes a window over the hub, which makes the hub the top window again.
    void CoverTheHub() {
        Open("Mail");
        UIMgr::singleton()->Close("Mail");
        Step(3);
    }
    void PushReport(const Ref<OffLineReportData>& report) {
        gate.Push(IOffLineReportClient::InitOffLineReport, report);
        Settle();
    }
};

TEST_F(OffLineReportTest, OpensOnceTheHubIsBackOnTopAndFliesTheClaimHome) {
    ClearMissions();
    for (const auto& [kind, level] : {std::pair{101, 3}, {102, 2}, {103, 3}})
        Mission(kind, {}, 100000, dispatch::State::ON)->level = level;
    Mission(104, {}, 10, dispatch::State::ON);
    EnterGame();
    PushReport(standin::OffLineReportAnswers::Sample());
    Step(3);
    EXPECT_FALSE(IsOpen(OffLineReportUIName));

    CoverTheHub();
    StepUntil([] { return IsOpen(OffLineReportUIName); });
    Screenshot("OffLineReportUI");
    EXPECT_EQ(TextOf("OffLineReportUI/time"), "01:02:05");
    EXPECT_EQ(TextOf("OffLineReportUI/gold"), ClientText(322, ClientText(2, "123.5")));
    EXPECT_EQ(TextOf("OffLineReportUI/exp"), ClientText(322, "500"));
    EXPECT_EQ(NodeAt("OffLineReportUI/mainRewards")->children().Count(), 1);
    EXPECT_FALSE(IsShown("OffLineReportUI/mainNone"));
    EXPECT_THAT(TextsOf("OffLineReportUI/grades"), ElementsAre("Grade A+ × 2", "Grade B × 1"));
    EXPECT_EQ(NodeAt("OffLineReportUI/missionRewards")->children().Count(), 2);
    EXPECT_TRUE(IsShown("OffLineReportUI/roomsNone"));
    // The back key leaves the report open and asks whether to quit.
    PressBack();
    EXPECT_TRUE(IsOpen(OffLineReportUIName));
    EXPECT_TRUE(IsShown("MessageBox_2"));
    Tap("MessageBox_2/Left");
    EXPECT_TRUE(IsOpen(OffLineReportUIName));

    // A level-up meanwhile waits for the end of the flight.
    Player::Me()->GetPlayerLogic<profile::IPlayerUserLogic>()->onLevelUpEvent.Raise(9, 8);
    int closed = 0;
    OffLineReportClientLogic::singleton()->OnCloseBackPackIcon.Add(login, [&closed] { ++closed; });
    Tap("OffLineReportUI/Claim");
    Tap("OffLineReportUI/Claim");
    EXPECT_EQ(gate.CountOf(IOffLineReportServer::FetchOfflineReportRewards), 1);
    EXPECT_EQ(Flying("flyGold"), 2);
    EXPECT_EQ(Flying("flyExp"), 2);
    EXPECT_EQ(Flying("flyItems"), 3);
    EXPECT_TRUE(IsShown("MainUI/backPackBtn") && !IsShown("MainUI/Story"));
    StepUntil([] { return !IsOpen(OffLineReportUIName); });
    EXPECT_EQ(closed, 1);
    StepUntil([] { return IsOpen(profile::PlayerLevelUpName); });
    StepSeconds(2);
    EXPECT_GE(closed, 1);
    EXPECT_FALSE(IsShown("MainUI/moreRoot")) << "the flight over, the more panel stays closed";

    // Once only, whatever comes later.
    PushReport(standin::OffLineReportAnswers::Sample());
    CoverTheHub();
    Step(5);
    EXPECT_FALSE(IsOpen(OffLineReportUIName));
}

TEST_F(OffLineReportTest, TheClaimPaysTheGoldTheExperienceAndTheCellsThatTheReportShows) {
    server.Get<standin::OffLineReportAnswers>()->report = standin::OffLineReportAnswers::Sample();
    EnterGame();
    CoverTheHub();
    StepUntil([] { return IsOpen(OffLineReportUIName); });
    Ledger ledger(*this);
    // The gold and the experience of the main line read as abbreviated figures, "123.5K": these are theirs.
    EXPECT_EQ(TextOf("OffLineReportUI/gold"), ClientText(322, ClientText(2, "123.5")));
    EXPECT_EQ(TextOf("OffLineReportUI/exp"), ClientText(322, "500"));
    const Ledger::Changes shown = Ledger::Changes{{"Gold", 1234567}, {"player exp", 500}} +
                                  Ledger::Shown("OffLineReportUI/mainRewards") +
                                  Ledger::Shown("OffLineReportUI/missionRewards");
    Tap("OffLineReportUI/Claim");
    StepUntil([] { return !IsOpen(OffLineReportUIName); });
    ledger.ExpectChanged(shown);
    ledger.ExpectSameAfterRelogin();
}

TEST_F(OffLineReportTest, AClaimWithoutItemsKeepsTheHubAndAnEarlyCloseGivesItBack) {
    const auto report = New<OffLineReportData>();
    report->time = 90061;
    server.Get<standin::OffLineReportAnswers>()->report = report;
    EnterGame();
    StepUntil([] { return IsOpen(OffLineReportUIName); });
    EXPECT_TRUE(IsShown("OffLineReportUI/days") && !IsShown("OffLineReportUI/time"));
    EXPECT_EQ(TextOf("OffLineReportUI/dayCount"), "1");
    EXPECT_EQ(TextOf("OffLineReportUI/hourCount"), "1");
    EXPECT_EQ(TextOf("OffLineReportUI/gold"), ClientText(322, "0"));
    EXPECT_TRUE(IsShown("OffLineReportUI/mainNone") && IsShown("OffLineReportUI/gradesNone"));

    int shown = 0, closed = 0;
    const Ref<OffLineReportClientLogic> logic = OffLineReportClientLogic::singleton();
    logic->OnShowBackPackIcon.Add(login, [&shown] { ++shown; });
    logic->OnCloseBackPackIcon.Add(login, [&closed] { ++closed; });
    Tap("OffLineReportUI/Claim");
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Flying("flyGold"), 5);
    EXPECT_EQ(Flying("flyExp"), 5);
    StepUntil([] { return !IsOpen(OffLineReportUIName); });
    EXPECT_GE(closed, 1);
    EXPECT_TRUE(IsShown("MainUI/Story") || !IsShown("MainUI/moreRoot"));
}

TEST_F(OffLineReportTest, TheTimeAwayReadsAsAClockUnderADayAndInDaysAndHoursFromOne) {
    EnterGame();
    const struct {
        double seconds;
        const char* clock; // empty: days and hours
        const char* days;
        const char* hours;
    } cases[] = {{86399, "23:59:59", "", ""}, {86400, "", "1", "0"}, {90061, "", "1", "1"}, {200000, "", "2", "7"}};
    for (const auto& away : cases) {
        SCOPED_TRACE(away.seconds);
        const auto data = New<OffLineReportUIData>();
        data->uidata = New<OffLineReportData>();
        data->uidata->time = away.seconds;
        Open(OffLineReportUIName, data);
        EXPECT_EQ(IsShown("OffLineReportUI/time"), *away.clock != 0);
        EXPECT_EQ(IsShown("OffLineReportUI/days"), *away.clock == 0);
        if (*away.clock)
            EXPECT_EQ(TextOf("OffLineReportUI/time"), away.clock);
        else
            EXPECT_EQ(TextOf("OffLineReportUI/dayCount") + "," + TextOf("OffLineReportUI/hourCount"),
                      std::string(away.days) + "," + away.hours);
        UIMgr::singleton()->Close(OffLineReportUIName);
        StepUntil([] { return !IsOpen(OffLineReportUIName); });
    }
}

TEST_F(OffLineReportTest, AGuideStepClosesTheReportUnclaimedAndItIsNeverOfferedAgain) {
    server.Get<standin::OffLineReportAnswers>()->report = standin::OffLineReportAnswers::Sample();
    EnterGame();
    StepUntil([] { return IsOpen(OffLineReportUIName); });
    const Ref<guide::GuideManager> guides = guide::GuideManager::singion();
    guides->StartGuide(1, 0); // its bubble waits for the hub, but the step is under way
    ASSERT_EQ(guides->GetGuideNoUIStatus(), guide::GuideEnum::Status::Doing);
    StepUntil([] { return !IsOpen(OffLineReportUIName); });
    EXPECT_EQ(gate.CountOf(IOffLineReportServer::FetchOfflineReportRewards), 0);

    // Neither while the guide runs nor once it is over, nor for a report that comes later.
    CoverTheHub();
    guides->EndGuide();
    ASSERT_NE(guides->GetGuideNoUIStatus(), guide::GuideEnum::Status::Doing);
    CoverTheHub();
    PushReport(standin::OffLineReportAnswers::Sample());
    CoverTheHub();
    Step(5);
    EXPECT_FALSE(IsOpen(OffLineReportUIName));
    EXPECT_EQ(gate.CountOf(IOffLineReportServer::FetchOfflineReportRewards), 0);
}

TEST_F(OffLineReportTest, ClosedMidFlightTheHubGetsItsButtonsBack) {
    server.Get<standin::OffLineReportAnswers>()->report = standin::OffLineReportAnswers::Sample();
    EnterGame();
    StepUntil([] { return IsOpen(OffLineReportUIName); });
    int closed = 0;
    OffLineReportClientLogic::singleton()->OnCloseBackPackIcon.Add(login, [&closed] { ++closed; });
    Tap("OffLineReportUI/Claim");
    EXPECT_FALSE(IsShown("MainUI/Story"));
    UIMgr::singleton()->Close(OffLineReportUIName);
    Step(3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsShown("MainUI/moreRoot"));
}

} // namespace
} // namespace game::offline_report
