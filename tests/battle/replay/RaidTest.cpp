#include "battle/replay/BattleScene.h"
#include "battle/results/BattleVictoryUI.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "records/battle/Remote.h"
#include "standin/game_wrapper/GameWrapperAnswers.h"
#include "tests/battle/replay/ReplayTest.h"

#include <map>

namespace game::replay {
namespace {

using RaidTest = ReplayTest;

TEST_F(RaidTest, AShowRaidAsksForTheRowsHeroesAndItsEndOpensTheResultItself) {
    server.Get<standin::GameWrapperAnswers>()->SetGM(true); // the console's raids are a game master's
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
    // The stand-in fights the row's heroes against the stage's two waves.
    std::map<int, int> heroes;
    for (const auto& role : field()->record()->roles)
        heroes[role->id] = role->cardId;
    EXPECT_EQ(heroes, (std::map<int, int>{{1, Brann}, {2, Isolt}, {3, Wren}}));
    EXPECT_EQ(field()->record()->monsters.Count(), 2);
    GameTime::SetScale(3);
    for (int wait = 0; wait < 6 && field()->aiDoing(); ++wait)
        StepSeconds(30);
    ASSERT_FALSE(field()->aiDoing());
    EXPECT_EQ(field()->record()->winCamp, FightResult::Victory);
    StepSeconds(2.1);
    EXPECT_EQ(overs, 0);
    // The window shows the raid's record with an empty drop: no goods.
    StepUntil([] { return !UIMgr::singleton()->FindView<results::BattleVictoryUI>(BattleVictoryUIName).IsNull(); });
    const auto victory = UIMgr::singleton()->FindView<results::BattleVictoryUI>(BattleVictoryUIName);
    EXPECT_EQ(victory->placeFightData(), field()->record());
    EXPECT_EQ(victory->itemParent()->childCount(), 0);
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

TEST_F(RaidTest, ARefusedOrEmptyReplyStartsNoBattleAndTheNextBattleStillEndsWithItsEvent) {
    EnterGame();
    int overs = 0;
    battle()->BattleOverEvent.Add(battle(), [&] { ++overs; });
    const struct {
        const char* reply;
        std::function<Ref<battle::PlaceFightData>(const Ref<battle::BattleRaidData>&, bool)> answer;
    } cases[] = {
        {"refused",
         [](const Ref<battle::BattleRaidData>&, bool) -> Ref<battle::PlaceFightData> { throw Error("down"); }},
        {"empty", [](const Ref<battle::BattleRaidData>&, bool) { return Ref<battle::PlaceFightData>(); }},
    };
    for (const auto& [reply, answer] : cases) {
        SCOPED_TRACE(reply);
        gate.On(battle::IBattleServerNet::InTestRaid, answer);
        battle()->InShowRaid(1, false);
        Settle();
        EXPECT_FALSE(battle()->isTest());
        EXPECT_FALSE(SceneMgr::IsIn(SceneMgr::SceneType::BattleScene));
        // A call does not fail: the server's refusal comes as a reply without a record.
        if (std::string(reply) == "refused")
            log.ExpectError("down");
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

        const auto record = Duel();
        overs = 0;
        battle()->InBattleScene(record);
        StepUntil([] { return field() && field()->record() && !field()->aiDoing(); });
        StepSeconds(2.1);
        EXPECT_EQ(overs, 1);
        battle()->OverBattleScene();
        StepUntil([] { return SceneName() == SceneMgr::MainSceneName; });
    }
    log.TakeWarnings();
}

TEST_F(RaidTest, AShowRaidWhoseBattleCannotBeEnteredSaysSoAndClearsTheTestFlag) {
    server.Get<standin::GameWrapperAnswers>()->SetGM(true);
    EnterGame();
    // A scene manager that cannot make the battle scene.
    const Ref<Component> host = SceneMgr::singleton()->loadHost();
    SceneMgr::singleton()->ClearSingleton();
    const auto scenes = New<SceneMgr>(host);
    battle()->InShowRaid(1, false);
    Settle();
    EXPECT_EQ(gate.CountOf(battle::IBattleServerNet::InTestRaid), 1);
    EXPECT_FALSE(battle()->isTest());
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr(
                                        "InShowRaid 1 failed: MissingKey: no scene creator,name:BattleScene")));

    int overs = 0;
    battle()->BattleOverEvent.Add(battle(), [&] { ++overs; });
    scenes->RegCreator(New<BattleSceneCreater>());
    const auto record = Duel();
    battle()->InBattleScene(record);
    StepUntil([] { return field() && field()->record() && !field()->aiDoing(); });
    StepSeconds(2.1);
    EXPECT_EQ(overs, 1);
    log.TakeWarnings();
}

} // namespace
} // namespace game::replay
