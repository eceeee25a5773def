/*
 * Plays moves on an oracle board and checks what follows: walks to tapped tiles, items, persons,
 * burning tiles, and the ways into and back from a fight. A test prepares a run, opens the board
 * on it, taps, then steps time until a window opens or a server call has been counted. The results
 * are read from three sides: the calls that the gate recorded, the avatar's distance to tiles, and
 * what the windows show. Tests of the return from a fight either open the board directly with a
 * result type or fight the whole battle first. Much of the timing is checked by bracketing, with
 * one look before a delay should end and one after it.
 */
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/stage/fighters/RoleSimple.h"
#include "battle/team/api/Windows.h"
#include "battle/team/ui/preview/PreviewWarUI.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero_widgets/ui/HeroHeadImgUI.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/OraclePreviewLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/ui/board/OracleSkillItem.h"
#include "modes/oracle/ui/main/OracleBoard3D.h"
#include "modes/oracle/ui/main/OracleHeroHeadItem.h"
#include "modes/oracle/ui/main/OracleMainUI.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/Remote.h"
#include "standin/oracle/OracleAnswers.h"
#include "tables/TableMgr.h"
#include "tables/rows/media/Effects.h"
#include "tests/modes/oracle/OracleBoardTest.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::oracle {
namespace {

using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;
using testing::ElementsAre;

// Adds to the shared board fixture the shortcuts for tiles, server calls and drawn values that the
// tests below use. Once the board is open, its helpers read the board member, so a test that
// closes and reopens the window must set that member again.
class OracleMainUIMovesTest : public OracleBoardTest {
protected:
    /// A run of chapter 1 on that tile; `arrange` may change it before the game is entered and the board opened.
    void OpenBoard(int layer, int pos, const std::function<void(FightDataTemp&)>& arrange = {}) {
        const Ref<FightDataTemp> run = Board()->NewRun(1);
        run->curPos = GridPosData::Make(layer, pos);
        run->maxLayer = layer;
        // Runs after the position and the deepest layer are set, so a test can override these too,
        // and before the board opens, so the board is built from the changed run.
        if (arrange)
            arrange(*run);
        OpenBoardOn(run);
    }
    // Changes the state alone; the tile keeps its type and content. The layer and the tile must
    // exist in the run.
    static void SetState(FightDataTemp& run, int layer, int pos, eOracleGridState state) {
        run.allScene[layer]->allGridDic[pos]->state = state;
    }
    Ref<OracleGrid3D> Grid(int pos) {
        Ref<OracleGrid3D> grid;
        // The lookup's own result is ignored, so a caller that isn't sure of the tile has to test
        // the returned reference.
        board->curLayer3D->TryGetOracleGrid3D(pos, grid);
        return grid;
    }
    Vector3 Avatar() { return board->roleSimple->node()->position(); }
    // Taps the overlay of the tile by its node path: tile 4 is OracleMainUI/grid4/Tap. The path
    // carries no layer, so the same tap means another tile once another layer is shown.
    void TapTile(int pos) { Tap(Format("OracleMainUI/grid{0}/Tap", pos)); }
    // The tiles sent to the server as challenges, as pairs of layer and position: tile 4 of layer
    // 1 gives {1, 4}. Comparing the whole list also catches a call sent twice.
    List<std::pair<int, int>> Challenged() {
        List<std::pair<int, int>> calls;
        for (const auto& [pos] : gate.CallsOf(IOracleServer::ChallengeGrid))
            calls.Add({pos->layer, pos->pos});
        return calls;
    }
    // The tiles that the avatar reported stepping on, in the same form. A tile that is challenged
    // goes through the other call, so a walk that ends at a monster lists just the tiles before
    // it.
    List<std::pair<int, int>> Stepped() {
        List<std::pair<int, int>> calls;
        for (const auto& [pos] : gate.CallsOf(IOracleServer::SetGridPos))
            calls.Add({pos->layer, pos->pos});
        return calls;
    }

