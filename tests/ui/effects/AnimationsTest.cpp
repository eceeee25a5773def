#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "tests/ui/effects/PresentationTest.h"
#include "ui/tweens/animations/ClipHelpers.h"
#include "ui/tweens/animations/Quiver.h"
#include "ui/tweens/animations/UIAniCtrl.h"
#include "ui/tweens/animations/UILiHuiAni.h"
#include "ui/tweens/animations/UISpriteAnimation.h"

namespace game {

using AnimationsTest = PresentationTest;

TEST_F(AnimationsTest, QuiversAddUpAndEndOneUpdateAfterTheirTime) {
    QuiverManager shakes;
    shakes.AddEndEvent(effects(), Count());
    shakes.AddQuiver({5, 0, 0}, 12.5f, 2, 0, 0.01f);
    shakes.AddQuiver({0, 1, 0}, 12.5f, 1, 0, 0.01f);
    shakes.AddQuiver({0, -1, 0}, 12.5f, 1, 0, 0.01f);
    shakes.Update();
    EXPECT_TRUE(IsNear(shakes.GetCurOffset(), {2, 0, 0}, 0.01f));
    EXPECT_EQ(calls, 0);
    shakes.Update();
    shakes.Update();
    EXPECT_EQ(shakes.GetCurOffset(), Vector3::Zero);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationsTest, APopInFinishesEvenWhenHiddenAndIsNotStartedTwice) {
    const auto node = Build("<UIAniCtrl isAuto='true' AutoAniType='ScaleToSelf' aniDuration='0.4'/>");
    node->SetActive(false);
    Step(2);
    const float partWay = node->localScale().x;
    EXPECT_LT(partWay, 1);
    node->Get<UIAniCtrl>()->ScaleToSelf();
    Step();
    EXPECT_GT(node->localScale().x, partWay);
    Step(2);
    EXPECT_EQ(node->localScale(), Vector3::One);
}

TEST_F(AnimationsTest, BodyAndFaceLoopOnTheirOwnTimes) {
    const auto node = Build(R"(<UILiHuiAni/><Node name="body"/><Node name="face"/><Animation><clips>
          <AnimationClip name="idle"><tracks><Track node="body" field="pos" keys="0: 0 0; 1: 10 0"/></tracks></AnimationClip>
          <AnimationClip name="smile"><tracks><Track node="face" field="pos" keys="0: 0 0; 1: 10 0"/></tracks></AnimationClip>
        </clips></Animation>)");
    const auto player = node->Get<UILiHuiAni>();
    player->SetAction("idle", AniLayer::Base);
    Step(9);
    player->SetAction("smile", AniLayer::Face);
    player->SetAction("unknown", AniLayer::Base);
    Step(3);
    EXPECT_NEAR(node->Find("body")->localPosition().x, 2, 1e-3);
    EXPECT_NEAR(node->Find("face")->localPosition().x, 3, 1e-3);
}

TEST_F(AnimationsTest, SpritesAdvanceOneAtATime) {
    const auto node = Build(R"(<Image/><UISpriteAnimation FPS="100" AutoPlay="true"
        SpriteFrames="UI/Skin/Icons/Up UI/Skin/Icons/Left UI/Skin/Icons/Down"/>)");
    const auto player = node->Get<UISpriteAnimation>();
    const auto play = [&](int frames) {
        std::string seen;
        while (frames-- > 0) {
            Step();
            seen += std::to_string(player->SpriteFrames.IndexOf(node->Get<Image>()->sprite()));
        }
        return seen;
    };
    EXPECT_EQ(play(4), "1222");
    EXPECT_FALSE(player->IsPlaying);
    // Turning back from past the end shows the last frame once more before stepping down.
    player->Loop = true;
    player->PlayReverse();
    EXPECT_EQ(play(4), "2102");
}

TEST_F(AnimationsTest, ClipsSwitchAndSpawnNodes) {
    const auto node = Build(R"(<AniActive m_actives="#lamp"/><Node id="lamp"><AniChildActive m_active="false"/></Node>
        <Node id="hand"/><AniAddEvent><m_list><AddData m_id="3" m_parent="#hand" m_child="Effect/Sparkle"/></m_list></AniAddEvent>)");
    const auto spawner = node->Get<AniAddEvent>();
    spawner->AddObj(3);
    spawner->AddObj(3);
    spawner->RemoveObj(4);
    Step();
    EXPECT_FALSE(node->Find("lamp")->active());
    EXPECT_EQ(node->Find("hand")->childCount(), 1);
    spawner->RemoveObj(3);
    Step();
    EXPECT_EQ(node->Find("hand")->childCount(), 0);
}

} // namespace game
