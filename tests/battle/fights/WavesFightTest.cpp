// Fights of several waves: the stand-in computes them wave after wave, and the client's replay of the record brings
// each wave in after the one before and ends on the record's result.

#include "battle/replay/BattleLogic.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "battle/rules/BattlePublic.h"
#include "engine/scene/GameTime.h"
#include "modes/main_line/MainLineLogic.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/main_line/MainLineAnswers.h"
#include "tests/battle/fights/FightTest.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>
#include <set>

namespace game::replay {
namespace {

using battle::FightResult;

constexpr int BossStage = 5; // of the starting level: a Cairn Guard in front of a wisp, then the Cairn Warden's wave
constexpr int CairnWarden = 2006;

class WavesFightTest : public FightTest {
protected:
    static Ref<PlaceFightManager> field() { return PlaceFightManager::singleton(); }

    /// Replays until the field shows the result, at three times the speed; for each of the record's waves, the frame
    /// at which all its monsters first stood on the field together (-1 for a wave that never came).
    std::vector<int> ReplayWaves(const battle::PlaceFightData& record) {
        std::vector<std::set<std::pair<int, int>>> waves; // of each wave: the slots and cards
        for (const auto& wave : record.monsters) {
            waves.emplace_back();
            for (const auto& monster : wave->monsters)
                waves.back().insert({monster->id, monster->cardId});
        }
        std::vector<int> entered(waves.size(), -1);
        GameTime::SetScale(3);
        for (int frame = 0; frame < 60 * 300 && !(field() && field()->record() && !field()->aiDoing()); ++frame) {
            Step();
            const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton();
            if (!rounds)
                continue;
            std::set<std::pair<int, int>> standing; // by the slot each came in at
            for (const auto& [slot, fighter] : rounds->Camp(2))
                standing.insert({fighter->onlyID, fighter->roleData()->cardId});
            for (size_t wave = 0; wave < waves.size(); ++wave)
                if (entered[wave] < 0 && std::ranges::includes(standing, waves[wave]))
                    entered[wave] = frame;
        }
        GameTime::SetScale(1);
        return entered;
    }

