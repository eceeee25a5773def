/*
 * Follows a tree of nodes into the DrawList of its canvas: the order and batching of graphics,
 * clips and masks, what opaque pictures hide, and what a change does or does not rebuild. Tests
 * build markup through the fixture, change nodes or components, then read the list or a graphic's
 * mesh. Reading the list brings it up to date, so many checks follow a change without a Step; a
 * Step is needed where layout or a frame has to settle first. The helpers count on quads of four
 * vertices and six indices.
 */
#include "engine/assets/Texture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/Opacity.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/graphics/Outline.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Engine.h"
#include "tests/engine/canvas/CanvasFixture.h"

#include <functional>

namespace game {
namespace {

using CanvasTest = CanvasFixture;
using testing::ElementsAre;

// Each ModifyMesh call is one build of the graphic's mesh, so the count shows needless rebuilds.
// With breaks set, the first index points far past the four vertices of a plain image.
struct CountingModifier : MeshModifier {
    void ModifyMesh(CanvasMesh& mesh) override {
        ++builds;
        if (breaks)
            mesh.indices.First() = 99;
    }
    int builds = 0;
    bool breaks = false;
};

/// Lays a see-through quad over the mesh, or beside it.
struct CoveringModifier : MeshModifier {
    // Added after the graphic's own quads, so it is drawn over them; its half alpha keeps it from
    // counting as opaque.
    void ModifyMesh(CanvasMesh& mesh) override { mesh.AddRect(over, {0, 0, 1, 1}, Color(1, 1, 1, 0.5f)); }
    Rect over;
};

// Goes by the order in which vertices are stored, one colour per four. Where the indices put quads
// in another order, only DrawnColors shows what is drawn first.
std::vector<Color> QuadColors(const DrawList& list) {
    std::vector<Color> colors;
    for (size_t i = 0; i < list.vertices.size(); i += 4)
        colors.push_back(list.vertices[i].color);
    return colors;
}

/// Of each quad, in the order drawn.
std::vector<Color> DrawnColors(const DrawList& list) {
    std::vector<Color> colors;
    for (size_t i = 0; i < list.indices.size(); i += 6)
        colors.push_back(list.vertices[list.indices[i]].color);
    return colors;
}

// Positions alone, in stored order: a moved, added or removed quad makes a difference, a new
// colour does not.
std::vector<Vector3> Corners(const DrawList& list) {
    std::vector<Vector3> corners;
    for (const CanvasVertex& vertex : list.vertices)
        corners.push_back(vertex.position);
    return corners;
}

// Adds half the length of each triangle's cross product, so winding does not matter, but triangles
// that overlap count twice.
float AreaOf(const CanvasMesh& mesh) {
    const List<CanvasVertex> v = mesh.TriangleStream();
    float area = 0;
    for (int i = 0; i < v.Count(); i += 3)
        area += Cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position).Length() / 2;
    return area;
}

// The canvas takes the smaller of the two ratios to 1280 by 720 as its scale and grows along the
// other side. For 2400 by 1080 these are 1.875 and 1.5, so 1.5 wins and the size is 1600 by 720;
// for 640 by 480 it is 0.5, which gives 1280 by 960.
TEST_F(CanvasTest, FillsItsCameraAtAnyScreenSize) {
    const Ref<Canvas> canvas = Open("<Node name='Box' pos='100 -50' size='200 100'/>", 3);
    const struct {
        Vector2 screen, size;
        float scale;
    } cases[] = {{{1920, 1080}, {1280, 720}, 1.5f}, {{2400, 1080}, {1600, 720}, 1.5f}, {{640, 480}, {1280, 960}, 0.5f}};

    const Ref<Camera> camera = canvas->camera();
    for (const bool orthographic : {true, false}) {
        for (const auto& [screen, size, scale] : cases) {
            camera->orthographic = orthographic;
            backend.size = screen;
            Step();
            EXPECT_EQ(canvas->node()->size(), size);
            // The box is centred on (100, -50) and is 200 by 100, so its left edge lies on the
            // middle of the screen and its bottom 100 units below it, times the scale.
            EXPECT_THAT(ScreenRectOf(*At("Box")),
                        IsRect(screen.x / 2, screen.y / 2 - 100 * scale, 200 * scale, 100 * scale));
            // The middle of the screen is the canvas's origin, which lies at (-100, 50) as seen
            // from the box's centre.
            EXPECT_LT(Distance(*ScreenToLocal(*At("Box"), screen / 2, camera), {-100, 50}), 0.05f);
        }
    }

    // Without a camera the canvas falls back to the screen's own pixels, and it is listed under
    // null instead of under the camera it left.
    canvas->SetCamera(nullptr);
    EXPECT_THAT(ScreenRectOf(*canvas->node()), IsRect(0, 0, 640, 480));
    EXPECT_TRUE(CanvasSystem::CanvasesOf(camera.get()).IsEmpty());
    EXPECT_EQ(CanvasSystem::CanvasesOf(nullptr).Count(), 1);
}

TEST_F(CanvasTest, DrawsInTreeOrderUnlessANestedCanvasOverridesIt) {
    const Ref<Canvas> canvas = Open(R"(
        <Node name="Raised" pos="40 0" size="9 9"><Canvas sortingOrder="5" overrideSorting="true"/><Image color="red"/>
        </Node>
        <Node name="Faded" size="9 9"><CanvasGroup alpha="0.5"/><Image color="white"/>
          <Node size="9 9"><CanvasGroup alpha="0.5"/><Image color="blue"/></Node>
          <Node size="9 9" active="false"><Image/></Node>
        </Node>)");
    // Group alphas multiply down the tree: 0.5 for the outer image, 0.5 * 0.5 = 0.25 for the one
    // in the nested group.
    const Color white = Color::White.WithAlpha(0.5f), blue = Color::Blue.WithAlpha(0.25f);
    // Raised comes first in the tree but last here because of its order 5. The image on the
    // inactive node adds nothing.
    EXPECT_THAT(QuadColors(canvas->drawList()), ElementsAre(white, blue, Color::Red));
    ASSERT_EQ(canvas->drawList().batches.size(), 2);
    EXPECT_EQ(canvas->drawList().batches[1].sortingOrder, 5);

    The<Canvas>("Raised")->SetOverrideSorting(false);
    EXPECT_THAT(QuadColors(canvas->drawList()), ElementsAre(Color::Red, white, blue));
    // Disabling a nested canvas takes its graphics out altogether; they do not pass to the canvas
    // above.
    The<Canvas>("Raised")->SetEnabled(false);
    EXPECT_THAT(QuadColors(canvas->drawList()), ElementsAre(white, blue));
    At("Faded")->DestroyNow();
    EXPECT_TRUE(canvas->drawList().batches.empty());
}

TEST_F(CanvasTest, FindsWhatComesAndGoesBelowBranchesWithoutCanvasParts) {
    // A model's bones hold nothing of the canvas, and the canvas passes over them; what is put there later is drawn.
    const Ref<Canvas> canvas = Open(R"(
        <Node name="Model"><Node name="Bone"><Node name="Tip" size="9 9"/></Node></Node>
        <Node name="Plate" pos="40 0" size="9 9"><Image color="white"/></Node>)");
    EXPECT_THAT(QuadColors(canvas->drawList()), ElementsAre(Color::White));

    At("Bone")->SetPosition({5, 0, 0});
    // The canvas had passed over this branch until now, so adding a part has to open the way from
    // the tip up to the window. Red comes first, as Model stands before Plate.
    const Ref<Image> tip = At("Tip")->Add<Image>();
    tip->SetColor(Color::Red);
    EXPECT_THAT(QuadColors(canvas->drawList()), ElementsAre(Color::Red, Color::White));

    const Ref<Node> badge = Build("<Node name='Badge' size='9 9'><Image color='blue'/></Node>");
    Step();
    // The badge was built outside the window and has already been through a frame there. It
    // becomes Model's last child, so it is drawn after the tip and before the plate.
    badge->SetParent(At("Model"));
    EXPECT_THAT(QuadColors(canvas->drawList()), ElementsAre(Color::Red, Color::Blue, Color::White));

    tip->DestroyComponentNow();
    badge->SetParent(nullptr);
    EXPECT_THAT(QuadColors(canvas->drawList()), ElementsAre(Color::White));
    // Tip still exists without its image, and has to count again as soon as something drawable
    // hangs below it.
    badge->SetParent(At("Tip"));
    EXPECT_THAT(QuadColors(canvas->drawList()), ElementsAre(Color::Blue, Color::White));
}

TEST_F(CanvasTest, KnowsWhichBranchesHoldItsPartsThroughCopiesMovesAndDestruction) {
    Open(R"(<Node name="Model"><Node name="Bone"><Node name="Tip"/></Node></Node>
        <Node name="Plate"><Node name="Badge"><Image/></Node></Node>)");
    const char* const nodes[] = {"Model", "Bone", "Tip", "Plate"};
    // The changes build on one another, so their order matters: the copy made first is what still
    // keeps Model and Bone marked after the tip's image is gone.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a copy of the plate goes on the bone", [] { At("Plate")->Clone(At("Bone"))->SetName("Copy"); }},
        {"the tip takes an image", [] { At("Tip")->Add<Image>(); }},
        {"the tip's image is destroyed", [] { The<Image>("Tip")->DestroyComponentNow(); }},
        {"the copy is destroyed", [] { At("Copy")->DestroyNow(); }},
        {"the plate moves onto the tip", [] { At("Plate")->SetParent(At("Tip")); }},
        {"the badge leaves the plate", [] { At("Badge")->SetParent(nullptr); }},
    };
    // One row per change, one column per name in nodes. The fourth row shows the marks cleared all
    // the way up once the copy is destroyed; in the last row, Plate has lost its only part, and
    // with it every node above.
    const bool holds[][4] = {
        {true, true, false, true},   {true, true, true, true}, {true, true, false, true},
        {false, false, false, true}, {true, true, true, true}, {false, false, false, false},
    };
    for (int step = 0; step < 6; ++step) {
        changes[step].second();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(At(nodes[i])->HoldsCanvasParts(), holds[step][i]) << changes[step].first << ": " << nodes[i];
    }
}

