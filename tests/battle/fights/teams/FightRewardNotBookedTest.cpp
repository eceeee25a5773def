// A won fight of a team mode stands whatever it brings. Its reward is a grant, since nothing was paid for it: a cell
// that no table can book (a currency that the purse keeps no amount of) is left out with one line naming it, and the
// rest is paid and shown. A reward refused for room (a stack past the largest int) is not booked, the answer and the
// result window do not show it as gained, and a star reward so refused stays owed; on both ends and after a relogin.

#include "economy/reward/api/Windows.h"
#include "framework/time/TimeInfo.h"
#include "modes/arena/ArenaLogic.h"
#include "modes/arena/api/Windows.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/api/Windows.h"
#include "modes/wheel_war/WheelWarClientLogic.h"
#include "records/arena/BattleRecords.h"
#include "records/rift/Remote.h"
#include "social/guild/UnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "standin/guild/GuildAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/rift/RiftAnswers.h"
#include "standin/wheel_war/WheelWarAnswers.h"
#include "tests/battle/fights/teams/FightTest.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <string>
#include <vector>

namespace game {
namespace {

using battle::FightResult;
using testing::ElementsAre;

enum class Road { RiftSeat, RiftEarnings, GuildBossLevel, WheelWarWin, WheelWarStars, ArenaChallenge };

using Cells = std::map<int, std::map<std::string, std::string>>;

struct RewardRow {
    const char* name;
    Road road;
    std::vector<std::pair<std::string, Cells>> tables;
    /// What the win's result windows show as gained.
    Ledger::Changes shown;
    /// The stand-in's lines, one for each cell that it left out.
    std::vector<std::string> lines = {};
    /// What the star rewards pay beside it, which no result window shows; none where they stay owed.
    Ledger::Changes stars = {};
};

constexpr int RiftRoom = 1; // the first small room, whose seat 3 is empty
constexpr int RiftHour = 3600;
constexpr int BossType = 1; // whose first fight passes the three damage levels

class FightRewardNotBookedTest : public FightTest, public testing::WithParamInterface<RewardRow> {
protected:
    static Ref<rift::ShiKongLieXiLogic> Rift() { return rift::ShiKongLieXiLogic::singleton(); }
    static Ref<guild::UnionClientLogic> Guild() { return guild::UnionClientLogic::singleton(); }
    static Ref<wheel_war::WheelWarClientLogic> WheelWar() { return wheel_war::WheelWarClientLogic::singleton(); }
    static Ref<arena::ArenaLogic> Arena() { return arena::ArenaLogic::singleton(); }
    Guid RiftRoomGuid() const { return server.Get<standin::RiftAnswers>()->maps.Get(1)[RiftRoom]; }

    void Enter(Road road) {
        switch (road) {
        case Road::RiftSeat:
        case Road::RiftEarnings:
            EnterGame();
            StepSeconds(2); // the calendar starts its periods with its first tick
            Rift()->EnterShiKongLieXi([] {});
            StepUntil([] { return IsOpen(rift::ShiKongLieXiName); });
            Step(10);
            Tap(Format("ShiKongLieXiUI/room{0}", RiftRoom));
            StepUntil([] { return IsOpen(rift::ShiKongLieXiRoomName); });
            Step(10);
            break;
        case Road::GuildBossLevel:
            server.Get<standin::GuildAnswers>()->JoinAtStart("SilverOaks", guild::EMemberPosition::Elite);
            EnterGame();
            break;
        case Road::WheelWarWin:
        case Road::WheelWarStars:
            server.Get<standin::WheelWarAnswers>()->OwnFullRoster();
            EnterGame();
            ASSERT_TRUE(Await(WheelWar()->OpenWheelWar({1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009})));
            break;
        case Road::ArenaChallenge:
            EnterGame();
            Tap("MainUI/ArenaEntry");
            StepUntil([] { return IsOpen("MainUI_Arena"); });
            Tap("MainUI_Arena/Enter");
            StepUntil([] { return IsOpen(arena::ArenaMainName); });
            Step(10);
            break;
        }
    }