    /// Opens the board as it comes back from a fight on tile 5 of layer 1, the star monster, from tile 4.
    void ComeBack(EnterOracleMainType type, const std::function<void()>& arrange = {}) {
        const Ref<FightDataTemp> run = Board()->NewRun(1);
        // The run already stands on the tile that was fought over, while the tile itself is still
        // open, as its change to passed is part of what the board plays on return.
        run->curPos = GridPosData::Make(1, 5);
        run->allScene[1]->allGridDic[5]->state = eOracleGridState::Opened;
        Board()->db->serverFightData = run;
        EnterGame();
        // Comes after the game is entered, since the callers change the run and the logic through
        // Run() and Logic(), and before the window opens, since the board plays the return as it
        // opens.
        if (arrange)
            arrange();
        const auto data = New<OracleMainWindowData>();
        data->type = type;
        UIMgr::singleton()->OpenAsync(OracleMainName, data);
        StepUntil([] { return IsOpen(OracleMainName); });
        board = Node::FindInScene(OracleMainName)->GetBelow<OracleMainUI>(Search::All);
    }

    /// The prefab that an effect of the UIEffect table makes, which names its node.
    /// The name of the node a row's effect is made as: its file's name, without the folder.
    static std::string EffectName(int id) {
        const std::string& prefab = TableMgr::singleton()->_UIEffect->GetItemByID(id)->m_prefabName;
        // With no slash in the name, rfind gives npos, and adding one wraps it to 0, so the whole
        // name is returned.
        return prefab.substr(prefab.rfind('/') + 1);
    }
    static List<std::string> Names(const Ref<Node>& root) {
        List<std::string> names;
        for (const Ref<Node>& child : root->children())
            names.Add(child->name());
        return names;
    }
    /// The first head's health bar as drawn.
    float Bar() {
        // Reads the slider itself rather than the head's hpPrcent(), so that the values passed
        // through while the bar runs down can be seen.
        return As<hero_widgets::HeroHeadImgUI>(board->allHeroHeads.Values()[0]->heroHeadCard)->HpSlider->value();
    }
    /// Steps until `done`, noting each action the avatar starts, each effect that appears below it and each value
    /// that the first head's health bar takes.
    void Watch(const std::function<bool()>& done) {
        const auto note = [this] {
            // Repeats in a row are dropped, but an action that comes back later is noted again:
            // stand, dead, stand stays three entries. Something that starts and ends between two
            // looks is missed.
            const std::string& action = board->roleSimple->actionName;
            if (actions.IsEmpty() || actions.Last() != action)
                actions.Add(action);
            for (const std::string& name : Names(board->playerBottomEffectRoot))
                if (!effects.Contains(name))
                    effects.Add(name);
            const float bar = Bar();
            if (bars.IsEmpty() || bars.Last() != bar)
                bars.Add(bar);
        };
        StepUntil([&] {
            // Noted before the condition is tested, so the state that ends the wait is in the
            // lists as their last entry.
            note();
            return done();
        });
    }