TEST_F(CanvasTest, SettlesForWhatHangsOnBonesAndForTheSlotsOfALayout) {
    const Ref<Canvas> canvas = Open(R"(
        <Node name="Model"><Node name="Bone"><Node name="Arm"><Node name="Hand" size="5 5"/></Node>
          <Node name="Badge" size="9 9"><Image color="red"/></Node></Node></Node>
        <Node name="Row" size="100 10"><RowLayout/><Node name="Gap" size="20 10"/>
          <Node name="Plate" size="10 10"><Image color="white"/></Node></Node>)");
    // Each step starts from the state the one before left, and each has to move, add or remove
    // some vertex. Gap draws nothing itself; it shows only through Plate, which shifts when the
    // slot goes out or comes back 30 wide instead of 20.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a bone that carries a graphic turns", [] { At("Bone")->SetLocalAngles({0, 0, 30}); }},
        {"the graphic moves on its bone", [] { At("Badge")->SetLocalPosition({4, 0, 0}); }},
        {"its node goes out", [] { At("Badge")->SetActive(false); }},
        {"its node comes back", [] { At("Badge")->SetActive(true); }},
        {"the graphic is disabled", [] { The<Image>("Badge")->SetEnabled(false); }},
        {"and enabled", [] { The<Image>("Badge")->SetEnabled(true); }},
        {"the model moves into a layout", [] { At("Model")->SetParent(At("Row")); }},
        {"an empty slot of the layout goes out", [] { At("Gap")->SetActive(false); }},
        {"it comes back wider", [] { At("Gap")->SetActive(true), At("Gap")->SetSize({30, 10}); }},
        {"a bone below bones takes a graphic", [] { At("Hand")->Add<Image>(); }},
        {"the graphic is destroyed", [] { The<Image>("Hand")->DestroyComponentNow(); }},
        {"a graphic leaves the model", [] { At("Badge")->SetParent(nullptr); }},
    };
    for (const auto& [what, change] : changes) {
        // Copied out before the change, since the canvas rebuilds its list and a reference would
        // show the new state.
        const std::vector<Vector3> before = Corners(canvas->drawList());
        change();
        Step();
        EXPECT_NE(Corners(canvas->drawList()), before) << what;
    }
}

