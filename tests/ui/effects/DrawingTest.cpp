/*
 * Renders a window of effects into an off-screen picture and judges them by the colour of single
 * pixels. The fixture builds the scene, a test switches effects on and steps some frames, and a
 * capture is then stored in picture. Seen reads from that stored capture and not from the live
 * scene, so a test has to capture again after a change before it looks at a sample.
 */
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Camera.h"
#include "tests/ui/effects/PresentationTest.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/stages/UGuiEffect.h"
#include "ui/effects/stages/UGuiEffectManager.h"
#include "ui/effects/stages/UUEffect.h"

#include <cstdlib>

namespace game {

namespace {

/// Really draws a row of samples, one for each kind of effect.
class DrawingTest : public PresentationTest {
protected:
    DrawingTest() {
        // The model wears the same heart as the plain sample, which is why the role widgets can be
        // compared with plain further down. It is registered before a test asks createRole for
        // "Flag".
        Assets::Get().AddFile("Character/Prefabs/Flag.xml",
                              "<Node><SpriteRenderer sprite='UI/Skin/Icons/Heart'/></Node>");
        std::string samples;
        for (const std::string name : {"plain", "grey", "locked", "black", "blur", "bright"})
            samples += "<Image id='" + name + "' rect='0 0 128 128' sprite='UI/Skin/Icons/Heart'/>";
        Build(R"(<Camera orthographic="true" background="#1c2548" cullingMask="UI"/><BlackScreenEffect/>)");
        window = Build(R"(<Canvas/>
            <Node pos="0 220" size="1000 128"><RowLayout spacing="40" align="center"/>)" +
                       samples + R"(</Node>
            <Node id="sparkle" pos="-420 0"/><Node id="role" pos="-140 0"/><Node id="culled" pos="140 0"/>
            <Node id="shared" pos="420 0"/>
            <Label rect="-380 -220 300 80" text="Victory" size="64" bold="true" align="center">
              <UIGradient topColor="#fff3c4" bottomColor="#e07020"/><Outline width="2"/>
            </Label>
            <Label rect="0 -220 340 80" text="Legendary" size="64" align="center">
              <UIGradientNew GradientType="Horizontal">
                <gradient colorKeys="0 #f55; 0.5 #ff5; 1 #5af"/>
              </UIGradientNew>
            </Label>
            <UIColoredTape id="tape" rect="380 -220 300 40" TapeDirection="Horizontal" OuelineWidth="3"
                           m_Colors="#f00; #f0f; #00f; #0ff; #0f0; #ff0; #f00"/>)");
        // The camera comes from the first Build above, so that call has to stay ahead of this one.
        // The role widgets add cameras of their own later.
        window->Get<Canvas>()->SetCamera(engine.cameras().First());
    }

    Ref<Node> Sample(std::string_view name) const { return window->FindBelow(name); }
    // One pixel, the middle of the node's rectangle on the screen, stands for the whole sample.
    // The sprite therefore has to be painted at its centre.
    Color Seen(std::string_view name) const {
        const Vector2 middle = ScreenRectOf(*Sample(name)).center();
        return picture.At(ToInt(middle.x), ToInt(middle.y));
    }

    Ref<Node> window;
    OffscreenDrawer drawer;
    Picture picture;
};

} // namespace

TEST_F(DrawingTest, EveryKindOfEffectReachesTheScreen) {
    effects()->ShowGray(Sample("grey"), true);
    effects()->ShowLockGray(Sample("locked"), true);
    effects()->ShowBlack(Sample("black")->Get<Image>(), true);
    effects()->ShowBlur(Sample("blur"), 0.03f);
    effects()->ShowBrightness(Sample("bright"), 1.6f);
    effects()->CreateEffect("Sparkle", Sample("sparkle"));
    const auto manager = UGuiEffectManager::Instance();
    manager->createRole("Flag", Sample("role"), {}, {200, 200})->SetCameraSize(0.4f);
    const auto culled = manager->createRole("Flag", Sample("culled"), {}, {200, 200});
    culled->SetCameraColor(Color::Green);
    // The camera clears to green here, yet the middle must still match the plain heart within
    // 0.05, so the green may not tint the model.
    culled->ColorCull = true;
    const auto shared = UUEffect::Create("halo");
    shared->m_renderWidth = shared->m_renderHeight = 200;
    shared->AddEffectNode("Halo");
    // The picture starts out elsewhere and is moved under its sample, where it becomes Child(0)
    // and gets its size.
    shared->CreateShowItem()->node()->SetParent(Sample("shared"));
    Sample("shared")->Child(0)->SetSize({200, 200});
    Step(5);
    picture = drawer.Capture();
    // A picture file is written only when the variable names a folder; otherwise the capture stays
    // in memory.
    if (const char* folder = std::getenv("DOZIV_SHOTS"))
        SavePng(picture, std::string(folder) + "/Effects.png");

    // This pixel close to the corner lies outside the samples, so it gives the bare background to
    // compare with.
    const Color background = picture.At(2, 2);
    EXPECT_GT(Seen("plain").r, Seen("plain").g + 0.2f);
    EXPECT_NEAR(Seen("grey").r, Seen("grey").g, 0.01f);
    EXPECT_LT(Seen("locked").r, Seen("grey").r);
    EXPECT_EQ(Seen("black"), Color::Black);
    EXPECT_GT(Seen("bright").g, Seen("plain").g);
    EXPECT_GT(Seen("sparkle").r, background.r + 0.2f);
    EXPECT_NEAR(Seen("role").r, Seen("plain").r, 0.05f);
    EXPECT_NEAR(Seen("culled").r, Seen("plain").r, 0.05f);
    EXPECT_NE(Seen("shared"), background);
    // The fourth of the seven tape colours, #0ff, falls in the middle, so green is close to 1
    // there.
    EXPECT_GT(Seen("tape").g, 0.9f);
}

TEST_F(DrawingTest, TheBlackScreenCallsBackInTheDarkAndBrightensAgain) {
    // Captures first and then reads the red of the plain heart, so each call sees the current
    // frame.
    const auto brightness = [&] { return picture = drawer.Capture(), Seen("plain").r; };
    Step();
    const float full = brightness();
    effects()->ShowBlackScreen(Count());
    // The screen is dark without a Step in between, while the callback still waits.
    EXPECT_EQ(brightness(), 0);
    EXPECT_EQ(calls, 0);
    Step(5);
    EXPECT_EQ(calls, 1);
    // Five frames, 0.5 s, after the call the callback has run and the picture is already halfway
    // back to full.
    EXPECT_NEAR(brightness(), full / 2, 0.02f);
    Step(6);
    EXPECT_EQ(brightness(), full);
}

} // namespace game
