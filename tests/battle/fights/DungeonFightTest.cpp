// The dungeon's boss fights, as the stand-in computes them for the room's seats.

#include "base/Format.h"
#include "base/Text.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "records/dungeon/Remote.h"
#include "standin/dungeon/DungeonAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/server/SampleTable.h"
#include "tests/battle/fights/FightTest.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace game::dungeon {
namespace {

using battle::FightResult;
constexpr int OldMine = 1;
constexpr int FirstBossStage = 704; // of the Old Mine

class DungeonFightTest : public FightTest {
protected:
    static Ref<DiXiaChengLogic> Logic() { return DiXiaChengLogic::singleton(); }
    /// Room 105 on the Old Mine at its first boss, with those others and the player's heroes.
    void EnterRoom(const List<std::string>& others, const List<int>& mine) {
        List<Guid> heroes;
        for (const int hero : mine)
            heroes.Add(HeroGuid(hero));
        room = server.Get<standin::DungeonAnswers>()->AddStartedRoom(105, 1, others, heroes, -1);
        EnterGame();
        Await(Logic()->C_FetchOffLineReward(room->netGuid.guid));
    }
    void FightBoss() {
        Logic()->EditRoomID = room->netGuid.guid;
        Await(Logic()->C_StartChallengeBoss(true));
    }
    /// The seats of the room by slot.
    Cards Seats() {
        Cards cards;
        const auto& seats = server.Get<standin::DungeonAnswers>()->startedRooms.Get(room->netGuid.guid)->heroes;
        for (int pos = 0; pos < seats.Count(); ++pos)
            if (seats[pos].hero)
                cards[pos + 1] = seats[pos].hero->dbHero->cardId;
        return cards;
    }

    Ref<ChallengeRoomSimpleData> room;
};

TEST_F(DungeonFightTest, TheRoomsSeatsFightTheWavesBossAndAVictoryMovesOn) {
    EnterRoom({"Oren", "Guard Bot"}, {1001, 1002, 1007});
    // The boss's drop is a row of the drop table: what its templates' lines can give.
    List<Reward> canGive;
    const standin::SampleTable& templates = server.Table("droptemple");
    const int drop = server.Table("offstage").Int(OldMine, "boss_drop1");
    for (const std::string& entry : Split(server.Table("drop").Text(drop, "dropStr"), '#'))
        for (int line = 1; line <= 5; ++line) {
            const int row = std::atoi(entry.c_str());
            if (templates.HasRow(row) && templates.Int(row, Format("itemtype{0}", line)) > 0)
                canGive.Add(server.Get<standin::RewardAnswers>()->MakeReward(
                    templates.Int(row, Format("itemtype{0}", line)), templates.Int(row, Format("item{0}", line)), 0));
        }
    ASSERT_FALSE(canGive.IsEmpty());
    const auto before = Holdings(canGive);
    FightBoss();
    ASSERT_TRUE(Received());
    EXPECT_EQ(CardsOf(Received()->roles, 1), Seats());
    ExpectTeamAgainstStageMonsters(*Received(), FirstBossStage);
    EXPECT_EQ(Received()->winCamp, FightResult::Victory);
    EXPECT_TRUE(Logic()->isBossBattleVictory);
    // The first boss's drop arrives, and the band shows it.
    ASSERT_TRUE(Logic()->rewardsTemp);
    RewardSet told;
    for (const auto& group : Logic()->rewardsTemp->groups)
        for (const Reward& reward : group->rewards->rewards)
            told.Add(reward);
    ASSERT_FALSE(told.rewards.IsEmpty());
    for (const auto& [kind, count] : Sums(told))
        EXPECT_TRUE(before.contains(kind)) << "not of the drop row: " << kind.first << " " << kind.second;
    ExpectArrived(told, before);
    EXPECT_EQ(BandShows(), Sums(told));
}

TEST_F(DungeonFightTest, APlayerAloneWithAFreshHeroLosesTheBoss) {
    CloseWeapons();
    EnterRoom({}, {1005});
    FightBoss();
    ASSERT_TRUE(Received());
    EXPECT_EQ(CardsOf(Received()->roles, 1), Seats());
    EXPECT_EQ(Received()->winCamp, FightResult::Defeat);
    EXPECT_FALSE(Logic()->isBossBattleVictory);
}

// A first click whose answer brings no fight logs it and goes no further, with no tip.
TEST_F(DungeonFightTest, ARoomWithoutAHeroIsRefusedWithoutAFight) {
    EnterRoom({}, {});
    FightBoss();
    EXPECT_FALSE(Received());
    log.ExpectError(Format("DiXiaChengPlugin,StartChallengeBoss,fightData is null;roomID:{0}", room->netGuid.guid));
    EXPECT_THAT(Tips(), testing::IsEmpty());
}

} // namespace
} // namespace game::dungeon
