/*
 * Checks how models are posed, drawn and loaded: angle arithmetic, rotation tracks, skinning,
 * outline hulls, trails and glTF files. Most tests make nodes from markup or by hand, move them,
 * and let a renderer build a Geometry whose positions can be worked out on paper. The loading
 * tests put whole, cut or crafted files into Assets and expect either a template or a null result
 * with an error that names the file.
 */
#include "base/File.h"
#include "base/Format.h"
#include "engine/Setup.h"
#include "engine/animation/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/templates/Template.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/paths/Paths.h"

namespace game {
namespace {

class ModelTest : public EngineTest {
protected:
    ModelTest() {
        RegisterEngine();
        Assets::Get().AddFolder(ContentDir());
    }
};

// These functions need no engine, so the test takes no fixture; its suite has a name of its own
// because googletest does not let TEST and TEST_F share one.
TEST(AngleTest, AnglesTurnTheShortWayAndDampWithoutOvershooting) {
    struct Case {
        float from, to, delta;
    };
    // The raw difference is brought within half a turn: 350 - 10 = 340 becomes -20, and 90 + 720 =
    // 810 loses two turns and becomes 90. A half turn exactly comes out as +180.
    for (const Case& c :
         {Case{10, 350, -20}, Case{350, 10, 20}, Case{0, 180, 180}, Case{-720, 90, 90}, Case{170, -170, 20}}) {
        EXPECT_NEAR(DeltaAngle(c.from, c.to), c.delta, 1e-3f) << c.from << " to " << c.to;
        // Compared through DeltaAngle, so that results a whole turn apart, such as 0 and 360,
        // count as equal.
        EXPECT_NEAR(DeltaAngle(LerpAngle(c.from, c.to, 0.5f), c.from + c.delta / 2), 0, 1e-3f);
    }
    // The fraction is clamped to 1, which gives 350 + 20 and not 390, and the result is not
    // wrapped back to 10.
    EXPECT_NEAR(LerpAngle(350, 10, 2), 370, 1e-3f);

    // From 350 to 10 goes up through 360, never down through 180.
    float angle = 350, velocity = 0, last = angle;
    // Two seconds, more than six times the smoothing time of 0.3, so the angle has settled by the
    // end.
    for (int frame = 0; frame < 120; ++frame) {
        angle = SmoothDampAngle(angle, 10, velocity, 0.3f, 1.0f / 60);
        EXPECT_GE(angle, last - 1e-4f);
        EXPECT_LE(angle, 370 + 1e-3f);
        last = angle;
    }
    EXPECT_NEAR(angle, 370, 0.05f);
    float far = 0;
    velocity = 0;
    // Ten steps of 0.1 make one second, so a top speed of 5 allows a distance of 5 at most.
    for (int step = 0; step < 10; ++step)
        far = SmoothDamp(far, 100, velocity, 1, 0.1f, 5);
    EXPECT_GT(far, 1);
    EXPECT_LE(far, 5.01f); // never faster than 5 a second
}

TEST_F(ModelTest, RotationTracksTurnAlongTheSphere) {
    // The arm's keys are quaternions of four numbers, from no turn to a quarter turn about y; the
    // leg's are three angles in degrees. Both forms have to be read and blended as rotations.
    const Ref<Node> root = Build(R"(<Node><Animation><clips><AnimationClip name="turn" length="1"><tracks>
        <Track node="arm" field="rotation" keys="0: 0 0 0 1; 1: 0 0.7071068 0 0.7071068"/>
        <Track node="leg" field="rotation" keys="0: 0 0 0; 1: 0 0 170"/>
      </tracks></AnimationClip></clips></Animation><Node name="arm"/><Node name="leg"/></Node>)");
    const Ref<Animation> animation = root->Get<Animation>();
    // Sample poses the nodes at the time that the state holds, so no frame has to run.
    animation->State("turn")->time = 0.5f;
    animation->Sample("turn");
    const Ref<Node> arm = root->Find("arm");
    EXPECT_NEAR(Angle(arm->localRotation(), Quaternion::FromAngles(0, 45, 0)), 0, 0.01f);
    // A plain average of the two keys is (0, 0.354, 0, 0.854), whose squared length is only 0.854;
    // left unnormalised it could scale what it turns.
    EXPECT_NEAR((arm->localRotation() * Vector3::Forward).Length(), 1, 1e-4f); // still a pure turn
    EXPECT_NEAR(Angle(root->Find("leg")->localRotation(), Quaternion::FromAngles(0, 0, 85)), 0, 0.01f);
    // Four zeros have no length to normalise and so describe no rotation.
    EXPECT_ERROR(Build("<Node rotation='0 0 0 0'/>"), Format);
}

/// Two bones one unit apart along y, and a vertex on each, and one shared half and half.
Ref<SkinnedMeshRenderer> TwoBones(const Ref<Node>& root) {
    const Ref<Node> lower = Node::Create("lower", root);
    const Ref<Node> upper = Node::Create("upper", lower);
    upper->SetLocalPosition({0, 1, 0});
    const Ref<Mesh> mesh = New<Mesh>();
    mesh->vertices = {{1, 0, 0}, {1, 1, 0}, {1, 0.5f, 0}};
    mesh->normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    mesh->triangles = {0, 1, 2};
    // Each entry pairs bone indices with their weights, which add up to 1. The indices count into
    // `bindPoses` and the renderer's `bones` alike, so these two lists must keep the same order.
    mesh->boneWeights = {{{0}, {1}}, {{1}, {1}}, {{0, 1}, {0.5f, 0.5f}}};
    // A bind pose takes a vertex from the mesh into its bone's space at rest. The upper bone rests
    // at (0, 1, 0), so its pose moves by -1 along y, and the vertex (1, 1, 0) becomes (1, 0, 0).
    mesh->bindPoses = {Matrix(), Matrix::Compose({0, -1, 0}, {}, Vector3::One)};
    const Ref<SkinnedMeshRenderer> renderer = Node::Create("skin", root)->Add<SkinnedMeshRenderer>();
    renderer->mesh = mesh;
    renderer->bones = {lower, upper};
    return renderer;
}

TEST_F(ModelTest, ASkinnedMeshBendsWithItsBonesAndBakesInItsOwnSpace) {
    const Ref<Node> root = Node::Create("model");
    const Ref<SkinnedMeshRenderer> renderer = TwoBones(root);
    const Ref<Node> upper = root->Find("lower/upper");
    upper->SetLocalAngles({0, 0, 90}); // the upper vertex swings round the joint
    root->SetPosition({5, 0, 0});

    Geometry geometry;
    renderer->Build(geometry, {});
    ASSERT_EQ(geometry.vertices.size(), 3u);
    EXPECT_TRUE(IsNear(geometry.vertices[0].position, {6, 0, 0}));
    // The vertex is (1, 0, 0) in the upper bone's space; the quarter turn about z makes it (0, 1,
    // 0), and the bone stands at (5, 1, 0).
    EXPECT_TRUE(IsNear(geometry.vertices[1].position, {5, 2, 0}));
    EXPECT_TRUE(IsNear(geometry.vertices[2].position, {5.75f, 1.25f, 0})); // halfway between (6, 0.5) and (5.5, 2)
    EXPECT_TRUE(IsNear(geometry.vertices[1].normal, {0, 1, 0}));
    EXPECT_EQ(geometry.cull, FaceCull::Back);
    EXPECT_EQ(geometry.indices, (std::vector<uint32_t>{0, 1, 2}));

    const Ref<Mesh> baked = New<Mesh>();
    // Moves the renderer's node to (5, 1, 0) in the world. The bones alone place the skinned
    // vertices, so vertex 1 stays at (5, 2, 0), which is (0, 1, 0) seen from the node.
    renderer->node()->SetLocalPosition({0, 1, 0});
    renderer->BakeMesh(*baked);
    EXPECT_TRUE(IsNear(baked->vertices[1], {0, 1, 0}));
    EXPECT_FALSE(baked->IsSkinned());
    EXPECT_EQ(baked->triangles, renderer->mesh->triangles);

    // A bone that went away pulls nowhere: its vertex stays where the renderer's node puts it.
    upper->DestroyNow();
    // Cleared so that the first three vertices are those of the next build.
    geometry.vertices.clear();
    renderer->Build(geometry, {});
    // The mesh's own (1, 1, 0) added to the node's (5, 1, 0).
    EXPECT_TRUE(IsNear(geometry.vertices[1].position, {6, 2, 0}));
    // The lower bone still lives and still places its vertex; the renderer's node would have put
    // it at (6, 1, 0).
    EXPECT_TRUE(IsNear(geometry.vertices[0].position, {6, 0, 0}));
    root->DestroyNow();
}

TEST_F(ModelTest, AnOutlineHullStandsOutAlongTheNormalsAndShowsItsBackFaces) {
    Geometry body;
    body.vertices = {{{0, 0, 0}, {}, Color::Red, 0.2f, {0, 0, -2}}, {{1, 0, 0}, {}, Color::Red, 1, {1, 0, 0}}};
    body.indices = {0, 1, 0};
    Geometry hull;
    body.BuildOutlineHull(0.1f, Color::Black, hull);
    EXPECT_EQ(hull.cull, FaceCull::Front);
    ASSERT_EQ(hull.vertices.size(), 2u);
    // The normal has length 2 and the vertex still moves by 0.1, so normals are normalised before
    // they are scaled by the width.
    EXPECT_TRUE(IsNear(hull.vertices[0].position, {0, 0, -0.1f}));
    EXPECT_TRUE(IsNear(hull.vertices[1].position, {1.1f, 0, 0}));
    EXPECT_EQ(hull.vertices[0].color, Color::Black);
    // The winding stays as in the body; it is the reversed culling that shows the far side.
    EXPECT_EQ(hull.indices, body.indices);

    // The direction has length 1 (0.1296 + 0.64 + 0.2304), so a normal along it is lit fully and
    // its opposite not at all.
    EXPECT_FLOAT_EQ(SunLight({-0.36f, 0.8f, -0.48f}), 1);
    EXPECT_FLOAT_EQ(SunLight({0.36f, -0.8f, 0.48f}), 0);
}

TEST_F(ModelTest, AModelShrunkToAlmostNothingHasNoOutlineHull) {
    // A fighter kept at a thousandth of its size before it appears, and one scaled to nothing.
    for (const float across : {0.002f, 0.0f}) {
        Geometry body;
        body.vertices = {{{0, 0, 0}, {}, Color::Red, 1, {-1, 0, 0}},
                         {{across, across, 0}, {}, Color::Red, 1, {1, 0, 0}},
                         {{0, across, across}, {}, Color::Red, 1, {0, 1, 0}}};
        body.indices = {0, 1, 2};
        Geometry hull;
        // The width of 0.018 is nine times the larger body's 0.002, so a hull would swamp the
        // model instead of edging it.
        body.BuildOutlineHull(0.018f, Color::Black, hull);
        EXPECT_TRUE(hull.vertices.empty() && hull.indices.empty()) << across;
    }
}

TEST_F(ModelTest, ATrailFollowsItsNodeFadesPausesAndStartsAfreshWhenSwitchedOnAgain) {
    const Ref<TrailRenderer> trail =
        Build("<Node><TrailRenderer time='0.5' minVertexDistance='0.1' startWidth='0.2' endWidth='0'/></Node>")
            ->Get<TrailRenderer>();
    const Ref<Node> node = trail->node();
    // Ten frames last a sixth of a second, well within the trail's half second, so no point has
    // aged out yet.
    for (int frame = 0; frame < 10; ++frame) {
        node->SetPosition({frame * 0.5f, 0, 0});
        Step();
    }
    // A sixtieth a frame: points older than half a second are gone, and each frame moved far enough for one.
    EXPECT_EQ(trail->points().size(), 10u);
    EXPECT_TRUE(IsNear(trail->points().back().position, {4.5f, 0, 0}));

    Geometry geometry;
    trail->Build(geometry, Quaternion());
    // Vertices come in pairs across the trail, with one pair more than there are points: 10 points
    // give 22 vertices and, between the 11 pairs, 10 quads of six indices.
    ASSERT_EQ(geometry.vertices.size(), 2 * (trail->points().size() + 1));
    EXPECT_NEAR(Distance(geometry.vertices[0].position, geometry.vertices[1].position), 0.2f, 1e-4f);
    EXPECT_EQ(geometry.indices.size(), 6 * trail->points().size());

    node->SetPosition({4.55f, 0, 0}); // too near the last point for another
    Step();
    EXPECT_EQ(trail->points().size(), 10u);

    trail->Pause();
    node->SetPosition({20, 0, 0});
    // Two seconds are four lifetimes, and the node has jumped far away: while paused, points
    // neither age nor are added.
    StepSeconds(2);
    EXPECT_EQ(trail->points().size(), 10u);
    trail->Resume();
    StepSeconds(1);
    EXPECT_EQ(trail->points().size(), 1u); // the others aged out, and the node stood still

    node->SetActive(false);
    // Moved while switched off: points kept from before would draw a streak from x = 20 to -3.
    node->SetPosition({-3, 0, 0});
    node->SetActive(true);
    Step();
    ASSERT_EQ(trail->points().size(), 1u);
    EXPECT_TRUE(IsNear(trail->points()[0].position, {-3, 0, 0}));
}

TEST_F(ModelTest, ModelFilesLoadAsTemplatesOfNamedSkinnedNodes) {
    const Ref<Template> biped = Assets::Get().Load<Template>("Character/Models/Bodies/Biped");
    ASSERT_TRUE(biped);
    const Ref<Node> model = biped->Instantiate();
    for (const char* path : {"B_ORIGIN", "B_ORIGIN/B_PELVIS/B_SPINE/B_CHEST/B_HEAD",
                             "B_ORIGIN/B_PELVIS/B_SPINE/B_CHEST/B_ARM_R/B_HAND_R/W_WEAPON/W_TIP"})
        EXPECT_TRUE(model->Find(path)) << path;
    const Ref<SkinnedMeshRenderer> body = model->Find("Mesh")->Get<SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->bones.Count(), 13);
    // Bones are compared as nodes, not by name: a clone that still pointed at the template's
    // skeleton would not follow its own.
    EXPECT_EQ(body->bones[0], model->Find("B_ORIGIN")); // the clone's own skeleton
    EXPECT_EQ(body->rootBone, model->Find("B_ORIGIN"));
    EXPECT_TRUE(body->mesh->IsSkinned());
    EXPECT_EQ(body->sharedMaterial()->shader->look, Look::Toon);
    EXPECT_TRUE(model->Find("Mesh/Mesh_1")->Get<SkinnedMeshRenderer>());

