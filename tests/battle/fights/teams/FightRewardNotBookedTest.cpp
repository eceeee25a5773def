// A won fight of a team mode stands whatever it brings: a reward of it that cannot be booked whole (a currency that the
// purse keeps no amount of, a stack past the largest int) is not booked, the answer and the result window do not show
// it as gained, and what the rules keep owed stays owed, on both ends and after a relogin.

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

struct UnbookedRow {
    const char* name;
    Road road;
    std::vector<std::pair<std::string, Cells>> tables;
};

constexpr int RiftRoom = 1; // the first small room, whose seat 3 is empty
constexpr int RiftHour = 3600;
constexpr int BossType = 1; // whose first fight passes the three damage levels
constexpr int SecondLevelReward = 4102;
constexpr int ThirdLevelReward = 4103;

class FightRewardNotBookedTest : public FightTest, public testing::WithParamInterface<UnbookedRow> {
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
            EXPECT_TRUE(IsOpen(reward::RewardUIName) || IsOpen(arena::ArenaFightVictoryName));
            // The pop-up shows the reward row of the client's own table, which no answer or push names: only the
            // books say whether it was paid.
            return {};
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
    void ExpectNotClaimedAndOwed(Road road, const Ledger::Changes& shown) {
        switch (road) {
        case Road::RiftSeat:
            EXPECT_EQ(shown, Ledger::Changes{});
            break;
        case Road::RiftEarnings:
            EXPECT_EQ(shown, Of({3703})) << "the seat's own drop is booked";
            break;
        case Road::GuildBossLevel:
            EXPECT_THAT(Guild()->uiData->LevelRewrads, ElementsAre(2, 3));
            EXPECT_EQ(shown, Of({SecondLevelReward, ThirdLevelReward}));
            break;
        case Road::WheelWarWin:
            EXPECT_TRUE(WheelWar()->curRewardId.IsEmpty());
            EXPECT_EQ(shown, Ledger::Changes{});
            break;
        case Road::WheelWarStars:
            EXPECT_EQ(shown, Of({standin::WheelWarAnswers::WinReward}));
            ExpectStarRewardOwed();
            break;
        case Road::ArenaChallenge:
            break;
        }
    }
    void ExpectStarRewardOwed() {
        EXPECT_EQ(WheelWar()->publicData->toDayGerRewardCount, 0);
        EXPECT_EQ(server.Get<standin::WheelWarAnswers>()->db->toDayGerRewardCount, 0);
    }
};

TEST_P(FightRewardNotBookedTest, TheWinStandsAndARewardThatCannotBeBookedWholeIsNeitherBookedNorShown) {
    const UnbookedRow& c = GetParam();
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
    ExpectNotClaimedAndOwed(c.road, shown);
    ledger.ExpectChanged(shown);

    if (c.road == Road::RiftEarnings) {
        // An hour held earns the room's income, which cannot be booked whole: collecting it books nothing, and it
        // keeps waiting, on both ends.
        Tap("BattleVictoryUI/shade");
        StepUntil([] { return IsOpen(rift::ShiKongLieXiRoomName); });
        const int taken = server.Get<standin::RiftAnswers>()->db->rewardItem->startTime;
        SetClock(TimeInfo::FromSecond(taken + RiftHour).Now);
        Settle();
        Rift()->GetReward();
        StepUntil([this] { return gate.CountOf(rift::IShiKongLieXiServer::FetchAwaitReward) == 1; });
        StepSeconds(2);
        EXPECT_FALSE(IsOpen(reward::RewardUIName));
        EXPECT_GT(server.Get<standin::RiftAnswers>()->waiting->Count(), 0);
        EXPECT_TRUE(Rift()->HasAwaitFetchReward()) << "the client still shows it waiting";
        ledger.ExpectChanged();
    }
    EXPECT_EQ(Tips(), std::vector<std::string>{});
    ledger.ExpectSameAfterRelogin();
    if (c.road == Road::RiftEarnings)
        EXPECT_GT(server.Get<standin::RiftAnswers>()->waiting->Count(), 0);
    if (c.road == Road::WheelWarStars) {
        ExpectStarRewardOwed();
        // Once its row can be booked, the next result pays the star reward that stayed owed.
        SetTable("reward", SampleWith("reward", {}));
        Await(WheelWar()->StartBattle(1));
        ASSERT_EQ(Received()->winCamp, FightResult::Victory);
        ledger.ExpectChanged(ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI") + Of({101201}));
        EXPECT_EQ(WheelWar()->publicData->toDayGerRewardCount, 1);
        EXPECT_EQ(server.Get<standin::WheelWarAnswers>()->db->toDayGerRewardCount, 1);
    }
}

// Of the sample, currency 7 is none that the purse keeps; each row's first cell gives a currency.
const std::map<std::string, std::string> NoCurrencyOfThePurse{{"r1_p1", "7"}};
// The star rewards of 3 stars, at 1 star: a single win of the lowest difficulty earns them.
const Cells FirstStarRewardsAtOneStar{{1, {{"starCount", "1"}}}, {5, {{"starCount", "1"}}}, {9, {{"starCount", "1"}}}};

INSTANTIATE_TEST_SUITE_P(
    Fights, FightRewardNotBookedTest,
    testing::Values(
        UnbookedRow{"ARiftSeatsDrop", Road::RiftSeat, {{"reward", {{3703, NoCurrencyOfThePurse}}}}},
        UnbookedRow{"ARiftSeatsEarnings", Road::RiftEarnings, {{"reward", {{3701, NoCurrencyOfThePurse}}}}},
        UnbookedRow{"AGuildBossDamageLevel", Road::GuildBossLevel, {{"reward", {{4101, NoCurrencyOfThePurse}}}}},
        UnbookedRow{"AWheelWarWin",
                    Road::WheelWarWin,
                    {{"reward", {{standin::WheelWarAnswers::WinReward, NoCurrencyOfThePurse}}}}},
        UnbookedRow{"AWheelWarStarReward",
                    Road::WheelWarStars,
                    {{"reward", {{101201, NoCurrencyOfThePurse}}}, {"clrankStarReward", FirstStarRewardsAtOneStar}}},
        UnbookedRow{"AnArenaWin", Road::ArenaChallenge, {{"reward", {{101001, NoCurrencyOfThePurse}}}}}),
    [](const testing::TestParamInfo<UnbookedRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game
