#include "base/File.h"
#include "base/Format.h"
#include "engine/Setup.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Template.h"
#include "tests/engine/shots/Shot.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/paths/Paths.h"

#include <functional>

namespace game {
namespace {

MATCHER_P(Shows, text, "") {
    const Color off = arg - Color::Parse(text).value();
    return Vector3(off.r, off.g, off.b).Length() < 0.02f;
}

struct Pass final : ScreenEffect {
    Ref<Material> PreparePass() override { return material; }
    Ref<Material> material;
};

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        backend.size = {640, 360};
        RegisterEngine();
        Assets::Get().AddFolder(ContentDir());
        // A square seen from both sides whose normals point out of its corners, so that its outline is a rim around it.
        Assets::Get().AddFile("Tile.xml",
                              "<Mesh vertices='-0.5 -0.5 0; -0.5 0.5 0; 0.5 0.5 0; 0.5 -0.5 0' "
                              "normals='-1 -1 0; -1 1 0; 1 1 0; 1 -1 0' triangles='0 1 2 0 2 3 2 1 0 3 2 0'/>");
    }

    /// A camera of its own that sees one design pixel to a world unit, and a canvas in front of it.
    Ref<Camera> Open(const std::string& nodes, int depth = 0) {
        const Ref<Camera> camera =
            Build("<Node><Camera orthographic='true' orthographicSize='360'/></Node>")->Get<Camera>();
        camera->SetDepth(depth);
        camera->clearMode = ClearMode::Depth;
        camera->node()->SetPosition({depth * 5000.0f, 0, -100});
        Build("<Node><Canvas/>" + nodes + "</Node>")->Get<Canvas>()->SetCamera(camera);
        return camera;
    }
    void Draw() {
        Step();
        picture = drawer.Capture();
        SaveShot();
    }
    /// In design pixels from the middle.
    Color At(float x, float y) const {
        const float scale = picture.height / Canvas::DesignSize.y;
        return picture.At(picture.width / 2 + x * scale, picture.height / 2 + y * scale);
    }

    OffscreenDrawer drawer;
    Picture picture;
};

TEST_F(DrawingTest, SiblingsSortingOrdersAndCamerasStack) {
    Open("<Image rect='300 0 100 100' color='#fff'/>", 1);
    // The grey image has a state of its own, so the batcher is tempted to draw the blue one with the red.
    Open(R"(<Image rect='0 200 100 100' color='#0ff'><Canvas overrideSorting='true' sortingOrder='5'/></Image>
            <Image rect='0 0 800 600' color='#f00'/>
            <Image rect='0 0 400 200' color='#888' material='Materials/ImgGray'/>
            <Image rect='0 0 100 100' color='#00f'/>
            <Image rect='0 -200 100 100' color='#00ff0080'/>)");
    Draw();
    EXPECT_THAT(At(500, 0), Shows("#000"));
    EXPECT_THAT(At(-300, 0), Shows("#f00"));
    EXPECT_THAT(At(150, 0), Shows("#888"));
    EXPECT_THAT(At(0, 0), Shows("#00f"));
    EXPECT_THAT(At(0, -200), Shows("#7f8000"));
    EXPECT_THAT(At(0, 200), Shows("#0ff"));
    EXPECT_THAT(At(300, 0), Shows("#fff"));
}

TEST_F(DrawingTest, ClipsAndMasksCutOnlyTheirChildren) {
    Open(R"(<Clip rect='-300 100 200 100'><Image rect='0 0 400 400' color='#f00'/></Clip>
            <Image rect='300 0 200 200' sprite='UI/Skin/Art/Circle'><Mask showGraphic='false'/>
              <Image rect='0 100 400 200' color='#00f'/>
            </Image>
            <Image rect='300 -200 100 100' color='#fff'/>)");
    Draw();
    EXPECT_THAT(At(-203, 147), Shows("#f00"));
    EXPECT_THAT(At(-197, 100), Shows("#000"));
    EXPECT_THAT(At(-300, 47), Shows("#000"));
    EXPECT_THAT(At(300, 90), Shows("#00f"));
    EXPECT_THAT(At(390, 90), Shows("#000"));
    EXPECT_THAT(At(300, -50), Shows("#000"));
    EXPECT_THAT(At(300, -200), Shows("#fff"));
}

// The rows of a scroll view may hold a part drawn by an order of its own, or an effect that a renderer draws: neither
// shows past the view.
TEST_F(DrawingTest, WhatIsDrawnApartBelowAClipIsStillCutByIt) {
    Open(R"(<Clip rect='-200 0 200 200'>
              <Image rect='0 -100 300 100' color='#f00'><Canvas overrideSorting='true' sortingOrder='5'/></Image>
              <Node pos='0 80 -10' scale='900 900 1'><SpriteRenderer sprite='UI/Skin/Art/Round' color='#00f'/></Node>
            </Clip>)");
    Draw();
    EXPECT_THAT(At(-200, -75), Shows("#f00"));
    EXPECT_THAT(At(-80, -75), Shows("#000"));
    EXPECT_THAT(At(-200, 80), Shows("#00f"));
    EXPECT_THAT(At(-200, 120), Shows("#000"));
    EXPECT_THAT(At(-80, 80), Shows("#000"));
}

TEST_F(DrawingTest, MaterialsChangeTheLookOfImages) {
    Assets::Get().AddFile("Flag.svg", "<svg width='64' height='64'><rect width='64' height='32' fill='#f00'/>"
                                      "<rect y='32' width='64' height='32' fill='#00f'/></svg>");
    Assets::Get().AddFile("Dim.mat", "<Material shader='ImageEffect/ImgBrightness' _Brightness='0.5'/>");
    Assets::Get().AddFile("Soft.mat", "<Material shader='ImageEffect/ImgBlur' _Distance='0.4'/>");
    Assets::Get().AddFile("Edge.mat", "<Material shader='ImageEffect/ImgAlpha' _AlphaTY='0'/>");
    Assets::Get().AddFile("Cut.mat", "<Material shader='ImageEffect/ImgMask' _MaskTex='Flag'/>");
    Assets::Get().AddFile("Swept.mat", "<Material shader='RoleClip' _ShowHeight='0'/>");
    const struct {
        const char *material, *upper, *lower;
    } cases[] = {
        {"", "#f00", "#00f"},
        {"Shader/UIGrayScaleMat", "#4c4c4c", "#1d1d1d"},
        {"Materials/ImgBlack", "#000", "#000"},
        {"Materials/Additive", "#ff0", "#0ff"},
        {"Dim", "#800000", "#000080"},
        {"Soft", "#ea0015", "#1500ea"},
        {"Edge", "#808000", "#00f"},
        {"Cut", "#f00", "#0f0"},
        {"Swept", "#f00", "#0f0"},
    };
    Open("<Image rect='0 0 900 600' color='#0f0'/><Image name='it' rect='0 0 400 400' sprite='Flag'/>");
    for (const auto& [material, upper, lower] : cases) {
        Node::FindInScene("it")->Get<Graphic>()->SetMaterial(Assets::Get().Load<Material>(material));
        Draw();
        EXPECT_THAT(At(0, 100), Shows(upper)) << material;
        EXPECT_THAT(At(0, -100), Shows(lower)) << material;
    }
}

