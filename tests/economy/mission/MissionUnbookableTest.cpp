#include "economy/mission/MissionLogic.h"
#include "records/mission/Remote.h"
#include "shell/player/Player.h"
#include "standin/mission/MissionAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/economy/mission/PlayedBefore.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <map>
#include <ostream>
#include <string>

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

class MissionUnbookableTest : public GameTest, public testing::WithParamInterface<Unbookable> {
protected:
    // Daily mission 101 and weekly mission 202 are done and not collected; weekly 201 was collected before, which
    // opens the week's first box. The daily points open boxes 1 and 2, the achievements' points their box 1.
    MissionUnbookableTest() {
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
        Unbookable{.name = "ADailyMissionOfNoCurrencyOfThePurse",
                   .type = eMissionMainType::Daily,
                   .id = 101,
                   .rewardCells = {{11, GoldAsNoCurrency}}},
        Unbookable{.name = "ADailyMissionPastTheLargestInt",
                   .type = eMissionMainType::Daily,
                   .id = 101,
                   .rewardCells = {{11, MoonpetalsToTheLargestInt}}},
        Unbookable{.name = "AWeeklyMissionOfNoCurrencyOfThePurse",
                   .type = eMissionMainType::Week,
                   .id = 202,
                   .rewardCells = {{12, GoldAsNoCurrency}}},
        // The claim-all of a page claims each mission in turn, and leaves the one that cannot be booked.
        Unbookable{.name = "TheDailyClaimAllOfNoCurrencyOfThePurse",
                   .type = eMissionMainType::Daily,
                   .oneKey = true,
                   .id = 101,
                   .rewardCells = {{11, GoldAsNoCurrency}}},
        Unbookable{.name = "TheAchievementsClaimAllPastTheLargestInt",
                   .type = eMissionMainType::AchieveMent,
                   .oneKey = true,
                   .id = 4001,
                   .rewardCells = {{11, MoonpetalsToTheLargestInt}}},
        // The bad cell after the first: a box's rewards are weighed together, not cell by cell as they are given.
        Unbookable{.name = "ADailyBoxWithACellOfNoCurrencyOfThePurse",
                   .type = eMissionMainType::Daily,
                   .box = true,
                   .id = 2,
                   .rewardCells = {{17, {{"r2_p1", "7"}}}}},
        Unbookable{.name = "ADailyBoxWhoseLastCellPassesTheLargestInt",
                   .type = eMissionMainType::Daily,
                   .box = true,
                   .id = 2,
                   .rewardCells = {{17, {{"r3_p2", "2147483647"}}}}},
        Unbookable{.name = "AWeeklyBoxOfNoCurrencyOfThePurse",
                   .type = eMissionMainType::Week,
                   .box = true,
                   .id = 11,
                   .rewardCells = {{16, GoldAsNoCurrency}}},
        Unbookable{.name = "AnAchievementsBoxPastTheLargestInt",
                   .type = eMissionMainType::AchieveMent,
                   .box = true,
                   .id = 1,
                   .rewardCells = {{13, {{"r2_p1", "2003"}, {"r2_p2", "2147483647"}}}}}),
    [](const testing::TestParamInfo<Unbookable>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::mission