TEST_F(CanvasTest, BonesThatHoldNothingOfItMoveWithoutSettlingIt) {
    const Ref<Canvas> canvas = Open(R"(
        <Node name="Model"><Node name="Hip"><Node name="Leg"><Node name="Foot"/></Node><Node name="Tail"/></Node></Node>
        <Node size="9 9"><Image/></Node>)");
    // Both counters have to stand still: the revision rises when the canvas has to settle, the
    // version when its list changes. Nothing below Model is a canvas part, so turning, moving,
    // scaling, hiding and reordering those bones may touch neither.
    const uint64_t revision = canvas->node()->revision(), version = canvas->drawList().version;
    At("Leg")->SetLocalAngles({0, 0, 20});
    At("Foot")->SetLocalPosition({1, 2, 3});
    At("Hip")->SetLocalScale({2, 2, 2});
    At("Tail")->SetActive(false);
    At("Tail")->SetAsFirstSibling();
    Step();
    EXPECT_EQ(canvas->node()->revision(), revision);
    EXPECT_EQ(canvas->drawList().version, version);

    // Model is a direct child of the window, so its own move counts even though it draws nothing.
    At("Model")->SetLocalPosition({1, 0, 0});
    EXPECT_GT(canvas->node()->revision(), revision) << "a layout may place the children of the window";
}