// The canvas's list stays as it is while its material changes, yet each change shows in the next frame.
TEST_F(DrawingTest, AChangeOfAnImagesMaterialShowsAtOnceThoughTheCanvasIsNotBuiltAgain) {
    Assets::Get().AddFile("Flag.svg", "<svg width='64' height='64'><rect width='64' height='32' fill='#f00'/>"
                                      "<rect y='32' width='64' height='32' fill='#00f'/></svg>");
    Assets::Get().AddFile("Tint.mat", "<Material shader='Plain' _Color='#fff'/>");
    Open("<Image rect='0 0 900 600' color='#0f0'/><Image name='it' rect='0 0 400 400' sprite='Flag' material='Tint'/>");
    const Ref<Node> image = Node::FindInScene("it");
    const Ref<Material> tint = image->Get<Graphic>()->material();
    Draw();
    const uint64_t version = image->parent()->Get<Canvas>()->drawList().version;
    const struct {
        const char* change;
        std::function<void()> make;
        const char *upper, *lower;
    } cases[] = {
        {"as it was", [] {}, "#f00", "#00f"},
        {"dimmed", [&] { tint->SetColor("_Color", Color::Parse("#808080").value()); }, "#800000", "#000080"},
        {"tinted", [&] { tint->SetColor("_Color", Color::Parse("#0f0").value()); }, "#000", "#000"},
        {"back to white", [&] { tint->SetColor("_Color", Color::White); }, "#f00", "#00f"},
        {"moved in the picture", [&] { tint->SetTextureOffset(Material::MainTexture, {0, 0.5f}); }, "#00f", "#f00"},
    };
    for (const auto& [change, make, upper, lower] : cases) {
        make();
        Draw();
        EXPECT_THAT(At(0, 100), Shows(upper)) << change;
        EXPECT_THAT(At(0, -100), Shows(lower)) << change;
        EXPECT_THAT(At(350, 0), Shows("#0f0")) << change;
    }
    EXPECT_EQ(image->parent()->Get<Canvas>()->drawList().version, version);
}

// Materials of one look share the device's program, whose uniforms hold the values of the last one drawn: each picture
// shows its own material's values, and a change of one, or another material in its place, shows in the next frame.
TEST_F(DrawingTest, MaterialsOfOneLookEachShowTheirOwnValuesAndTheirChangesAtOnce) {
    Assets::Get().AddFile("Dim.mat", "<Material shader='ImageEffect/ImgBrightness' _Brightness='0.5'/>");
    Open("<Image name='left' rect='-200 0 200 200' color='#fff' material='Dim'/>"
         "<Image name='right' rect='200 0 200 200' color='#fff'/>");
    const Ref<Graphic> left = Node::FindInScene("left")->Get<Graphic>();
    const Ref<Graphic> right = Node::FindInScene("right")->Get<Graphic>();
    const Ref<Material> dim = left->material();
    const Ref<Material> other = dim->Copy();
    other->SetFloat("_Brightness", 0.25f);
    const struct {
        const char* change;
        std::function<void()> make;
        const char *leftShows, *rightShows;
    } cases[] = {
        {"one alone", [] {}, "#808080", "#fff"},
        {"its value changed", [&] { dim->SetFloat("_Brightness", 0.75f); }, "#bfbfbf", "#fff"},
        {"a second of the look", [&] { right->SetMaterial(other); }, "#bfbfbf", "#404040"},
        {"the first changed again", [&] { dim->SetFloat("_Brightness", 1); }, "#fff", "#404040"},
        {"the second alone", [&] { left->SetMaterial(nullptr); }, "#fff", "#404040"},
        {"a copy in its place", [&] { right->SetMaterial(dim->Copy()); }, "#fff", "#fff"},
        {"the copy dimmed", [&] { right->material()->SetFloat("_Brightness", 0.5f); }, "#fff", "#808080"},
    };
    for (const auto& [change, make, leftShows, rightShows] : cases) {
        make();
        Draw();
        EXPECT_THAT(At(-200, 0), Shows(leftShows)) << change;
        EXPECT_THAT(At(200, 0), Shows(rightShows)) << change;
    }
}

// What the device is told of a mesh's material follows each change of it in the next frame.
TEST_F(DrawingTest, AChangeOfAMeshsMaterialShowsAtOnce) {
    Assets::Get().AddFile("Rimmed.mat", "<Material shader='ToonOutline' _Outline='0' _OutlineColor='#0f0'/>");
    Open("");
    const Ref<Node> tile =
        Build("<Node pos='0 0 -10' scale='150 150 1'><SkinnedMeshRenderer mesh='Tile' material='Rimmed'/></Node>");
    const Ref<Material> material = Assets::Get().Load<Material>("Rimmed");
    Draw();
    EXPECT_THAT(At(0, 85), Shows("#000"));
    const struct {
        const char* change;
        std::function<void()> make;
        const char* rim;
    } cases[] = {
        {"a rim", [&] { material->SetFloat("_Outline", 30); }, "#0f0"},
        {"of another colour", [&] { material->SetColor("_OutlineColor", Color::Parse("#f0f").value()); }, "#f0f"},
        {"none again", [&] { material->SetFloat("_Outline", 0); }, "#000"},
    };
    for (const auto& [change, make, rim] : cases) {
        make();
        Draw();
        EXPECT_THAT(At(0, 85), Shows(rim)) << change;
    }
    EXPECT_EQ(tile->GetBelow<SkinnedMeshRenderer>()->sharedMaterial(), material);
}

TEST_F(DrawingTest, DrawingsStaySharpWhenEnlarged) {
    Open("<Image rect='0 0 600 600' sprite='UI/Skin/Art/Circle'/>");
    Draw();
    EXPECT_THAT(At(206, 206), Shows("#fff"));
    EXPECT_THAT(At(212, 212), Shows("#000"));
}

TEST_F(DrawingTest, ADrawingOfManyShapesIsShownLessSharpRatherThanRefusedWhenEnlarged) {
    std::string groups;
    for (int i = 0; i < 20000; ++i)
        groups += "<g/>";
    Assets::Get().AddFile("Crowded.svg", "<svg width='100' height='100'><rect width='100' height='100' fill='red'/>" +
                                             groups + "</svg>");
    Open("<Image rect='0 0 600 600' sprite='Crowded'/>");
    Draw();
    EXPECT_THAT(At(0, 0), Shows("#f00"));
}

TEST_F(DrawingTest, TheWorldIsSortedByDepthAndOrder) {
    Assets::Get().AddFile("Red.mat", "<Material shader='Opaque' _Color='#f00'/>");
    Open("<Image rect='0 -200 900 100' color='#888'/>");
    Build(R"(<Node>
        <Node pos='0 0 -20' scale='200 200 1'><MeshRenderer mesh='Mesh/Quad' material='Red'/></Node>
        <Node pos='0 0 -10' scale='300 300 1'><MeshRenderer mesh='Mesh/Quad' material='Materials/Opaque'/></Node>
        <Node pos='0 0 -5' scale='2000 200 1'><SpriteRenderer sprite='UI/Skin/Art/Round' color='#00f' sortingOrder='9'/></Node>
        <Node><LineRenderer points='-200 -300 0; -200 -100 0' width='20' color='#0f0' sortingOrder='-1'/></Node>
        <Node pos='200 -200'><ParticleSystem burst='1' startSize='50' startSpeed='0' alphaOverLife='0 1' color='#ff0'/></Node>
    </Node>)");
    Draw();
    EXPECT_THAT(At(0, 0), Shows("#f00"));
    EXPECT_THAT(At(125, 0), Shows("#fff"));
    EXPECT_THAT(At(200, 0), Shows("#00f"));
    EXPECT_THAT(At(-200, -120), Shows("#0f0"));
    EXPECT_THAT(At(-200, -200), Shows("#888"));
    EXPECT_THAT(At(200, -200), Shows("#ff0"));
}

