#include "economy/mission/MissionLogic.h"
#include "records/mission/Remote.h"
#include "shell/player/Player.h"
#include "standin/mission/MissionAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/economy/mission/PlayedBefore.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace game::mission {
namespace {

// A mission or a box whose reward row cannot be booked whole (a currency that the purse keeps no amount of, a stack
// past the largest int) is refused before anything is marked: nothing is given, the client shows nothing, and the
// mission or the box stays to be claimed, on both ends and after a new login.

struct Unbookable {
    const char* name;
    eMissionMainType type;
    bool box = false;    // else a mission
    bool oneKey = false; // a mission claimed with the others of its page, by the page's claim-all
    int id = 0;
    std::map<int, std::map<std::string, std::string>> rewardCells;
};

void PrintTo(const Unbookable& c, std::ostream* out) {
    *out << c.name;
}

class MissionClaimTest : public GameTest {
protected:
    // Daily mission 101 and weekly mission 202 are done and not collected; weekly 201 was collected before, which
    // opens the week's first box. The daily points open boxes 1 and 2, the achievements' points their box 1.
    MissionClaimTest() {
        PlayedBefore(*server.Get<standin::StatisticsAnswers>());
        Ref<MissionData>& week = answers->db->missionDatas.GetOrAdd(eMissionMainType::Week);
        week = New<MissionData>();
        week->finished = {201};
    }

    static Ref<MissionLogic> logic() { return MissionLogic::singleton(); }

    /// Whether the client and the stand-in both hold it unclaimed.
    bool Claimable(const Unbookable& c) const {
        if (c.box) {
            const Ref<MissionActiveCountData> boxes = answers->db->missionActiveCountDatas.Get(c.type);
            const Ref<MissionActiveCountItemData> kept =
                boxes->items.Find([&](const Ref<MissionActiveCountItemData>& box) { return box->id == c.id; });
            return kept && !kept->bgot_reward && !logic()->GetActiveCountItemData(c.type, c.id)->bgot_reward;
        }
        return answers->Claimable(c.type).Contains(c.id) && !logic()->GetMissionData(c.type)->finished.Contains(c.id);
    }

    const Ref<standin::MissionAnswers> answers = server.Get<standin::MissionAnswers>();
};

class MissionUnbookableTest : public MissionClaimTest, public testing::WithParamInterface<Unbookable> {};

TEST_P(MissionUnbookableTest, IsRefusedAndStaysToBeClaimed) {
    const Unbookable& c = GetParam();
    SetTable("reward", SampleWith("reward", c.rewardCells));
    EnterGame();
    ASSERT_TRUE(Claimable(c));
    Ledger ledger(*this);
    if (c.box) {
        logic()->GetMissionActiveCountReward(c.type, c.id);
    } else if (c.oneKey && c.type == eMissionMainType::AchieveMent) {
        logic()->OneKeyGetAchieveReward({c.id});
    } else if (c.oneKey) {
        logic()->OneKeyGetDailyReward(c.type);
    } else {
        logic()->GetMissionReward(c.type, c.id);
    }
    Settle();
    // The client's answer to a refusal: a single claim's conditions logged, no pop-up, no tip.
    if (!c.box && !c.oneKey)
        EXPECT_TRUE(log.Saw(Format("MissionLogic type={0},id={1}", c.type, c.id)));
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_TRUE(Tips().empty());
    ledger.ExpectChanged();
    EXPECT_TRUE(Claimable(c));

    // Asked again, the stand-in says no again.
    if (c.box) {
        const Ref<GetMisssRewardResult> answer =
            Await(Player::Me()->SendR(IMissionServer::GetMissionActiveCountReward, c.type, c.id).task());
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->succeed);
    } else if (c.oneKey && c.type == eMissionMainType::AchieveMent) {
        EXPECT_TRUE(
            Await(Player::Me()->SendR(IMissionServer::OneKeyGetAchieveReward, List<int>{c.id}).task()).IsEmpty());
    } else if (c.oneKey) {
        EXPECT_TRUE(Await(Player::Me()->SendR(IMissionServer::OneKeyGetDailyReward, c.type).task()).IsEmpty());
    } else {
        EXPECT_FALSE(Await(Player::Me()->SendR(IMissionServer::GetMissionReward, c.type, c.id).task()));
    }
    Settle();
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
    EXPECT_TRUE(Claimable(c));
}

// Of the sample: a daily mission and achievement 4001 give reward 11, gold 1000; a daily box 2 and the weekly box 12
// reward 17, gold 3000, 30 diamonds and moonpetal x2; weekly box 11 reward 16, gold 1000 and iron ore x5; the
// achievements' box 1 reward 13, gold 1000 and iron ore x5. Currency 7 is none that the purse keeps, and the bag holds
// 21 moonpetals.
const std::map<std::string, std::string> GoldAsNoCurrency{{"r1_p1", "7"}};
const std::map<std::string, std::string> MoonpetalsToTheLargestInt{
    {"r2", "2"}, {"r2_p1", "2003"}, {"r2_p2", "2147483647"}};