TEST_F(CanvasTest, ClipsIntersectAndMasksNest) {
    const Ref<Canvas> canvas = Open(R"(
        <Node size="100 100"><Clip/>
          <Node pos="50 0" size="100 40"><Clip/>
            <Node size="500 500"><Image/></Node>
            <Node pos="30 0" size="10 10"><Image/></Node>
          </Node>
        </Node>
        <Node size="50 50"><Image/><Mask showGraphic="false"/>
          <Node size="50 50"><Image/><Mask/><Node size="9 9"><Image/></Node></Node>
        </Node>)");
    const std::vector<DrawBatch>& batches = canvas->drawList().batches;
    // The outer clip spans x -50 to 50, the inner one x 0 to 100 and y -20 to 20; both together
    // leave x 0 to 50, 40 high.
    EXPECT_THAT(*batches.at(0).clip, IsRect(0, -20, 50, 40));
    // The small image sits at x 75 to 85, beyond the cut at 50, so only the large one's six
    // indices remain.
    EXPECT_EQ(batches[0].indexCount, 6) << "what is wholly cut off is left out";

    std::vector<std::pair<DrawStep, int>> steps;
    for (size_t i = 1; i < batches.size(); ++i)
        steps.emplace_back(batches[i].step, batches[i].maskDepth);
    using enum DrawStep;
    // The outer mask's graphic is not shown, so it only pushes. The inner one is drawn at depth 1,
    // then pushed, its child is drawn at depth 2, and the pops unwind from the inside out.
    EXPECT_EQ(steps, (decltype(steps){{PushMask, 0}, {Draw, 1}, {PushMask, 1}, {Draw, 2}, {PopMask, 2}, {PopMask, 1}}));
}

// A row of a scroll view may put a part of itself above the rest by an order of its own; it stays cut to the view,
// and to a mask's rectangle, as its stencil is not there at that place in the order.
TEST_F(CanvasTest, ANestedCanvasOfItsOwnOrderIsStillCutByTheClipsAndMasksAboveIt) {
    const Ref<Canvas> canvas = Open(R"(
        <Node size="100 100"><Clip/>
          <Node pos="0 80" size="40 40"><Canvas overrideSorting="true" sortingOrder="5"/><Image/></Node>
          <Node pos="0 -20" size="40 40"><Canvas overrideSorting="true" sortingOrder="5"/><Image/></Node>
        </Node>
        <Node pos="200 0" size="50 50"><Image/><Mask showGraphic="false"/>
          <Node size="80 80"><Canvas overrideSorting="true" sortingOrder="6"/><Image/></Node>
        </Node>)");
    const std::vector<DrawBatch>& batches = canvas->drawList().batches;
    ASSERT_EQ(batches.size(), 4); // the mask's push and pop, then the two orders
    EXPECT_EQ(batches[2].sortingOrder, 5);
    ASSERT_TRUE(batches[2].clip);
    EXPECT_THAT(*batches[2].clip, IsRect(-50, -50, 100, 100));
    // The first row spans y 60 to 100, above the view's top at 50; the second, from -40 to 0, is
    // the one that is drawn.
    EXPECT_EQ(batches[2].indexCount, 6) << "the row wholly outside the view is left out";
    EXPECT_EQ(batches[3].sortingOrder, 6);
    EXPECT_EQ(batches[3].maskDepth, 0);
    ASSERT_TRUE(batches[3].clip);
    // The mask's 50 by 50 rectangle around x 200 becomes the clip, while maskDepth stays 0, as the
    // stencil is not used here.
    EXPECT_THAT(*batches[3].clip, IsRect(175, -25, 50, 50));
}

TEST_F(CanvasTest, RebuildsOnlyWhatChanged) {
    const Ref<Canvas> canvas = Open(R"(
        <Node name="Row"><RowLayout controlWidth="true"/><SizeFitter fitWidth="true"/><CanvasGroup/>
          <Node name="Text" size="0 30"><Label text="Gold"/></Node>
        </Node>)");
    const Ref<Label> label = The<Label>("Text");
    const auto counter = At("Text")->Add<CountingModifier>();
    Step();
    const uint64_t version = canvas->drawList().version;

    // Setting what is already set has to be free: three more frames may not raise the version.
    label->SetText("Gold");
    label->SetColor(Color::White);
    The<CanvasGroup>("Row")->SetAlpha(1);
    Step(3);
    EXPECT_EQ(canvas->drawList().version, version);

    At("Row")->SetAnchoredPosition({40, 0});
    The<CanvasGroup>("Row")->SetAlpha(0.5f);
    Step();
    EXPECT_GT(canvas->drawList().version, version);
    // Moving and fading change the list but not the label's mesh, so the one build from the first
    // Step still stands.
    EXPECT_EQ(counter->builds, 1);

    label->SetText("Diamonds");
    Step();
    // The new text also changes the width through the layout and the fitter, yet text and size
    // together may cost only one more build.
    EXPECT_EQ(counter->builds, 2);
}