TEST_F(DrawingTest, TheBackgroundIsDrawnFirstAndBehindEverythingElse) {
    // Nearer than all and of a higher sorting order, on the device and built on the processor alike.
    Assets::Get().AddFile("Back.mat", "<Material shader='Opaque' renderQueue='1000' _Color='#0f0'/>");
    Assets::Get().AddFile("Red.mat", "<Material shader='Opaque' _Color='#f00'/>");
    Open("<Image rect='0 -250 100 100' color='#888'/>");
    Build(R"(<Node>
        <Node pos='0 0 -20' scale='200 200 1'><MeshRenderer mesh='Mesh/Quad' material='Red'/></Node>
        <Node><LineRenderer points='250 -100 -20; 250 100 -20' width='20' color='#00f'/></Node>
        <Node pos='-200 0 -60' scale='400 700 1'><MeshRenderer mesh='Mesh/Quad' material='Back' sortingOrder='9'/></Node>
        <Node><LineRenderer points='200 -350 -60; 200 350 -60' width='400' material='Back' sortingOrder='9'/></Node>
    </Node>)");
    Draw();
    EXPECT_THAT(At(-50, 0), Shows("#f00"));
    EXPECT_THAT(At(50, 0), Shows("#f00"));
    EXPECT_THAT(At(250, 0), Shows("#00f"));
    EXPECT_THAT(At(-300, 0), Shows("#0f0"));
    EXPECT_THAT(At(300, 0), Shows("#0f0"));
    EXPECT_THAT(At(0, -250), Shows("#888"));
}

TEST_F(DrawingTest, OfBackgroundsTheNearestShowsAndNoneHasAnOutline) {
    Assets::Get().AddFile("Near.mat", "<Material shader='Opaque' renderQueue='1000' _Color='#0f0'/>");
    Assets::Get().AddFile("Far.mat", "<Material shader='Opaque' renderQueue='1000' _Color='#00f'/>");
    Assets::Get().AddFile("Toon.mat", "<Material shader='ToonOutline' renderQueue='1000' _Color='#f00' "
                                      "_SColor='#f00' _HColor='#f00' _Outline='30' _OutlineColor='#ff0'/>");
    Open("");
    Build(R"(<Node>
        <Node pos='-150 0 -20' scale='300 300 1'><MeshRenderer mesh='Mesh/Quad' material='Near'/></Node>
        <Node pos='-50 0 -10' scale='300 300 1'><MeshRenderer mesh='Mesh/Quad' material='Far'/></Node>
        <Node pos='300 0 -10' scale='150 150 1'><SkinnedMeshRenderer mesh='Tile' material='Toon'/></Node>
    </Node>)");
    Draw();
    EXPECT_THAT(At(-100, 0), Shows("#0f0"));
    EXPECT_THAT(At(50, 0), Shows("#00f"));
    EXPECT_THAT(At(300, 0), Shows("#f00"));
    EXPECT_THAT(At(300, 85), Shows("#000"));
}

TEST_F(DrawingTest, FacesAreLeftOutPerDrawAndAMirroringCameraSwapsWhich) {
    const Ref<Camera> camera = Open("");
    const Ref<Node> quad = Build("<Node pos='0 0 -10' scale='300 300 1'>"
                                 "<SkinnedMeshRenderer mesh='Mesh/Quad' material='Materials/Opaque'/></Node>");
    Draw();
    EXPECT_THAT(At(0, 0), Shows("#fff"));
    quad->SetLocalAngles({0, 180, 0});
    Draw();
    EXPECT_THAT(At(0, 0), Shows("#000"));
    camera->invertCulling = true;
    Draw();
    EXPECT_THAT(At(0, 0), Shows("#fff"));
}

TEST_F(DrawingTest, TheToonLookCutsTheLightIntoTwoTones) {
    const std::string quad = "vertices='-0.5 -0.5 0; -0.5 0.5 0; 0.5 0.5 0; 0.5 -0.5 0' triangles='0 1 2 0 2 3' ";
    const auto facing = [&](const std::string& normal) {
        return "<Mesh " + quad + "normals='" + normal + ";" + normal + ";" + normal + ";" + normal + "'/>";
    };
    Assets::Get().AddFile("Sunny.xml", facing("-0.36 0.8 -0.48"));
    Assets::Get().AddFile("Dim.xml", facing("0 0 1"));
    Assets::Get().AddFile("Shady.xml", facing("0.36 -0.8 0.48"));
    // Lit on the left, in shade on the right: the tones part in the middle of each triangle.
    Assets::Get().AddFile("Turning.xml", "<Mesh " + quad +
                                             "normals='-0.36 0.8 -0.48; -0.36 0.8 -0.48; 0.36 -0.8 0.48; "
                                             "0.36 -0.8 0.48'/>");
    Assets::Get().AddFile("Two.mat", "<Material shader='Toon' _Color='#fff' _SColor='#00f' _HColor='#f00'/>");
    Assets::Get().AddFile("Low.mat", "<Material shader='Toon' _Color='#fff' _SColor='#00f' _HColor='#f00' "
                                     "_RampThreshold='0.2'/>");
    Open("");
    Build(R"(<Node>
        <Node pos='-200 0 -10' scale='150 150 1'><SkinnedMeshRenderer mesh='Sunny' material='Two'/></Node>
        <Node pos='0 0 -10' scale='150 150 1'><SkinnedMeshRenderer mesh='Shady' material='Two'/></Node>
        <Node pos='200 0 -10' scale='150 150 1'><SkinnedMeshRenderer mesh='Dim' material='Two'/></Node>
        <Node pos='200 200 -10' scale='150 150 1'><SkinnedMeshRenderer mesh='Dim' material='Low'/></Node>
        <Node pos='-200 200 -10' scale='150 150 1'><SkinnedMeshRenderer mesh='Turning' material='Two'/></Node>
    </Node>)");
    Draw();
    EXPECT_THAT(At(-200, 0), Shows("#f00"));
    EXPECT_THAT(At(0, 0), Shows("#00f"));
    EXPECT_THAT(At(200, 0), Shows("#00f"));   // a little light falls short of the threshold
    EXPECT_THAT(At(200, 200), Shows("#f00")); // and clears a lower one
    EXPECT_THAT(At(-245, 200), Shows("#f00"));
    EXPECT_THAT(At(-155, 200), Shows("#00f"));
}

TEST_F(DrawingTest, WhatWritesDepthLeavesOutOnlyItsClearPixels) {
    Assets::Get().AddFile("Blue.mat", "<Material shader='Plain' _Color='#00f'/>");
    Assets::Get().AddFile("Rimmed.mat", "<Material shader='ToonOutline' _Outline='30' _OutlineColor='#0f0'/>");
    Assets::Get().AddFile("ClearRim.mat", "<Material shader='ToonOutline' _Outline='30' _OutlineColor='#0f00'/>");
    Assets::Get().AddFile("Disc.mat", "<Material shader='Opaque' _Color='#f00' _MainTex='UI/Skin/Art/Round'/>");
    Open("");
    // Drawn after all that is opaque, behind it.
    Build("<Node pos='0 0 -5' scale='1200 700 1'><MeshRenderer mesh='Mesh/Quad' material='Blue'/></Node>");
    Build(R"(<Node>
        <Node pos='-200 0 -10' scale='150 150 1'><SkinnedMeshRenderer mesh='Tile' material='Rimmed'/></Node>
        <Node pos='0 0 -10' scale='150 150 1'><SkinnedMeshRenderer mesh='Tile' material='ClearRim'/></Node>
        <Node pos='200 0 -10' scale='150 150 1'><MeshRenderer mesh='Mesh/Quad' material='Disc'/></Node>
    </Node>)");
    Draw();
    struct Case {
        const char* what;
        Vector2 at;
        const char* shows;
    };
    for (const Case& c : {Case{"a solid rim", {-200, 85}, "#0f0"}, Case{"a clear rim", {0, 85}, "#00f"},
                          Case{"a picture's clear corner", {270, 70}, "#00f"}, Case{"its middle", {200, 0}, "#f00"}})
        EXPECT_THAT(At(c.at.x, c.at.y), Shows(c.shows)) << c.what;
}

