#include "battle/stage/fighters/RoleSimple.h"
#include "battle/team/api/Windows.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/ui/board/OracleSkillItem.h"
#include "modes/oracle/ui/main/OracleBoard3D.h"
#include "modes/oracle/ui/main/OracleHeroHeadItem.h"
#include "modes/oracle/ui/main/OracleMainUI.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/Remote.h"
#include "standin/oracle/OracleAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::oracle {
namespace {

using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;
using standin::OracleAnswers;
using testing::ElementsAre;

class OracleMainUIMovesTest : public GameTest {
protected:
    static Ref<OracleLogic> Logic() { return OracleLogic::singleton(); }
    Ref<OracleAnswers> Board() { return server.Get<OracleAnswers>(); }
    Ref<FightDataTemp> Run() { return Logic()->serverFightData(); }

    /// A run of chapter 1 on that tile; `arrange` may change it before the game is entered and the board opened.
    void OpenBoard(int layer, int pos, const std::function<void(FightDataTemp&)>& arrange = {}) {
        const Ref<FightDataTemp> run = Board()->NewRun(1);
        run->curPos = GridPosData::Make(layer, pos);
        run->maxLayer = layer;
        if (arrange)
            arrange(*run);
        Board()->db->serverFightData = run;
        EnterGame();
        Logic()->EnterOracle(true);
        StepUntil([] { return IsOpen(OracleMainName); });
        Step(40);
        board = Node::FindInScene(OracleMainName)->GetBelow<OracleMainUI>(Search::All);
    }
    static void SetState(FightDataTemp& run, int layer, int pos, eOracleGridState state) {
        run.allScene[layer]->allGridDic[pos]->state = state;
    }
    Ref<OracleGrid3D> Grid(int pos) {
        Ref<OracleGrid3D> grid;
        board->curLayer3D->TryGetOracleGrid3D(pos, grid);
        return grid;
    }
    Vector3 Avatar() { return board->roleSimple->node()->position(); }
    void TapTile(int pos) { Tap(Format("OracleMainUI/grid{0}/Tap", pos)); }
    List<std::pair<int, int>> Challenged() {
        List<std::pair<int, int>> calls;
        for (const auto& [pos] : gate.CallsOf(IOracleServer::ChallengeGrid))
            calls.Add({pos->layer, pos->pos});
        return calls;
    }
    List<std::pair<int, int>> Stepped() {
        List<std::pair<int, int>> calls;
        for (const auto& [pos] : gate.CallsOf(IOracleServer::SetGridPos))
            calls.Add({pos->layer, pos->pos});
        return calls;
    }

    /// Opens the board as it comes back from a fight on tile 5 of layer 1, the star monster, from tile 4.
    void ComeBack(EnterOracleMainType type, const std::function<void()>& arrange = {}) {
        const Ref<FightDataTemp> run = Board()->NewRun(1);
        run->curPos = GridPosData::Make(1, 5);
        run->allScene[1]->allGridDic[5]->state = eOracleGridState::Opened;
        Board()->db->serverFightData = run;
        EnterGame();
        if (arrange)
            arrange();
        const auto data = New<OracleMainWindowData>();
        data->type = type;
        UIMgr::singleton()->OpenAsync(OracleMainName, data);
        StepUntil([] { return IsOpen(OracleMainName); });
        board = Node::FindInScene(OracleMainName)->GetBelow<OracleMainUI>(Search::All);
    }

    Ref<OracleMainUI> board;
};

TEST_F(OracleMainUIMovesTest, ATappedItemIsWalkedToTakenAndFlownToTheItems) {
    OpenBoard(1, 1);
    const Vector3 start = Avatar();
    const Vector3 item = Grid(4)->gridPosition();
    TapTile(4);
    Step(2);
    EXPECT_TRUE(IsShown("OracleMainUI/MoveBlock"));
    // The avatar stops the box distance short, then steps on once the item has flown.
    StepUntil([&] { return gate.CountOf(IOracleServer::ChallengeGrid) == 1; });
    EXPECT_NEAR(Distance(Avatar(), item), board->playerDisBox, 0.01f);
    EXPECT_NEAR(Distance(Avatar(), start) + board->playerDisBox, Distance(start, item), 0.01f);
    StepSeconds(0.2);
    Screenshot("OracleMainUIItemFlies");
    StepSeconds(3);
    EXPECT_THAT(Challenged(), ElementsAre(std::pair{1, 4}));
    EXPECT_LT(Distance(Avatar(), item), 0.001f);
    EXPECT_FALSE(IsShown("OracleMainUI/MoveBlock"));
    EXPECT_EQ(board->oracleSkillItems.Get(1)->itemCount, 2); // the lightning found
    EXPECT_EQ(board->oracleSkillItems.Get(1)->node()->localScale().x, 1);
    EXPECT_EQ(Grid(4)->itemRoot->childCount(), 0);
    // The tiles beside it are revealed.
    EXPECT_TRUE(Grid(7)->rootTrans->activeInTree());
}

TEST_F(OracleMainUIMovesTest, AHiddenTileHasNoWayAndATileOfAnotherLayerIsNotWalked) {
    OpenBoard(1, 1);
    TapTile(3);
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("There is no way to that tile yet."));
    EXPECT_EQ(gate.CountOf(IOracleServer::ChallengeGrid), 0);
    EXPECT_EQ(gate.CountOf(IOracleServer::SetGridPos), 0);