    /// Fights and wins through the client, plays the fight out, and gives what its result windows showed as gained.
    Ledger::Changes WinAndShow(Road road) {
        switch (road) {
        case Road::RiftSeat:
        case Road::RiftEarnings:
            Tap("ShiKongLieXiRoomUI/heads/seat3");
            return Ledger(*this).ShownIn("BattleVictoryUI", "BattleVictoryUI");
        case Road::GuildBossLevel: {
            Await(Guild()->C_StartFight(BossType));
            Settle();
            for (int i = 0; i < 12 && !IsOpen(guild::UnionBattleVictroyName); ++i)
                StepSeconds(10);
            EXPECT_TRUE(IsOpen(guild::UnionBattleVictroyName));
            StepSeconds(5);
            Tap("UnionBattleVictroy/Close");
            StepUntil([] { return IsOpen(reward::RewardUIName); });
            Settle();
            return Ledger::Shown("RewardUI/GridTarget");
        }
        case Road::WheelWarWin:
        case Road::WheelWarStars:
            Await(WheelWar()->StartBattle(1));
            return Ledger(*this).ShownIn("BattleVictoryUI", "BattleVictoryUI");
        case Road::ArenaChallenge:
            Tap("ArenaMainUI/opp0");
            StepUntil([] { return IsOpen("BattlePreview"); });
            Step(10);
            Tap("PreviewWarUI/FightBtn");
            for (int i = 0; i < 8 && !IsOpen(reward::RewardUIName) && !IsOpen(arena::ArenaFightVictoryName); ++i)
                StepSeconds(20);
            // The pop-up shows the reward row of the client's own table, which no answer or push names.
            EXPECT_TRUE(IsOpen(reward::RewardUIName));
            Settle();
            return Ledger::Shown("RewardUI/GridTarget");
        }
        return {};
    }

    Ledger::Changes Of(const std::vector<int>& rewardIds) {
        RewardSet set;
        for (const int id : rewardIds)
            for (const Reward& reward : server.Get<standin::RewardAnswers>()->RewardsOf(id))
                set.Add(reward);
        return Ledger::Of(set);
    }

    /// The win stands, in the client's record and in the stand-in's.
    void ExpectTheWinStands(Road road) {
        ASSERT_TRUE(Received());
        EXPECT_EQ(Received()->winCamp, FightResult::Victory);
        switch (road) {
        case Road::RiftSeat:
        case Road::RiftEarnings:
            EXPECT_EQ(Rift()->dbData->rewardItem->roomGuid, RiftRoomGuid());
            EXPECT_EQ(server.Get<standin::RiftAnswers>()->db->rewardItem->roomGuid, RiftRoomGuid());
            break;
        case Road::GuildBossLevel:
            EXPECT_EQ(Guild()->selfUnion->GetBossData(Player::Me()->baseInfo()->guid, BossType)->BossLevel, 2);
            break;
        case Road::WheelWarWin:
        case Road::WheelWarStars: {
            const int score = WheelWar()->publicData->curWheelWar->getScroe;
            EXPECT_GT(score, 0);
            EXPECT_EQ(server.Get<standin::WheelWarAnswers>()->db->curWheelWar->getScroe, score);
            EXPECT_EQ(WheelWar()->publicData->curWheelWar->starCount, 1);
            break;
        }
        case Road::ArenaChallenge:
            ASSERT_TRUE(Arena()->currentBattleRecordData);
            EXPECT_TRUE(Arena()->currentBattleRecordData->isChallengeSuccess);
            break;
        }
    }

