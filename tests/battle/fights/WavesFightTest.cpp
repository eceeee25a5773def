// Fights of several waves: the stand-in computes them wave after wave, and the client's replay of the record brings
// each wave in after the one before and ends on the record's result.

#include "battle/replay/BattleLogic.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "battle/rules/BattlePublic.h"
#include "battle/stage/fighters/Role.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/main_line/MainLineLogic.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/dungeon/DungeonAnswers.h"
#include "standin/main_line/MainLineAnswers.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tests/battle/fights/FightTest.h"
#include "tests/engine/shots/Shot.h"
#include "tests/ui/support/Drawn.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>
#include <set>

namespace game::replay {
namespace {

using battle::FightResult;

constexpr int BossStage = 5; // of the starting level: a Cairn Guard in front of a wisp, then the Cairn Warden's wave
constexpr int CairnWarden = 2006;
constexpr int NextLevel = 1003; // of the main line, after the starting level's boss
constexpr int NextBossStage = 6;
constexpr int OldMine = 1;
constexpr int ThirdWave = 2; // of a dungeon's room, counted from 0
constexpr int ThirdBossStage = 703;

class WavesFightTest : public FightTest {
protected:
    static Ref<PlaceFightManager> field() { return PlaceFightManager::singleton(); }

    /// How one wave of the record came in: the frame at which all its monsters first stood on the field together (-1
    /// for a wave that never came), and at that frame how often the field had advanced, whether it was advancing, and
    /// the 18 places of the formation.
    struct Entry {
        int frame = -1;
        int moveIndex = 0;
        bool advancing = false;
        std::vector<Vector3> places;
    };
    static std::vector<Vector3> Places() {
        std::vector<Vector3> places;
        for (int key = 1; key <= 18; ++key)
            places.push_back(field()->GetIdToPos(key));
        return places;
    }
    static std::vector<Vector3> Moved(std::vector<Vector3> places, float x) {
        for (Vector3& place : places)
            place.x += x;
        return places;
    }

    /// Replays until the field shows the result, at three times the speed; how each of the record's waves came in.
    /// `placed` holds the formation's places once the first wave stands.
    std::vector<Entry> ReplayWaves(const battle::PlaceFightData& record, std::vector<Vector3>* placed = nullptr) {
        std::vector<std::set<std::pair<int, int>>> waves; // of each wave: the slots and cards
        for (const auto& wave : record.monsters) {
            waves.emplace_back();
            for (const auto& monster : wave->monsters)
                waves.back().insert({monster->id, monster->cardId});
        }
        std::vector<Entry> entered(waves.size());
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
                if (entered[wave].frame < 0 && std::ranges::includes(standing, waves[wave])) {
                    entered[wave] = {frame, field()->moveIndex(), field()->allMoveing(), Places()};
                    if (wave == 0 && placed)
                        *placed = Places();
                }
        }
        GameTime::SetScale(1);
        return entered;
    }

