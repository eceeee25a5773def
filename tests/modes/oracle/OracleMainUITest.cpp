#include "modes/oracle/ui/main/OracleMainUI.h"
#include "base/Format.h"
#include "battle/stage/fighters/RoleSimple.h"
#include "battle/team/api/ITeamLogic.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/ui/board/OracleSkillItem.h"
#include "modes/oracle/ui/main/OracleBoard3D.h"
#include "modes/oracle/ui/main/OracleHeroHeadItem.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/Remote.h"
#include "standin/oracle/OracleAnswers.h"
#include "tests/battle/replay/Framing.h"
#include "tests/modes/oracle/OracleBoardTest.h"
#include "tests/ui/support/Drawn.h"
#include "ui/widgets/layout/UIBind3D.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::oracle {
namespace {

using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;
using testing::ElementsAre;

class OracleMainUITest : public OracleBoardTest {
protected:
    /// Enters the game in a run of chapter 1 that stands on that tile of layer 1, and opens the board.
    Ref<OracleMainUI> OpenBoard(int layer = 1, int pos = 1) {
        const Ref<FightDataTemp> run = Board()->NewRun(1);
        run->curPos = GridPosData::Make(layer, pos);
        return OpenBoardOn(run);
    }
    Ref<OracleGrid3D> Grid(int pos) {
        Ref<OracleGrid3D> grid;
        if (board && board->curLayer3D)
            board->curLayer3D->TryGetOracleGrid3D(pos, grid);
        return grid;
    }
    Ref<OracleMapGrid> Tile(int layer, int pos) {
        Ref<OracleMapGrid> grid;
        Run()->TryGetOracleMapGrid(layer, pos, grid);
        return grid;
    }
    Ref<Node> Avatar() { return board->roleSimple->node(); }
    /// The top of what a tile's model draws, in screen pixels from the bottom.
    static float ModelTop(const OracleGrid3D& grid) {
        const Camera& camera = *grid.uiGrid->modelHeadRoot->m_camera_3D;
        float top = -1e9f;
        for (const Ref<Renderer>& renderer : grid.roleSimple->node()->GetAllBelow<Renderer>()) {
            Geometry geometry;
            renderer->Build(geometry, camera.node()->rotation());
            for (const Geometry::Vertex& vertex : geometry.vertices)
                top = std::max(top, camera.WorldToScreen(vertex.position).y);
        }
        return top;
    }
};

TEST_F(OracleMainUITest, TheBoardStandsTheAvatarOnItsTileWithTheTeamTheStarsAndTheItems) {
    ASSERT_TRUE(OpenBoard());
    EXPECT_EQ(gate.CountOf(IOracleServer::EnterOracle), 0); // the run came with the player's data
    Screenshot("OracleMainUI");
    EXPECT_EQ(board->curLayer, 1);
    EXPECT_EQ(board->showLayer, 1);
    EXPECT_EQ(TextOf("OracleMainUI/stage"), "The Sunken Steps");
    EXPECT_EQ(TextOf("OracleMainUI/layer"), "1/2");
    EXPECT_LT(Distance(Avatar()->position(), Grid(1)->gridPosition()), 0.001f);
    EXPECT_FALSE(IsShown("OracleMainUI/MoveBlock"));

    // The start and the two tiles beside it are revealed, with the bridges between them.
    for (int pos = 1; pos <= 9; ++pos)
        EXPECT_EQ(Grid(pos)->rootTrans->activeInTree(), pos == 1 || pos == 2 || pos == 4) << pos;
    EXPECT_TRUE(board->curLayer3D->qiaoDic.Get("1-2")->active());
    EXPECT_TRUE(board->curLayer3D->qiaoDic.Get("1-4")->active());
    EXPECT_FALSE(board->curLayer3D->qiaoDic.Get("2-3")->active());
    const Color hidden = Grid(3)->dikuaiRenderer->material()->GetColor("_Color");
    EXPECT_NEAR(hidden.b, 251 / 255.0, 0.001);
    EXPECT_NEAR(Grid(2)->dikuaiRenderer->material()->GetColor("_Color").b, 1, 0.001);
    EXPECT_TRUE(Grid(2)->roleSimple);                  // the monster
    EXPECT_TRUE(Grid(9)->uiGrid->bossAllow->active()); // the boss, known though hidden
    // Its mark follows the boss's model, hidden or not: it stands above the boss's head, and stays there once the tile
    // opens.
    ASSERT_TRUE(Grid(9)->roleSimple);
    EXPECT_EQ(Grid(9)->uiGrid->modelHeadRoot->m_trans_3D, Grid(9)->roleSimple->node());
    Tile(1, 9)->state = eOracleGridState::Opened;
    board->curLayer3D->RefreshGridOpenState();
    Step(2);
    EXPECT_GT(DrawnRectOf(*Grid(9)->uiGrid->bossAllow).value().y, ModelTop(*Grid(9)));
    Tile(1, 9)->state = eOracleGridState::Hidden;
    board->curLayer3D->RefreshGridOpenState();
    Step(2);

    // Heads in rows of three, later heroes in front; stars unlit; a widget per held item.
    int heads = 0;
    for (const Ref<Node>& row : board->heroHeadRoot)
        heads += row->childCount();
    EXPECT_EQ(heads,
              Logic()->FindPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::NewOracle)->Heros().Count());
    EXPECT_EQ(board->allHeroHeads.Count(), Run()->heroProsPercent->allHeroPros.Count());
    EXPECT_EQ(board->oracleStarItems.Count(), oracle_Table::Find(1)->AllStartCount());
    for (const Ref<OracleStarItem>& star : board->oracleStarItems)
        EXPECT_FALSE(star->starObj->active());
    EXPECT_EQ(board->oracleSkillItems.Count(), Run()->getItemDic.Count());
    EXPECT_EQ(board->oracleSkillItems.Get(4)->itemCount, 10);