    /// What the answer named as given, and what it left owed.
    void ExpectClaimedOrOwed(const RewardRow& c) {
        switch (c.road) {
        case Road::RiftSeat:
        case Road::RiftEarnings:
        case Road::ArenaChallenge:
            break;
        case Road::GuildBossLevel:
            EXPECT_THAT(Guild()->uiData->LevelRewrads, ElementsAre(1, 2, 3));
            break;
        case Road::WheelWarWin:
        case Road::WheelWarStars:
            EXPECT_EQ(WheelWar()->curRewardId,
                      c.shown.empty() ? List<int>{} : List<int>{standin::WheelWarAnswers::WinReward});
            if (c.road == Road::WheelWarStars)
                ExpectStarRewardsPaid(c.stars.empty() ? 0 : 1);
            break;
        }
    }
    void ExpectStarRewardsPaid(int count) {
        EXPECT_EQ(WheelWar()->publicData->toDayGerRewardCount, count);
        EXPECT_EQ(server.Get<standin::WheelWarAnswers>()->db->toDayGerRewardCount, count);
    }
};

TEST_P(FightRewardNotBookedTest, TheWinStandsAndItsRewardPaysPastACellThatNoTableCanBook) {
    const RewardRow& c = GetParam();
    for (const auto& [table, cells] : c.tables)
        SetTable(table, SampleWith(table, cells));
    Enter(c.road);
    Ledger ledger(*this);
    // What fills up of itself over the hours, and the standings that a win moves by the mode's own rules.
    for (const char* count : {"CityWalkActionPoint", "ExplorePoint", "arena rank", "ArenaChallengeCount",
                              "wheel war week score", "wheel war today's best"})
        ledger.Ignore(count);
    const Ledger::Changes shown = WinAndShow(c.road);
    ExpectTheWinStands(c.road);
    EXPECT_EQ(shown, c.shown);
    ExpectClaimedOrOwed(c);
    ledger.ExpectChanged(shown + c.stars);

    if (c.road == Road::RiftEarnings) {
        // An hour held earns the room's income: its diamonds, which the pop-up shows and the books take, and not its
        // gold, which is left out; nothing keeps waiting, on either end.
        Tap("BattleVictoryUI/shade");
        StepUntil([] { return IsOpen(rift::ShiKongLieXiRoomName); });
        const int taken = server.Get<standin::RiftAnswers>()->db->rewardItem->startTime;
        SetClock(TimeInfo::FromSecond(taken + RiftHour).Now);
        Settle();
        Rift()->GetReward();
        StepUntil([] { return IsOpen(reward::RewardUIName); });
        Settle();
        const Ledger::Changes hour = Ledger::Shown("RewardUI/GridTarget");
        ASSERT_EQ(hour.size(), 1u) << hour.ToString();
        EXPECT_TRUE(hour.contains("SystemYB") && hour.at("SystemYB") >= 3 && hour.at("SystemYB") <= 5)
            << hour.ToString();
        ledger.ExpectChanged(hour);
        EXPECT_EQ(server.Get<standin::RiftAnswers>()->waiting->Count(), 0);
        EXPECT_FALSE(Rift()->HasAwaitFetchReward());
    }
    EXPECT_EQ(log.TakeErrors(), c.lines);
    EXPECT_EQ(Tips(), std::vector<std::string>{});
    ledger.ExpectSameAfterRelogin();
    if (c.road == Road::WheelWarStars && c.stars.empty()) {
        ExpectStarRewardsPaid(0);
        // Once its row can be booked, the next result pays the star reward that stayed owed.
        SetTable("reward", SampleWith("reward", {}));
        Await(WheelWar()->StartBattle(1));
        ASSERT_EQ(Received()->winCamp, FightResult::Victory);
        ledger.ExpectChanged(ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI") + Of({101201}));
        ExpectStarRewardsPaid(1);
    }
}

// Of the sample, currency 7 is none that the purse keeps; each row's first cell gives a currency.
const std::map<std::string, std::string> NoCurrencyOfThePurse{{"r1_p1", "7"}};
// The bag holds 21 moonpetals (item 2003): as many again as the largest int has no room.
const std::map<std::string, std::string> MoonpetalsPastRoom{{"r1", "2"}, {"r1_p1", "2003"}, {"r1_p2", "2147483647"}};
// The star rewards of 3 stars, at 1 star: a single win of the lowest difficulty earns them.
const Cells FirstStarRewardsAtOneStar{{1, {{"starCount", "1"}}}, {5, {{"starCount", "1"}}}, {9, {{"starCount", "1"}}}};
// The star reward's row gives 5000 gold alone: the bad cell goes beside it.
const Cells StarRewardOfNoCurrencyBesideItsGold{{101201, {{"r2", "1"}, {"r2_p1", "7"}, {"r2_p2", "5"}}}};

std::string LeftOut(int row, int cell) {
    return Format("reward {0} r{1}: type 1 names id 7, which the tables lack; the reward is left out", row, cell);
}

// Of the sample, the seat's drop 3703 gives 500 gold and 5 diamonds, and its hour 3701's 20 gold and 3702's 3 to 5
// diamonds; the boss's three damage levels give 4101 (100 guild medals, 5000 gold), 4102 (200 medals, 10000 gold) and
// 4103 (300 medals, 2 of item 2001); the wheel war's win gives 80 diamonds and 220 honour coins; the arena's win 30
// honour coins and 2000 gold.
INSTANTIATE_TEST_SUITE_P(
    Fights, FightRewardNotBookedTest,
    testing::Values(
        RewardRow{"ARiftSeatsDrop",
                  Road::RiftSeat,
                  {{"reward", {{3703, NoCurrencyOfThePurse}}}},
                  {{"SystemYB", 5}},
                  {LeftOut(3703, 1)}},
        RewardRow{"ARiftSeatsEarnings",
                  Road::RiftEarnings,
                  {{"reward", {{3701, NoCurrencyOfThePurse}}}},
                  {{"Gold", 500}, {"SystemYB", 5}},
                  {LeftOut(3701, 1)}},
        RewardRow{"AGuildBossDamageLevel",
                  Road::GuildBossLevel,
                  {{"reward", {{4101, NoCurrencyOfThePurse}}}},
                  {{"Gold", 15000}, {"Item_Normal 2001", 2}, {"UnionMedal", 500}},
                  {LeftOut(4101, 1)}},
        RewardRow{"AWheelWarWin",
                  Road::WheelWarWin,
                  {{"reward", {{standin::WheelWarAnswers::WinReward, NoCurrencyOfThePurse}}}},
                  {{"HonorCoin", 220}},
                  {LeftOut(standin::WheelWarAnswers::WinReward, 1)}},
        RewardRow{"AWheelWarWinWithoutRoom",
                  Road::WheelWarWin,
                  {{"reward", {{standin::WheelWarAnswers::WinReward, MoonpetalsPastRoom}}}},
                  {}},
        RewardRow{"AWheelWarStarReward",
                  Road::WheelWarStars,
                  {{"reward", StarRewardOfNoCurrencyBesideItsGold}, {"clrankStarReward", FirstStarRewardsAtOneStar}},
                  {{"SystemYB", 80}, {"HonorCoin", 220}},
                  {LeftOut(101201, 2)},
                  {{"Gold", 5000}}},
        RewardRow{"AWheelWarStarRewardWithoutRoom",
                  Road::WheelWarStars,
                  {{"reward", {{101201, MoonpetalsPastRoom}}}, {"clrankStarReward", FirstStarRewardsAtOneStar}},
                  {{"SystemYB", 80}, {"HonorCoin", 220}}},
        RewardRow{"AnArenaWin",
                  Road::ArenaChallenge,
                  {{"reward", {{101001, NoCurrencyOfThePurse}}}},
                  {{"Gold", 2000}},
                  {LeftOut(101001, 1)}}),
    [](const testing::TestParamInfo<RewardRow>& info) { return std::string(info.param.name); });

// An arena win pays its row past every cell that no table can book, in the stand-in's row alone: the pop-up, which
// shows the client's own row, shows what the books take, and the cell is told of once.
class ArenaWinPastABadCellTest : public FightTest, public testing::WithParamInterface<BadRewardCell> {};

TEST_P(ArenaWinPastABadCellTest, PaysWhatThePopUpShows) {
    constexpr int ArenaWinReward = 101001; // 30 honour coins and 2000 gold, r3 free
    const Ledger::Changes good = BreakServerRow(server, ArenaWinReward, GetParam());
    EnterGame();
    Tap("MainUI/ArenaEntry");
    StepUntil([] { return IsOpen("MainUI_Arena"); });
    Tap("MainUI_Arena/Enter");
    StepUntil([] { return IsOpen(arena::ArenaMainName); });
    Step(10);
    Ledger ledger(*this);
    for (const char* count : {"CityWalkActionPoint", "ExplorePoint", "arena rank", "ArenaChallengeCount"})
        ledger.Ignore(count);
    Tap("ArenaMainUI/opp0");
    StepUntil([] { return IsOpen("BattlePreview"); });
    Step(10);
    Tap("PreviewWarUI/FightBtn");
    for (int i = 0; i < 8 && !IsOpen(reward::RewardUIName); ++i)
        StepSeconds(20);
    ASSERT_TRUE(IsOpen(reward::RewardUIName));
    Settle();
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), good);
    ledger.ExpectChanged(good);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(GetParam().Line(ArenaWinReward)));
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Cells, ArenaWinPastABadCellTest, testing::ValuesIn(BadRewardCells),
                         [](const testing::TestParamInfo<BadRewardCell>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace game
