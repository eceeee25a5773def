#include "battle/replay/BattleScene.h"
#include "battle/results/BattleVictoryUI.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/properties/PlaceFightEnum.h"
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
    // One entry for each of the nine places of a side, counted from 0, with null where nobody
    // stands. The record counts from 1: heros[0] comes back below as the role with id 1.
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
    // At most six steps of 30 seconds, so that a battle that does not end fails at the assertion
    // below instead of hanging the test.
    for (int wait = 0; wait < 6 && field()->aiDoing(); ++wait)
        StepSeconds(30);
    ASSERT_FALSE(field()->aiDoing());
    EXPECT_EQ(field()->record()->winCamp, FightResult::Victory);
    StepSeconds(2.1);
    // After the same 2.1 seconds a battle started by InBattleScene has raised this event once, as
    // the tests with Duel() check. A raid leads to its result window instead, so the count stays
    // 0.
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
    // Read without Settle: for raid 99 the flag must be down by the time the call returns. For
    // raid 1 below it is read after the null record has come in.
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
    // The refusing answer spells out its return type, since a lambda that only throws is deduced
    // to return void and would not fit the std::function.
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
        // In the refused case the expected "down" comes first; beyond it, neither case may leave
        // an error.
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

        const auto record = Duel();
        // The listener is added once, before the loop, so the count has to start again for each
        // case.
        overs = 0;
        battle()->InBattleScene(record);
        StepUntil([] { return field() && field()->record() && !field()->aiDoing(); });
        StepSeconds(2.1);
        // A raid's end raises no event, so a count of 1 shows that the failed raid left nothing
        // behind that changes how the next battle ends.
        EXPECT_EQ(overs, 1);
        battle()->OverBattleScene();
        // The second case must start from the main scene, since it checks that its failed raid has
        // not led into the battle scene.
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
    // The request did go out, so the failure comes on entering the scene and not on asking for the
    // raid.
    EXPECT_EQ(gate.CountOf(battle::IBattleServerNet::InTestRaid), 1);
    EXPECT_FALSE(battle()->isTest());
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr(
                                        "InShowRaid 1 failed: MissingKey: no scene creator,name:BattleScene")));

    int overs = 0;
    battle()->BattleOverEvent.Add(battle(), [&] { ++overs; });
    // The same manager now learns to make the battle scene, so the duel can be entered where the
    // raid could not.
    scenes->RegCreator(New<BattleSceneCreater>());
    const auto record = Duel();
    battle()->InBattleScene(record);
    StepUntil([] { return field() && field()->record() && !field()->aiDoing(); });
    StepSeconds(2.1);
    EXPECT_EQ(overs, 1);
    log.TakeWarnings();
}

// The sample's stage 1 opens with two moss wolves in a wave of nine places; stage 3's second wave brings the boar, its
// boss; stage 1 has no boss.
TEST_F(RaidTest, StagePreviewsKeepEmptyPlacesAndNameEachBossWithItsModel) {
    constexpr int Wolf = 2001;
    constexpr int Boar = 2005;
    EnterGame();
    const auto first = battle()->GetStageMonsters(1, -1);
    ASSERT_FALSE(first.IsEmpty());
    ASSERT_EQ(first[0].Count(), 9);
    List<int> placed;
    for (const Ref<BattleMsgData>& entry : first[0])
        if (entry)
            placed.Add(entry->m_tmpid);
    EXPECT_EQ(placed, (List<int>{Wolf, Wolf}));

    const auto bosses = battle()->GetStageBossMonsters(3);
    ASSERT_EQ(bosses.Count(), 1);
    EXPECT_EQ(bosses[0]->m_tmpid, Boar);
    EXPECT_EQ(bosses[0]->m_prefabname, "TheOldBoar");
    EXPECT_TRUE(battle()->GetStageBossMonsters(1).IsEmpty());
    EXPECT_EQ(battle()->GetStageMonsterWave(3), 2);

    // A stage that does not exist has no waves, no monsters and no bosses.
    constexpr int NoStage = 999;
    EXPECT_EQ(battle()->GetStageMonsterWave(NoStage), 0);
    EXPECT_TRUE(battle()->GetStageMonsters(NoStage, -1).IsEmpty());
    EXPECT_TRUE(battle()->GetStageFirstMonsters(NoStage).IsEmpty());
    EXPECT_TRUE(battle()->GetStageBossMonsters(NoStage).IsEmpty());

    // The boss takes the boss's bonus, the others theirs, and each power is counted again from its raised values.
    const auto scale = New<battle::BattleMonsterProChangeData>();
    scale->normalMonsterScalePros = {{ProType::HP_Max, 10}};
    scale->bossMonsterScalePros = {{ProType::HP_Max, 50}};
    // The two previews are compared place by place. If scaling wrote into the entries that plain
    // holds, before and after would be the same and the checks below would fail.
    const auto plain = battle()->GetStageMonsters(3, -1);
    const auto scaled = battle()->GetStageMonsters(3, scale, -1);
    int bossesSeen = 0;
    for (int wave = 0; wave < plain.Count(); ++wave)
        for (int place = 0; place < plain[wave].Count(); ++place) {
            const Ref<BattleMsgData>& before = plain[wave][place];
            if (!before)
                continue;
            const Ref<BattleMsgData>& after = scaled[wave][place];
            bossesSeen += before->m_isBoss;
            EXPECT_EQ(before->m_isBoss, before->m_tmpid == Boar);
            const double hp = before->m_pros.Get(ProType::HP_Max);
            // The bonuses are percentages added to the plain value: 1000 HP would become 1100 for
            // a normal monster and 1500 for the boss.
            EXPECT_DOUBLE_EQ(after->m_pros.Get(ProType::HP_Max), hp + hp * (before->m_isBoss ? 50 : 10) / 100);
            EXPECT_EQ(after->m_combatPower,
                      battle::PlaceFightEnum::GetCombatPower(
                          after->m_pros, battle::BattlePublic::GetPowerRadio(after->m_tmpid, 3, -1)));
            // The equality above would also hold if neither the values nor the power had been
            // raised; this comparison rules that out.
            EXPECT_GT(after->m_combatPower, before->m_combatPower);
        }
    // Also catches an empty preview, for which the loops would check nothing and still pass.
    EXPECT_EQ(bossesSeen, 1);
}
} // namespace
} // namespace game::replay
