#include "battle/replay/api/IBattleClientLogic.h"
#include "records/battle/record/PlaceFightData.h"
#include "standin/battle/BattleAnswers.h"
#include "tests/modes/dungeon/DungeonTest.h"

namespace game::dungeon {
namespace {

/// Room 105 on the Old Mine with its first wave over on the player's clock, while the server still has it on hook.
class BossRefusalTest : public DungeonTest {
protected:
    void SetUp() override {
        const List<Guid> heroes = OwnHeroes();
        room = answers->AddStartedRoom(105, 1, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, -1);
        EnterGame();
    }
    Guid RoomGuid() const { return room->netGuid.guid; }

    Ref<ChallengeRoomSimpleData> room;
};

TEST_F(BossRefusalTest, ARefusedBossSaysSoAndStillPlaysTheFightItSent) {
    const auto battle = Logic()->FindPlayerLogic<replay::IBattleClientLogic>();
    ASSERT_TRUE(battle);
    EXPECT_FALSE(battle->placeFightData());
    // A server may send a fight with its refusal.
    const auto refused = New<BossFightData>();
    refused->fightState = DiXiaChengBossBattleState::NotAllow;
    refused->fightData = server.Get<standin::BattleAnswers>()->Record("dungeon-boss-loss");
    gate.Answer(IDiXiaChengService::StartChallengeBoss, refused);
    Logic()->EditRoomID = RoomGuid();
    Await(Logic()->C_StartChallengeBoss(true));
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::StartChallengeBoss), 1);
    EXPECT_THAT(Tips(), testing::Contains("The boss cannot be fought now."));
    ASSERT_TRUE(battle->placeFightData());
    EXPECT_EQ(battle->placeFightData()->roundDatas.Count(), Logic()->currentFightData->fightData->roundDatas.Count());
    EXPECT_FALSE(Logic()->isBossBattleVictory);
    const Ref<ChallengeRoomData> held = Logic()->challengeRoomsSet->GetChallengeRoomByID(RoomGuid());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->wave->wave_index, 0);
}

// A first click whose answer brings no fight logs it and goes no further, with no tip.
TEST_F(BossRefusalTest, AFirstClickAnsweredWithoutAFightLogsItAndPlaysNothing) {
    const auto battle = Logic()->FindPlayerLogic<replay::IBattleClientLogic>();
    Logic()->EditRoomID = RoomGuid();
    Await(Logic()->C_StartChallengeBoss(true));
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::StartChallengeBoss), 1);
    log.ExpectError(Format("DiXiaChengPlugin,StartChallengeBoss,fightData is null;roomID:{0}", RoomGuid()));
    EXPECT_THAT(Tips(), testing::IsEmpty());
    EXPECT_FALSE(battle->placeFightData());
    EXPECT_FALSE(Logic()->isBossBattleVictory);
}

} // namespace
} // namespace game::dungeon
