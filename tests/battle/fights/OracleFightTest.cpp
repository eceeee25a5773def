// The board's fights, as the stand-in computes them for the tile fought.

#include "modes/oracle/OracleLogic.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/GridData.h"
#include "standin/oracle/OracleAnswers.h"
#include "tests/battle/fights/FightTest.h"
#include "tests/shell/support/Ledger.h"

namespace game::oracle {
namespace {

using battle::FightResult;
using battle::ProType;
using OracleEnum::eOracleGridState;
constexpr auto Mode = team::TeamMapType::NewOracle;
constexpr int MonsterTile = 2; // of layer 1

class OracleFightTest : public FightTest {
protected:
    static Ref<OracleLogic> Logic() { return OracleLogic::singleton(); }
    Ref<FightDataTemp> Run() { return Logic()->serverFightData(); }
    /// Fights the monster tile and gives its stage.
    int FightMonster() {
        // The result of the lookup is not checked, so the game must be entered with a run whose
        // layer 1 holds this tile.
        Ref<OracleMapGrid> tile;
        Run()->TryGetOracleMapGrid(1, MonsterTile, tile);
        tile->state = eOracleGridState::Opened;
        const int stage = As<MonsterData>(tile->gridData)->stageID;
        // The outcome goes into a member because the return value is already taken by the stage;
        // each call overwrites it.
        applied = Await(Logic()->BeginChallengeGrid(MonsterTile, false));
        return stage;
    }
    /// The monster's tile as the stand-in keeps it.
    Ref<OracleMapGrid> ServerTile() {
        return server.Get<standin::OracleAnswers>()->db->serverFightData->allScene.Get(1)->allGridDic.Get(MonsterTile);
    }
    /// The stand-in's run has the player on the start and the monster's tile waiting, as the client has them.
    void ExpectBeforeTheMonster() {
        const auto held = server.Get<standin::OracleAnswers>()->db->serverFightData;
        EXPECT_EQ(held->curPos->pos, 1);
        EXPECT_EQ(Run()->curPos->pos, 1);
        EXPECT_EQ(ServerTile()->state, eOracleGridState::Opened);
        EXPECT_EQ(held->star, 0);
    }
    /// In the stand-in's run, before the game is entered.
    void SetHp(Guid hero, double hp) {
        // The value is a share of the hero's full HP, so 0.5 is half and 0 is fallen.
        server.Get<standin::OracleAnswers>()->db->serverFightData->heroProsPercent->UpdatePercent(
            hero, hero::EPercentType::HP, hp);
    }
    void NewRun() {
        const auto board = server.Get<standin::OracleAnswers>();
        // The whole run is replaced, so any SetHp must come after this call or its value is lost
        // with the old run.
        board->db->serverFightData = board->NewRun(1);
        board->db->serverFightData->curPos = GridPosData::Make(1, 1);
    }
    // Gives null when the card did not enter for camp 1. The pointer belongs to the record and is
    // valid only while the record keeps that role.
    static const battle::PlaceRoleData* Role(const battle::PlaceFightData& record, int card) {
        for (const auto& role : record.roles)
            if (role->camp == 1 && role->cardId == card)
                return role.get();
        return nullptr;
    }