    // These grow over all calls of Watch within a test and are not cleared between them.
    List<std::string> actions, effects;
    List<float> bars;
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
    // The way walked and the gap left add up to the whole distance between the two tiles, which
    // holds only if the avatar stopped on the straight line between them.
    EXPECT_NEAR(Distance(Avatar(), start) + board->playerDisBox, Distance(start, item), 0.01f);
    StepSeconds(0.2);
    Screenshot("OracleMainUIItemFlies");
    StepSeconds(3);
    EXPECT_THAT(Challenged(), ElementsAre(std::pair{1, 4}));
    EXPECT_LT(Distance(Avatar(), item), 0.001f);
    EXPECT_FALSE(IsShown("OracleMainUI/MoveBlock"));
    EXPECT_EQ(board->oracleSkillItems.Get(1)->itemCount, 2); // the lightning found
    // The widget is back at its normal size, so its reaction to the arriving item has ended.
    EXPECT_EQ(board->oracleSkillItems.Get(1)->node()->localScale().x, 1);
    EXPECT_EQ(Grid(4)->itemRoot->childCount(), 0);
    // The tiles beside it are revealed.
    EXPECT_TRUE(Grid(7)->rootTrans->activeInTree());
}

TEST_F(OracleMainUIMovesTest, APersonWhoLeavesWhileItsWindowCoversTheBoardIsTakenOffIt) {
    OpenBoard(1, 4, [](FightDataTemp& run) {
        SetState(run, 1, 4, eOracleGridState::Pass);
        SetState(run, 1, 7, eOracleGridState::Opened);
    });
    const Vector3 diviner = Grid(7)->gridPosition();
    TapTile(7);
    StepUntil([] { return IsOpen(MysticalPersonName); });
    Step(5); // the person's window hides the board
    EXPECT_FALSE(board->IsVisible());
    ASSERT_TRUE(Grid(7)->roleSimple);
    // Called on the logic directly while the board is hidden, with the closing of the window as
    // its callback. The board therefore can't rely on being visible when the person goes, and must
    // have caught up once it is shown.
    Logic()->MysticalLeave(7, OracleEnum::MysticalPersonType::Diviner,
                           [] { UIMgr::singleton()->Close(MysticalPersonName); });
    StepUntil([] { return !IsOpen(MysticalPersonName); });
    StepSeconds(1);
    EXPECT_FALSE(Grid(7)->roleSimple);
    EXPECT_LT(Distance(Avatar(), diviner), 0.001f);
    EXPECT_TRUE(Grid(8)->rootTrans->activeInTree()) << "revealed by the leave";
    EXPECT_FALSE(IsShown("OracleMainUI/MoveBlock"));
}

TEST_F(OracleMainUIMovesTest, ABoardShownAgainHandlesEachStepOnce) {
    OpenBoard(1, 1);
    View& window = *board;
    window.Hide();
    window.Show();
    // A second Show without a Hide between them: handlers added at each Show would now be in place
    // twice, and one step would be handled twice.
    window.Show();
    Step(5);
    TapTile(4);
    // At least one rather than exactly one, so that two calls within the same step would end the
    // wait and fail at the list below instead of never matching.
    StepUntil([&] { return gate.CountOf(IOracleServer::ChallengeGrid) >= 1; });
    StepSeconds(4);
    EXPECT_THAT(Challenged(), ElementsAre(std::pair{1, 4}));
    EXPECT_EQ(board->oracleSkillItems.Get(1)->itemCount, 2);
    EXPECT_FALSE(IsShown("OracleMainUI/MoveBlock"));
}

TEST_F(OracleMainUIMovesTest, AHiddenTileHasNoWayAndATileOfAnotherLayerIsNotWalked) {
    OpenBoard(1, 1, [](FightDataTemp& run) { SetState(run, 1, 2, eOracleGridState::Hidden); });
    TapTile(2); // beside the avatar, but hidden
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("There is no way to that tile yet."));
    StepSeconds(3);
    TapTile(3);
    Settle();
    EXPECT_EQ(gate.CountOf(IOracleServer::ChallengeGrid), 0);
    EXPECT_EQ(gate.CountOf(IOracleServer::SetGridPos), 0);
    EXPECT_LT(Distance(Avatar(), Grid(1)->gridPosition()), 0.001f);

    // The way down is refused until the next layer has been reached, so the run is moved on here.
    // The avatar itself stays on layer 1.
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
    // The preview is bracketed in time: after 0.9 seconds the avatar has stopped and the mark
    // above its head is there, but no preview; after 0.9 + 1.6 = 2.5 seconds it is open.
    StepSeconds(0.9);
    EXPECT_NEAR(Distance(Avatar(), monster), board->playerDisMonster, 0.01f);
    EXPECT_EQ(board->playerHead3DEffectRoot->childCount(), 1); // the enemy is seen
    EXPECT_FALSE(IsOpen(team::BattlePreviewName));
    StepSeconds(1.6);
    EXPECT_TRUE(IsOpen(team::BattlePreviewName));
    EXPECT_FALSE(IsShown("PreviewWarUI/Back"));
    // Opening the preview sends nothing; the challenge goes out when the fight is started from it.
    EXPECT_EQ(gate.CountOf(IOracleServer::ChallengeGrid), 0);
    // The place is kept in local coordinates, so it is compared with the node's local position and
    // not with Avatar(), which is in world coordinates. The height is left out.
    const glm::vec3 saved = Logic()->playerPosBeforeBattle;
    const Vector3 local = board->roleSimple->node()->localPosition();
    EXPECT_NEAR(saved.x, local.x, 0.001f);
    EXPECT_NEAR(saved.z, local.z, 0.001f);
}