TEST_F(CanvasTest, ModifiersRunInOrderAndABrokenMeshIsNotDrawn) {
    const Ref<Canvas> canvas = Open("<Node name='Box' size='10 10'><Image color='red'/><Outline color='blue'/></Node>");
    const Color blue = Color::Blue;
    // The outline puts four shifted copies before the image, so the image's own quad is drawn
    // last, on top.
    EXPECT_THAT(QuadColors(canvas->drawList()), ElementsAre(blue, blue, blue, blue, Color::Red));
    The<Outline>("Box")->SetEnabled(false);
    EXPECT_THAT(QuadColors(canvas->drawList()), ElementsAre(Color::Red));

    At("Box")->Add<CountingModifier>()->breaks = true;
    // Reading the list is what builds the broken mesh; the graphic is then left out whole, and an
    // error is logged.
    EXPECT_TRUE(canvas->drawList().indices.empty());
    log.ExpectError("incomplete triangle");
}

TEST_F(CanvasTest, AnOutlinedLabelRimsOnlyItsTextOfTheMoment) {
    const Ref<Canvas> canvas = Open("<Node name='Text' size='200 60'><Label text='Gold' size='20'/><Outline/></Node>");
    const Ref<Label> label = The<Label>("Text");
    // Four shifted copies and the text itself, four vertices a glyph.
    for (const auto& [text, glyphs] : {std::pair{"Gold", 4}, {"Ab", 2}, {"Diamonds", 8}, {"", 0}}) {
        label->SetText(text);
        Step();
        const CanvasMesh& mesh = label->mesh();
        // "Gold" takes 5 * 4 * 4 = 80 vertices and "Ab" after it only 40, so nothing of a longer
        // text may linger; the empty text leaves no rim either.
        EXPECT_EQ(mesh.vertices.Count(), 5 * 4 * glyphs) << text;
        EXPECT_EQ(mesh.indices.Count(), 5 * 6 * glyphs) << text;
    }
}

TEST_F(CanvasTest, AWideRimAroundALabelIsOneQuadAGlyphBeforeTheText) {
    const Ref<Canvas> canvas = Open("<Node name='Text' size='200 60'><Label text='Ab' size='40' color='#fff8'/>"
                                    "<Outline color='#000000c0' width='3'/></Node>"
                                    "<Node name='Box' pos='0 -100' size='10 10'><Image/><Outline width='3'/></Node>");
    // The copies stay in the mesh, for whoever draws it as plain triangles.
    EXPECT_EQ(The<Label>("Text")->mesh().vertices.Count(), 9 * 2 * 4);

    const auto quadsOf = [&](const DrawBatch& batch) {
        std::vector<std::pair<Rect, Color>> quads;
        const DrawList& list = canvas->drawList();
        // Walks the batch's own range of indices, six a quad. The second and the fifth index name
        // opposite corners, which is enough for the rectangle.
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6)
            quads.emplace_back(Rect::FromCorners(list.vertices[list.indices[i + 4]].position.xy(),
                                                 list.vertices[list.indices[i + 1]].position.xy()),
                               list.vertices[list.indices[i]].color);
        return quads;
    };
    const std::vector<DrawBatch>& batches = canvas->drawList().batches;
    ASSERT_EQ(batches.size(), 3u);
    // The rim is a batch of its own before the text, and a rimTexels above zero tells the two
    // apart.
    EXPECT_GT(batches[0].rimTexels, 0);
    EXPECT_EQ(batches[1].rimTexels, 0);
    const auto rim = quadsOf(batches[0]);
    const auto text = quadsOf(batches[1]);
    ASSERT_EQ(rim.size(), 2u);
    ASSERT_EQ(text.size(), 2u);
    for (size_t i = 0; i < rim.size(); ++i) {
        const Rect& glyph = text[i].first;
        // Each rim quad is its glyph's quad grown by the width of 3 on every side, so 6 wider and
        // 6 higher.
        EXPECT_THAT(rim[i].first, IsRect(glyph.x - 3, glyph.y - 3, glyph.width + 6, glyph.height + 6));
        EXPECT_EQ(rim[i].second.WithAlpha(1), Color::Black);
        // The rim fades with its text: 192/255 times 136/255 is about 0.40.
        EXPECT_NEAR(rim[i].second.a, (0xc0 / 255.0f) * (0x88 / 255.0f), 1e-5f);
    }
    // Other graphics keep their copies, and so does a label whose mesh another modifier changes after the rim.
    EXPECT_EQ(quadsOf(batches[2]).size(), 9u);
    At("Text")->Add<CountingModifier>();
    ASSERT_EQ(canvas->drawList().batches.size(), 2u);
    // With the mesh changed after the rim, the label is back to nine quads for each of its two
    // glyphs, in one batch.
    EXPECT_EQ(quadsOf(canvas->drawList().batches[0]).size(), 9u * 2);
}