    bool applied = false;
};

TEST_F(OracleFightTest, TheBoardTeamEntersWithWhatTheRunLeftItAndKeepsWhatTheFightLeaves) {
    // A run of chapter 1 on its start, beside a monster; Isolt comes in half spent, and Mira, fallen, stays out.
    NewRun();
    SetHp(HeroGuid(1002), 0.5);
    SetHp(HeroGuid(1007), 0);
    EnterGame();
    const int stage = FightMonster();
    const Ref<battle::PlaceFightData> record = Logic()->placeFightData;
    ASSERT_TRUE(record);
    Cards team = TeamCards(Mode);
    // The saved team still lists the fallen hero, so he is taken out of the expectation by card;
    // the others keep their places and do not move up.
    std::erase_if(team, [](const auto& entry) { return entry.second == 1007; });
    EXPECT_EQ(CardsOf(record->roles, 1), team);
    ExpectTeamAgainstStageMonsters(*record, stage);
    EXPECT_EQ(record->sceneType, battle::PlaceSceneType::Oracle);
    EXPECT_EQ(record->winCamp, FightResult::Victory);
    const battle::PlaceRoleData* isolt = Role(*record, 1002);
    ASSERT_TRUE(isolt);
    // With a maximum of 800, for example, she would have to start at 400.
    EXPECT_DOUBLE_EQ(isolt->pros.Get(ProType::HP_Current), isolt->pros.Get(ProType::HP_Max) * 0.5);
    for (const int card : {1001, 1002, 1006}) {
        const battle::PlaceRoleData* role = Role(*record, card);
        ASSERT_TRUE(role) << card;
        // The fight's end is written back as a share: a hero left with 300 of 1200 HP is held at
        // 0.25.
        EXPECT_DOUBLE_EQ(Run()->GetHeroHp(HeroGuid(card)), role->endNowHp / role->endMaxHp) << card;
    }
    EXPECT_DOUBLE_EQ(Run()->GetHeroHp(HeroGuid(1007)), 0);
}

TEST_F(OracleFightTest, AHeroThatTheRunHasWornDownLosesTheMonsterThatAFreshTeamBeats) {
    SetTeam(Mode, {HeroGuid(1005)});
    NewRun();
    SetHp(HeroGuid(1005), 0.05);
    EnterGame();
    FightMonster();
    ASSERT_TRUE(Logic()->placeFightData);
    // True despite the defeat: it tells that a fight was answered, not that it was won.
    EXPECT_TRUE(applied);
    EXPECT_EQ(Logic()->placeFightData->winCamp, FightResult::Defeat);
    EXPECT_DOUBLE_EQ(Run()->GetHeroHp(HeroGuid(1005)), 0);
    // The monster still stands where it stood, and the player before it.
    ExpectBeforeTheMonster();
}

// The mystical person of layer 2 stands on tile 5; beaten, it would open the mystical layer.
TEST_F(OracleFightTest, ALostFightAgainstAPersonFailsAndLeavesThePersonWhereItStands) {
    constexpr int PersonTile = 5;
    SetTeam(Mode, {HeroGuid(1005)});
    NewRun();
    const auto board = server.Get<standin::OracleAnswers>();
    // The first number is the layer and the second the tile, so the player stands on tile 4 of
    // layer 2, just before the person.
    board->db->serverFightData->curPos = GridPosData::Make(2, PersonTile - 1);
    board->db->serverFightData->allScene.Get(2)->allGridDic.Get(PersonTile)->state = eOracleGridState::Opened;
    SetHp(HeroGuid(1005), 0.05);
    EnterGame();
    Ledger ledger(*this);
    Await(Logic()->MysticalChallenge(PersonTile));
    ASSERT_TRUE(Logic()->placeFightData);
    EXPECT_EQ(Logic()->placeFightData->winCamp, FightResult::Defeat);
    EXPECT_TRUE(Logic()->allGridDataAfterBattle.IsEmpty()) << "the board is not passed as after a victory";
    // Both copies are checked, so a tile passed on only one side would also fail.
    for (const auto& grids :
         {board->db->serverFightData->allScene.Get(2)->allGridDic, Run()->allScene.Get(2)->allGridDic}) {
        const Ref<OracleMapGrid> tile = grids.Get(PersonTile);
        EXPECT_EQ(tile->type, OracleEnum::eOracleGridType::MysticalPerson);
        EXPECT_NE(tile->state, eOracleGridState::Pass);
    }
    EXPECT_FALSE(board->db->serverFightData->allScene.ContainsKey(standin::OracleAnswers::MysticalLayer));
    EXPECT_FALSE(Run()->allScene.ContainsKey(standin::OracleAnswers::MysticalLayer));
    EXPECT_DOUBLE_EQ(Run()->GetHeroHp(HeroGuid(1005)), 0);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(OracleFightTest, ATeamThatCannotFightGetsAnErrorAndNoFightAndTheTileWaits) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"no hero", [this] { SetTeam(Mode, {}); }},
        {"a hero not owned", [this] { SetTeam(Mode, {Guid::NewGuid()}); }},
        {"every hero fallen",
         [this] {
             SetTeam(Mode, {HeroGuid(1005)});
             SetHp(HeroGuid(1005), 0);
         }},
    };
    NewRun();
    EnterGame();
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        arrange();
        FightMonster();
        EXPECT_FALSE(applied);
        // No earlier case leaves a record behind, so an empty one here holds for the whole loop.
        EXPECT_FALSE(Logic()->placeFightData);
        log.ExpectError("OracleLogic BeginChallengeGrid ret is null");
        // Checked after each case, which also shows that the next one starts from the same board.
        ExpectBeforeTheMonster();
    }
}

} // namespace
} // namespace game::oracle
