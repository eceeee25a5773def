/*
 * Checks the stage's geometry and helpers by numbers that can be worked out by hand, then plays a
 * film over a canvas and counts pixels. The polar, curve and bullet cases are plain value tests.
 * The UtilTest cases run on the engine fixture, whose log collects expected errors and whose steps
 * move time on. A path is driven as a battle would drive it: filled with segments, started, then
 * asked for one displacement for each time step.
 */
#include "base/Format.h"
#include "battle/stage/Bezier.h"
#include "battle/stage/FightUtil.h"
#include "battle/stage/Polar.h"
#include "battle/stage/Util.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "records/battle/action/BulletFlyData.h"
#include "tests/engine/shots/Shot.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/paths/Paths.h"

#include <algorithm>
#include <tuple>

namespace game::stage {
namespace {

TEST(PolarTest, AnglesComeFromAPlaceAndBlendTheShortWayRound) {
    const Polar ahead(Vector3(0, 0, 5));
    EXPECT_FLOAT_EQ(ahead.d, 5);
    EXPECT_NEAR(ahead.v, 90, 1e-4f);
    EXPECT_NEAR(ahead.h, 90, 1e-4f);
    EXPECT_TRUE(IsNear(ahead.GetPos(), {0, 0, 5}));
    EXPECT_TRUE(IsNear(Polar(Vector3(0, 3, 0)).Direction(), {0, 1, 0}));
    EXPECT_TRUE(IsNear(Polar(9, -90, 90).Direction(), {0, 0, -1})); // the replay's forced angle

    // From 350 to 10 is 20 degrees the short way, so halfway is 360, not 180. The result is not
    // wrapped back to 0, and a factor of 2 is held at 1, giving 370 rather than 390.
    const Polar from(1, 0, 350), to(3, 0, 10);
    EXPECT_NEAR(Polar::Lerp(from, to, 0.5f)->h, 360, 1e-3f);
    EXPECT_NEAR(Polar::Lerp(from, to, 0.5f)->d, 2, 1e-5f);
    EXPECT_NEAR(Polar::Lerp(from, to, 2)->h, 370, 1e-3f);
    const Ref<Polar> copy = to.Clone();
    EXPECT_EQ(std::tuple(copy->d, copy->v, copy->h), std::tuple(3.0f, 0.0f, 10.0f));
}

TEST(PathTest, ACurvePassesItsEndsAndGoesOnBeforeItsStart) {
    Bezier curve;
    curve.SetData({0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0});
    EXPECT_TRUE(IsNear(curve.GetPointAtTime(0), {0, 0, 0}));
    EXPECT_TRUE(IsNear(curve.GetPointAtTime(0.5f), {1.5f, 1.5f, 0}));
    // Time is held at the end but not at the start: 1.5 would give x 4.5 if the cubic ran on,
    // while -0.5 really is extrapolated to (-1.5, -4.5, 0).
    EXPECT_TRUE(IsNear(curve.GetPointAtTime(1.5f), {3, 0, 0}));
    EXPECT_TRUE(IsNear(curve.GetPointAtTime(-0.5f), {-1.5f, -4.5f, 0}));
}

TEST(PathTest, APathHandsOutStepsThatAddUpToItsSegmentsAndCutsAStepAtASegmentsEnd) {
    GameobjBezier path;
    path.AddMoveData({0.5f, 1, 0.5f}, {0.5f, 1, 0.5f}, {1, 0, 0}, 0.5f);
    path.AddMoveData({0.2f, 2, 0.2f}, {0.8f, 2, 0.8f}, {0, 0, 2}, 0.5f);
    path.Start({10, 0, 0});
    Vector3 sum, highest;
    for (int step = 0; step < 10; ++step) {
        // The argument is the length of a step and the result is the displacement within it, which
        // is why the start at x 10 never enters the sum.
        sum += path.GetPointAtTime(0.1f);
        // The arc comes back to height 0 by the end, so its peak can only be caught while
        // stepping.
        highest.y = std::max(highest.y, sum.y);
    }
    EXPECT_TRUE(IsNear(sum, {1, 0, 2}));
    EXPECT_GT(highest.y, 0.5f); // it arced on the way
    EXPECT_TRUE(IsNear(path.GetPointAtTime(0.1f), {}));
    EXPECT_FALSE(path.IsMoving());

    // An overshooting step stops at the first segment's end; the rest is not carried on.
    path.Start({});
    EXPECT_TRUE(IsNear(path.GetPointAtTime(0.7f), {1, 0, 0}));
    EXPECT_EQ(path._showIndex, 1);
    // The step of 0.7 is cut to the segment's 0.5, and the clock counts only that, so the
    // remaining 0.2 is lost.
    EXPECT_NEAR(path._nowTime, 0.5f, 1e-6f);

    // A longer first segment does not lengthen the path.
    GameobjBezier jump;
    jump.AddMoveData({0.9f, 2, 0}, {1, 0, 0}, {}, 1);
    jump.SetEndVec({4, 0, 0}, 2);
    jump.Start({});
    Vector3 travelled;
    for (int step = 0; step < 20; ++step)
        travelled += jump.GetPointAtTime(0.1f);
    EXPECT_LT(travelled.x, 4);
    EXPECT_FALSE(jump.IsMoving());

    // The source has been started and stands at its second segment; the copy takes the segments
    // but not the running state, and needs its own Start.
    const Ref<GameobjBezier> copy = path.Clone();
    EXPECT_FALSE(copy->IsMoving());
    EXPECT_EQ(copy->datas.Count(), 2);
    copy->Start({});
    EXPECT_TRUE(copy->IsMoving());
}

TEST(PathTest, BulletsFromTheSkyStartAboveAndStepsStopAtTheTarget) {
    battle::BulletFlyFromSky sky;
    sky.m_Height = 4;
    EXPECT_TRUE(IsNear(FightUtil::GetStartVec({1, 0, 2}, sky), {1, 4, 2}));
    sky.m_Angle = 45;
    // At 45 degrees the sideways shift equals the height, so x goes from 1 to 1 + 4 = 5.
    EXPECT_TRUE(IsNear(FightUtil::GetStartVec({1, 0, 2}, sky), {5, 4, 2}));
    // The target is 5 away: a step of 2.5 covers half of it, and a step of 9 ends on the target
    // itself.
    EXPECT_TRUE(IsNear(FightUtil::MoveTo({0, 0, 0}, {3, 4, 0}, 2.5f), {1.5f, 2, 0}));
    EXPECT_TRUE(IsNear(FightUtil::MoveTo({0, 0, 0}, {3, 4, 0}, 9), {3, 4, 0}));
}

class UtilTest : public EngineTest {};

TEST_F(UtilTest, NodesAreFoundDepthFirstAndTextReadsBackWhatItWrites) {
    const Ref<Node> root = Build("<Node><Node name='a'><Node name='hand'/></Node><Node name='hand'/></Node>");
    // The nested hand is expected although its parent is inactive and another hand sits directly
    // under the root, so the search must enter inactive nodes and go down before going across.
    root->Find("a")->SetActive(false);
    EXPECT_EQ(Util::SearchTransform(root, "hand"), root->Find("a/hand"));
    EXPECT_FALSE(Util::SearchTransform(root, "Hand"));
    Util::SetLayerInChildren(root, "MirrorEffect");
    EXPECT_EQ(root->Find("a/hand")->layer(), Layer::MirrorEffect);

    EXPECT_EQ(Util::GetWithoutClone("Slash(Clone)(Clone)"), "Slash");
    EXPECT_EQ(Util::GetWithoutClone("Slash"), "Slash");
    EXPECT_EQ(Util::Ftoi(-1.7f), -1);
    EXPECT_EQ(Util::StringToVector3(Util::Vector3ToString({1.5f, -2, 0.25f})), Vector3(1.5f, -2, 0.25f));
    const Quaternion q = Quaternion::FromAngles(10, 20, 30);
    EXPECT_EQ(Util::StringToQuaternion(Util::QuaternionToString(q)), q);
    // The trailing comma makes a fourth, empty part. A wrong number of parts is logged and yields
    // a default value, whereas the right number of unreadable parts, as in "a,b" below, raises an
    // error.
    EXPECT_EQ(Util::StringToVector3("1,2,3,"), Vector3());
    log.ExpectError("StringToVector3 is error: 1,2,3,");
    EXPECT_EQ(Util::StringToQuaternion("1"), Quaternion::Identity);
    log.ExpectError("StringToQuaternion is error: 1");
    EXPECT_ERROR(Util::StringToVector2("a,b"), Format);

    EXPECT_EQ(Util::LookRotation({}), Quaternion::Identity);
    EXPECT_TRUE(log.Saw("Look rotation viewing vector is zero!"));
    EXPECT_TRUE(IsNear(Util::LookRotation({1, 0, 0}) * Vector3::Forward, {1, 0, 0}));
    root->DestroyNow();
}

/// Whether some root of the running engine has that name.
bool HasRoot(const std::string& name) {
    for (const Ref<Node>& root : Engine::Current().roots())
        if (root->name() == name && !root->IsDestroyed())
            return true;
    return false;
}

// A film played full screen covers what the screen showed, even a canvas made after it: the film in the largest frame
// of its shape, black around it. It goes once it has ended.
TEST_F(UtilTest, AFullScreenMovieCoversTheScreenOnBlackAndGoesWhenItEnds) {
    OffscreenDrawer drawer;
    Util::PlayFullScreenMovie(ContentDir() + "/StreamingAssets/Video/GameOP.mp4");
    const Ref<Node> below = Node::Create("Below");
    below->Add<Canvas>();
    // Magenta makes a pixel that shows through the film easy to tell from the picture and from
    // black.
    below->Add<Image>()->SetColor(Color(1, 0, 1));
    StepSeconds(1.5);
    // The film's frame is 16:9. At a width of 1024 it is 576 high, which leaves (768 - 576) / 2 =
    // 96 rows above and below.
    for (const auto [width, height, bar] : {std::tuple(1280, 720, 0), std::tuple(1024, 768, 96)}) {
        SCOPED_TRACE(width);
        backend.size = {static_cast<float>(width), static_cast<float>(height)};
        Step();
        SaveShot(Format("FullScreenMovie{0}", width));
        const Picture shown = drawer.Capture();
        ASSERT_EQ(shown.width, width);
        const auto dark = [](Color c) { return c.r < 0.05f && c.g < 0.05f && c.b < 0.05f; };
        int under = 0, lit = 0, darkBars = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; x += 4) {
                const Color c = shown.At(x, y);
                under += c.r > 0.9f && c.g < 0.1f && c.b > 0.9f ? 1 : 0;
                // One row at each inner edge is left out of the bars, so 95 of 96 are counted on
                // each side; with no bar both conditions are false for every row.
                const bool inBar = y < bar - 1 || y > height - bar;
                darkBars += inBar && dark(c) ? 1 : 0;
                lit += !inBar && !dark(c) ? 1 : 0;
            }
        EXPECT_EQ(under, 0) << "nothing of the screen below shows";
        EXPECT_EQ(darkBars, std::max(bar - 1, 0) * 2 * (width / 4));
        // Every fourth column is sampled, hence the first division by 4; the second asks that more
        // than a quarter of those samples be lit.
        EXPECT_GT(lit, width * (height - 2 * bar) / 4 / 4) << "the film's picture fills its frame";
    }
    StepSeconds(2);
    EXPECT_FALSE(HasRoot("FullScreenMovie"));
    below->DestroyNow();
}

} // namespace
} // namespace game::stage