TEST_F(DrawingTest, OpaqueMeshesDrawnTogetherByStateKeepWhoWinsAtEqualDepth) {
    Assets::Get().AddFile("Shader/Kept.shader",
                          "<Shader look='ColorAdjust' blend='Opaque' _Color='#fff' _Brightness='1' "
                          "_Saturation='1' _Contrast='1'/>");
    Assets::Get().AddFile("Red.mat", "<Material shader='Opaque' _Color='#f00'/>");
    Assets::Get().AddFile("Blue.mat", "<Material shader='Opaque' _Color='#00f'/>");
    Assets::Get().AddFile("Green.mat", "<Material shader='Kept' _Color='#0f0'/>");
    Open("");
    // All in one plane. The red square shares its state with the two on the right, so it is drawn with them, after
    // the green one that it overlaps; the blue one follows the red one on the right as it did.
    Build(R"(<Node>
        <Node pos='-100 0 -10' scale='100 100 1'><MeshRenderer mesh='Mesh/Quad' material='Red'/></Node>
        <Node pos='-50 0 -10' scale='100 100 1'><MeshRenderer mesh='Mesh/Quad' material='Green'/></Node>
        <Node pos='200 0 -10' scale='100 100 1'><MeshRenderer mesh='Mesh/Quad' material='Red'/></Node>
        <Node pos='250 0 -10' scale='100 100 1'><MeshRenderer mesh='Mesh/Quad' material='Blue'/></Node>
    </Node>)");
    Draw();
    EXPECT_THAT(At(-130, 0), Shows("#f00"));
    EXPECT_THAT(At(-75, 0), Shows("#0f0"));
    EXPECT_THAT(At(170, 0), Shows("#f00"));
    EXPECT_THAT(At(225, 0), Shows("#00f"));
}

TEST_F(DrawingTest, OnlyWhatDrawsNoClearPixelCoversWithoutBlending) {
    // A picture of its own surface whose right half is clear, one all solid, and the solid one seen through.
    const auto picture = [](bool clearHalf) {
        const Ref<Texture> texture = New<Texture>(64, 64);
        texture->pixels.assign(64 * 64 * 4, 255);
        for (int y = 0; y < 64 && clearHalf; ++y)
            for (int x = 32; x < 64; ++x)
                texture->pixels[(y * 64 + x) * 4 + 3] = 0;
        return texture;
    };
    Open(R"(<Image anchors='fill' color='#f00'/>
            <RawImage name='half' rect='-300 0 200 200'/><RawImage name='solid' rect='0 0 200 200'/>
            <RawImage name='seen' rect='300 0 200 200' color='#ffffff80'/>)");
    Node::FindInScene("half")->Get<RawImage>()->SetTexture(picture(true));
    Node::FindInScene("solid")->Get<RawImage>()->SetTexture(picture(false));
    Node::FindInScene("seen")->Get<RawImage>()->SetTexture(picture(false));
    Draw();
    EXPECT_THAT(At(-350, 0), Shows("#fff"));
    EXPECT_THAT(At(-250, 0), Shows("#f00"));
    EXPECT_THAT(At(0, 0), Shows("#fff"));
    EXPECT_THAT(At(300, 0), Shows("#ff8080"));
}

TEST_F(DrawingTest, AnOpaqueMiddleDrawnWithoutBlendingShowsTheSamePixels) {
    // A panel with a soft rim and a gradient body, stretched far beyond its picture: alone, its middle is drawn apart,
    // and under a mask that lets all of it show, it is drawn with the rest.
    Assets::Get().AddFile("Slab.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48"
        data-border="12 12 12 12"><defs><linearGradient id="body" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0"
        y2="48"><stop offset="0" stop-color="#c33"/><stop offset="1" stop-color="#33c"/></linearGradient></defs>
        <rect x="1" y="1" width="46" height="46" rx="8" fill="url(#body)"/></svg>)svg");
    Open(R"(<Image anchors='fill' color='#3c6'/><Image rect='-310 0 600 700' sprite='Slab'/>
            <Image name='Shown' rect='310 0 600 700'><Mask showGraphic='false'/>
              <Image anchors='fill' sprite='Slab'/></Image>)");
    Draw();
    // The backdrop's, and the middle of the panel alone.
    const DrawList& list = Node::FindInScene("Shown", Search::All)->parent()->Get<Canvas>()->drawList();
    EXPECT_EQ(std::ranges::count_if(list.batches, [](const DrawBatch& b) { return b.opaque; }), 2);

    // 620 design pixels are 310 on this screen.
    int differ = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 10; x < 320; ++x)
            differ += picture.At(x, y) != picture.At(x + 310, y);
    EXPECT_EQ(differ, 0);
    EXPECT_THAT(At(-310, 0), testing::Not(Shows("#3c6")));
}