/// The area that the list draws in `color`, and whether each of those vertices has the picture's point under it on
/// the rectangle `over`.
std::pair<float, bool> DrawnIn(const DrawList& list, Color color, const Rect& over) {
    float area = 0;
    bool even = true;
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const CanvasVertex& a = list.vertices[list.indices[i]];
        const CanvasVertex& b = list.vertices[list.indices[i + 1]];
        const CanvasVertex& c = list.vertices[list.indices[i + 2]];
        // Looks at the first vertex only, which is enough as long as a quad has one colour.
        if (a.color != color)
            continue;
        area += Cross(b.position - a.position, c.position - a.position).Length() / 2;
        // On a place from -50 that is 100 wide, x 0 has to have u 0.5. Cutting a quad must not
        // shift or stretch its picture.
        for (const CanvasVertex* v : {&a, &b, &c})
            even = even && Distance(v->uv, {(v->position.x - over.x) / over.width,
                                            (v->position.y - over.y) / over.height}) < 1e-4f;
    }
    return {area, even};
}

TEST_F(CanvasTest, LeavesOutWhatOpaqueGraphicsHide) {
    // The first image begins the batch, which the others join.
    const char* const nodes = R"(
        <Node pos="300 0" size="10 10"><Image/></Node>
        <Node name="Under" size="100 100"><Image color="#f008"/></Node>
        %s)";
    const Color under = Color::Parse("#f008").value();
    const Rect place{-50, -50, 100, 100};
    // Under covers 100 by 100, so 10000 when nothing is cut. The 100 by 60 cover at y 20 spans y
    // -10 to 50 and leaves a strip of 100 by 40; the 60 by 60 one leaves a frame of 10000 - 3600.
    // Those that hide nothing are see-through, at another depth, turned, clipped or masked, and
    // the last covers only a fifth.
    const struct {
        const char* over;
        float shown; // of Under
    } cases[] = {
        {"<Node size='100 100'><Image/></Node>", 0},
        {"<Node size='120 120' pos='5 5'><Image color='#0f0'/></Node>", 0},
        {"<Node size='100 60' pos='0 20'><Image/></Node>", 4000},
        {"<Node size='60 60' pos='0 0'><Image/></Node>", 10000 - 3600},
        // What does not hide it, or hides too little to be worth cutting out.
        {"<Node size='100 100'><Image color='#fffe'/></Node>", 10000},
        {"<Node size='100 100'><CanvasGroup alpha='0.9'/><Image/></Node>", 10000},
        {"<Node size='100 100' pos='0 0 5'><Image/></Node>", 10000},
        {"<Node size='100 100' angles='0 0 45'><Image/></Node>", 10000},
        {"<Node size='100 100'><Clip/><Node size='100 100'><Image/></Node></Node>", 10000},
        {"<Node size='100 100'><Image/><Mask showGraphic='false'/><Node size='100 100'><Image/></Node></Node>", 10000},
        {"<Node size='100 20'><Image/></Node>", 10000},
    };
    for (const auto& [over, shown] : cases) {
        char text[1024];
        std::snprintf(text, sizeof text, nodes, over);
        const Ref<Canvas> canvas = Open(text);
        const auto [area, even] = DrawnIn(canvas->drawList(), under, place);
        EXPECT_NEAR(area, shown, 0.5f) << over;
        EXPECT_TRUE(even) << over;
        canvas->node()->DestroyNow();
    }
}

TEST_F(CanvasTest, AnOpaqueGraphicHidesWhatLiesBelowItInTheSamePlaceOnly) {
    // Hidden in part, the image below is drawn in the part that shows; hidden wholly, it is drawn only where it begins
    // a batch, which tells the size at which its picture is drawn.
    const Ref<Canvas> canvas = Open(R"(
        <Node name="Under" size="100 100"><Image color="#f008"/></Node>
        <Node name="Over" size="100 100"><Image/></Node>)");
    // Under comes first here and so begins the batch; it stays whole though Over covers it fully.
    EXPECT_NEAR(DrawnIn(canvas->drawList(), Color::Parse("#f008").value(), {-50, -50, 100, 100}).first, 10000, 0.5f);

    // Hidden below an opaque picture's middle, but not its edges, which filtering blurs.
    const auto texture = New<Texture>(40, 40);
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
        <rect x="10" y="10" width="20" height="20" fill="#fff"/></svg>)";
    texture->encoded.assign(svg.begin(), svg.end());
    Opacity& opacity = Engine::Service<Opacity>();
    // The white square covers 0.25 to 0.75 of the picture. From 0.4 to 0.6 lies well inside it;
    // the second rectangle reaches exactly to its edges, where filtering mixes in clear texels.
    EXPECT_TRUE(opacity.IsOpaque(texture.get(), {0.4f, 0.4f, 0.2f, 0.2f}));
    EXPECT_FALSE(opacity.IsOpaque(texture.get(), {0.25f, 0.25f, 0.5f, 0.5f}));
    EXPECT_FALSE(opacity.IsOpaque(texture.get(), {0, 0, 1, 1}));
    // No texture means a plain fill, which is opaque everywhere.
    EXPECT_TRUE(opacity.IsOpaque(nullptr, {0, 0, 1, 1}));
    // The same inner rectangle passed above; once the texture repeats it no longer counts as
    // opaque.
    texture->repeats = true;
    EXPECT_FALSE(opacity.IsOpaque(texture.get(), {0.4f, 0.4f, 0.2f, 0.2f}));
}