    // The first layer looks down only, and only once the next has been reached.
    EXPECT_FALSE(IsShown("OracleMainUI/PreLayer"));
    Tap("OracleMainUI/NextLayer");
    EXPECT_THAT(Tips(), ElementsAre("Go deeper to reach that layer first."));
    EXPECT_EQ(board->showLayer, 1);
    Run()->maxLayer = 2;
    Tap("OracleMainUI/NextLayer");
    StepSeconds(1);
    EXPECT_EQ(board->showLayer, 2);
    EXPECT_EQ(board->curLayer, 1);
    EXPECT_EQ(TextOf("OracleMainUI/layer"), "2/2");
    EXPECT_TRUE(IsShown("OracleMainUI/PreLayer"));
    EXPECT_FALSE(IsShown("OracleMainUI/NextLayer"));
    EXPECT_TRUE(IsShown("OracleMainUI/Effect")); // the second layer burns
    Screenshot("OracleMainUILayer2");
    Tap("OracleMainUI/PreLayer");
    StepSeconds(1);
    EXPECT_EQ(board->showLayer, 1);
}

// Every figure of a layer opened whole, the monsters, the persons and the boss, and the avatar, stands inside its own
// tile, on a 16:9 and a 4:3 screen: none reaches over the tile above or below it, nor up to its edge, and the avatar
// stands as tall as the tallest monster.
TEST_F(OracleMainUITest, EveryFigureStandsWithinItsTile) {
    ASSERT_TRUE(OpenBoard());
    for (int pos = 1; pos <= 9; ++pos)
        Tile(1, pos)->state = eOracleGridState::Opened;
    board->curLayer3D->RefreshGridOpenState();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(3);
        int figures = 0;
        float avatar = 0, tallestMonster = 0;
        for (int pos = 1; pos <= 9; ++pos) {
            const Ref<OracleGrid3D> grid = Grid(pos);
            SCOPED_TRACE(Format("tile {0} at {1}x{2}", pos, size.x, size.y));
            const Rect tile = ScreenRectOf(*grid->uiGrid->node()->FindBelow("Tap"));
            const Camera& camera = *grid->uiGrid->modelHeadRoot->m_camera_3D;
            std::vector<Ref<Node>> standing;
            if (grid->roleSimple)
                standing.push_back(grid->roleSimple->node());
            if (pos == 1)
                standing.push_back(Avatar());
            for (const Ref<Node>& figure : standing) {
                ++figures;
                // Loaded at their anchor unscaled, as the layout's anchors size the sample's models to the tiles.
                const Rect drawn = framing::ScreenBoundsOf(*figure, camera);
                EXPECT_GT(drawn.height, tile.height / 4);
                EXPECT_GE(drawn.y, tile.y - 2);
                EXPECT_LE(drawn.top(), tile.top() - tile.height / 20);
                EXPECT_GE(drawn.x, tile.x - 2);
                EXPECT_LE(drawn.right(), tile.right() + 2);
                float& height = figure == Avatar() ? avatar : tallestMonster;
                height = std::max(height, drawn.height);
            }
        }
        EXPECT_GE(figures, 6);
        EXPECT_GT(avatar, tallestMonster * 0.75f);
    }
    Screenshot("OracleMainUIFigures");
}