TEST_F(DrawingTest, WhatIsKeptOfAPanelShowsTheSamePixelsAndIsDrawnAgainWhenItChanges) {
    // The same panel twice, on it a rimmed label, a soft picture stretched, a clipped one, one across the panel's edge,
    // one over that and one kept in memory. On the left what lies on its middle is kept as one picture; on the right
    // the first of them lies a unit nearer the eye, which the camera does not show, and nothing is kept. A pixel to a
    // unit, as it is kept.
    backend.size = {1280, 720};
    Assets::Get().AddFile("Slab.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48"
        data-border="12 12 12 12"><defs><linearGradient id="body" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0"
        y2="48"><stop offset="0" stop-color="#c33"/><stop offset="1" stop-color="#33c"/></linearGradient></defs>
        <rect x="1" y="1" width="46" height="46" rx="8" fill="url(#body)"/></svg>)svg");
    Assets::Get().AddFile("Dot.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><circle cx='8' "
                                     "cy='8' r='7' fill='#fc3' fill-opacity='0.7'/></svg>");
    const std::string inside =
        "<Node pos='0 0 {1}'><Image rect='-200 300 20 20' sprite='Dot'/></Node>"
        "<Label name='Text{0}' rect='0 200 500 90' text='KEPT 42' size='44' color='#3c6'>"
        "<Outline color='#000000c0' width='4'/></Label><Image rect='-100 -20 300 130' sprite='Dot'/>"
        "<Node rect='100 -200 200 100'><Clip/><Image name='Clipped{0}' rect='60 0 200 200' sprite='Dot'/></Node>"
        "<Image rect='150 -340 60 40' sprite='Dot' color='#f8f'/><Image rect='150 -320 30 20' sprite='Dot'/>"
        "<RawImage name='Raw{0}' rect='-150 -250 64 64'/>";
    // Pictures in memory, of the same size.
    const auto plain = [](uint8_t red) {
        const Ref<Texture> texture = New<Texture>(8, 8);
        texture->pixels.assign(8 * 8 * 4, 160);
        for (size_t at = 0; at < texture->pixels.size(); at += 4)
            texture->pixels[at] = red;
        return texture;
    };
    const Ref<Texture> first = plain(40);
    const Ref<Texture> second = plain(250);
    Open("<Image anchors='fill' color='#3c6'/><Image name='Panel0' rect='-310 0 600 700' sprite='Slab'>" +
         Format(inside, 0, 0) + "</Image><Image name='Panel1' rect='310 0 600 700' sprite='Slab'>" +
         Format(inside, 1, -1) + "</Image>");
    for (const char* raw : {"Raw0", "Raw1"})
        Node::FindInScene(raw, Search::All)->Get<RawImage>()->SetTexture(first);
    const auto differing = [&] {
        int differ = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 20; x < 640; ++x)
                differ += picture.At(x, y) != picture.At(x + 620, y);
        return differ;
    };
    Draw();
    const DrawList& list = Node::FindInScene("Text0", Search::All)->GetAbove<Canvas>()->drawList();
    // The middle, the first dot, the label's rim and letters, the soft and the clipped pictures, the one in memory.
    EXPECT_EQ(std::ranges::count_if(list.batches, [](const DrawBatch& b) { return b.keptWith.has_value(); }), 7);
    EXPECT_EQ(differing(), 0);

    // Each change alone, on both sides: drawn again once, and then kept, which takes fewer calls.
    const std::function<void(const std::string&)> changes[] = {
        [](const std::string& side) {
            Node::FindInScene("Text" + side, Search::All)->Get<Label>()->SetText("KEPT 43");
        },
        [](const std::string& side) {
            Node::FindInScene("Clipped" + side, Search::All)->Get<Graphic>()->SetColor(Color::Parse("#8cf").value());
        },
        [&](const std::string& side) {
            Node::FindInScene("Raw" + side, Search::All)->Get<RawImage>()->SetTexture(second);
        },
        // The picture's own pixels, which leave the canvas as it was.
        [&](const std::string& side) {
            if (side == "0") {
                std::ranges::fill(second->pixels, uint8_t{90});
                ++second->version;
            }
        },
    };
    for (const auto& change : changes) {
        const Picture before = picture;
        change("0");
        change("1");
        Step();
        const int drawnAgain = drawer.Draw();
        picture = drawer.Capture();
        EXPECT_EQ(differing(), 0);
        EXPECT_NE(picture.pixels, before.pixels);
        EXPECT_LT(drawer.Draw(), drawnAgain);
    }

    // Where the panel lies between pixels its picture is copied into the pixels that its quad covers; where an edge
    // lies on the middles of pixels, which the device may round either way, the quad is drawn.
    const Vector3 placements[] = {{0.3f, 0.7f, 0}, {0.5f, 0, 0}, {0.25f, 0.5f, 0}, {-0.6f, -0.2f, 0}};
    for (const Vector3& offset : placements) {
        for (const char* name : {"Panel0", "Panel1"}) {
            const Ref<Node> panel = Node::FindInScene(name, Search::All);
            panel->SetPosition(panel->position() + offset);
        }
        Draw();
        Draw(); // from what was kept
        EXPECT_EQ(differing(), 0) << offset.x << " " << offset.y;
        for (const char* name : {"Panel0", "Panel1"}) {
            const Ref<Node> panel = Node::FindInScene(name, Search::All);
            panel->SetPosition(panel->position() - offset);
        }
    }
    SaveShot();
}

TEST_F(DrawingTest, WhatALaterCameraCoversWithAnOpaqueQuadIsCutOutOfTheCamerasBeforeWithTheSamePixels) {
    // A sky and a ground under a camera that clears its colour, with a see-through sprite across them; a camera of its
    // own between; then a panel at odd pixels on a camera that clears only depth, with a label on it, so that what
    // lies on it is kept as one picture. The cut shows in the parts that the sky and the ground are drawn in.
    backend.size = {1280, 720};
    Assets::Get().AddFile("Sky.mat", "<Material shader='Opaque' renderQueue='1000' _Color='#36c'/>");
    Assets::Get().AddFile("Ground.mat", "<Material shader='Opaque' _Color='#3a3'/>");
    const Ref<Camera> world = Open("");
    world->clearMode = ClearMode::Color;
    Build(R"(<Node>
        <Node pos='0 0 -50' scale='1400 800 1'><MeshRenderer mesh='Mesh/Quad' material='Sky'/></Node>
        <Node name='Ground' pos='0 -200 -40' scale='1400 400 1'><MeshRenderer mesh='Mesh/Quad' material='Ground'/></Node>
        <Node name='Disc' pos='130 40 -30' scale='300 300 1'><SpriteRenderer sprite='UI/Skin/Art/Round' color='#f808'/>
        </Node>
    </Node>)");
    Open("<Image rect='500 300 60 60' color='#fff8'/>", 1);
    const Ref<Camera> windows = Open(R"(<Image name='Panel' rect='-61.3 33.4 403.5 301.7' color='#c84'>
        <Label name='Title' rect='0 0 300 60' text='COVER' size='40' color='#fff'/></Image>)",
                                     2);
    const Ref<Node> panel = Node::FindInScene("Panel", Search::All);
    bool moving = false;
    windows->onPreCull.Add(windows.get(), [&] {
        if (moving)
            panel->SetPosition(panel->position() + Vector3(97, -41, 0));
    });
    windows->onPostRender.Add(windows.get(), [&] {
        if (moving)
            panel->SetPosition(panel->position() - Vector3(97, -41, 0));
    });
    struct Case {
        const char* name;
        std::function<void(bool)> change;
        bool cut;
    };
    const Case cases[] = {
        {"kept", [](bool) {}, true},
        {"plain", [&](bool on) { Node::FindInScene("Title", Search::All)->SetActive(!on); }, true},
        // The sky is kept as the first camera's backdrop: its copy is cut.
        {"over the kept sky alone",
         [&](bool on) {
             for (const char* name : {"Ground", "Disc"})
                 Node::FindInScene(name, Search::All)->SetActive(!on);
         },
         true},
        {"moved by its camera's hooks", [&](bool on) { moving = on; }, true},
        {"turned", [&](bool on) { panel->SetLocalAngles({0, 0, on ? 10.0f : 0.0f}); }, false},
        {"see-through", [&](bool on) { panel->Get<Graphic>()->SetColor(Color::Parse(on ? "#c84e" : "#c84").value()); },
         false},
        {"behind an effect of the first camera",
         [&](bool on) {
             if (on)
                 world->node()->Add<Pass>()->material = New<Material>(Shader::Find("Camera/ColorAdjustEffect"));
             else
                 world->node()->Get<Pass>()->DestroyComponentNow();
         },
         false},
        {"with a look first drawn while the first camera waits",
         [&](bool on) {
             if (on)
                 Build("<Node name='Gray' pos='-400 -300 -20' scale='80 80 1'><SpriteRenderer sprite='UI/Skin/Art/"
                       "Round' material='Materials/ImgGray'/></Node>");
             else
                 Node::FindInScene("Gray", Search::All)->Destroy();
         },
         true},
    };
    const auto differing = [](const Picture& a, const Picture& b) {
        int differ = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                differ += a.At(x, y) != b.At(x, y);
        return differ;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(true);
        // Each frame of a camera that covers the panel, the first too, shows what one that cannot cover it shows.
        windows->clearMode = ClearMode::Depth;
        std::vector<Picture> covered;
        for (int frame = 0; frame < 2; ++frame) {
            Draw();
            covered.push_back(picture);
        }
        const int cutCalls = drawer.Draw();
        windows->clearMode = ClearMode::Nothing;
        Draw();
        Draw();
        const int wholeCalls = drawer.Draw();
        for (const Picture& shown : covered)
            EXPECT_EQ(differing(shown, picture), 0);
        EXPECT_EQ(cutCalls > wholeCalls, c.cut) << cutCalls << " against " << wholeCalls;
        c.change(false);
    }
    SaveShot();
}

