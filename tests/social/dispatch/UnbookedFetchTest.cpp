#include "records/offline_report/Remote.h"
#include "records/reward/StateReward.h"
#include "social/offline_report/api/Windows.h"
#include "standin/offline_report/OffLineReportAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/dispatch/DispatchTest.h"
#include "ui/windows/UIMgr.h"

#include <limits>
#include <map>
#include <string>

namespace game::dispatch {
namespace {

// A fetch whose rewards cannot be booked whole for room (a stack past the largest int) gives nothing and is kept: the
// dispatch mission runs on, its error logged and no tip shown, and the offline report that shows it, whose claim has no
// answer, comes again at the next login, with the mission still to fetch. Of
// the sample, the river toll's reward (9901002) gives gold 1500, scaled by the level, and timber x2; the bag holds 21
// moonpetals.
enum class Fetched { Mission, OfflineReport };

struct UnbookedFetch {
    const char* name;
    Fetched fetched;
    Reward hostile; // in place of the reward row's first cell, or the report's whole reward
};

const Reward MoonpetalsToTheLargestInt{
    .mainType = eRewardType::BackPack, .subType = 2, .id = 2003, .count = std::numeric_limits<int>::max()};

class UnbookedFetchTest : public DispatchTest, public testing::WithParamInterface<UnbookedFetch> {
protected:
    Ref<standin::OffLineReportAnswers> reports = server.Get<standin::OffLineReportAnswers>();

    /// Opens and closes a window over the hub, which makes the hub the top window again and brings the report.
    void AwaitTheReport() {
        Open("Mail");
        UIMgr::singleton()->Close("Mail");
        StepUntil([] { return IsOpen(offline_report::OffLineReportUIName); });
    }
};

TEST_P(UnbookedFetchTest, GivesNothingAndIsKept) {
    const UnbookedFetch& c = GetParam();
    const Reward& bad = c.hostile;
    SetTable("reward", SampleWith("reward", {{9901002,
                                              {{"r1", bad.mainType == eRewardType::Money ? "1" : "2"},
                                               {"r1_p1", std::to_string(bad.id)},
                                               {"r1_p2", std::to_string(bad.count)}}}}));
    ClearMissions();
    // The report's toll is the one that the player sent as he left, and which came back while he was away.
    if (c.fetched == Fetched::OfflineReport)
        reports->AwayFor(3725.9);
    const Ref<DBAppointMission> toll = c.fetched == Fetched::Mission ? Mission(102, {1001, 1002}, 100000)
                                                                     : answers->db->allAppointMission.Values().Last();
    const int allowance = answers->db->leftCount;
    EnterGame();
    StepToHome();
    Ledger ledger(*this);
    if (c.fetched == Fetched::Mission) {
        Logic()->SendFinishMission(toll->guid);
        Settle();
        Step(3);
        log.ExpectError("VerifyCallBack not find error=MissionFetchedError");
        EXPECT_THAT(Tips(), testing::IsEmpty());
        EXPECT_FALSE(IsOpen("RewardUI"));
    } else {
        AwaitTheReport();
        Tap("OffLineReportUI/Claim");
        StepUntil([] { return !IsOpen(offline_report::OffLineReportUIName); });
        EXPECT_EQ(gate.CountOf(offline_report::IOffLineReportServer::FetchOfflineReportRewards), 1);
    }
    ledger.ExpectChanged();
    EXPECT_TRUE(Logic()->data.ContainsKey(toll->guid));
    EXPECT_EQ(answers->db->allAppointMission.Get(toll->guid), toll);
    EXPECT_EQ(toll->state, State::ON);
    EXPECT_EQ(answers->db->leftCount, allowance);
    EXPECT_TRUE(reports->report || c.fetched == Fetched::Mission);
    ledger.ExpectSameAfterRelogin();
    StepToHome();
    EXPECT_TRUE(Logic()->data.ContainsKey(toll->guid));
    if (c.fetched == Fetched::OfflineReport)
        AwaitTheReport();
}

INSTANTIATE_TEST_SUITE_P(
    Fetches, UnbookedFetchTest,
    testing::Values(UnbookedFetch{"AMissionPastTheLargestInt", Fetched::Mission, MoonpetalsToTheLargestInt},
                    UnbookedFetch{"AReportPastTheLargestInt", Fetched::OfflineReport, MoonpetalsToTheLargestInt}),
    [](const testing::TestParamInfo<UnbookedFetch>& info) { return std::string(info.param.name); });

// A fetch is a grant: a cell that no table can book is left out with a line naming it, and the rest is paid and
// shown, scaled as the mission's tip shows it; the mission is done.
class DispatchPastABadCellTest : public DispatchTest, public testing::WithParamInterface<const BadRewardCell*> {};

TEST_P(DispatchPastABadCellTest, PaysTheRest) {
    const BadRewardCell& cell = *GetParam();
    const Ledger::Changes good = BreakServerRow(server, 9901002, cell);
    ClearMissions();
    const Ref<DBAppointMission> toll = Mission(102, {1001, 1002}, 100000);
    EnterGame();
    StepToHome();
    Ledger ledger(*this);
    Logic()->SendFinishMission(toll->guid);
    Settle();
    Step(3);
    const Ledger::Changes shown = Ledger::Shown("RewardUI/GridTarget");
    // Beside the row's cells, scaled, the mission may pay its special request's row and a hero's fragment.
    for (const auto& [count, change] : good)
        EXPECT_GE(shown.count(count) ? shown.at(count) : 0, change) << count;
    ledger.ExpectChanged(shown);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(cell.Line(9901002)));
    ledger.ExpectSameAfterRelogin();
    StepToHome();
    EXPECT_FALSE(Logic()->data.ContainsKey(toll->guid));
}

INSTANTIATE_TEST_SUITE_P(Cells, DispatchPastABadCellTest, testing::ValuesIn(ClaimBadCells),
                         [](const testing::TestParamInfo<const BadRewardCell*>& info) {
                             return std::string(info.param->name);
                         });

} // namespace
} // namespace game::dispatch