TEST_F(OracleMainUITest, GivingUpAsksFirstAndGoesBackToTheChapters) {
    ASSERT_TRUE(OpenBoard());
    Tap("OracleMainUI/GiveUp");
    Tap("MessageBox/Cancel");
    Settle();
    EXPECT_EQ(gate.CountOf(IOracleServer::GiveUp), 0);
    Tap("OracleMainUI/GiveUp");
    Tap("MessageBox/OK");
    Settle();
    Step(10);
    EXPECT_EQ(gate.CountOf(IOracleServer::GiveUp), 1);
    EXPECT_FALSE(IsOpen(OracleMainName));
    EXPECT_TRUE(IsOpen(OracleChapterSelectName));
}

TEST_F(OracleMainUITest, AHeroPutOnTheTeamSinceTheRunBeganEntersItWithTheHealthOfANewRun) {
    // The run holds no health of the team's first hero, who was put on the board team after it began.
    const Ref<FightDataTemp> run = Board()->NewRun(1);
    const Guid newcomer = run->heroProsPercent->allHeroPros.Keys()[0];
    const Guid fighter = run->heroProsPercent->allHeroPros.Keys()[1];
    run->heroProsPercent->allHeroPros.Remove(newcomer);
    run->heroProsPercent->UpdatePercent(fighter, hero::EPercentType::HP, 0.25);
    Board()->db->serverFightData = run;
    EnterGame();
    Logic()->EnterOracle(false);
    StepUntil([] { return IsOpen(OracleMainName); });
    Step(40);
    board = Node::FindInScene(OracleMainName)->GetBelow<OracleMainUI>(Search::All);
    ASSERT_TRUE(board);
    EXPECT_EQ(gate.CountOf(IOracleServer::EnterOracle), 1);
    Screenshot("OracleMainUINewcomer");
    EXPECT_EQ(board->allHeroHeads.Get(newcomer)->hpPrcent(), 1.0);
    EXPECT_EQ(board->allHeroHeads.Get(newcomer)->mpPrcent(), 0.5);
    EXPECT_FALSE(Run()->HeroIsDead(newcomer));
    // The heroes that the run held keep what it left them, and the stand-in's run is the board's.
    EXPECT_EQ(board->allHeroHeads.Get(fighter)->hpPrcent(), 0.25);
    // The low-health overlay lies on the HP bar's first quarter, not beside the card; the MP bar has its span.
    const Ref<Node> head = board->allHeroHeads.Get(fighter)->node();
    const Ref<Node> low = head->FindBelow("lowHp");
    const Ref<Node> bar = head->FindBelow("mp");
    ASSERT_TRUE(low && bar && low->activeInTree());
    const std::optional<Rect> lowDrawn = DrawnRectOf(*low);
    const std::optional<Rect> span = DrawnRectOf(*bar);
    ASSERT_TRUE(lowDrawn && span);
    EXPECT_NEAR(lowDrawn->x, span->x, 1);
    EXPECT_LE(lowDrawn->right(), span->x + span->width * 0.25f + 1);
    EXPECT_EQ(run->GetHeroHp(newcomer), 1.0);
    EXPECT_EQ(run->GetHeroMp(newcomer), 0.5);
}

TEST_F(OracleMainUITest, AHeadRefreshNamesAHeroOfTheTeam) {
    ASSERT_TRUE(OpenBoard());
    const Guid hero = board->allHeroHeads.Keys()[0];
    Run()->magicalWeapon->AddWeapon(hero, 1);
    Run()->magicalWeapon->AddWeapon(hero, 2);
    UIMgr::singleton()->BoradCast(OracleMainUI::RefreshHead, Value(hero.ToString()));
    Step(5);
    EXPECT_EQ(board->allHeroHeads.Get(hero)->weaponRoot->childCount(), 2);
    UIMgr::singleton()->BoradCast(OracleMainUI::RefreshHead, Value(Guid::NewGuid().ToString()));
    UIMgr::singleton()->BoradCast(OracleMainUI::RefreshHead, Value(std::string("not a hero")));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Oracle OracleMainUI OnEvent sevent=OracleRefreshHead not find HeroHeads",
                                              "Oracle OracleMainUI OnEvent sevent=OracleRefreshHead"));
}

} // namespace
} // namespace game::oracle