TEST_F(DrawingTest, AStillBackdropIsKeptWithItsDepthAndDrawnAgainWhenAnyOfItChanges) {
    // A camera that clears a part of the screen, a sky behind all and a textured ground in a queue before the default:
    // the backdrop. A post sinks into the ground, which only the ground's depth hides; a see-through disc lies over
    // both.
    Assets::Get().AddFile("Sky.mat", "<Material shader='Opaque' renderQueue='1000' _Color='#36c'/>");
    Assets::Get().AddFile("Land.mat", "<Material shader='Opaque' renderQueue='2000'/>");
    Assets::Get().AddFile("Post.mat", "<Material shader='Opaque' _Color='#c33'/>");
    const auto checkered = [](uint8_t light) {
        const Ref<Texture> texture = New<Texture>(8, 8);
        for (int at = 0; at < 64; ++at)
            texture->pixels.insert(texture->pixels.end(),
                                   {static_cast<uint8_t>((at + at / 8) % 2 ? light : 40), 150, 60, 255});
        return texture;
    };
    const Ref<Material> land = Assets::Get().Load<Material>("Land");
    land->SetTexture(Material::MainTexture, checkered(220));
    const Ref<Camera> camera = Build("<Node pos='0 4 -10' angles='20 0 0'><Camera fieldOfView='40' background='#222' "
                                     "viewport='0.1 0.05 0.8 0.9'/></Node>")
                                   ->Get<Camera>();
    Build(R"(<Node>
        <Node name='Sky' pos='0 6 30' scale='90 40 1'><MeshRenderer mesh='Mesh/Quad' material='Sky'/></Node>
        <Node name='Ground' angles='90 0 0' scale='40 40 1'><MeshRenderer mesh='Mesh/Quad' material='Land'/></Node>
        <Node name='Post' pos='-1 0 0' scale='1 3 1'><MeshRenderer mesh='Mesh/Quad' material='Post'/></Node>
        <Node pos='1 1 -1' scale='3 3 1'><SpriteRenderer sprite='UI/Skin/Art/Round' color='#ff08'/></Node>
    </Node>)");
    const Ref<Node> ground = Node::FindInScene("Ground");
    const Ref<Mesh> quad = ground->Get<MeshRenderer>()->mesh;
    const Ref<Mesh> tilted = New<Mesh>(*quad);
    ground->Get<MeshRenderer>()->mesh = tilted;
    const auto differing = [](const Picture& a, const Picture& b) {
        int differ = 0;
        for (size_t at = 0; at < a.pixels.size(); at += 4)
            differ += !std::equal(&a.pixels[at], &a.pixels[at + 3], &b.pixels[at]);
        return differ;
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        bool shown = true;
    };
    const Case cases[] = {
        {"standing still", [] {}, false},
        {"the camera moved", [&] { camera->node()->SetPosition({0.3f, 4.2f, -10}); }},
        {"the camera's viewport", [&] { camera->viewport = {0.15f, 0.05f, 0.8f, 0.9f}; }},
        {"the ground moved", [&] { ground->SetPosition({0, -0.2f, 0.5f}); }},
        {"the ground's mesh",
         [&] {
             tilted->vertices[0].z += 0.2f;
             ++tilted->version;
         }},
        {"the sky's colour",
         [&] { Assets::Get().Load<Material>("Sky")->SetColor("_Color", Color::Parse("#69c").value()); }},
        {"the ground's picture",
         [&] {
             const Ref<Texture> texture = land->GetTexture(Material::MainTexture);
             texture->pixels[0] = 255;
             ++texture->version;
         }},
        {"another picture on the ground", [&] { land->SetTexture(Material::MainTexture, checkered(120)); }},
    };
    Draw();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture before = picture;
        c.change();
        // The first frame after a change draws the backdrop as it is; the next draws it into its picture again, and
        // those after copy it.
        Draw();
        const Picture drawn = picture;
        Step();
        const int drawnAgain = drawer.Draw();
        Draw();
        EXPECT_EQ(differing(drawn, picture), 0);
        EXPECT_EQ(picture.pixels != before.pixels, c.shown);
        EXPECT_EQ(drawer.Draw() < drawnAgain, c.shown);
    }
    SaveShot();
}

TEST_F(DrawingTest, AnOpaqueBodyShowingOnlyTheSolidPartOfAPictureCoversWhatLiesBehindIt) {
    // Clear above, red below: one quad shows the lower half only, the other the whole, so its clear half stays out.
    Assets::Get().AddFile("HalfClear.svg", "<svg width='64' height='64'><rect y='32' width='64' height='32' "
                                           "fill='#f00'/></svg>");
    Assets::Get().AddFile("Low.xml", "<Mesh vertices='-0.5 -0.5 0; -0.5 0 0; 0.5 0 0; 0.5 -0.5 0' "
                                     "uvs='0 0; 0 0.4; 1 0.4; 1 0' triangles='0 1 2 0 2 3'/>");
    Assets::Get().AddFile("Half.mat", "<Material shader='Opaque' _MainTex='HalfClear'/>");
    Assets::Get().AddFile("Blue.mat", "<Material shader='Opaque' _Color='#00f'/>");
    Open("");
    Build(R"(<Node>
        <Node pos='0 0 -5' scale='1200 700 1'><MeshRenderer mesh='Mesh/Quad' material='Blue'/></Node>
        <Node pos='-200 0 -10' scale='300 300 1'><MeshRenderer mesh='Low' material='Half'/></Node>
        <Node pos='200 0 -10' scale='300 300 1'><MeshRenderer mesh='Mesh/Quad' material='Half'/></Node>
    </Node>)");
    Draw();
    EXPECT_THAT(At(-200, -75), Shows("#f00"));
    EXPECT_THAT(At(-200, -5), Shows("#f00"));
    EXPECT_THAT(At(-200, 50), Shows("#00f"));
    EXPECT_THAT(At(200, -75), Shows("#f00"));
    EXPECT_THAT(At(200, 75), Shows("#00f"));
}

/// Skinned and lit on the processor, as a renderer that cannot leave that to the device would be.
struct ProcessorSkinned final : SkinnedMeshRenderer {
    static void Describe(Class<ProcessorSkinned>& c) { c.Base<SkinnedMeshRenderer>(); }
    bool Pose(MeshPose&) const override { return false; }
};

TEST_F(DrawingTest, MeshesKeptOnTheDeviceLookAsTheyWouldBuiltOnTheProcessor) {
    Assets::Get().AddFile("Rimmed.mat", "<Material shader='ToonOutline' _Color='#c84' _Outline='0.03' "
                                        "_OutlineColor='#234'/>");
    Assets::Get().AddFile("Lit.mat", "<Material shader='Opaque' _Color='#8cf'/>");
    const Ref<Camera> camera = Build("<Node pos='0 1.2 -4'><Camera fieldOfView='40'/></Node>")->Get<Camera>();
    camera->background = Color::Parse("#777").value();
    // A bent figure with an outline, a mirrored beast lit in its colour, and a plain mesh on a tilted node.
    const Ref<Node> figure = Build("<Use template='Character/Models/Bodies/Biped' pos='-0.8 0 0' angles='0 30 0'/>");
    figure->Find("B_ORIGIN/B_PELVIS/B_SPINE/B_CHEST/B_ARM_R")->SetLocalAngles({0, 0, 70});
    figure->Find("B_ORIGIN/B_PELVIS/B_SPINE")->SetLocalAngles({20, 0, 0});
    const Ref<Node> beast = Build("<Use template='Character/Models/Bodies/Beast' pos='1 0 1' scale='-1 1 1'/>");
    Build("<Node pos='0 2.2 0' angles='30 20 0' scale='0.6 0.6 0.6'>"
          "<MeshRenderer mesh='Mesh/Quad' material='Lit'/></Node>");
    List<Ref<SkinnedMeshRenderer>> skins = figure->GetAllBelow<SkinnedMeshRenderer>();
    for (const Ref<SkinnedMeshRenderer>& skin : beast->GetAllBelow<SkinnedMeshRenderer>())
        skins.Add(skin);
    ASSERT_FALSE(skins.IsEmpty());
    skins[0]->SetMaterial(Assets::Get().Load<Material>("Rimmed"));
    for (const Ref<SkinnedMeshRenderer>& skin : beast->GetAllBelow<SkinnedMeshRenderer>())
        skin->SetMaterial(Assets::Get().Load<Material>("Lit"));
    Draw();
    const Picture onDevice = picture;

    for (const Ref<SkinnedMeshRenderer>& skin : skins) {
        const Ref<ProcessorSkinned> copy = skin->node()->Add<ProcessorSkinned>();
        copy->mesh = skin->mesh;
        copy->bones = skin->bones;
        copy->SetMaterial(skin->sharedMaterial());
        skin->SetEnabled(false);
    }
    Draw();
    int shown = 0, off = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const Color a = onDevice.At(x, y), b = picture.At(x, y);
            shown += b != camera->background;
            off += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2.5f / 255;
        }
    EXPECT_GT(shown, picture.width * picture.height / 20);
    EXPECT_EQ(off, 0);
}