INSTANTIATE_TEST_SUITE_P(
    Roads, MissionUnbookableTest,
    testing::Values(
        Unbookable{.name = "ADailyMissionPastTheLargestInt",
                   .type = eMissionMainType::Daily,
                   .id = 101,
                   .rewardCells = {{11, MoonpetalsToTheLargestInt}}},
        // The claim-all of a page claims each mission in turn, and leaves the one that cannot be booked.
        Unbookable{.name = "TheAchievementsClaimAllPastTheLargestInt",
                   .type = eMissionMainType::AchieveMent,
                   .oneKey = true,
                   .id = 4001,
                   .rewardCells = {{11, MoonpetalsToTheLargestInt}}},
        // The bad cell after the first: a box's rewards are weighed together, not cell by cell as they are given.
        Unbookable{.name = "ADailyBoxWhoseLastCellPassesTheLargestInt",
                   .type = eMissionMainType::Daily,
                   .box = true,
                   .id = 2,
                   .rewardCells = {{17, {{"r3_p2", "2147483647"}}}}},
        Unbookable{.name = "AnAchievementsBoxPastTheLargestInt",
                   .type = eMissionMainType::AchieveMent,
                   .box = true,
                   .id = 1,
                   .rewardCells = {{13, {{"r2_p1", "2003"}, {"r2_p2", "2147483647"}}}}}),
    [](const testing::TestParamInfo<Unbookable>& info) { return std::string(info.param.name); });

// A mission and a box are grants: a cell that no table can book is left out with a line naming it, and the rest is
// paid and shown; the mission or the box is claimed on both ends.
struct PastABadCell {
    const char* name;
    eMissionMainType type;
    bool box = false;
    bool oneKey = false;
    int id = 0;
    /// Its reward row, and a slot that the row leaves free.
    int row = 0;
    int slot = 3;
    const BadRewardCell* cell = nullptr;
};

void PrintTo(const PastABadCell& c, std::ostream* out) {
    *out << c.name << c.cell->name;
}

class MissionPastABadCellTest : public MissionClaimTest, public testing::WithParamInterface<PastABadCell> {};

TEST_P(MissionPastABadCellTest, PaysTheRest) {
    const PastABadCell& c = GetParam();
    const Ledger::Changes good = BreakServerRow(server, c.row, *c.cell, c.slot);
    EnterGame();
    const Unbookable claimed{.name = c.name, .type = c.type, .box = c.box, .oneKey = c.oneKey, .id = c.id};
    ASSERT_TRUE(Claimable(claimed));
    Ledger ledger(*this);
    if (c.box)
        logic()->GetMissionActiveCountReward(c.type, c.id);
    else if (c.oneKey)
        logic()->OneKeyGetDailyReward(c.type);
    else
        logic()->GetMissionReward(c.type, c.id);
    Settle();
    const Ledger::Changes shown = Ledger::Shown("RewardUI/GridTarget");
    // The claim-all pays the page's other missions beside it; a box shows its rewards in its own way.
    if (!c.oneKey && !c.box)
        EXPECT_EQ(shown, good);
    ledger.ExpectChanged(c.oneKey ? shown : good);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(c.cell->Line(c.row, c.slot)));
    ledger.ExpectSameAfterRelogin();
    EXPECT_FALSE(Claimable(claimed));
}

std::vector<PastABadCell> PastABadCellCases() {
    // Of the sample: daily mission 101 pays row 11 (gold 1000), weekly 202 row 12 (50 diamonds), the daily box 2 row 17
    // and the weekly box 11 row 16.
    const PastABadCell roads[] = {
        {.name = "ADailyMission", .type = eMissionMainType::Daily, .id = 101, .row = 11},
        {.name = "AWeeklyMission", .type = eMissionMainType::Week, .id = 202, .row = 12},
        {.name = "TheDailyClaimAll", .type = eMissionMainType::Daily, .oneKey = true, .id = 101, .row = 11},
        {.name = "ADailyBox", .type = eMissionMainType::Daily, .box = true, .id = 2, .row = 17, .slot = 4},
        {.name = "AWeeklyBox", .type = eMissionMainType::Week, .box = true, .id = 11, .row = 16},
    };
    std::vector<PastABadCell> cases;
    for (const PastABadCell& road : roads)
        for (const BadRewardCell* cell : ClaimBadCells) {
            PastABadCell c = road;
            c.cell = cell;
            cases.push_back(c);
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Roads, MissionPastABadCellTest, testing::ValuesIn(PastABadCellCases()),
                         [](const testing::TestParamInfo<PastABadCell>& info) {
                             return std::string(info.param.name) + info.param.cell->name;
                         });

} // namespace
} // namespace game::mission