    static void ExpectInTurn(const std::vector<Entry>& entered) {
        for (size_t wave = 0; wave < entered.size(); ++wave) {
            EXPECT_GE(entered[wave].frame, 0) << "wave " << wave + 1 << " never came in";
            if (wave > 0)
                EXPECT_GT(entered[wave].frame, entered[wave - 1].frame) << "wave " << wave + 1;
        }
    }
    /// Each wave after the first came in as its start says: with 2 the field was advancing once more, every place of
    /// the formation 10 further along +x, as the wave was placed; otherwise it came in where the wave before it stood.
    static void ExpectStarts(const battle::PlaceFightData& record, const std::vector<Entry>& entered,
                             const std::vector<Vector3>& placed) {
        ExpectInTurn(entered);
        int advances = 0;
        for (size_t wave = 1; wave < entered.size(); ++wave) {
            SCOPED_TRACE("wave " + std::to_string(wave + 1));
            const bool advance = record.monsters[wave]->startType == 2;
            advances += advance ? 1 : 0;
            EXPECT_EQ(entered[wave].advancing, advance);
            EXPECT_EQ(entered[wave].moveIndex, 1 + advances);
            EXPECT_EQ(entered[wave].places, Moved(placed, 10.0f * advances));
        }
    }
};

TEST_F(WavesFightTest,
       TheBossFightsSecondWaveWithTheCairnWardenComesInByItsEntranceAndTheReplayEndsOnTheRecordsVictory) {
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

    // Its group's row gives the second wave a start of 0, which travels as nothing: the client reads an entrance.
    EXPECT_EQ(server.Get<standin::BattleAnswers>()->StageWaves(BossStage, 0)[1].startType, 0);
    EXPECT_EQ(record->monsters[1]->startType, 1);

    std::vector<Vector3> placed;
    const std::vector<Entry> entered = ReplayWaves(*record, &placed);
    ExpectStarts(*record, entered, placed);
    EXPECT_EQ(field()->moveIndex(), 1) << "the field advanced";
    // The field ends once the record has no half-round left, and shows its winner.
    EXPECT_TRUE(PlaceAIManager::singleton()->GetNowRoundFightIsOver());
    StepUntil([] { return !UIMgr::singleton()->FindView<View>("BattleVictoryUI").IsNull(); });
    log.TakeWarnings();
}

/// The boss fight's first wave: its darkened Cairn Guard and its plain wisp each fade out over the second after their
/// fall, seen on the field part-transparent, and leave it at the end of that fade; at 1280x720 and 1024x768.
TEST_F(WavesFightTest, TheBossFightsFallenMonstersFadeOutBeforeTheyLeaveTheField) {
    constexpr int GuardKey = 11, WispKey = 14; // camp 2, slots 2 and 5
    server.Get<standin::MainLineAnswers>()->bossDelay = 0;
    backend.size = {1280, 720};
    EnterGame();
    Player::Me()->GetPlayerLogic<main_line::MainLineLogic>()->EnterFight();
    Settle();
    StepUntil([] { return field() && field()->record() && field()->doing(); });
    const Ref<PlaceRoleAIData> guard = field()->FindFighter(GuardKey), wisp = field()->FindFighter(WispKey);
    ASSERT_TRUE(guard && wisp);
    ASSERT_EQ(guard->monsterItem()->showStatus, 1);
    const Ref<stage::Role> guardBody = guard->model, wispBody = wisp->model;
    const auto material = [](const Ref<stage::Role>& role) {
        return role->myTransform()->Find(role->modelItem->prefabName + "/Body/Mesh")->Get<Renderer>()->material();
    };
    // Each is seen halfway through its fade, still on the field, in its own look: the guard dark, the wisp in the
    // see-through kind of the toon look.
    for (const auto& [fighter, key, dark] : {std::tuple(guard, GuardKey, true), std::tuple(wisp, WispKey, false)}) {
        const Ref<stage::Role> body = fighter->model;
        StepUntil([&] { return body->GetAlpha() <= 0.5f; });
        EXPECT_GT(body->GetAlpha(), 0.4f);
        EXPECT_EQ(body->ActionName(), "dead") << "it fades as it lies";
        EXPECT_EQ(field()->FindFighter(key), fighter);
        EXPECT_EQ(material(body)->shader->name, dark ? "LightFireOnOutline" : "Tamrin/RoleTransparent");
        const std::string look = dark ? "Dark" : "Plain";
        SaveShot("FallenFading" + look + "1280");
        backend.size = {1024, 768};
        Step();
        SaveShot("FallenFading" + look + "1024");
        backend.size = {1280, 720};
    }
    StepUntil([&] { return guardBody->GetAlpha() == 0 && wispBody->GetAlpha() == 0; });
    Step();
    EXPECT_FALSE(field()->FindFighter(GuardKey));
    EXPECT_FALSE(field()->FindFighter(WispKey));
    // Their heads read as a place that had a fighter, once the heads that flew them from their slots are gone; one
    // that never had one, as empty.
    StepSeconds(0.5);
    EXPECT_THAT(TextsOf("BattleUI/en2"), testing::ElementsAre("Vacant"));
    EXPECT_THAT(TextsOf("BattleUI/en5"), testing::ElementsAre("Vacant"));
    EXPECT_THAT(TextsOf("BattleUI/en1"), testing::ElementsAre("Empty"));
    log.TakeWarnings();
}

/// When the boss fight's wisp leaves the field its head glides from its small slot for a moment, as a small card
/// alone: around it the field shows as it did the frame before, with no band the width of a large slot behind it;
/// at 1280x720 and 1024x768.
TEST_F(WavesFightTest, AFallenWispsHeadLeavesItsSmallSlotAsASmallCardAlone) {
    constexpr int WispKey = 14; // camp 2, slot 5
    server.Get<standin::MainLineAnswers>()->bossDelay = 0;
    backend.size = {1280, 720};
    EnterGame();
    Player::Me()->GetPlayerLogic<main_line::MainLineLogic>()->EnterFight();
    Settle();
    StepUntil([] { return field() && field()->record() && field()->doing(); });
    const Ref<PlaceRoleAIData> wisp = field()->FindFighter(WispKey);
    ASSERT_TRUE(wisp);
    const Ref<stage::Role> body = wisp->model;
    StepUntil([&] { return body->GetAlpha() < 0.2f; });
    const Ref<Node> slot = autopilot::Find("BattleUI/en5");
    ASSERT_TRUE(slot);
    ASSERT_EQ(slot->children().Count(), 1);
    const Ref<Node> fixed = slot->children()[0];
    Picture before;
    for (int frame = 0; frame < 240 && slot->children().Count() == 1; ++frame) {
        before = OffscreenDrawer().Capture();
        Step();
    }
    ASSERT_EQ(slot->children().Count(), 2) << "no head left the wisp's slot";
    const Ref<Node> flying = slot->children()[0] == fixed ? slot->children()[1] : slot->children()[0];
    Step(2); // gliding: it stays 0.4 s at its place, the slot's own head hidden under it
    ASSERT_FALSE(fixed->active());
    ASSERT_EQ(slot->children().Count(), 2);
    const Picture during = OffscreenDrawer().Capture();
    const std::optional<Rect> card = DrawnRectOf(*flying->Find("small"));
    ASSERT_TRUE(card);
    // Beside the card, half its width on each side: where a large slot's band would reach.
    float changed = 0;
    int seen = 0;
    for (const float from : {card->x - card->width / 2, card->right() + 2})
        for (int y = static_cast<int>(card->y) + 2; y < static_cast<int>(card->top()) - 2; ++y)
            for (int x = static_cast<int>(from); x < static_cast<int>(from + card->width / 2 - 2); ++x) {
                const Color a = before.At(x, y), b = during.At(x, y);
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                ++seen;
            }
    ASSERT_GT(seen, 1000);
    EXPECT_LT(changed / seen, 0.01f) << "something is drawn beside the small card";
    SaveShot("WispHeadLeaving1280");
    backend.size = {1024, 768};
    Step();
    SaveShot("WispHeadLeaving1024");
    log.TakeWarnings();
}

/// The second boss that a new character meets: its boar's wave starts with 2 in its group's row, and only the server
/// can tell the client so.
TEST_F(WavesFightTest, TheNextBossesBoarWaveArrivesAsTheFieldAdvancesTenAlongX) {
    const auto mainLine = server.Get<standin::MainLineAnswers>();
    mainLine->levelID = NextLevel;
    mainLine->bossDelay = 0;
    EnterGame();
    Player::Me()->GetPlayerLogic<main_line::MainLineLogic>()->EnterFight();
    Settle();
    const Ref<battle::PlaceFightData> record = Received();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->stageID, NextBossStage);
    ASSERT_EQ(record->monsters.Count(), 2);
    EXPECT_EQ(record->monsters[1]->startType, 2);

