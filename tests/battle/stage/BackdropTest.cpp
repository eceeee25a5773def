/*
 * Tests that SkyOverBand leaves out the part of the sky that a nearer band hides, without any
 * change to the picture. The scene is a red sky, a blue band before it and a ground, seen by one
 * camera. The first test checks the height of the cut by geometry, the second which mesh is drawn
 * in each frame, the third compares the rendered pixels with and without the cut. The cut mesh is
 * in place just while a camera draws; between frames the renderer holds the whole one.
 */
#include "battle/stage/backdrop/SkyOverBand.h"
#include "engine/Setup.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/paths/Paths.h"

namespace game::stage {
namespace {

class BackdropTest : public EngineTest {
protected:
    BackdropTest() {
        // A small picture keeps the pixel comparison quick.
        backend.size = {320, 180};
        RegisterEngine();
        RegisterClasses<SkyOverBand>();
        Assets::Get().AddFolder(ContentDir());
        Assets::Get().AddFile("Red.mat", "<Material shader='Opaque' _Color='#f00'/>");
        Assets::Get().AddFile("Blue.mat", "<Material shader='Opaque' _Color='#00f'/>");
        // The band's top edge lies at 0.7 above the ground, 14 ahead; the sky from -7 to 25, 26 ahead.
        Assets::Get().AddFile("Band.xml", "<Mesh vertices='-0.5 -0.5 0; -0.5 -0.19 0; 0.5 -0.19 0; 0.5 -0.5 0' "
                                          "triangles='0 1 2 0 2 3'/>");
        Build(R"(<Node>
            <Node name='Sky' pos='0 9 26' scale='66 32 1'><MeshRenderer mesh='Mesh/Quad' material='Red'/></Node>
            <Node id='band' name='Band' pos='0 2.6 14' scale='66 10 1'><MeshRenderer mesh='Band' material='Blue'/></Node>
            <Node name='Ground' scale='66 24 1' angles='90 0 0'>
              <MeshRenderer mesh='Mesh/Quad' material='Materials/Opaque'/></Node>
        </Node>)");
        // The background is black, so a cut that goes too high would show as a dark gap between
        // the red sky and the blue band.
        eye = Build("<Node><Camera fieldOfView='34' background='#000'/></Node>");
        sky = Node::FindInScene("Sky");
    }

    // The sky stays whole until a test calls this, which lets it be drawn uncut first.
    Ref<SkyOverBand> Cut() {
        const Ref<SkyOverBand> cut = sky->Add<SkyOverBand>();
        cut->band = Node::FindInScene("Band");
        return cut;
    }