    // The file's left is our -x: the right hand is on the right.
    EXPECT_GT(model->Find("B_ORIGIN/B_PELVIS/B_SPINE/B_CHEST/B_ARM_R/B_HAND_R")->position().x, 0.2f);
    Geometry geometry;
    body->Build(geometry, {});
    int triangles = static_cast<int>(geometry.indices.size()) / 3;
    // Emptied so that the second mesh's indices are counted alone and then added to the first's.
    geometry.vertices.clear();
    geometry.indices.clear();
    model->Find("Mesh/Mesh_1")->Get<SkinnedMeshRenderer>()->Build(geometry, {});
    triangles += static_cast<int>(geometry.indices.size()) / 3;
    EXPECT_GT(triangles, 200);
    EXPECT_LT(triangles, 1000);
    model->DestroyNow();

    const Bytes file = File::ReadBytes(ContentDir() + "/Character/Models/Bodies/Beast.glb");
    // Half of a real file begins like a sound model and ends too early, so the loader has to
    // notice while reading.
    Assets::Get().AddFile("Cut.glb", std::string(file.begin(), file.begin() + file.size() / 2));
    EXPECT_FALSE(Assets::Get().Load<Template>("Cut"));
    log.ExpectError("Cut.glb");
    const std::string outside = R"({"asset":{"version":"2.0"},"buffers":[{"uri":"../../secret.bin","byteLength":4}]})";
    Assets::Get().AddFile("Outside.gltf", outside);
    EXPECT_FALSE(Assets::Get().Load<Template>("Outside"));
    log.ExpectError("Outside.gltf");
}

/// One mesh of one part whose positions are accessor 0 and whose colours, when there is a second, accessor 1, over a
/// buffer of 36 zero bytes: three vertices of three floats.
std::string CraftedModel(std::string_view accessors, std::string_view view = R"({"buffer":0,"byteLength":36})") {
    // A second accessor is recognised by the text `},{`, so callers must join the two without a
    // space, or the colours are left out.
    const std::string colors = accessors.find("},{") == std::string_view::npos ? "" : R"(,"COLOR_0":1)";
    // Doubled braces are literal JSON braces, and {0} to {3} are filled in. Each base64 'A' stands
    // for six zero bits, so 48 of them make the 36 bytes that the buffer declares.
    return Format(R"({{"asset":{{"version":"2.0"}},"scenes":[{{"nodes":[0]}}],"nodes":[{{"mesh":0}}],
        "meshes":[{{"primitives":[{{"attributes":{{"POSITION":0{0}}}}}]}}],"accessors":[{1}],"bufferViews":[{2}],
        "buffers":[{{"byteLength":36,"uri":"data:application/octet-stream;base64,{3}"}}]}})",
                  colors, accessors, view, std::string(48, 'A'));
}

