#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/Windows.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "records/main_line/Remote.h"
#include "records/offline_report/Remote.h"
#include "records/reward/StateReward.h"
#include "social/dispatch/api/ValueRows.h"
#include "social/guide/api/GuideManager.h"
#include "social/offline_report/OffLineReportClientLogic.h"
#include "social/offline_report/api/Windows.h"
#include "social/offline_report/ui/OffLineReportUI.h"
#include "standin/offline_report/OffLineReportAnswers.h"
#include "standin/rift/RiftAnswers.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/dispatch/DispatchTest.h"
#include "ui/core/Countdown.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

#include <cmath>

namespace game::offline_report {
namespace {

using dispatch::DispatchTest;
using testing::ElementsAre;

/// A report that a test sends as the server would, for the window: an hour away, the main line's gold, experience and
/// an item, and the rewards of two missions.
Ref<OffLineReportData> ReportOfAnHour() {
    const auto entry = [](List<Reward> rewards) {
        const auto earned = New<StateReward>();
        earned->reward = New<RewardSet>();
        earned->reward->rewards = std::move(rewards); // each of another kind
        return earned;
    };
    const auto report = New<OffLineReportData>();
    report->time = 3725.9;
    report->AllRewards.Add(OffLineReprotSystem::MainLine,
                           {entry({Reward{.mainType = eRewardType::Money, .id = 1, .count = 1234567},
                                   Reward{.mainType = eRewardType::PlayerProperty, .id = 1, .count = 500},
                                   Reward{.mainType = eRewardType::BackPack, .subType = 2, .id = 2001, .count = 3}})});
    report->AllRewards.Add(OffLineReprotSystem::AppointMission,
                           {entry({Reward{.mainType = eRewardType::Money, .id = 1, .count = 800}}),
                            entry({Reward{.mainType = eRewardType::Money, .id = 3, .count = 10}})});
    return report;
}

class OffLineReportTest : public DispatchTest {
protected:
    static int Flying(const std::string& root) { return NodeAt("OffLineReportUI/" + root)->children().Count(); }
    /// Opens and closes a window over the hub, which makes the hub the top window again.
    void CoverTheHub() {
        Open("Mail");
        UIMgr::singleton()->Close("Mail");
        Step(3);
    }
    /// No chance of a hero fragment, so that a mission pays what it must; and a stage that earns no experience, so
    /// that an hour's earnings raise no level, which the ledger would count.
    void NoFragmentNorLevelUp() {
        SetTable("value", SampleWith("value", {{dispatch::rows::RewardProbability, {{"value", "0"}}},
                                               {dispatch::rows::SpProbability, {{"value", "0"}}}}));
        SetTable("onhook", SampleWith("onhook", {{1002, {{"exp", "0"}}}}));
    }
    /// The river toll that the player sent as he left.
    Ref<dispatch::DBAppointMission> SentToll() const {
        for (const Ref<dispatch::DBAppointMission>& mission : answers->db->allAppointMission.Values())
            if (mission->cardId == 102 && mission->state == dispatch::State::ON)
                return mission;
        return nullptr;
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
    PushReport(ReportOfAnHour());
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
    PushReport(ReportOfAnHour());
    CoverTheHub();
    Step(5);
    EXPECT_FALSE(IsOpen(OffLineReportUIName));
}

// A player away for an hour: the report tells what the main line's idle rows earned in that time (stage 1002 pays 20
// gold a tick of five seconds, and here no experience), the river toll that he sent as he left, which came back
// meanwhile, as its fetch pays it, and the hour of the rift seat that he has held since, as its panel holds it. The
// claim pays what the report shows and collects it where it waited: the idle box has only the time since to pay, the
// toll is fetched, its replacement offered, and the seat's panel holds nothing of that hour.
TEST_F(OffLineReportTest, TheClaimPaysWhatTheModesEarnedMeanwhileOnceAndCollectsIt) {
    NoFragmentNorLevelUp();
    const auto reports = server.Get<standin::OffLineReportAnswers>();
    reports->AwayFor(3725.9);
    const Ref<dispatch::DBAppointMission> toll = SentToll();
    ASSERT_TRUE(toll);
    EnterGame();
    CoverTheHub();
    StepUntil([] { return IsOpen(OffLineReportUIName); });
    Screenshot("OffLineReportUI.earned");
    ASSERT_TRUE(reports->report);
    const int ticks = 3725 / 5; // whole ticks of the time away, at least
    const List<Reward> line = reports->report->AllRewards.Get(OffLineReprotSystem::MainLine)[0]->reward->rewards;
    ASSERT_EQ(line.Count(), 2);
    EXPECT_GE(line[0].count, ticks * 20);
    EXPECT_EQ(line[1].count, 0);
    EXPECT_EQ(TextOf("OffLineReportUI/exp"), ClientText(322, game::ToString(line[1].count)));
    ASSERT_EQ(reports->report->AllRewards.Get(OffLineReprotSystem::AppointMission).Count(), 1);
    // The toll's base reward at its level's 1.5, and its special one at 1.2, since Lyra went.
    const Ledger::Changes tollPays = Ledger::Of(*(*reward::RewardPublicPlugin::GetRewardsByID(9901002) * 1.5f)) +
                                     Ledger::Of(*(*reward::RewardPublicPlugin::GetRewardsByID(9901003) * 1.2f));
    EXPECT_EQ(Ledger::Shown("OffLineReportUI/missionRewards"), tollPays);
    EXPECT_EQ(NodeAt("OffLineReportUI/mainRewards")->children().Count(), 0) << "the idle rows find no items";
    // The low room's hour: 20 gold and 3 to 5 diamonds.
    const Ledger::Changes seat = Ledger::Shown("OffLineReportUI/riftRewards");
    EXPECT_EQ(seat.size(), 2) << seat.ToString();
    EXPECT_FALSE(IsShown("OffLineReportUI/riftNone"));

    Ledger ledger(*this);
    Tap("OffLineReportUI/Claim");
    StepUntil([] { return !IsOpen(OffLineReportUIName); });
    ledger.ExpectChanged(Ledger::Changes{{"Gold", line[0].count}, {"player exp", line[1].count}} + tollPays + seat);
    EXPECT_FALSE(reports->report);
    EXPECT_EQ(server.Get<standin::RiftAnswers>()->waiting->Count(), 0) << "collected from the seat's panel";
    EXPECT_FALSE(Logic()->data.ContainsKey(toll->guid)) << "fetched";
    EXPECT_FALSE(answers->db->allAppointMission.ContainsKey(toll->guid));

    // Collected: the idle box pays no tick of the time away again, and the toll is no longer to fetch.
    const auto idle = Await(Player::Me()->SendR(main_line::IMainLineServer::FetchReward, true).task());
    ASSERT_TRUE(idle);
    EXPECT_LT(idle->goldCount, 20 * 60) << "the ticks since the claim, not the hour's";
    ledger.ExpectChanged(Ledger::Changes{{"Gold", idle->goldCount}, {"player exp", idle->expCount}});
    ledger.ExpectSameAfterRelogin();
    CoverTheHub();
    Step(5);
    EXPECT_FALSE(IsOpen(OffLineReportUIName)) << "claimed once";
}

// A new player is greeted with no report, nor is one who was online until he left, nor one back sooner than the value
// table's three hours. One back after three hours away, by a new login or on a new link of the same session, is told
// of that time and of what his modes earned in it, as the server saw them: the main line's idle rows, and the sample's
// mission that ran out meanwhile. The claim pays what the report shows.
TEST_F(OffLineReportTest, AReturnAfterTheThresholdIsReportedWithWhatWasEarnedMeanwhile) {
    NoFragmentNorLevelUp();
    const auto reports = server.Get<standin::OffLineReportAnswers>();
    ASSERT_EQ(reports->Threshold(), 3 * 3600);
    EnterGame();
    CoverTheHub();
    Step(5);
    EXPECT_FALSE(IsOpen(OffLineReportUIName)) << "a new player";
    EXPECT_FALSE(reports->report);

    // The client comes back on a new link a few seconds after the clock's leap, which count as time away too.
    const struct {
        double online; // before leaving
        bool newLogin; // else the link is lost and the session comes back
        double away;
        bool reported;
    } returns[] = {{4 * 3600, true, 0, false},
                   {0, true, 3 * 3600 - 1, false},
                   {0, false, 3 * 3600 - 30, false},
                   {0, false, 3 * 3600, true}, // before a login, whose client shows a report once
                   {0, true, 3 * 3600, true}};
    for (const auto& [online, newLogin, away, reported] : returns) {
        SCOPED_TRACE(testing::Message() << online << (newLogin ? " login " : " link ") << away);
        Skip(online);
        if (newLogin) {
            Relogin();
            Skip(away);
            EnterGame();
        } else {
            const int links = gate.link.linkCount();
            gate.link.Cut();
            Skip(away);
            StepUntil([&] { return gate.link.linkCount() > links && gate.link.IsConnected(); });
            Settle();
        }
        CoverTheHub();
        if (!reported) {
            Step(5);
            EXPECT_FALSE(IsOpen(OffLineReportUIName));
            EXPECT_FALSE(reports->report);
            continue;
        }
        StepUntil([] { return IsOpen(OffLineReportUIName); });
        ASSERT_TRUE(reports->report);
        EXPECT_GE(reports->report->time, away);
        EXPECT_LT(reports->report->time, away + 15);
        EXPECT_EQ(TextOf("OffLineReportUI/time"), Countdown::ClockText(static_cast<int>(reports->report->time)));
        const List<Reward> line = reports->report->AllRewards.Get(OffLineReprotSystem::MainLine)[0]->reward->rewards;
        ASSERT_EQ(line.Count(), 2);
        EXPECT_GE(line[0].count, static_cast<int>(away) / 5 * 20);
        Screenshot(Format("OffLineReportUI.returned.{0}", newLogin ? "login" : "link"));
        const Ledger::Changes others =
            Ledger::Shown("OffLineReportUI/missionRewards") + Ledger::Shown("OffLineReportUI/riftRewards");
        Ledger ledger(*this);
        Tap("OffLineReportUI/Claim");
        StepUntil([] { return !IsOpen(OffLineReportUIName); });
        ledger.ExpectChanged(Ledger::Changes{{"Gold", line[0].count}, {"player exp", line[1].count}} + others);
        EXPECT_FALSE(reports->report);
    }
}

// Nobody away: no report, and no window of no time.
TEST_F(OffLineReportTest, AwayForNoTimeOrLessReportsNothing) {
    const auto reports = server.Get<standin::OffLineReportAnswers>();
    for (const double away : {-5.0, 0.0, std::nan("")})
        reports->AwayFor(away);
    EnterGame();
    CoverTheHub();
    Step(5);
    EXPECT_FALSE(IsOpen(OffLineReportUIName));
    EXPECT_FALSE(reports->report);
}

// The toll sent by two heroes, each of a chance of 25 for the hero fragment: whether the fragment comes is rolled once,
// when the report is made, and the claim pays it exactly where the report showed it. Over these seeds it comes and it
// does not.
struct FragmentRoll {
    uint32_t seed;
    bool fragment;
};

class OffLineReportFragmentTest : public OffLineReportTest, public testing::WithParamInterface<FragmentRoll> {};

TEST_P(OffLineReportFragmentTest, TheClaimPaysTheFragmentWhereTheReportShowedIt) {
    SetTable("value", SampleWith("value", {{dispatch::rows::RewardProbability, {{"value", "25"}}},
                                           {dispatch::rows::SpProbability, {{"value", "0"}}}}));
    SetTable("onhook", SampleWith("onhook", {{1002, {{"exp", "0"}}}}));
    const auto reports = server.Get<standin::OffLineReportAnswers>();
    reports->AwayFor(3725.9);
    answers->SeedFragments(GetParam().seed);
    EnterGame();
    CoverTheHub();
    StepUntil([] { return IsOpen(OffLineReportUIName); });
    ASSERT_TRUE(reports->report);
    const Ledger::Changes missions = Ledger::Shown("OffLineReportUI/missionRewards");
    const Ledger::Changes fragment = Ledger::Of(*reward::RewardPublicPlugin::GetRewardsByID(9901006));
    ASSERT_EQ(fragment.size(), 1);
    const auto& [name, count] = *fragment.begin();
    EXPECT_EQ(missions.contains(name) && missions.at(name) >= count, GetParam().fragment) << missions.ToString();
    const List<Reward> line = reports->report->AllRewards.Get(OffLineReprotSystem::MainLine)[0]->reward->rewards;
    const Ledger::Changes seat = Ledger::Shown("OffLineReportUI/riftRewards");

    Ledger ledger(*this);
    Tap("OffLineReportUI/Claim");
    StepUntil([] { return !IsOpen(OffLineReportUIName); });
    ledger.ExpectChanged(Ledger::Changes{{"Gold", line[0].count}, {"player exp", line[1].count}} + missions + seat);
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Seeds, OffLineReportFragmentTest,
                         testing::Values(FragmentRoll{1, true}, FragmentRoll{2, true}, FragmentRoll{3, false},
                                         FragmentRoll{4, false}),
                         [](const testing::TestParamInfo<FragmentRoll>& info) {
                             return "Seed" + std::to_string(info.param.seed);
                         });

// The idle box emptied and the toll fetched before the claim: the claim pays only what still waits, the rift seat's
// hour, and the idle gold and the toll once.
TEST_F(OffLineReportTest, AGainCollectedBeforeTheClaimIsNotPaidAgain) {
    NoFragmentNorLevelUp();
    server.Get<standin::OffLineReportAnswers>()->AwayFor(3725.9);
    EnterGame();
    StepToHome();
    Ledger ledger(*this);
    const auto idle = Await(Player::Me()->SendR(main_line::IMainLineServer::FetchReward, true).task());
    ASSERT_TRUE(idle && idle->goldCount >= 3725 / 5 * 20);
    Logic()->SendFinishMission(SentToll()->guid);
    StepUntil([] { return IsOpen("RewardUI"); });
    const Ledger::Changes fetched = Ledger::Shown("RewardUI/GridTarget");
    Tap("RewardUI/Close");
    ledger.ExpectChanged(Ledger::Changes{{"Gold", idle->goldCount}, {"player exp", idle->expCount}} + fetched);
    CoverTheHub();
    StepUntil([] { return IsOpen(OffLineReportUIName); });
    const Ledger::Changes seat = Ledger::Shown("OffLineReportUI/riftRewards");
    ASSERT_FALSE(seat.empty());
    Tap("OffLineReportUI/Claim");
    StepUntil([] { return !IsOpen(OffLineReportUIName); });
    Settle();
    ledger.ExpectChanged(seat);
    ledger.ExpectSameAfterRelogin();
}

TEST_F(OffLineReportTest, AClaimWithoutItemsKeepsTheHubAndAnEarlyCloseGivesItBack) {
    const auto report = New<OffLineReportData>();
    report->time = 90061;
    EnterGame();
    PushReport(report);
    CoverTheHub();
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
    server.Get<standin::OffLineReportAnswers>()->AwayFor(3725.9);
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
    PushReport(ReportOfAnHour());
    CoverTheHub();
    Step(5);
    EXPECT_FALSE(IsOpen(OffLineReportUIName));
    EXPECT_EQ(gate.CountOf(IOffLineReportServer::FetchOfflineReportRewards), 0);
}

TEST_F(OffLineReportTest, ClosedMidFlightTheHubGetsItsButtonsBack) {
    server.Get<standin::OffLineReportAnswers>()->AwayFor(3725.9);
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
