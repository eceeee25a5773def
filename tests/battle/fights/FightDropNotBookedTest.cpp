// A won fight of a stage stands whatever it drops: drops that cannot be booked whole (a currency that the purse keeps
// no amount of, a stack past the largest int) are not booked, and neither the answer nor the result window shows them
// as gained, on both ends and after a relogin.

#include "economy/activity_stage/ActivityStageClientLogic.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/main_line/MainLineLogic.h"
#include "records/activity_stage/ActivityStageData.h"
#include "records/activity_stage/Remote.h"
#include "records/dungeon/ChallengeRoomData.h"
#include "records/reward/RewardGroupSet.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/dungeon/DungeonAnswers.h"
#include "standin/main_line/MainLineAnswers.h"
#include "tests/battle/fights/FightTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <string>
#include <vector>

namespace game {
namespace {

using battle::FightResult;

enum class Road { MainLineBoss, DungeonWave, DungeonBoss, EventStage };

using Cells = std::map<int, std::map<std::string, std::string>>;

struct UnbookedDrop {
    const char* name;
    Road road;
    std::string table;
    Cells cells;
};

constexpr int NextLevel = 1003; // after the starting level, whose boss is stage 5
constexpr int Moon = 1;         // the event of stages
constexpr int EventStage = 1;   // its second stage, which the starting team beats

class FightDropNotBookedTest : public FightTest, public testing::WithParamInterface<UnbookedDrop> {
protected:
    static Ref<main_line::MainLineLogic> MainLine() { return Player::Me()->GetPlayerLogic<main_line::MainLineLogic>(); }
    static Ref<dungeon::DiXiaChengLogic> Dungeon() { return dungeon::DiXiaChengLogic::singleton(); }
    static Ref<activity_stage::ActivityStageClientLogic> Events() {
        return activity_stage::ActivityStageClientLogic::singleton();
    }
    Ref<dungeon::ChallengeRoomData> ClientRoom() const {
        return Dungeon()->challengeRoomsSet->GetChallengeRoomByID(room->netGuid.guid);
    }

    void Enter(Road road) {
        switch (road) {
        case Road::MainLineBoss:
            server.Get<standin::MainLineAnswers>()->bossDelay = 0; // the boss may be fought at once
            EnterGame();
            break;
        case Road::DungeonWave:
        case Road::DungeonBoss:
            // Room 105 on the Old Mine, its first wave over.
            room = server.Get<standin::DungeonAnswers>()->AddStartedRoom(
                105, 1, {"Oren", "Guard Bot"}, {HeroGuid(1001), HeroGuid(1002), HeroGuid(1007)}, -1);
            EnterGame();
            if (road == Road::DungeonBoss)
                Await(Dungeon()->C_FetchOffLineReward(room->netGuid.guid));
            break;
        case Road::EventStage: {
            List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
            all.RemoveAll(
                [](const Ref<activity::BaseActivity>& act) { return !As<activity_stage::ActivityStageActivity>(act); });
            server.Get<standin::ActivityAnswers>()->activities = all;
            moon = As<activity_stage::ActivityStageActivity>(all[0]);
            server.player->baseInfo->level = 12;
            EnterGame();
            SetTeam(team::TeamMapType::ActivityStage, {HeroGuid(1001), HeroGuid(1002), HeroGuid(1007), HeroGuid(1006)});
            break;
        }
        }
    }

    /// Wins through the client, and gives what the fight's result window showed as gained.
    Ledger::Changes WinAndShow(Road road, Ledger& ledger) {
        switch (road) {
        case Road::MainLineBoss:
            MainLine()->EnterFight();
            Settle();
            return ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI");
        case Road::DungeonWave:
            // The wave's idle fight is over: its drop is fetched, and the boss may be fought.
            Await(Dungeon()->C_FetchOffLineReward(room->netGuid.guid));
            return {};
        case Road::DungeonBoss:
            Dungeon()->EditRoomID = room->netGuid.guid;
            Await(Dungeon()->C_StartChallengeBoss(true));
            return ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI");
        case Road::EventStage:
            Events()->RequestStartBattle(moon, EventStage);
            Settle();
            return ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI");
        }
        return {};
    }

