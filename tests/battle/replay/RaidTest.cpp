#include "engine/scene/GameTime.h"
#include "records/battle/Remote.h"
#include "standin/battle/BattleAnswers.h"
#include "tests/battle/replay/ReplayTest.h"

namespace game::replay {
namespace {

using RaidTest = ReplayTest;

TEST_F(RaidTest, AShowRaidAsksForTheRowsHeroesAndItsEndOpensTheResultItself) {
    EnterGame();
    int overs = 0;
    battle()->BattleOverEvent.Add(battle(), [&] { ++overs; });
    battle()->InShowRaid(1, false);
    Settle();
    const auto calls = gate.CallsOf(battle::IBattleServerNet::InTestRaid);
    ASSERT_EQ(calls.Count(), 1);
    const Ref<battle::BattleRaidData> raid = std::get<0>(calls[0]);
    EXPECT_EQ(raid->stageID, 3);
    EXPECT_EQ(raid->stageLv, -1);
    ASSERT_EQ(raid->heros.Count(), 9);
    EXPECT_FALSE(raid->heros[4]);
    ASSERT_TRUE(raid->heros[0]);
    EXPECT_EQ(raid->heros[0]->cardId, Brann);
    EXPECT_EQ(raid->heros[0]->pros.Get(ProType::HP_Current), 1400);
    EXPECT_EQ(raid->heros[0]->pros.Get(ProType::HP_Max), 1400);
    EXPECT_TRUE(battle()->isTest());

    StepUntil([] { return field() && field()->record(); });
    // The test raid replays its stage's fuller show record; the modes keep the stage's own.
    EXPECT_EQ(field()->record()->roles.Count(), 5);
    EXPECT_EQ(field()->record()->monsters.Count(), 2);
    EXPECT_EQ(server.Get<standin::BattleAnswers>()->Record(3, battle::PlaceSceneType::Main)->roles.Count(), 3);
    GameTime::SetScale(3);
    StepUntil([] { return !field()->aiDoing(); });
    EXPECT_EQ(field()->record()->winCamp, FightResult::Victory);
    StepSeconds(2.1);
    EXPECT_EQ(overs, 0);
    CloseResultWindow(BattleVictoryUIName);
    EXPECT_FALSE(battle()->isTest());
    EXPECT_EQ(SceneName(), SceneMgr::MainSceneName);
    log.TakeWarnings();
}

TEST_F(RaidTest, ARaidWithoutARecordClearsTheTestFlag) {
    EnterGame();
    battle()->InShowRaid(99, false);
    EXPECT_FALSE(battle()->isTest());
    gate.On(battle::IBattleServerNet::InTestRaid,
            [](const Ref<battle::BattleRaidData>&, bool) { return Ref<battle::PlaceFightData>(); });
    battle()->InShowRaid(1, false);
    Settle();
    EXPECT_FALSE(battle()->isTest());
}

} // namespace
} // namespace game::replay
