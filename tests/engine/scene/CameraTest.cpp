#include "engine/scene/Camera.h"

#include "engine/scene/Collider.h"
#include "tests/engine/support/EngineTest.h"

namespace game {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
    const std::tuple<const char*, Vector3, Vector3> cases[] = {
        {"><Camera orthographic='true' orthographicSize='360'/>", {100, -60, 7}, {740, 300, 7}},
        {"pos='0 0 -10' scale='3'><Camera fieldOfView='90'/>", {5, 10, 0}, {820, 720, 10}},
        {"angles='0 90 0'><Camera fieldOfView='90' viewport='0.5 0 0.5 1'/>", {10, 0, -5}, {1140, 360, 10}},
    };
    for (const auto& [xml, world, screen] : cases) {
        const Ref<Camera> camera = Build(std::string("<Node ") + xml + "</Node>")->Get<Camera>();
        EXPECT_TRUE(IsNear(camera->WorldToScreen(world), screen)) << xml;
        EXPECT_TRUE(IsNear(camera->ScreenToWorld(screen), world)) << xml;
        const Ray ray = camera->ScreenRay(screen.xy());
        EXPECT_TRUE(IsNear(ray.At(Distance(ray.origin, world)), world)) << xml;
    }
}

TEST_F(CameraTest, ASetProjectionCountsInBothDirections) {
    const Ref<Camera> camera = Node::Create()->Add<Camera>();
    Matrix oblique = camera->projection();
    oblique.At(0, 2) = 0.5f;
    camera->SetProjection(oblique);
    EXPECT_TRUE(IsNear(camera->WorldToScreen({0, 0, 10}), {320, 360, 10}));
    EXPECT_TRUE(IsNear(camera->ScreenToWorld({320, 360, 10}), {0, 0, 10}));
}

TEST_F(CameraTest, RunningCamerasDrawInOrderOfDepth) {
    const auto cameras =
        Build("<Node><Camera depth='2'/><Camera depth='1'/><Camera depth='3'/></Node>")->GetAll<Camera>();
    std::string order;
    for (int i = 0; i < cameras.Count(); ++i)
        cameras[i]->onPreRender.Add(cameras[i], [&order, i] { order += std::to_string(i); });
    Step();
    cameras[2]->SetDepth(0);
    cameras[1]->SetEnabled(false);
    Step();
    EXPECT_EQ(order, "102"
                     "20");
}

TEST_F(CameraTest, RaysHitCollidersByLayerNearestFirst) {
    const Ref<Node> root = Build(R"(
        <Node>
          <Node name="mesh" pos="0 0 30"><MeshCollider vertices="-3 -3 0; 0 3 0; 3 -3 0" triangles="0 1 2"/></Node>
          <Node name="capsule" pos="0 0 20" layer="Role"><CapsuleCollider radius="1" height="6"/></Node>
          <Node name="box" pos="0 0 10" angles="0 90 0" scale="-4 1 1"><BoxCollider/></Node>
          <Node scale="0"><BoxCollider/></Node>
          <Node pos="0 0 5" active="false"><BoxCollider/></Node>
        </Node>)");
    const List<RayHit> hits = CastRayAll({{}, {0, 0, 5}});
    ASSERT_EQ(hits.Count(), 3);
    const float distances[] = {8, 19, 30};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(hits[i].distance, distances[i], 1e-3);
        EXPECT_TRUE(IsNear(hits[i].normal, Vector3::Back));
    }
    EXPECT_EQ(CastRay({}, AnyDistance, MaskOf(Layer::Role))->collider->node()->name(), "capsule");
    EXPECT_TRUE(IsNear(CastRay({{0, 9, 20}, Vector3::Down})->point, {0, 3, 20}));
    EXPECT_FALSE(CastRay({}, 7));
    EXPECT_FALSE(CastRay({{0.9f, 2.9f, 0}}));
    EXPECT_FALSE(CastRay({{0, 0, 10}, Vector3::Up}));
}

} // namespace
} // namespace game