TEST_F(ModelTest, AModelWhoseSizesDoNotAddUpIsRefusedBeforeAnythingIsMadeForIt) {
    const std::string vertices = R"({"bufferView":0,"componentType":5126,"type":"VEC3","count":3})";
    // The sound case comes first: three elements of 12 bytes fill the 36 exactly, which shows that
    // the cases below fail for what they change and not for the frame around it.
    Assets::Get().AddFile("Sound.gltf", CraftedModel(vertices));
    const Ref<Template> sound = Assets::Get().Load<Template>("Sound");
    ASSERT_TRUE(sound);
    const Ref<Node> model = sound->Instantiate();
    EXPECT_EQ(model->GetBelow<MeshRenderer>()->mesh->vertices.Count(), 3);
    model->DestroyNow();

    struct Case {
        const char* name;
        std::string model;
        const char* error;
    };
    // The count is text so that any size can be written as it is, and `more` has to begin with a
    // comma because it follows the last member.
    const auto positions = [](std::string_view count, std::string_view more = "") {
        return Format(R"({{"bufferView":0,"componentType":5126,"type":"VEC3","count":{0}{1}}})", count, more);
    };
    // Several sizes fit only if the sum wraps at 2^64. FarOffset starts 16 below it, so adding 36
    // bytes gives 20; FarView starts 12 below, and adding 24 gives 12. Zeros has no buffer view to
    // limit its count, so the file's size does. In Overlapping a stride of 4 is shorter than an
    // element of 12, and this is reported although 20 elements would not fit either. GreyColours
    // gives one number where a colour needs three or four.
    const Case cases[] = {
        // Three times the count wraps round to two floats.
        {"Wrapping", CraftedModel(positions("6148914691236517206")), "accessor 0 reaches past its buffer view"},
        {"Huge", CraftedModel(positions("999999999")), "accessor 0 reaches past its buffer view"},
        {"Zeros", CraftedModel(R"({"componentType":5126,"type":"VEC3","count":999999999})"),
         "accessor 0 has more elements than the file has bytes"},
        {"FarOffset", CraftedModel(positions("3", R"(,"byteOffset":18446744073709551600)")),
         "accessor 0 reaches past its buffer view"},
        {"FarView", CraftedModel(positions("1"), R"({"buffer":0,"byteOffset":18446744073709551604,"byteLength":24})"),
         "the buffer view of accessor 0 reaches past its buffer"},
        {"Overlapping", CraftedModel(positions("20"), R"({"buffer":0,"byteLength":36,"byteStride":4})"),
         "the elements of accessor 0 overlap"},
        {"GreyColours", CraftedModel(vertices + R"(,{"bufferView":0,"componentType":5126,"type":"SCALAR","count":3})"),
         "accessor 1 has the wrong shape"},
    };
    for (const Case& c : cases) {
        const std::string file = std::string(c.name) + ".gltf";
        Assets::Get().AddFile(file, c.model);
        EXPECT_FALSE(Assets::Get().Load<Template>(c.name)) << c.name;
        const std::vector<std::string> errors = log.TakeErrors();
        EXPECT_FALSE(errors.empty()) << c.name;
        // Each logged error must name both the file and the cause, so a case cannot pass by
        // failing for another reason.
        for (const std::string& error : errors)
            EXPECT_THAT(error, testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(c.error)));
    }
}

} // namespace
} // namespace game