// An opaque closed mesh seen from outside is drawn by the faces turned towards the eye alone. What it hides stays
// hidden where that does not hold: turned inside out, or with the eye inside it.
TEST_F(DrawingTest, ClosedMeshesHideWhatLiesInsideOrBeyondThemFromAnySide) {
    const std::string corners = "-1 -1 -1; 1 -1 -1; 1 1 -1; -1 1 -1; -1 -1 1; 1 -1 1; 1 1 1; -1 1 1";
    const std::string outward = "0 3 2 0 2 1 4 5 6 4 6 7 0 1 5 0 5 4 3 7 6 3 6 2 0 4 7 0 7 3 1 2 6 1 6 5";
    const std::string inward = "0 2 3 0 1 2 4 6 5 4 7 6 0 5 1 0 4 5 3 6 7 3 2 6 0 7 4 0 3 7 1 6 2 1 5 6";
    Assets::Get().AddFile("Box.xml", "<Mesh vertices='" + corners + "' triangles='" + outward + "'/>");
    Assets::Get().AddFile("InsideOut.xml", "<Mesh vertices='" + corners + "' triangles='" + inward + "'/>");
    Assets::Get().AddFile("Green.mat", "<Material shader='Opaque' _Color='#0f0'/>");
    Assets::Get().AddFile("Red.mat", "<Material shader='Opaque' _Color='#f00'/>");
    Build("<Node pos='0 0 -6'><Camera fieldOfView='40'/></Node>");
    const struct {
        const char* name;
        const char* shell;
        const char* hidden;
    } cases[] = {
        {"seen from outside", "<Node><MeshRenderer mesh='Box' material='Green'/></Node>",
         "<Node scale='0.3 0.3 0.3'><MeshRenderer mesh='Box' material='Red'/></Node>"},
        {"inside out", "<Node><MeshRenderer mesh='InsideOut' material='Green'/></Node>",
         "<Node scale='0.3 0.3 0.3'><MeshRenderer mesh='Box' material='Red'/></Node>"},
        {"around the eye", "<Node pos='0 0 -6' scale='20 20 20'><MeshRenderer mesh='Box' material='Green'/></Node>",
         "<Node pos='0 0 30'><MeshRenderer mesh='Box' material='Red'/></Node>"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Ref<Node> shell = Build(each.shell);
        const Ref<Node> hidden = Build(each.hidden);
        Draw();
        EXPECT_THAT(picture.At(picture.width / 2, picture.height / 2), Shows("#0f0"));
        shell->DestroyNow();
        hidden->DestroyNow();
    }
}

TEST_F(DrawingTest, AMeshOnTheDeviceIsRenewedWhenItsVersionIsRaised) {
    Assets::Get().AddFile("Red.mat", "<Material shader='Opaque' _Color='#f00'/>");
    Open("");
    const Ref<MeshRenderer> renderer =
        Build("<Node pos='0 0 -10' scale='100 100 1'><MeshRenderer material='Red'/></Node>")->Get<MeshRenderer>();
    renderer->mesh = New<Mesh>();
    renderer->mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    renderer->mesh->triangles = {0, 1, 2, 0, 2, 3};
    Draw();
    EXPECT_THAT(At(0, 0), Shows("#f00"));
    EXPECT_THAT(At(200, 0), Shows("#000"));
    for (Vector3& vertex : renderer->mesh->vertices)
        vertex.x += 2;
    ++renderer->mesh->version;
    Draw();
    EXPECT_THAT(At(0, 0), Shows("#000"));
    EXPECT_THAT(At(200, 0), Shows("#f00"));
}

TEST_F(DrawingTest, ACameraThatClearsOnlyDepthDrawsBehindWhatTheOneBeforeDrewNear) {
    Assets::Get().AddFile("Red.mat", "<Material shader='Opaque' _Color='#f00'/>");
    Assets::Get().AddFile("Blue.mat", "<Material shader='Opaque' _Color='#00f'/>");
    Open("", 0)->clearMode = ClearMode::Color;
    Build("<Node pos='0 0 -90' scale='400 400 1'><MeshRenderer mesh='Mesh/Quad' material='Blue'/></Node>");
    Open("", 1);
    Build("<Node pos='5000 0 0' scale='200 200 1'><MeshRenderer mesh='Mesh/Quad' material='Red'/></Node>");
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        EXPECT_THAT(At(0, 0), Shows("#f00"));
        EXPECT_THAT(At(150, 0), Shows("#00f"));
        EXPECT_THAT(At(500, 0), Shows("#000"));
    }
}

// The device may draw a frame after its hooks have run: each camera shows what its hooks left when it drew.
TEST_F(DrawingTest, WhatAHookChangesAfterItsCameraDrewShowsOnlyInTheCamerasAfter) {
    Assets::Get().AddFile("Dim.mat", "<Material shader='ImageEffect/ImgBrightness' _Brightness='0.5'/>");
    const Ref<Camera> first = Open("<Image rect='-200 0 100 100' color='#f00' material='Dim'/>");
    Open("<Image rect='200 0 100 100' color='#f00' material='Dim'/>", 1);
    const Ref<Material> dim = Assets::Get().Load<Material>("Dim");
    first->onPreCull.Add(first.get(), [&] { dim->SetFloat("_Brightness", 0.5f); });
    first->onPostRender.Add(first.get(), [&] { dim->SetFloat("_Brightness", 1); });
    Draw();
    EXPECT_THAT(At(-200, 0), Shows("#800000"));
    EXPECT_THAT(At(200, 0), Shows("#f00"));
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureThroughItsEffects) {
    const Ref<RenderTexture> texture = New<RenderTexture>(128, 72);
    const Ref<Camera> inner = Open("<Image anchors='0 0.5 1 1' color='#f00'/>", 1);
    inner->target = texture;
    inner->clearMode = ClearMode::Color;
    inner->background = Color::Green;
    Open("<Image anchors='fill' color='#00f'/><RawImage name='view' rect='0 0 400 400'/>");
    Node::FindInScene("view")->Get<RawImage>()->SetTexture(texture);
    Draw();
    EXPECT_THAT(At(0, 100), Shows("#f00"));
    EXPECT_THAT(At(0, -100), Shows("#0f0"));

    const auto add = [&](const char* shader) {
        return inner->node()->Add<Pass>()->material = New<Material>(Shader::Find(shader));
    };
    add("Camera/ColorCullEffect")->SetColor("_MainColor", Color::Green);
    add("Camera/ColorAdjustEffect")->SetFloat("_Brightness", 0.5f);
    Draw();
    EXPECT_THAT(At(0, 100), Shows("#800000"));
    EXPECT_THAT(At(0, -100), Shows("#00f"));

    texture->Destroy();
    Draw();
    EXPECT_THAT(At(300, 0), Shows("#00f"));
}

