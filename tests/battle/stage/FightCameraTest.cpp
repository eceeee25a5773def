/*
 * Checks the numbers behind the fight camera: how its view is fitted to the screen's shape, how a
 * shake moves it and dies away, and how it follows a fighter and passes into a forced angle and
 * back. A bare Role, without a model, serves as the fighter to follow and is itself tested for
 * facing and scale. The camera tests set the backend's screen size first, build a camera with
 * MakeCamera() and step the engine frame by frame, and they destroy the nodes they made. The
 * settings test at the end needs no engine.
 */
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/camera/GlobalDataManager.h"
#include "battle/stage/fighters/Role.h"
#include "engine/Setup.h"
#include "engine/scene/Node.h"
#include "tests/engine/support/EngineTest.h"

namespace game::stage {
namespace {

class FightCameraTest : public EngineTest {
protected:
    FightCameraTest() {
        RegisterEngine();
        RegisterClasses<FightCamera, Role>();
    }
    // The Camera is added before the FightCamera, which shows it to the tests as myCamera. The
    // caller destroys the node.
    Ref<FightCamera> MakeCamera() {
        const Ref<Node> node = Node::Create("camera");
        node->Add<Camera>();
        return node->Add<FightCamera>();
    }
};

TEST_F(FightCameraTest, TheViewIsFittedToTheScreensShape) {
    struct Case {
        Vector2 screen;
        float fovY;
    };
    // Screens narrower than 2:1 get a taller view so that they show the same width as 30 degrees
    // do at 2:1. For 16:9, tan(15) * 2 / 1.778 = 0.301, whose angle is 16.78, doubled 33.55; for
    // 4:3 the same sum gives 43.79. At 2:1 and wider the 30 degrees stay as asked.
    for (const Case& c : {Case{{1280, 720}, 33.55f}, Case{{1920, 1080}, 33.55f}, Case{{1024, 768}, 43.79f},
                          Case{{2400, 1080}, 30}, Case{{2048, 1024}, 30}}) {
        backend.size = c.screen;
        const Ref<FightCamera> camera = MakeCamera();
        camera->ApplyFovY(30);
        EXPECT_NEAR(camera->endFovY, c.fovY, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(camera->myCamera->fieldOfView, 30); // eased towards the fit frame by frame
        camera->node()->DestroyNow();
    }

    backend.size = {1920, 1080};
    const Ref<FightCamera> camera = MakeCamera();
    camera->myCamera->fieldOfView = 50;
    // With 0 given, the camera's present view of 50 is taken as the one to start from.
    camera->ApplyFovY(0);
    EXPECT_EQ(camera->mStartFovY, 50);
    backend.size = {1024, 768};
    Step();
    EXPECT_GT(camera->endFovY, 50); // refitted at the next frame
    camera->node()->DestroyNow();
}

TEST_F(FightCameraTest, AShakeAlternatesSidesAndFadesWithTheTimeLeft) {
    backend.size = {1280, 720};
    const Ref<GlobalDataManager> settings = New<GlobalDataManager>();
    const Ref<FightCamera> camera = MakeCamera();
    // Easing is off, so that two frames bring the camera to its resting place and each later
    // difference comes from the shake alone.
    camera->isLerp = false;
    camera->Init(nullptr, -550, 90, 9, 0, 0, {0, 0.49f, -0.76f});
    Step(2);
    const Vector3 rest = camera->node()->position();
    EXPECT_TRUE(IsNear(rest, Vector3(0, 0.4f, 0) + Vector3(0, 0.49f, -0.76f) + Polar(9, -90, 90).GetPos()));

    camera->Shake({1, 0, 0}, 0.5f, true);
    // The shake starts on the negative side with its full 0.35 and shrinks with the time left. The
    // first frame gives -0.35, the second 0.35 * 0.4833 / 0.5 = 0.338, and the thirtieth, with
    // 1/60 s left, 0.012. The offset is read before the time is taken off, as the first frame
    // still has the full strength.
    float remaining = 0.5f;
    float sign = -1;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const Vector3 off = camera->node()->position() - rest;
        EXPECT_NEAR(off.x, sign * 0.35f * remaining / 0.5f, 1e-4f) << frame;
        EXPECT_NEAR(off.y, 0, 1e-4f);
        remaining -= 1.0f / 60;
        sign = -sign;
    }
    Step(2);
    EXPECT_TRUE(IsNear(camera->node()->position(), rest));

    // With the shake setting at 0 and false as the last argument, the same call leaves the camera
    // where it rests.
    settings->m_Config.cameraShake = 0;
    camera->Shake({1, 0, 0}, 0.5f, false);
    Step();
    EXPECT_TRUE(IsNear(camera->node()->position(), rest));
    camera->node()->DestroyNow();
    settings->ClearSingleton();
}

TEST_F(FightCameraTest, TheCameraCentresOnItsFighterAndEasesAForcedAngleInAndOut) {
    backend.size = {1280, 720};
    const Ref<Role> hero = Node::Create("hero")->Add<Role>();
    hero->myTransform()->SetPosition({-2, 0, 2.5f});
    hero->SetMoveDirection(Vector3::Right);
    const Ref<FightCamera> camera = MakeCamera();
    camera->isLerp = false;
    camera->Init(hero, -550, 90, 9, 0, 0, {});
    EXPECT_TRUE(IsNear(camera->GetPolarCenterPos(), {-2, 0.4f, 2.5f}));
    camera->ForcedPolar(Polar(5, -90, 90), 0.5f);
    StepSeconds(0.5);
    EXPECT_NEAR(camera->polar->d, 5, 0.05f);
    camera->ReturnPolarFromForced(0.5f);
    // The way back takes 0.5 s; the extra 0.1 s lets it end, so that isForced has dropped and the
    // distance is 9 again.
    StepSeconds(0.6);
    EXPECT_FALSE(camera->isForced);
    EXPECT_NEAR(camera->polar->d, 9, 0.05f);
    camera->node()->DestroyNow();
    hero->node()->DestroyNow();
}

TEST_F(FightCameraTest, AFighterFacesByMirroringAndScalesByTwoFactors) {
    const Ref<Role> role = Node::Create("role")->Add<Role>();
    EXPECT_EQ(role->myTransform()->localScale(), Vector3(-1, 1, 1)); // up until placed
    // The two factors multiply: 2 * 0.5 = 1, so the sizes below show the facing alone.
    role->ScaleTmpModle(2);
    role->ScaleModle(0.5f, 0);
    EXPECT_EQ(role->fScale(), 1);
    role->SetMoveDirection(Vector3::Right);
    EXPECT_EQ(role->myTransform()->localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(IsNear(role->myTransform()->localAngles(), {0, 180, 0}));
    role->SetDirect(Vector3::Left);
    EXPECT_EQ(role->myTransform()->localScale(), Vector3(-1, 1, 1));
    EXPECT_EQ(role->GetHeight(), 1.7f);
    EXPECT_FALSE(role->GetBindNode("B_GROUND"));
    role->node()->DestroyNow();
}

ConfigModel::Param Defaults() {
    return {};
}

TEST(ConfigModelTest, SettingsCountInThirdsRoundingHalvesToEven) {
    ConfigModel::Param param = Defaults();
    using Step = ConfigModel::Param::CameraRotateType;
    EXPECT_EQ(param.CameraShake(), Step::L);
    // 0.5 is one and a half thirds; the half goes to the even count, two, which is M.
    param.cameraSlide = 0.5f;
    EXPECT_EQ(param.CameraSlide(), Step::M);
    EXPECT_EQ(param.GetTargetFrameRate(), 40);
    param.qualityFPS = 1;
    EXPECT_EQ(param.GetTargetFrameRate(), 60);
    EXPECT_FALSE(param.IsFriendIconLeft());
    param.handednessType = ConfigModel::Param::HandednessType::L;
    EXPECT_TRUE(param.IsMiniMapLeft());
    EXPECT_TRUE(ConfigModel::Param::IsRarityFilter_Of_FilterTypeWeapon(15));
}

} // namespace
} // namespace game::stage