TEST_F(OracleMainUIMovesTest, ABossOnTheFarCornerIsReachedByTheLastShortestRouteAndFoundWithItsEffect) {
    OpenBoard(1, 1, [](FightDataTemp& run) {
        for (int pos = 2; pos <= 8; ++pos) {
            SetState(run, 1, pos, eOracleGridState::Pass);
            // The tiles between are emptied as well as passed, so nothing on them can stop the
            // walk or add a call.
            run.allScene[1]->allGridDic[pos]->type = eOracleGridType::None;
            run.allScene[1]->allGridDic[pos]->gridData = nullptr;
        }
        SetState(run, 1, 9, eOracleGridState::Opened);
        // One hero is set apart from the others, so that the preview's shares can be told from a
        // team at full health.
        run.heroProsPercent->UpdatePercent(run.heroProsPercent->allHeroPros.Keys()[0], hero::EPercentType::HP, 0.4);
    });
    const Vector3 boss = Grid(9)->gridPosition();
    TapTile(9);
    StepUntil([&] { return board->playerHead3DEffectRoot->childCount() > 0; });
    // Tiles lie three to a row, so the way from 1 to 9 takes four steps and several routes are
    // equally short. The expected one goes down first, 1, 4, 7, then across, 8, 9. The boss's tile
    // is not reported as a step.
    EXPECT_THAT(Stepped(), ElementsAre(std::pair{1, 4}, std::pair{1, 7}, std::pair{1, 8}));
    EXPECT_NEAR(Distance(Avatar(), boss), board->playerDisMonster, 0.01f);
    EXPECT_THAT(Names(board->playerHead3DEffectRoot), ElementsAre(EffectName(900008)));
    // Closed 1.4 seconds after the mark appears and open 0.2 later, so the delay lies between 1.4
    // and 1.6 seconds.
    StepSeconds(1.4);
    EXPECT_FALSE(IsOpen(team::BattlePreviewName));
    StepSeconds(0.2);
    EXPECT_TRUE(IsOpen(team::BattlePreviewName));
    EXPECT_FALSE(IsShown("PreviewWarUI/Back"));
    EXPECT_EQ(gate.CountOf(IOracleServer::ChallengeGrid), 0);
    // The team as the run left it, each at full of one.
    const Ref<team::PreviewWarUI> window = NodeAt("PreviewWarUI")->GetBelow<team::PreviewWarUI>(Search::All);
    ASSERT_TRUE(window);
    const auto preview = As<OraclePreviewLogic>(window->previewLogic());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->challengeGridPos, 9);
    ASSERT_EQ(preview->myPros.Count(), Run()->heroProsPercent->allHeroPros.Count());
    for (const auto& [hero, shares] : Run()->heroProsPercent->allHeroPros) {
        EXPECT_DOUBLE_EQ(preview->myPros[hero][battle::ProType::HP_Current], shares.Get(hero::EPercentType::HP));
        EXPECT_DOUBLE_EQ(preview->myPros[hero][battle::ProType::HP_Max], 1);
    }
    // Checked by number too, as the loop above would also pass if the run and the preview agreed
    // on a wrong share.
    EXPECT_DOUBLE_EQ(preview->myPros[Run()->heroProsPercent->allHeroPros.Keys()[0]][battle::ProType::HP_Current], 0.4);
}