    Run()->maxLayer = 2;
    Tap("OracleMainUI/NextLayer");
    StepSeconds(1);
    TapTile(2); // the overlays now belong to layer 2
    Settle();
    EXPECT_EQ(gate.CountOf(IOracleServer::ChallengeGrid), 0);
}

TEST_F(OracleMainUIMovesTest, AMonsterIsMetShortOfItsTileAndItsPreviewOpensWithoutAWayBack) {
    OpenBoard(1, 1);
    const Vector3 monster = Grid(2)->gridPosition();
    TapTile(2);
    StepSeconds(0.9);
    EXPECT_NEAR(Distance(Avatar(), monster), board->playerDisMonster, 0.01f);
    EXPECT_EQ(board->playerHead3DEffectRoot->childCount(), 1); // the enemy is seen
    EXPECT_FALSE(IsOpen(team::BattlePreviewName));
    StepSeconds(1.6);
    EXPECT_TRUE(IsOpen(team::BattlePreviewName));
    EXPECT_FALSE(IsShown("PreviewWarUI/Back"));
    EXPECT_EQ(gate.CountOf(IOracleServer::ChallengeGrid), 0);
    const glm::vec3 saved = Logic()->playerPosBeforeBattle;
    const Vector3 local = board->roleSimple->node()->localPosition();
    EXPECT_NEAR(saved.x, local.x, 0.001f);
    EXPECT_NEAR(saved.z, local.z, 0.001f);
}

TEST_F(OracleMainUIMovesTest, FireBurnsAtEachStepAndAFallenTeamEndsTheWalk) {
    // Layer 2 burns: the start, then tiles 4 and 7 already passed.
    const auto passed = [](FightDataTemp& run) {
        SetState(run, 2, 4, eOracleGridState::Pass);
        SetState(run, 2, 7, eOracleGridState::Pass);
    };
    OpenBoard(2, 1, passed);
    TapTile(7);
    StepSeconds(0.3);
    StepUntil([&] { return gate.CountOf(IOracleServer::SetGridPos) == 1; });
    Step(3);
    EXPECT_EQ(board->playerFloatTipRoot->childCount(), 1);
    EXPECT_EQ(TextOf("OracleMainUI/FloatTips/OracleFloatTip/text"), "Burning -10%");
    StepSeconds(4);
    EXPECT_THAT(Stepped(), ElementsAre(std::pair{2, 4}, std::pair{2, 7}));
    EXPECT_LT(Distance(Avatar(), Grid(7)->gridPosition()), 0.001f);
    EXPECT_EQ(board->playerFloatTipRoot->childCount(), 0); // each tip lives two seconds
}

TEST_F(OracleMainUIMovesTest, AFallenTeamWithoutARebirthEndsTheWalkAtTheFirstBurn) {
    OpenBoard(2, 1, [](FightDataTemp& run) {
        SetState(run, 2, 4, eOracleGridState::Pass);
        SetState(run, 2, 7, eOracleGridState::Pass);
        run.getItemDic.Remove(9);
        for (auto& [hero, shares] : run.heroProsPercent->allHeroPros)
            shares.Set(hero::EPercentType::HP, 0.05);
    });
    TapTile(7);
    StepUntil([] { return IsOpen(OracleChallengeOverName); });
    EXPECT_THAT(Stepped(), ElementsAre(std::pair{2, 4}));
    StepSeconds(2);
    EXPECT_THAT(Stepped(), ElementsAre(std::pair{2, 4}));
}