// A texture of two samples a pixel is drawn multisampled and resolved: the pixels that a slanted edge crosses take a
// share of both sides, where a texture of one sample has each pixel wholly on one side.
TEST_F(DrawingTest, ATextureOfTwoSamplesSmoothsTheEdgesDrawnIntoIt) {
    Assets::Get().AddFile("Red.mat", "<Material shader='Plain' _Color='#f00'/>");
    Build("<Node pos='5000 0 -10' angles='0 0 30' scale='300 300 1'><MeshRenderer mesh='Tile' material='Red'/></Node>");
    const Ref<Camera> inner = Open("", 1);
    inner->clearMode = ClearMode::Color;
    inner->background = Color::Green;
    // Texel for pixel: 128 design pixels are 64 of the screen.
    Open("<Image anchors='fill' color='#00f'/><RawImage name='view' rect='0 0 128 128'/>");
    const auto between = [&](int antiAliasing) {
        const Ref<RenderTexture> texture = New<RenderTexture>(64, 64, antiAliasing);
        inner->target = texture;
        Node::FindInScene("view")->Get<RawImage>()->SetTexture(texture);
        Draw();
        int count = 0;
        for (int y = -60; y < 60; y += 2)
            for (int x = -60; x < 60; x += 2)
                if (const Color c = At(static_cast<float>(x) + 1, static_cast<float>(y) + 1); c.r > 0.1f && c.g > 0.1f)
                    ++count;
        return count;
    };
    EXPECT_EQ(between(1), 0);
    EXPECT_GT(between(2), 10);
}

TEST_F(DrawingTest, AViewTooLongForOnePieceGoesOutInPartsIntoItsOwnTarget) {
    // A square of 33 by 32 quads, more vertices than one part of a view holds.
    std::string vertices, triangles;
    for (int quad = 0; quad < 33 * 32; ++quad) {
        const float x = static_cast<float>(quad % 33) / 33 - 0.5f, y = static_cast<float>(quad / 33) / 32 - 0.5f;
        vertices += Format("{0} {1} 0; {0} {2} 0; {3} {2} 0; {3} {1} 0; ", x, y, y + 1.0f / 32, x + 1.0f / 33);
        triangles += Format("{0} {1} {2} {0} {2} {3} ", quad * 4, quad * 4 + 1, quad * 4 + 2, quad * 4 + 3);
    }
    Assets::Get().AddFile("Grid.xml", "<Mesh vertices='" + vertices + "' triangles='" + triangles + "'/>");
    Assets::Get().AddFile("Red.mat", "<Material shader='Plain' _Color='#f00'/>");
    // The picture that no camera has drawn yet gets its target on the device just before the square is added, which
    // binds that target instead of the screen.
    Open(R"(<RawImage name='unseen' rect='-200 0 10 10'/>
            <Image rect='0 0 100 100' color='#00f'><Canvas overrideSorting='true' sortingOrder='2'/></Image>)");
    Node::FindInScene("unseen")->Get<RawImage>()->SetTexture(New<RenderTexture>(16, 16));
    Build("<Node pos='0 0 -10' scale='400 400 1'><MeshRenderer mesh='Grid' material='Red' sortingOrder='1'/></Node>");
    Draw();
    EXPECT_THAT(At(150, 150), Shows("#f00"));
    EXPECT_THAT(At(0, 0), Shows("#00f"));
}

TEST_F(DrawingTest, ARippleBendsThePictureOnlyNearItsRing) {
    std::string stripes;
    for (int x = -640; x < 640; x += 24)
        stripes += Format("<Image rect='{0} 0 12 720'/>", x);
    const Ref<Camera> camera = Open(stripes);
    Draw();
    const Picture calm = picture;
    const Ref<Material> wave = New<Material>(Shader::Find("Camera/ClickWaterWaveEffect"));
    wave->SetFloat("_totalFactor", 5);
    camera->node()->Add<Pass>()->material = wave;
    Draw();
    int nearRing = 0;
    int farAway = 0;
    for (int x = 0; x < picture.width; ++x)
        (std::abs(x - 320) < 110 ? nearRing : farAway) += picture.At(x, 180) != calm.At(x, 180);
    EXPECT_GT(nearRing, 20);
    EXPECT_EQ(farAway, 0);
}

// It changes nothing, but a rim made before it would not know that: the rim is drawn as its copies.
struct LeavesTheMesh final : MeshModifier {
    void ModifyMesh(CanvasMesh&) override {}
};

TEST_F(DrawingTest, AWideRimDrawnInOnePassLooksAsItsShiftedCopies) {
    // Fading, where the copies darken each other more than one faded rim would, over white, where that shows most.
    const std::string label = "rect='{0} 0 300 90' text='WAVE 42' size='44' color='#3c6'><CanvasGroup alpha='0.55'/>"
                              "<Outline color='#000000c0' width='4'/></Label>";
    Open("<Image anchors='fill' color='#fff'/><Label name='OnePass' " + Format(label, -320) + "<Label name='Copies' " +
         Format(label, 80));
    Node::FindInScene("Copies", Search::All)->Add<LeavesTheMesh>();
    Draw();
    const DrawList& list = Node::FindInScene("OnePass", Search::All)->parent()->Get<Canvas>()->drawList();
    EXPECT_EQ(std::ranges::count_if(list.batches, [](const DrawBatch& b) { return b.rimTexels > 0; }), 1);

    // 400 design pixels are 200 on this screen.
    int rimPixels = 0;
    int worst = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Color one = picture.At(x, y);
            const Color copies = picture.At(x + 200, y);
            rimPixels += one != Color::White && one.r < one.g;
            for (const float off : {one.r - copies.r, one.g - copies.g, one.b - copies.b})
                worst = std::max(worst, static_cast<int>(std::lround(std::abs(off) * 255)));
        }
    }
    EXPECT_GT(rimPixels, 200);
    EXPECT_LE(worst, 2);
}

TEST_F(DrawingTest, AScreenOfSkinPicturesAndLabelsTakesFewDrawCalls) {
    // A backdrop, and a hundred cells of three pictures and a label each, of every frame and every icon.
    const List<std::string> icons = Directory::Files(ContentDir() + "/UI/Skin/Icons");
    std::string cells;
    for (int i = 0; i < 100; ++i)
        cells += Format("<Image rect='0 0 0 0' sprite='UI/Skin/Art/Cell'>"
                        "<Image anchors='left' rect='4 0 58 58' sprite='UI/Skin/Art/Frame{0}'/>"
                        "<Image anchors='left' rect='13 0 40 40' sprite='UI/Skin/Icons/{1}'/>"
                        "<Label inset='50 0 4 0' size='18' align='Right' text='x{2}'/></Image>",
                        i % 7, Path::Stem(icons[i % icons.Count()]), i * 37);
    Open("<Image anchors='fill' sprite='UI/Skin/Art/Backdrop'/><GridLayout anchors='fill' cellSize='124 68' "
         "spacing='4 4'>" +
         cells + "</GridLayout>");
    Draw();
    EXPECT_LE(drawer.Draw(), 30);
}

TEST_F(DrawingTest, ADamagedPictureIsReportedOnceAndDrawsNothing) {
    Assets::Get().AddFile("Torn.png", AsText(FromHex("89504e470d0a1a0a 0000000d 49484452 00000010 00000010")));
    Open("<Image rect='0 0 100 100' sprite='Torn'/>");
    drawer.Draw();
    picture = drawer.Capture();
    EXPECT_THAT(At(0, 0), Shows("#000"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

} // namespace
} // namespace game