TEST_F(OracleMainUIMovesTest, FireBurnsAtEachStepAndAFallenTeamEndsTheWalk) {
    // Layer 2 burns: the start, then tiles 4 and 7 already passed.
    const auto passed = [](FightDataTemp& run) {
        SetState(run, 2, 4, eOracleGridState::Pass);
        SetState(run, 2, 7, eOracleGridState::Pass);
    };
    // Starting on tile 1, the walk to tile 7 passes tile 4, which makes two steps and two burns.
    OpenBoard(2, 1, passed);
    TapTile(7);
    StepSeconds(0.3);
    StepUntil([&] { return gate.CountOf(IOracleServer::SetGridPos) == 1; });
    Step(3);
    EXPECT_EQ(board->playerFloatTipRoot->childCount(), 1);
    EXPECT_EQ(TextOf("OracleMainUI/FloatTips/OracleFloatTip/text"), "-10% HP");
    EXPECT_THAT(Names(board->playerBottomEffectRoot), ElementsAre(EffectName(900017)));
    // Kept to be compared by identity: both burns show the same text and the same effect name, so
    // only the nodes themselves tell the second from the first.
    const Ref<Node> firstTip = board->playerFloatTipRoot->children().Last();
    const Ref<Node> firstBurn = board->playerBottomEffectRoot->children().Last();
    Watch([&] { return gate.CountOf(IOracleServer::SetGridPos) == 2; });
    // The first head's bar runs down from full to what the burn left, through values between.
    ASSERT_GE(bars.Count(), 3);
    // One burn takes a tenth: 1 - 0.1 = 0.9. The watch ends as the second step is reported, before
    // its own burn shows in the bar.
    EXPECT_FLOAT_EQ(bars.Last(), 0.9f);
    EXPECT_GT(bars[1], 0.9f);
    EXPECT_LT(bars[1], 1.0f);
    // The second step burns and floats its own tip.
    Step(3);
    // At least one, not two, since the first tip may have run out by now.
    ASSERT_GE(board->playerFloatTipRoot->childCount(), 1);
    const Ref<Node> secondTip = board->playerFloatTipRoot->children().Last();
    EXPECT_NE(secondTip, firstTip);
    EXPECT_EQ(secondTip->FindBelow("text")->Get<Label>()->text(), "-10% HP");
    ASSERT_GE(board->playerBottomEffectRoot->childCount(), 1);
    EXPECT_NE(board->playerBottomEffectRoot->children().Last(), firstBurn);
    EXPECT_EQ(board->playerBottomEffectRoot->children().Last()->name(), EffectName(900017));
    StepSeconds(4);
    EXPECT_THAT(Stepped(), ElementsAre(std::pair{2, 4}, std::pair{2, 7}));
    EXPECT_LT(Distance(Avatar(), Grid(7)->gridPosition()), 0.001f);
    EXPECT_EQ(board->playerFloatTipRoot->childCount(), 0); // each tip lives two seconds
}

TEST_F(OracleMainUIMovesTest, AFallenTeamWithoutARebirthEndsTheWalkAtTheFirstBurn) {
    OpenBoard(2, 1, [](FightDataTemp& run) {
        SetState(run, 2, 4, eOracleGridState::Pass);
        SetState(run, 2, 7, eOracleGridState::Pass);
        // Without this item the team has no rebirth; the next test keeps it and is revived.
        run.getItemDic.Remove(9);
        for (auto& [hero, shares] : run.heroProsPercent->allHeroPros)
            shares.Set(hero::EPercentType::HP, 0.05);
    });
    TapTile(7);
    Watch([] { return IsOpen(OracleChallengeOverName); });
    EXPECT_THAT(Stepped(), ElementsAre(std::pair{2, 4}));
    EXPECT_EQ(actions.Last(), "dead");
    EXPECT_THAT(effects, ElementsAre(EffectName(900017)));
    EXPECT_FLOAT_EQ(bars.Last(), 0);
    StepSeconds(2);
    // Still the one step after two more seconds: the rest of the route to tile 7 was dropped, not
    // delayed.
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
    // The watch starts after the first step is reported and ends with the revival effect, so the
    // last two actions are the fall and the rise.
    Watch([&] { return effects.Contains(EffectName(900018)); });
    // The team fell, and stands up again with the revival.
    ASSERT_GE(actions.Count(), 2);
    EXPECT_EQ(actions[actions.Count() - 2], "dead");
    EXPECT_EQ(actions.Last(), "stand");
    EXPECT_THAT(effects, ElementsAre(EffectName(900017), EffectName(900018)));
    StepSeconds(6);
    // The revived team stays on tile 4; the walk to tile 7 is not taken up again.
    EXPECT_THAT(Stepped(), ElementsAre(std::pair{2, 4}));
    // The bar fell empty with the team, and rose to the revived health only after the fall.
    EXPECT_TRUE(bars.Contains(0.0f));
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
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
            // New tile objects rather than the run's own, so that the swap can be seen by identity
            // and changing tile 5 here leaves the run's tile open. The content of each tile is
            // shared between both.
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
    // The same object as before, so the tiles from after the fight are not in the run yet.
    EXPECT_EQ(Run()->allScene[1]->allGridDic[5], before); // the monster is still falling
    EXPECT_EQ(Grid(5)->uiGrid->StarRoot()->childCount(), 0);
    StepSeconds(5);
    EXPECT_EQ(Run()->allScene[1]->allGridDic[5]->state, eOracleGridState::Pass);
    // The pending tiles are emptied once they have been taken over.
    EXPECT_TRUE(Logic()->allGridDataAfterBattle.IsEmpty());
    EXPECT_TRUE(board->oracleStarItems[0]->starObj->active());
    EXPECT_EQ(Grid(5)->uiGrid->StarRoot()->childCount(), 1); // the star that flew, hidden
    EXPECT_FALSE(Grid(5)->roleSimple);
    EXPECT_LT(Distance(Avatar(), Grid(5)->gridPosition()), 0.001f);
    EXPECT_FALSE(IsShown("OracleMainUI/MoveBlock"));
}

