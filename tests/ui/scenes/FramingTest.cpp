/*
 * Checks how a picture in a window takes its position, angle, size and scale from a scene node
 * that has the same name as its texture, and how its entry move runs. The fixture first builds the
 * scene that holds the reference nodes and then opens a window with the picture "Hero". Tests
 * change the texture or start the move, step time and read the transform of that one node.
 */
#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/templates/Template.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/ui/support/ScreenTest.h"
#include "ui/framing/AdjustTransformUtil.h"

namespace game {

namespace {

// A test starts with "Brann" already framed: the first assertions run without a step in between.
class Framing : public ScreenTest {
protected:
    Framing() {
        Template::Parse(R"(
            <Node>
              <AdjustTransformManager allAdjustTransformType="#talk" allScaleExtTransform="#wide"/>
              <Node id="talk">
                <AdjustTransformType type="TalkImage"/>
                <Node name="Brann" rect="10 20 200 300" scale="2" angles="30">
                  <GameObjectPoints>
                    <m_points><GameObjectPointData m_endPos="-300 0 0" m_moveTime="1"/></m_points>
                  </GameObjectPoints>
                </Node>
                <Node name="Wren" rect="-5 0 100 100"><GameObjectPoints/></Node>
              </Node>
              <Node id="wide" name="Wren" size="50 25"/>
            </Node>)")
            ->Instantiate();
        OpenWith(R"(<RawImage name="Hero" rect="0 0 1 1" texture="Texture/RoleImg/Brann">
                      <AdjustTransformUtil adjustType="TalkImage" CheckExtScale="true"/>
                    </RawImage>)");
        hero = NodeAt("Hero");
    }

    void Show(const std::string& name) {
        // The last part of the texture path selects the reference node, so a name without one,
        // such as "Odo", leaves the picture without an anchor.
        hero->Get<RawImage>()->SetTexture(Assets::Get().Load<Texture>("Texture/RoleImg/" + name));
    }

    Ref<Node> hero;
};

TEST_F(Framing, FollowsThePicture) {
    EXPECT_TRUE(IsNear(hero->localPosition(), {10, 20, 0}));
    EXPECT_TRUE(IsNear(hero->localAngles(), {0, 0, 30}));
    EXPECT_EQ(hero->size(), Vector2(200, 300));

    Show("Wren");
    Step();
    // "Wren" is 100 by 100 under "talk" and its rectangle under "wide" is 50 by 25, which gives
    // 100 / 50 = 2 across and 100 / 25 = 4 down.
    EXPECT_TRUE(IsNear(hero->localScale(), {2, 4, 3})) << "by its reference rectangle";
}

TEST_F(Framing, TheEntryMoveWalksThePathAndThenSettles) {
    int completed = 0;
    hero->Get<AdjustTransformUtil>()->ShowMoveEffect([&] { ++completed; }, 200);
    EXPECT_EQ(hero->size(), Vector2(200, 600));
    StepSeconds(1.02);
    EXPECT_NEAR(hero->localPosition().x, -300, 15);
    EXPECT_EQ(completed, 0);
    StepSeconds(1);
    // The path ends at x -300 after one second. About a second later the picture is halfway back
    // to 10, and (-300 + 10) / 2 is -145. The callback must wait until the way back is done.
    EXPECT_NEAR(hero->localPosition().x, -145, 15) << "it settles at an even pace";
    StepSeconds(1.2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(IsNear(hero->localPosition(), {10, 20, 0}));
}

TEST_F(Framing, TheEntryMoveEndsAtOnceWithAnEmptyPathOrNoAnchor) {
    for (const char* name : {"Wren", "Odo"}) {
        Show(name);
        bool completed = false;
        hero->Get<AdjustTransformUtil>()->ShowMoveEffect([&] { completed = true; });
        // No step runs after the call, so the callback must come from within ShowMoveEffect
        // itself. "Wren" has a point list without entries and "Odo" has no node.
        EXPECT_TRUE(completed) << name;
    }
}

} // namespace

} // namespace game