TEST_F(CanvasTest, AFrameIsNotDrawnWhereItsPictureIsClear) {
    const auto frame = New<Texture>(40, 40);
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
        <rect x="0" y="0" width="40" height="40" fill="none" stroke="#fff" stroke-width="8"/></svg>)";
    frame->encoded.assign(svg.begin(), svg.end());
    // Half of the 8 wide stroke falls inside the picture, 4 of 40 pixels, so it is clear from 0.1
    // to 0.9. The second rectangle reaches exactly to the stroke and fails.
    EXPECT_TRUE(Engine::Service<Opacity>().IsClear(frame.get(), {0.3f, 0.3f, 0.4f, 0.4f}));
    EXPECT_FALSE(Engine::Service<Opacity>().IsClear(frame.get(), {0.1f, 0.1f, 0.8f, 0.8f}));

    const Ref<Canvas> canvas = Open("<Node name='Frame' size='100 100'><Image/></Node>");
    The<Image>("Frame")->SetSprite(frame->sprite());
    // Cut as much of the middle as is clear also where filtering reaches, with its picture where it was.
    const auto [area, even] = DrawnIn(canvas->drawList(), Color::White, {-50, -50, 100, 100});
    // The clear inside would be 80 by 80 at this size; the hole is only 60 by 60, which keeps
    // filtered stroke pixels drawn.
    EXPECT_NEAR(area, 10000 - 60 * 60, 0.5f);
    EXPECT_TRUE(even);
}

TEST_F(CanvasTest, LargeOpaqueQuadsAreDrawnApartAfterTheRestOfTheirGraphic) {
    // A box of 400 by 400, with a clear quad added after it; a small opaque image stays with the rest.
    const Ref<Canvas> canvas = Open("<Node name='Box' size='400 400' pivot='0 0'><Image/></Node>"
                                    "<Node name='Small' pos='600 0' size='40 40'><Image/></Node>");
    const Ref<CoveringModifier> covering = At("Box")->Add<CoveringModifier>();
    const Color clear(1, 1, 1, 0.5f);
    const struct {
        Rect over;
        bool apart;
    } cases[] = {{{400, 0, 50, 50}, true}, {{350, 350, 100, 100}, false}};
    // The first quad begins at x 400, just beside the box, so the box may be drawn after it; the
    // second covers the box's top right corner and has to stay on top.
    for (const auto& [over, apart] : cases) {
        SCOPED_TRACE(over.x);
        covering->over = over;
        // Writing the field tells the graphic nothing; switching the modifier off and on makes it
        // rebuild its mesh.
        covering->SetEnabled(false);
        covering->SetEnabled(true);
        Step();
        const DrawList& list = canvas->drawList();
        std::vector<std::pair<bool, uint32_t>> batches;
        for (const DrawBatch& batch : list.batches)
            batches.emplace_back(batch.opaque, batch.indexCount);
        if (apart) {
            // The box's quad still tells the size at which the picture is drawn, also for the small image that
            // would have joined its batch.
            EXPECT_THAT(DrawnColors(list), ElementsAre(clear, Color::White, Color::White));
            EXPECT_THAT(batches, ElementsAre(std::pair(false, 6u), std::pair(true, 6u), std::pair(false, 6u)));
            // Points to the first index of the box's quad: the clear quad takes indices 0 to 5,
            // the box 6 to 11 and the small image 12 to 17. The box's own batch needs no such
            // pointer.
            EXPECT_EQ(list.batches[0].sizedBy, std::optional(6u));
            EXPECT_EQ(list.batches[1].sizedBy, std::nullopt);
            EXPECT_EQ(list.batches[2].sizedBy, std::optional(6u));
        } else {
            // Drawn after the clear quad, the box would hide it.
            EXPECT_THAT(DrawnColors(list), ElementsAre(Color::White, clear, Color::White));
            // All three quads stay in a single batch of 18 indices, in the order they were added.
            EXPECT_THAT(batches, ElementsAre(std::pair(false, 18u)));
        }
    }
}