TEST_F(OracleMainUIMovesTest, AWonFightIsReplayedWithoutRewardsAndTheBoardComesBackWhereTheAvatarStood) {
    OpenBoard(1, 4, [](FightDataTemp& run) { SetState(run, 1, 5, eOracleGridState::Opened); });
    TapTile(5);
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    // Taken before the fight starts, as the board of this moment is gone when the battle ends.
    const glm::vec3 place = Logic()->playerPosBeforeBattle, facing = Logic()->playerDirBeforeBattle;
    Tap("PreviewWarUI/FightBtn");
    StepUntil([] { return SceneMgr::IsIn(SceneMgr::SceneType::BattleScene); });
    EXPECT_THAT(Challenged(), ElementsAre(std::pair{1, 5}));
    // The end of another mode's battle shows nothing here.
    GetPlayerLogic<replay::IBattleClientLogic>()->BattleOverEvent.Raise(battle::PlaceSceneType::TTT);
    Step(5);
    EXPECT_FALSE(IsOpen("BattleVictoryUI"));
    // Waits up to 6 * 20 = 120 seconds for the battle to end and stops early once the result is
    // shown. The assertion after it reports a battle that never ended.
    for (int i = 0; i < 6 && !IsOpen("BattleVictoryUI"); ++i)
        StepSeconds(20);
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    EXPECT_FALSE(IsShown("BattleVictoryUI/band")) << "the board brings no rewards to show there";
    StepSeconds(2);
    // Set before the result window is closed, because closing it is what brings the board back to
    // show the items.
    Logic()->addSkillItemDic = {{2, 1}}; // as if the monster had left a four-leaf
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(OracleMainName) && !SceneMgr::IsIn(SceneMgr::SceneType::BattleScene); });
    // The board is a new window after the battle scene, so the member has to be looked up again
    // before any helper uses it.
    board = Node::FindInScene(OracleMainName)->GetBelow<OracleMainUI>(Search::All);
    const Vector3 local = board->roleSimple->node()->localPosition();
    EXPECT_NEAR(local.x, place.x, 0.001f);
    EXPECT_NEAR(local.z, place.z, 0.001f);
    EXPECT_NEAR(board->roleSimple->node()->localAngles().y, facing.y, 0.001f);
    // The avatar comes back short of the tile, where it met the monster, and walks onto it only
    // after the rewards have flown.
    EXPECT_GT(Distance(Avatar(), Grid(5)->gridPosition()), 0.1f);
    StepUntil([] { return !IsShown("OracleMainUI/MoveBlock"); });
    EXPECT_EQ(Grid(5)->uiGrid->SkillItemRoot()->childCount(), 1); // the four-leaf flew from the tile
    EXPECT_EQ(board->oracleSkillItems.Get(2)->node()->localScale().x, 1);
    EXPECT_TRUE(board->oracleStarItems[0]->starObj->active());
    EXPECT_LT(Distance(Avatar(), Grid(5)->gridPosition()), 0.001f);
}