TEST_F(OracleMainUIMovesTest, ARebirthAfterABurnStandsTheTeamUpWhereItFell) {
    OpenBoard(2, 1, [](FightDataTemp& run) {
        SetState(run, 2, 4, eOracleGridState::Pass);
        SetState(run, 2, 7, eOracleGridState::Pass);
        for (auto& [hero, shares] : run.heroProsPercent->allHeroPros)
            shares.Set(hero::EPercentType::HP, 0.05);
    });
    TapTile(7);
    StepUntil([&] { return gate.CountOf(IOracleServer::SetGridPos) == 1; });
    StepSeconds(6);
    EXPECT_THAT(Stepped(), ElementsAre(std::pair{2, 4}));
    EXPECT_FALSE(IsOpen(OracleChallengeOverName));
    EXPECT_LT(Distance(Avatar(), Grid(4)->gridPosition()), 0.001f);
    for (const auto& [guid, head] : board->allHeroHeads)
        EXPECT_EQ(head->hpPrcent(), 0.5);
    EXPECT_FALSE(Logic()->isRevive);
    EXPECT_FALSE(IsShown("OracleMainUI/MoveBlock"));
}

TEST_F(OracleMainUIMovesTest, AfterAWonFightTheMonsterFallsBeforeItsTileChangesAndItsStarFlies) {
    ComeBack(EnterOracleMainType::BattleVectory, [this] {
        Run()->star = 1;
        Dict<int, Ref<OracleMapGrid>> after;
        for (const auto& [pos, grid] : Run()->allScene[1]->allGridDic) {
            const auto copy = New<OracleMapGrid>();
            copy->pos = pos;
            copy->type = grid->type;
            copy->gridData = grid->gridData;
            copy->state = pos == 5 ? eOracleGridState::Pass : grid->state;
            after.Add(pos, copy);
        }
        Logic()->allGridDataAfterBattle = after;
    });
    EXPECT_TRUE(IsShown("OracleMainUI/MoveBlock"));
    const Ref<OracleMapGrid> before = Run()->allScene[1]->allGridDic[5];
    StepSeconds(0.3);
    EXPECT_EQ(Run()->allScene[1]->allGridDic[5], before); // the monster is still falling
    EXPECT_EQ(Grid(5)->uiGrid->StarRoot()->childCount(), 0);
    StepSeconds(5);
    EXPECT_EQ(Run()->allScene[1]->allGridDic[5]->state, eOracleGridState::Pass);
    EXPECT_TRUE(Logic()->allGridDataAfterBattle.IsEmpty());
    EXPECT_TRUE(board->oracleStarItems[0]->starObj->active());
    EXPECT_EQ(Grid(5)->uiGrid->StarRoot()->childCount(), 1); // the star that flew, hidden
    EXPECT_FALSE(Grid(5)->roleSimple);
    EXPECT_LT(Distance(Avatar(), Grid(5)->gridPosition()), 0.001f);
    EXPECT_FALSE(IsShown("OracleMainUI/MoveBlock"));
}

TEST_F(OracleMainUIMovesTest, AfterALostFightTheAvatarFallsAndTheRunEnds) {
    ComeBack(EnterOracleMainType::BattleFailed);
    EXPECT_TRUE(IsShown("OracleMainUI/MoveBlock"));
    StepSeconds(0.5);
    EXPECT_FALSE(IsOpen(OracleChallengeOverName));
    StepUntil([] { return IsOpen(OracleChallengeOverName); });
}

TEST_F(OracleMainUIMovesTest, ARevivalAfterALostFightShowsTheRevivedHealthAfterAMoment) {
    const auto revived = New<hero::HeroPercentPros>();
    ComeBack(EnterOracleMainType::BattleFailed, [&] {
        for (const Guid hero : Run()->heroProsPercent->allHeroPros.Keys()) {
            revived->allHeroPros.Set(hero, {{hero::EPercentType::HP, 0.5}, {hero::EPercentType::MP, 0}});
            Run()->heroProsPercent->UpdatePercent(hero, hero::EPercentType::HP, 0);
        }
        Logic()->isRevive = true;
        Logic()->heroProsPercentTemp = revived;
    });
    StepSeconds(1);
    EXPECT_EQ(board->allHeroHeads.Values()[0]->hpPrcent(), 0);
    EXPECT_EQ(board->playerBottomEffectRoot->childCount(), 0);
    StepSeconds(1);
    EXPECT_EQ(board->allHeroHeads.Values()[0]->hpPrcent(), 0.5);
    EXPECT_EQ(board->playerBottomEffectRoot->childCount(), 1); // the revival
    EXPECT_FALSE(Logic()->isRevive);
    EXPECT_FALSE(IsShown("OracleMainUI/MoveBlock"));
    StepSeconds(2);
    EXPECT_FALSE(IsOpen(OracleChallengeOverName));
}

} // namespace
} // namespace game::oracle