    /// The win stands, and the answer named nothing of the drop.
    void ExpectTheWinStandsUnclaimed(Road road) {
        const auto named = [](const Ref<RewardGroupSet>& groups) {
            int count = 0;
            for (const auto& group : groups ? groups->groups : List<Ref<RewardGroup>>())
                count += group->rewards ? group->rewards->Count() : 0;
            return count;
        };
        if (road != Road::DungeonWave) {
            ASSERT_TRUE(Received());
            EXPECT_EQ(Received()->winCamp, FightResult::Victory);
        }
        switch (road) {
        case Road::MainLineBoss:
            EXPECT_EQ(MainLine()->OnHookStageID(), NextLevel);
            EXPECT_EQ(server.Get<standin::MainLineAnswers>()->levelID, NextLevel);
            break;
        case Road::DungeonWave:
            EXPECT_EQ(server.Get<standin::DungeonAnswers>()->started[0]->wave->state,
                      dungeon::eChallengeState::ChallengeBoss);
            EXPECT_EQ(named(ClientRoom()->rewardGroupSet), 0);
            break;
        case Road::DungeonBoss:
            EXPECT_TRUE(Dungeon()->isBossBattleVictory);
            EXPECT_EQ(named(Dungeon()->rewardsTemp), 0);
            break;
        case Road::EventStage:
            EXPECT_TRUE(Events()->IsActivityStageOk(Moon, EventStage));
            break;
        }
    }

    Ref<dungeon::ChallengeRoomSimpleData> room;
    Ref<activity_stage::ActivityStageActivity> moon;
};

TEST_P(FightDropNotBookedTest, TheWinStandsAndDropsThatCannotBeBookedWholeAreNeitherBookedNorShown) {
    const UnbookedDrop& c = GetParam();
    SetTable(c.table, SampleWith(c.table, c.cells));
    Enter(c.road);
    Ledger ledger(*this);
    const Ledger::Changes shown = WinAndShow(c.road, ledger);
    ExpectTheWinStandsUnclaimed(c.road);
    EXPECT_EQ(shown, Ledger::Changes{});
    Ledger::Changes paid;
    if (c.road == Road::EventStage) {
        // The fight's ticket is paid, as for any fight of the event.
        paid = Ledger::Of(Reward{.id = server.Table("activitystage").Int(Moon, "money"), .count = -1});
        ledger.ExpectChanged(paid);
        // A sweep of the stage gives the same rewards, and is paid for them: it is refused before its ticket is taken.
        Events()->FastChallenge(moon, EventStage);
        Settle();
        Step(10);
        EXPECT_EQ(gate.CountOf(activity_stage::IActivityStageServer::FastChallenge), 1);
        EXPECT_EQ(Ledger::Shown("ActivityStageRewardUI"), Ledger::Changes{});
    }
    ledger.ExpectChanged();
    EXPECT_EQ(Tips(), std::vector<std::string>{});
    ledger.ExpectSameAfterRelogin();
}

// Of the sample, currency 7 is none that the purse keeps, and the bag holds 21 moonpetals.
INSTANTIATE_TEST_SUITE_P(
    Fights, FightDropNotBookedTest,
    testing::Values(
        // The main line boss drops gold 250, iron ore x2 and timber x1; its gold becomes currency 7.
        UnbookedDrop{"AMainLineBossesDrops", Road::MainLineBoss, "droptemple", {{106, {{"item1", "7"}}}}},
        // The dungeon's first wave and boss drop rows (1 and 2) always give template 101's gold; it becomes
        // currency 7.
        UnbookedDrop{"ADungeonWavesDrop", Road::DungeonWave, "droptemple", {{101, {{"item1", "7"}}}}},
        UnbookedDrop{"ADungeonBossesDrop", Road::DungeonBoss, "droptemple", {{101, {{"item1", "7"}}}}},
        // The second stage gives rewards 351 and 352; 352's moonpetals reach the largest int.
        UnbookedDrop{"AnEventStagesRewards", Road::EventStage, "reward", {{352, {{"r2_p2", "2147483647"}}}}}),
    [](const testing::TestParamInfo<UnbookedDrop>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game
