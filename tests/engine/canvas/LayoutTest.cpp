/*
 * Lays out small node trees from markup and checks the places and sizes that rows, columns, grids
 * and fitters give. The tree is settled once Open returns, so places can be read at once; after a
 * later change a test calls Step before it reads again. Rectangles are x, y, width and height
 * within the parent, with y growing downwards.
 */
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "engine/canvas/text/Label.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace game {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, ARowPlacesActiveChildrenInOrder) {
    Open(R"(<Node name="Row" size="300 100"><RowLayout spacing="10" padding="20 40 0 0" align="right"/>
              <Node name="A" size="50 20" pivot="0 0"/>
              <Node name="Hidden" size="30 30" active="false"/>
              <Node name="Free" size="10 10"><LayoutElement ignoreLayout="true"/></Node>
              <Node name="B" size="70 60"/>
            </Node>)");
    // The line is 50 + 10 + 70 = 130 wide and ends at the right padding of 40, so it starts at 300
    // - 40 - 130 = 130. Hidden and Free take neither room nor a gap.
    EXPECT_THAT(PlaceOf("A"), IsRect(130, 40, 50, 20));
    EXPECT_THAT(PlaceOf("B"), IsRect(190, 20, 70, 60));
    EXPECT_THAT(PlaceOf("Free"), IsRect(145, 45, 10, 10));
    EXPECT_EQ(The<RowLayout>("Row")->preferredWidth(), 190);

    At("Hidden")->SetActive(true);
    At("B")->SetAsFirstSibling();
    Step();
    // Layout follows sibling order: B, A and Hidden with two gaps are 170 wide, so B starts at 300
    // - 40 - 170 = 90.
    EXPECT_THAT(PlaceOf("B"), IsRect(90, 20, 70, 60));
    EXPECT_THAT(PlaceOf("Hidden"), IsRect(230, 35, 30, 30));
}

TEST_F(LayoutTest, AReversedLineEndsWithItsFirstChild) {
    Open(R"(<Node name="Row" size="300 100"><RowLayout spacing="10" align="right" reverse="true"/>
              <Node name="A" size="50 20"/>
              <Node name="B" size="70 60"/>
            </Node>
            <Node name="Column" size="100 300"><ColumnLayout spacing="5" reverse="true"/>
              <Node name="C" size="40 30"/>
              <Node name="D" size="40 50"/>
            </Node>)");
    EXPECT_THAT(PlaceOf("B"), IsRect(170, 20, 70, 60));
    EXPECT_THAT(PlaceOf("A"), IsRect(250, 40, 50, 20));
    EXPECT_LT(PlaceOf("D").y, PlaceOf("C").y) << "the column's first child stands lowest";
}

TEST_F(LayoutTest, ControlledChildrenShrinkAndShareSpareRoom) {
    Open(R"(<Node name="Row" size="0 40"><RowLayout controlWidth="true" controlHeight="true"/>
              <Node name="A"><LayoutElement minWidth="20" preferredWidth="100" flexibleWidth="1"/></Node>
              <Node name="B"><Label text="outranked by the element"/>
                <LayoutElement minWidth="60" preferredWidth="100" flexibleWidth="3"/></Node>
            </Node>)");
    // Room, then the widths of A and B. At 140, halfway from the minimums' 80 to the preferred
    // 200, each child is halfway too; at 300 the spare 100 is split 1 to 3.
    const float cases[][3] = {{10, 20, 60}, {140, 60, 80}, {200, 100, 100}, {300, 125, 175}};
    for (const auto& [room, a, b] : cases) {
        At("Row")->SetSize(0, room);
        Step();
        EXPECT_THAT(PlaceOf("A"), IsRect(0, 0, a, 40));
        EXPECT_THAT(PlaceOf("B"), IsRect(a, 0, b, 40));
    }
}

TEST_F(LayoutTest, NestedFittersSettleWithinOneFrameAndThenRest) {
    const Ref<Canvas> canvas = Open(R"(
        <Node name="List" size="100 0"><ColumnLayout spacing="5" controlWidth="true"/><SizeFitter fitHeight="true"/>
          <Node><ColumnLayout padding="10 10 4 4" controlWidth="true"/><SizeFitter fitHeight="true"/>
            <Node name="Text"><Label size="20"/><SizeFitter fitHeight="true"/></Node>
          </Node>
          <Node name="Last" size="0 30"/>
        </Node>)");
    const float line = At("Text")->size().y;
    The<Label>("Text")->SetText("英雄集结出发英雄集结");
    Step();
    // The text wraps to three lines; with the inner padding of 4 + 4 and the gap of 5, Last starts
    // 13 below them.
    EXPECT_THAT(PlaceOf("Last"), IsRect(0, 3 * line + 13, 100, 30));
    EXPECT_NEAR(At("List")->size().y, 3 * line + 43, 0.01f);

    const uint64_t revision = canvas->node()->revision();
    // Once settled, the fitters must write nothing more, or the revision would move on in idle
    // frames.
    Step(2);
    EXPECT_EQ(canvas->node()->revision(), revision);
}

TEST_F(LayoutTest, ACoverKeepsItsShapeAndLeavesNoGap) {
    Open(R"(<Node name="Room"><Node name="Cover" size="1 1"><CoverFitter aspect="2"/></Node></Node>)");
    for (const auto& [room, cover] : {std::pair(Vector2(100, 100), Vector2(200, 100)), {{400, 100}, {400, 200}}}) {
        At("Room")->SetSize(room);
        Step();
        EXPECT_EQ(At("Cover")->size(), cover);
    }
}

TEST_F(LayoutTest, AGridFitsItsColumnsUnlessTheyAreFixed) {
    Open(R"(<Node name="Grid" size="170 0"><GridLayout cellSize="50 40" spacing="10 5"/><SizeFitter fitHeight="true"/>
              <Node/><Node/><Node/><Node/><Node name="Fifth"/>
            </Node>)");
    const Ref<GridLayout> grid = The<GridLayout>("Grid");
    // A count of 0 is not fixed: (170 + 10) / (50 + 10) gives 3 columns, 169 only 2, and a width
    // of 1 still gets one. Fixed rows fill downwards, so with 2 rows Fifth opens the third column,
    // at x 120.
    const struct {
        float width;
        int columns, rows;
        Vector2 fifth;
        float height;
    } cases[] = {{170, 0, 0, {60, 45}, 85},
                 {169, 0, 0, {0, 90}, 130},
                 {1, 0, 0, {0, 180}, 220},
                 {170, 4, 0, {0, 45}, 85},
                 {170, 0, 2, {120, 0}, 85}};
    for (const auto& [width, columns, rows, fifth, height] : cases) {
        At("Grid")->SetSize(0, width);
        grid->SetColumns(columns);
        grid->SetRows(rows);
        Step();
        EXPECT_THAT(PlaceOf("Fifth"), IsRect(fifth.x, fifth.y, 50, 40));
        EXPECT_EQ(At("Grid")->size().y, height);
    }

    // A disabled grid lets go of its children, so a size set by hand survives the step.
    grid->SetEnabled(false);
    At("Fifth")->SetSize({7, 7});
    Step();
    EXPECT_EQ(At("Fifth")->size(), Vector2(7, 7));
}

} // namespace
} // namespace game
