/*
 * Checks the vertices that the gradient components leave in a graphic's mesh, with no drawing
 * involved. Plate builds a graphic of 200 by 100 around the middle of its node, so x runs from
 * -100 to 100 and y from -50 to 50. The tape test goes on to ask in both directions, for the
 * colour at a position and for the position of a colour.
 */
#include "engine/canvas/graphics/Image.h"
#include "tests/ui/effects/PresentationTest.h"
#include "ui/effects/gradients/UIColoredTape.h"
#include "ui/effects/gradients/UIGradient.h"

namespace game {

namespace {

class GradientsTest : public PresentationTest {
protected:
    static Ref<Graphic> Plate(const std::string& components) {
        return Build("<Node size='200 100'>" + components + "</Node>")->GetBelow<Graphic>();
    }
};

} // namespace

TEST_F(GradientsTest, TwoColoursRunFromTheTopOrTheLeft) {
    LoadTables();
    const auto image = Plate("<Image/><UIGradient/><UIGradientByID/>");
    const auto gradient = image->node()->Get<UIGradient>();
    EXPECT_EQ(image->mesh().vertices[1].color, Color::White);
    EXPECT_EQ(image->mesh().vertices[3].color, Color::Black);

    // The ids are applied in turn, and the colours checked at the end are what is left after the
    // last one.
    for (const int id : {1, 0, 98765})
        image->node()->Get<UIGradientByID>()->SetColorID(id);
    gradient->TapeDirection = E_DrawDirection::Horizontal;
    // TapeDirection is written directly, so the component is switched off and on to get a mesh
    // built with the new direction.
    gradient->SetEnabled(false);
    gradient->SetEnabled(true);
    EXPECT_EQ(image->mesh().vertices[3].color.ToHex(), "FFF3C4FF");
    EXPECT_EQ(image->mesh().vertices[1].color.ToHex(), "F2B84BFF");
}

TEST_F(GradientsTest, QuadsAreCutFromTheTopAndColouredFromTheBottom) {
    const auto image = Plate(R"(<RawImage/><UIGradientNew><gradient
        colorKeys="0 #000; 0.25 #f00; 0.75 #00f"/></UIGradientNew>)");
    const List<CanvasVertex>& vertices = image->mesh().vertices;
    // Three keys make two quads. Measured from the top, the cuts lie at y 50, 25 and -25, so the
    // mesh ends at the last key, 0.75.
    ASSERT_EQ(vertices.Count(), 8);
    EXPECT_EQ(vertices[2].position, Vector3(100, 25, 0));
    EXPECT_EQ(vertices[2].uv, Vector2(1, 0.75f));
    EXPECT_EQ(vertices[7].position, Vector3(-100, -25, 0));
    EXPECT_EQ(vertices[0].color, Color::Blue);
    // Colours are measured from the bottom of the cut mesh, which is 75 high. The vertex at y 25
    // lies 50 / 75 = 2/3 up, and (2/3 - 0.25) / 0.5 = 5/6 of the way from red to blue.
    EXPECT_NEAR(vertices[2].color.b, 5.0f / 6, 1e-4);
    EXPECT_EQ(vertices[7].color, Color::Black);
}

TEST_F(GradientsTest, ATapeAnswersAColourPicker) {
    const auto tape = As<UIColoredTape>(Plate("<UIColoredTape m_Colors='#f00; #f0f; #00f; #0ff; #0f0; #ff0; #f00'/>"));
    tape->node()->SetSize({20, 600});
    // Six bands between seven colours take 24 vertices; the other 16 are those that remain with a
    // single colour below.
    EXPECT_EQ(tape->mesh().vertices.Count(), 40);
    // Each band is 100 high. For example, y 250 lies halfway between red at 300 and magenta at
    // 200, which gives half blue.
    const std::pair<float, Color> points[] = {{250, {1, 0, 0.5f}}, {-250, {1, 0.5f, 0}}, {-150, {0.5f, 1, 0}}};
    for (const auto& [y, color] : points) {
        const Color found = tape->GetColor(Vector2(0, y));
        EXPECT_TRUE(IsNear({found.r, found.g, found.b}, {color.r, color.g, color.b}));
        EXPECT_TRUE(IsNear(tape->GetPosition(color), {0, y, 0}));
    }
    // The scale is the distance from the top as a share of the length: 300 - 250 = 50 of 600.
    EXPECT_NEAR(tape->GetScale({1, 0, 0.5f}), 50.0f / 600, 1e-5);
    // Positions at or past an end take the colour of that end, and both ends are red.
    for (const float beyond : {-300.0f, -999.0f, 999.0f})
        EXPECT_EQ(tape->GetColor(Vector2(0, beyond)), Color::Red);

    tape->TapeDirection = E_DrawDirection::Horizontal;
    // Red sits at both ends of the tape, so two answers would fit; laid horizontally it is 1.
    EXPECT_EQ(tape->GetScale(Color::Red), 1);
    tape->SetColors({Color::Green});
    EXPECT_EQ(tape->mesh().vertices.Count(), 16);
    EXPECT_EQ(tape->GetColor(Vector2()), Color::Green);
}

} // namespace game