TEST_F(CanvasTest, WhatLiesWithinALargeOpaqueQuadIsKeptWithIt) {
    // Pictures of their own, see-through so that none hides the box: in order, within it, across its edge, within it
    // over the latter, within it clear of both, a camera's within it, and beside it.
    const Ref<Canvas> canvas = Open(R"(<Image name='Box' rect='0 0 400 400'/>
        <RawImage name='In' rect='-100 100 50 50'/><RawImage name='Edge' rect='200 -100 60 60'/>
        <RawImage name='OverEdge' rect='180 -100 20 20'/><RawImage name='After' rect='-100 -100 50 50'/>
        <RawImage name='Target' rect='0 0 20 20'/><RawImage name='Beside' rect='400 0 50 50'/>)");
    std::map<const Texture*, std::string> names;
    for (const char* name : {"In", "Edge", "OverEdge", "After", "Target", "Beside"}) {
        const Ref<Texture> texture = New<Texture>(4, 4);
        // Target gets no pixels, like a texture that a camera draws into.
        if (std::string_view(name) != "Target")
            texture->pixels.assign(4 * 4 * 4, 128);
        The<RawImage>(name)->SetTexture(texture);
        names[texture.get()] = name;
    }
    Step();
    const DrawList& list = canvas->drawList();
    std::vector<std::pair<std::string, std::optional<uint32_t>>> kept;
    for (const DrawBatch& batch : list.batches)
        kept.emplace_back(batch.texture.IsNull() ? "Box" : names[batch.texture.get()], batch.keptWith);
    // keptWith holds the number of the opaque quad's batch, which is the first; the box's own
    // batch names itself.
    const std::optional<uint32_t> box = 0u;
    // The box spans -200 to 200. Edge reaches x 230 and is not kept; OverEdge lies inside the box
    // but over Edge, so it has to stay behind Edge in the order. After touches neither of them and
    // is kept, although it comes later.
    EXPECT_THAT(kept, ElementsAre(std::pair("Box", box), std::pair("In", box), std::pair("Edge", std::nullopt),
                                  std::pair("OverEdge", std::nullopt), std::pair("After", box),
                                  std::pair("Target", std::nullopt), std::pair("Beside", std::nullopt)));
}

TEST_F(CanvasTest, NineSliceKeepsItsCornersAndFillsCoverTheirShare) {
    Open("<Node name='Box' size='200 100' pivot='0 0'><Image/></Node>");
    const Ref<Image> image = The<Image>("Box");
    const auto sprite = New<Sprite>(New<Texture>(40, 40), Rect{0, 0, 40, 40});
    sprite->border = {10, 10, 10, 10};
    image->SetSprite(sprite);
    // Nine patches of four vertices each. Vertex 1 is the inner corner of the bottom left patch:
    // 10 units in on the node and 10 of 40 pixels, 0.25, in the picture.
    ASSERT_EQ(image->mesh().vertices.Count(), 9 * 4);
    EXPECT_EQ(image->mesh().vertices[1].position, Vector3(10, 10, 0));
    EXPECT_EQ(image->mesh().vertices[1].uv, Vector2(0.25f, 0.25f));

    // Where a fill of 0.25 has to lie on the 200 by 100 box: a quarter of the width or height, or
    // for the round fills the quadrant beside the top middle, to the right when clockwise. Each is
    // 5000 in area.
    const std::pair<ImageFill, Rect> quarters[] = {
        {ImageFill::FromLeft, {0, 0, 50, 100}},     {ImageFill::FromRight, {150, 0, 50, 100}},
        {ImageFill::FromBottom, {0, 0, 200, 25}},   {ImageFill::FromTop, {0, 75, 200, 25}},
        {ImageFill::Clockwise, {100, 50, 100, 50}}, {ImageFill::CounterClockwise, {0, 50, 100, 50}}};
    for (const auto& [fill, box] : quarters) {
        SCOPED_TRACE(EnumName(fill));
        image->SetFill(fill);
        image->SetFillAmount(0.25f);
        EXPECT_NEAR(AreaOf(image->mesh()), 5000, 1);
        // A tenth of a unit of room on each side, so that rounding does not fail a vertex on the
        // border.
        const Rect roomy{box.x - 0.1f, box.y - 0.1f, box.width + 0.2f, box.height + 0.2f};
        for (const CanvasVertex& vertex : image->mesh().vertices)
            EXPECT_TRUE(roomy.Contains(vertex.position.xy()));
        // An amount that is not a number draws nothing, rather than spreading into the vertices.
        image->SetFillAmount(std::nanf(""));
        EXPECT_TRUE(image->mesh().indices.IsEmpty());
    }

    image->SetFill(ImageFill::None);
    // Two borders of 10 do not fit in a width of 8. The area of 8 * 100 would come out larger if
    // the corners overlapped.
    At("Box")->SetSize({8, 100});
    EXPECT_NEAR(AreaOf(image->mesh()), 800, 1) << "corners shrink rather than overlap";
}

} // namespace
} // namespace game