TEST_F(OracleMainUIMovesTest, AWonFightWhoseChapterHasNoRowStaysInTheMainSceneAndLeavesNothingListening) {
    OpenBoard(1, 4, [](FightDataTemp& run) { SetState(run, 1, 5, eOracleGridState::Opened); });
    const auto battle = GetPlayerLogic<replay::IBattleClientLogic>();
    // The number before the fight is the baseline: the fight adds a handler of its own, which has
    // to be gone again at the end.
    const int sceneHandlers = battle->OnBattleOverSceneHandle.Count();
    TapTile(5);
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Tap("PreviewWarUI/FightBtn");
    for (int i = 0; i < 6 && !IsOpen("BattleVictoryUI"); ++i)
        StepSeconds(20);
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    StepSeconds(2);
    // Changed after the battle is over and before its result is closed, so the fight runs normally
    // and only the way back finds no row for the chapter.
    Run()->currentStage = 999;
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return SceneMgr::IsIn(SceneMgr::SceneType::MainScene); });
    StepSeconds(3);
    log.ExpectError("OracleLoginc ChangeScene id=999 oracle_Table==null");
    EXPECT_FALSE(IsOpen(OracleMainName));
    // Its way back has ended: the next fight of any mode does not bring the board back.
    EXPECT_EQ(battle->OnBattleOverSceneHandle.Count(), sceneHandlers);
}

TEST_F(OracleMainUIMovesTest, AfterALostFightTheAvatarFallsAndASecondLaterTheRunEnds) {
    ComeBack(EnterOracleMainType::BattleFailed);
    EXPECT_TRUE(IsShown("OracleMainUI/MoveBlock"));
    // Negative means not fallen yet, so the time is taken once, at the first look that finds the
    // avatar falling.
    double fell = -1;
    StepUntil([&] {
        if (fell < 0 && board->roleSimple->actionName == "dead")
            fell = TimeMgr::singleton()->totalSecondD();
        return IsOpen(OracleChallengeOverName);
    });
    ASSERT_GE(fell, 0) << "the avatar never fell";
    // The end may come no sooner than the length of the fall plus one second; 0.99 leaves a
    // hundredth for the size of a step.
    EXPECT_GE(TimeMgr::singleton()->totalSecondD() - fell, board->roleSimple->GetActionTime("dead") + 0.99);
}

TEST_F(OracleMainUIMovesTest, ARevivalAfterALostFightShowsTheRevivedHealthAfterAMoment) {
    const auto revived = New<hero::HeroPercentPros>();
    ComeBack(EnterOracleMainType::BattleFailed, [&] {
        for (const Guid hero : Run()->heroProsPercent->allHeroPros.Keys()) {
            revived->allHeroPros.Set(hero, {{hero::EPercentType::HP, 0.5}, {hero::EPercentType::MP, 0}});
            // The run holds 0 while the revived record holds 0.5, so the value on the head tells
            // which of the two is shown.
            Run()->heroProsPercent->UpdatePercent(hero, hero::EPercentType::HP, 0);
        }
        Logic()->isRevive = true;
        Logic()->heroProsPercentTemp = revived;
    });
    // One second in, the heads still show the fallen team and there is no effect; at two seconds
    // both have changed, so the moment lies between them.
    StepSeconds(1);
    EXPECT_EQ(board->allHeroHeads.Values()[0]->hpPrcent(), 0);
    EXPECT_EQ(board->playerBottomEffectRoot->childCount(), 0);
    StepSeconds(1);
    EXPECT_EQ(board->allHeroHeads.Values()[0]->hpPrcent(), 0.5);
    EXPECT_EQ(board->playerBottomEffectRoot->childCount(), 1); // the revival
    EXPECT_FALSE(Logic()->isRevive);
    EXPECT_FALSE(IsShown("OracleMainUI/MoveBlock"));
    // Four seconds after the board opened the run still goes on, well past the point at which the
    // revival was shown.
    StepSeconds(2);
    EXPECT_FALSE(IsOpen(OracleChallengeOverName));
}

} // namespace
} // namespace game::oracle