    static void ExpectInTurn(const std::vector<int>& entered) {
        for (size_t wave = 0; wave < entered.size(); ++wave) {
            EXPECT_GE(entered[wave], 0) << "wave " << wave + 1 << " never came in";
            if (wave > 0)
                EXPECT_GT(entered[wave], entered[wave - 1]) << "wave " << wave + 1;
        }
    }
};

TEST_F(WavesFightTest, TheBossFightsSecondWaveWithTheCairnWardenComesInAndTheReplayEndsOnTheRecordsVictory) {
    server.Get<standin::MainLineAnswers>()->bossDelay = 0;
    EnterGame();
    Player::Me()->GetPlayerLogic<main_line::MainLineLogic>()->EnterFight();
    Settle();
    const Ref<battle::PlaceFightData> record = Received();
    ASSERT_TRUE(record);
    ASSERT_EQ(record->monsters.Count(), 2);
    EXPECT_TRUE(record->monsters[1]->monsters.Exists([](const auto& m) { return m->cardId == CairnWarden; }));
    EXPECT_EQ(record->stageID, BossStage);
    EXPECT_EQ(record->winCamp, FightResult::Victory);

    ExpectInTurn(ReplayWaves(*record));
    // The field ends once the record has no half-round left, and shows its winner.
    EXPECT_TRUE(PlaceAIManager::singleton()->GetNowRoundFightIsOver());
    StepUntil([] { return !UIMgr::singleton()->FindView<View>("BattleVictoryUI").IsNull(); });
    log.TakeWarnings();
}

/// The other fights of several waves in the sample content, which the event stages, the trial field and the main line
/// share: the boar's wave that the field advances to, two waves of an event stage, and three waves.
TEST_F(WavesFightTest, EveryWaveOfTheSampleStagesComesInInTurnAndTheReplayEndsOnTheRecordsResult) {
    EnterGame();
    const auto battles = server.Get<standin::BattleAnswers>();
    for (const int stage : {3, 91, 703}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const standin::StageFight fight =
            battles->FightStage(battles->Team(team::TeamMapType::MainLine), stage, battle::PlaceSceneType::Main);
        ASSERT_GE(fight.record->monsters.Count(), 2);
        BattleLogic::singleton()->InBattleScene(fight.record);
        StepUntil([] { return field() && field()->record() && field()->doing(); });

        ExpectInTurn(ReplayWaves(*fight.record));
        ASSERT_FALSE(field()->aiDoing());
        EXPECT_TRUE(PlaceAIManager::singleton()->GetNowRoundFightIsOver());
        // The record's winners stand in their victory pose.
        const int winner = fight.record->winCamp == FightResult::Victory ? 1 : 2;
        for (const auto& [slot, fighter] : PlaceAIManager::singleton()->Camp(winner))
            EXPECT_THAT(fighter->motion().action, testing::AnyOf("win", "wining")) << "slot " << slot;
        BattleLogic::singleton()->OverBattleScene();
        StepSeconds(5);
    }
    log.TakeWarnings();
}

/// A wolf behind a fallen one keeps its place for the rest of the half-round, as the replay keeps it there while the
/// fallen one plays its fall: the next attack fells it there, the record removes it from that place, and the replay
/// takes it off the field.
TEST_F(WavesFightTest, AFighterBehindAFallenOneThatFallsInTheSameHalfRoundFallsInItsOwnPlace) {
    using battle::ProType;
    constexpr int Brann = 1001, Isolt = 1002, MossWolf = 2001, CairnGuard = 2003, Strike = 1;
    EnterGame();
    const auto battles = server.Get<standin::BattleAnswers>();
    standin::FightSetup setup;
    setup.stageID = 1;
    const Dict<ProType, double> strong{{ProType::HP_Max, 1000}, {ProType::Attack, 500}, {ProType::MP_Max, 100}};
    setup.team = {{.slot = 1, .card = Brann, .pros = strong}, {.slot = 2, .card = Isolt, .pros = strong}};
    const auto monster = [](int slot, int card, double hp) {
        return standin::FighterSetup{.slot = slot,
                                     .card = card,
                                     .pros = {{ProType::HP_Max, hp}, {ProType::HP_Current, hp}, {ProType::Dodge, 0}}};
    };
    setup.waves = {{monster(1, MossWolf, 10), monster(4, MossWolf, 10), monster(3, CairnGuard, 100000)}};
    setup.script = List<List<standin::ScriptedAttack>>{
        {{.attacker = 1, .skill = Strike, .target = 1}, {.attacker = 2, .skill = Strike, .target = 4}}};
    const Ref<battle::PlaceFightData> record = battles->Fight(setup);
    const Ref<battle::PlaceRoundData>* fallen = record->roundDatas.Find(0);
    ASSERT_TRUE(fallen);
    EXPECT_EQ((*fallen)->removeRoles, (List<int>{battle::BattlePublic::GetRoleOnlyID(1, 2, MossWolf, 1),
                                                 battle::BattlePublic::GetRoleOnlyID(4, 2, MossWolf, 4)}));

    BattleLogic::singleton()->InBattleScene(record);
    StepUntil([] { return field() && field()->record() && field()->doing(); });
    GameTime::SetScale(3);
    StepUntil([] { return PlaceAIManager::singleton()->roundId() > 1 || !field()->aiDoing(); });
    GameTime::SetScale(1);
    for (const auto& [slot, fighter] : PlaceAIManager::singleton()->Camp(2))
        EXPECT_EQ(fighter->roleData()->cardId, CairnGuard) << "slot " << slot;
    log.TakeWarnings();
}

} // namespace
} // namespace game::replay