    std::vector<Vector3> placed;
    const std::vector<Entry> entered = ReplayWaves(*record, &placed);
    ASSERT_GE(entered[1].frame, 0) << "the first wave was not cleared";
    ExpectStarts(*record, entered, placed);
    EXPECT_EQ(entered[1].moveIndex, 2);
    StepUntil([] { return !UIMgr::singleton()->FindView<View>("BattleVictoryUI").IsNull(); });
    log.TakeWarnings();
}

/// The Old Mine's third boss, for a room whose first two waves are over: the fight's second and third waves both
/// start with 2, and the field advances before each.
TEST_F(WavesFightTest, AtTheOldMinesThirdBossTheFieldAdvancesBeforeEachLaterWave) {
    const auto dungeon = server.Get<standin::DungeonAnswers>();
    List<Guid> heroes;
    for (const int hero : {1001, 1002, 1007})
        heroes.Add(HeroGuid(hero));
    const Ref<dungeon::ChallengeRoomSimpleData> room =
        dungeon->AddStartedRoom(105, OldMine, {"Oren", "Guard Bot"}, heroes, -1);
    room->wave->wave_index = ThirdWave;
    room->wave->start_wave_time = standin::DungeonAnswers::Now() - dungeon->WaveTime(*room, ThirdWave) - 1;
    EnterGame();
    const Ref<dungeon::DiXiaChengLogic> logic = dungeon::DiXiaChengLogic::singleton();
    Await(logic->C_FetchOffLineReward(room->netGuid.guid));
    logic->EditRoomID = room->netGuid.guid;
    Await(logic->C_StartChallengeBoss(true));
    const Ref<battle::PlaceFightData> record = Received();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->stageID, ThirdBossStage);
    ASSERT_EQ(record->monsters.Count(), 3);
    EXPECT_EQ(record->monsters[1]->startType, 2);
    EXPECT_EQ(record->monsters[2]->startType, 2);

    std::vector<Vector3> placed;
    const std::vector<Entry> entered = ReplayWaves(*record, &placed);
    ASSERT_GE(entered[2].frame, 0) << "the room did not reach the third wave";
    ExpectStarts(*record, entered, placed);
    EXPECT_EQ(entered[2].moveIndex, 3);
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

        std::vector<Vector3> placed;
        const std::vector<Entry> entered = ReplayWaves(*fight.record, &placed);
        ExpectStarts(*fight.record, entered, placed);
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
    setup.waves = {{.monsters = {monster(1, MossWolf, 10), monster(4, MossWolf, 10), monster(3, CairnGuard, 100000)}}};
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