    Ref<Node> eye;
    Ref<Node> sky;
};

TEST_F(BackdropTest, TheSkyIsCutJustBelowWhatTheCameraSeesOverTheBand) {
    const Ref<SkyOverBand> cut = Cut();
    Camera& camera = *eye->Get<Camera>();
    // For the eye at height 8 and z -10, the line over the edge meets the sky at 0.7 - 7.3 * 12 /
    // 24 = -2.95. On the quad that is (-2.95 - 9) / 32 = -0.373, and the margin makes it -0.393.
    struct Case {
        const char* where;
        Vector3 at;
        float below; // on the quad, from -0.5 to 0.5
    };
    // Over the edge at 0.7, 12 on to the sky: 0.7 + (0.7 - height) * 12 / (14 - z), then 9 + 32 * below, less 0.02.
    for (const Case& c : {Case{"low in front", {0, 2.36f, -16.04f}, (0.7f + (0.7f - 2.36f) * 12 / 30.04f - 9) / 32},
                          Case{"high in front", {0, 8, -10}, (0.7f + (0.7f - 8) * 12 / 24 - 9) / 32},
                          Case{"below the edge", {3, 0.2f, -10}, (0.7f + 0.5f * 12 / 24 - 9) / 32},
                          Case{"so high that it sees all", {0, 60, -10}, -0.48f}, Case{"behind", {0, 2, 20}, -0.48f},
                          Case{"beside", {40, 2, -10}, -0.48f}, Case{"below the band", {0, -3, -10}, -0.48f}}) {
        eye->SetPosition(c.at);
        // The bound of -0.48 less the margin is -0.5, the quad's bottom edge, where nothing is cut
        // away. The cases behind, beside and below the band expect just that.
        EXPECT_NEAR(cut->HiddenBelow(camera), std::max(c.below, -0.48f) - 0.02f, 1e-4f) << c.where;
    }
    eye->SetPosition({0, 2, -10});
    // In perspective this eye would give a cut at about -0.30. An orthographic camera has no lines
    // that spread from one point, so the sky is left whole.
    camera.orthographic = true;
    EXPECT_EQ(cut->HiddenBelow(camera), -0.5f);
}

TEST_F(BackdropTest, ACameraThatStandsStillSeesTheSameCutSkyFromFrameToFrame) {
    // So that what it draws first may be kept as it is.
    const Ref<SkyOverBand> cut = Cut();
    const Ref<MeshRenderer> renderer = sky->Get<MeshRenderer>();
    // Kept from before the first frame, to tell it from the cut mesh and to check that it comes
    // back.
    const Ref<Mesh> whole = renderer->mesh;
    std::vector<std::pair<const Mesh*, uint32_t>> seen;
    // Looks at the renderer from within the drawing, since after the frame the whole mesh is back.
    // The version tells whether the same mesh has been filled anew.
    eye->Get<Camera>()->onPreRender.Add(eye.get(),
                                        [&] { seen.emplace_back(renderer->mesh.get(), renderer->mesh->version); });
    eye->SetPosition({0, 2.36f, -16.04f});
    Step(3);
    eye->SetPosition({0, 8, -10});
    Step();
    // Three frames from the first place and one from the second. The test must stop here if that
    // fails, as the lines below index into the list.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NE(seen[1].first, whole.get());
    // Same mesh and same version: a camera at rest causes no rebuilding.
    EXPECT_EQ(seen[2], seen[1]);
    // After the move the same mesh object is used again, and a new version marks its changed
    // shape.
    EXPECT_EQ(seen[3].first, seen[2].first);
    EXPECT_NE(seen[3].second, seen[2].second);
    EXPECT_EQ(renderer->mesh, whole);
}

TEST_F(BackdropTest, TheCutSkyLooksTheSameAndIsWholeAgainOnceTheCameraHasDrawn) {
    OffscreenDrawer drawer;
    const Ref<MeshRenderer> renderer = sky->Get<MeshRenderer>();
    // A plain quad, and one whose colours change from its bottom to its top and so must follow the cut.
    for (const auto [mesh, material] :
         {std::pair("Mesh/Quad", "Red"), std::pair("Mesh/MeadowSky", "Materials/Opaque")}) {
        const Ref<Mesh> quad = Assets::Get().Load<Mesh>(mesh);
        renderer->mesh = quad;
        renderer->SetMaterial(Assets::Get().Load<Material>(material));
        for (const Vector3 at : {Vector3{0, 2.36f, -16.04f}, Vector3{0, 8, -10}, Vector3{2, 1.2f, -4}}) {
            eye->SetPosition(at);
            // Must follow the move, as the direction depends on where the eye stands.
            eye->LookAt({0, 1, 20});
            Step();
            // Captured before the component is added, so this is the picture to match.
            const Picture whole = drawer.Capture();
            const Ref<SkyOverBand> cut = Cut();
            Step();
            const Picture shown = drawer.Capture();
            ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
            // Counts the values that are off by more than 2; smaller differences may come from
            // interpolating over a shorter quad.
            int differ = 0;
            for (size_t i = 0; i < whole.pixels.size(); ++i)
                differ += std::abs(whole.pixels[i] - shown.pixels[i]) > 2 ? 1 : 0;
            EXPECT_EQ(differ, 0) << mesh << " from " << at.x << ", " << at.y << ", " << at.z;
            // Read after the frame, so this must be the whole mesh again, with its first corner at
            // the bottom and that corner's own uv and colour. A mesh may lack either of these,
            // hence the HasIndex checks.
            const Mesh& drawn = *renderer->mesh;
            EXPECT_EQ(drawn.vertices[0].y, -0.5f);
            EXPECT_EQ(drawn.uvs.HasIndex(0) ? drawn.uvs[0] : Vector2(),
                      quad->uvs.HasIndex(0) ? quad->uvs[0] : Vector2());
            EXPECT_EQ(drawn.colors.HasIndex(0) ? drawn.colors[0] : Color(),
                      quad->colors.HasIndex(0) ? quad->colors[0] : Color());
            // Removed at once, so that the next place is again drawn without a cut first.
            cut->DestroyComponentNow();
            renderer->mesh = quad;
        }
    }
}

} // namespace
} // namespace game::stage
