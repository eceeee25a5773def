/*
 * Plays battles on the HUD and checks what it says in passing: the captions beside the field and
 * the bubbles that offer guide tips. Captions are added to their side's container, leave it when a
 * half round ends, and finish their fade under another parent before their pool takes them back.
 * The tests therefore hold on to the nodes themselves and compare them by identity, since the
 * container no longer lists them. The bubble test follows a tip from the end of a guide node
 * through the reports to the server and into the rules window.
 */
#include "battle/hud/RoleFightTipItem.h"
#include "battle/results/BattleRuleUI.h"
#include "battle/rules/tables/GuideBattleTables.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ScreenSpace.h"
#include "records/guide/Remote.h"
#include "social/guide/api/GuideManager.h"
#include "standin/guide/GuideAnswers.h"
#include "tests/battle/hud/HudTest.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/lists/PageList.h"

namespace game::hud {
namespace {

constexpr int Combo = 238;
constexpr int TipsNode = 1; // both sample battle tips come with it

class HudCaptionsTest : public HudTest {};

TEST_F(HudCaptionsTest, ASideKeepsFourCaptionsAndMonstersShowNone) {
    EnterBattle();
    const Ref<stage::Role> brann = FighterAt(1, 1);
    List<Ref<Node>> shown;
    // One more than a side keeps. A new caption becomes the last child, so each is picked up
    // straight after it is shown, before a later one can push it out.
    for (int i = 0; i < 5; ++i) {
        hud()->ShowRoleTipItem(brann, Combo);
        shown.Add(hud()->leftCaptions()->children().Last());
    }
    // The oldest went back at once.
    EXPECT_EQ(hud()->leftCaptions()->childCount(), 4);
    EXPECT_FALSE(shown[0]->active());
    EXPECT_EQ(hud()->leftCaptions()->Child(0), shown[1]);
    // A fighter of camp 2 would have its captions on the right, so that side staying empty shows
    // that the call was ignored for a monster.
    hud()->ShowRoleTipItem(FighterAt(2, 2), Combo);
    EXPECT_EQ(hud()->rightCaptions()->childCount(), 0);
    StepSeconds(0.1);
    Screenshot("captions");

    // The container is empty at once, while the captions themselves stay active until their fade
    // of 0.4 s is over. Hence the half second before they are checked.
    hud()->RoundAttackOver(1);
    EXPECT_EQ(hud()->leftCaptions()->childCount(), 0);
    StepSeconds(0.5);
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(shown[i]->active());
    // A new caption reuses a pooled item.
    hud()->ShowRoleTipItem(brann, Combo);
    // Any of the five will do here; which one the pool hands out first is settled in the test of
    // the fade below.
    EXPECT_TRUE(shown.Contains(hud()->leftCaptions()->Child(0)));
}

class HudCaptionsAtSizeTest : public HudTest, public testing::WithParamInterface<Vector2> {};

// Parked under the window's root canvas, a caption keeps its place on the screen while it fades.
TEST_P(HudCaptionsAtSizeTest, CaptionsFadeWhereTheyStoodAtTheEndOfAHalfRound) {
    const Vector2 size = GetParam();
    // Set before the battle opens, so that the HUD is laid out for this size from its first frame.
    backend.size = size;
    EnterBattle();
    for (int i = 0; i < 3; ++i)
        hud()->ShowRoleTipItem(FighterAt(1, 1), Combo);
    Step(3); // faded in; the fight may have added captions of its own
    // A list of its own, because ending the half round takes the captions out of the container
    // while the loop below still has to follow them.
    const List<Ref<Node>> shown(hud()->leftCaptions()->children());
    ASSERT_GE(shown.Count(), 3);
    List<Rect> before;
    for (const Ref<Node>& caption : shown)
        before.Add(ScreenRectOf(*caption));

    hud()->RoundAttackOver(1);
    // Runs until the first caption is put away. The fade is 24 frames long at 60 a second, so the
    // limit of 30 leaves a few to spare and keeps a caption that never goes from looping for ever.
    for (int frame = 1; shown[0]->active(); ++frame) {
        ASSERT_LE(frame, 30) << "the fade takes 0.4 s";
        for (int i = 0; i < shown.Count(); ++i) {
            SCOPED_TRACE(Format("caption {0}, frame {1}", i, frame));
            // The caption must have changed its parent and yet keep its rectangle on the screen.
            // Position and size are both compared, since the new parent could differ from the old
            // one in offset or in scale.
            EXPECT_NE(shown[i]->parent(), hud()->leftCaptions());
            const Rect now = ScreenRectOf(*shown[i]);
            EXPECT_NEAR(now.x, before[i].x, 0.01f);
            EXPECT_NEAR(now.y, before[i].y, 0.01f);
            EXPECT_NEAR(now.width, before[i].width, 0.01f);
            EXPECT_NEAR(now.height, before[i].height, 0.01f);
        }
        // Nine frames have run by now, so the captions are still well visible, at about 1 - 9 / 24
        // = 0.63 of full strength.
        if (frame == 10)
            SaveShot(Format("captionsFading{0}x{1}", size.x, size.y));
        StepExactly(1);
    }
    for (const Ref<Node>& caption : shown)
        EXPECT_FALSE(caption->active());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, HudCaptionsAtSizeTest, testing::Values(Vector2{1280, 720}, Vector2{1024, 768}));

// A shown caption fades out evenly over 0.4 s and goes back to its pool; one still fading in goes back at once.
TEST_F(HudCaptionsTest, TheEndOfAHalfRoundFadesShownCaptionsInFourTenthsOfASecondAndPoolsThem) {
    constexpr int FadeFrames = 24; // 0.4 s
    const auto alphaOf = [](const Ref<Node>& caption) { return caption->Get<CanvasGroup>()->alpha(); };
    EnterBattle();
    const Ref<stage::Role> brann = FighterAt(1, 1);
    List<Ref<Node>> faded;
    for (int i = 0; i < 2; ++i) {
        hud()->ShowRoleTipItem(brann, Combo);
        faded.Add(hud()->leftCaptions()->children().Last());
    }
    // Three frames bring the first two captions to full strength. The third is shown only after
    // them and gets no frame of its own, so it is still fading in when the half round ends.
    StepExactly(3);
    hud()->ShowRoleTipItem(brann, Combo);
    const Ref<Node> fadingIn = hud()->leftCaptions()->children().Last();
    // These checks guard the setup: the fight may add captions of its own, and one pushed out or
    // not yet fully shown would make the fade below meaningless.
    for (const Ref<Node>& caption : faded) {
        ASSERT_EQ(caption->parent(), hud()->leftCaptions());
        ASSERT_FLOAT_EQ(alphaOf(caption), 1);
    }
    ASSERT_LT(alphaOf(fadingIn), 0.99f);

    hud()->RoundAttackOver(1);
    EXPECT_FALSE(fadingIn->active());
    EXPECT_NE(fadingIn->parent(), hud()->leftCaptions());
    for (int frame = 1; frame < FadeFrames; ++frame) {
        StepExactly(1);
        for (const Ref<Node>& caption : faded) {
            SCOPED_TRACE(Format("frame {0}", frame));
            ASSERT_TRUE(caption->active());
            // After 6 frames the strength should be 1 - 6 / 24 = 0.75. One frame makes a
            // difference of about 0.04, so with a tolerance of 0.01 a fade that is a single frame
            // early or late fails.
            EXPECT_NEAR(alphaOf(caption), 1 - static_cast<float>(frame) / FadeFrames, 0.01f);
        }
    }
    // The loop stopped after 23 frames with the captions still active. These two pass the end of
    // the fade, with one frame to spare.
    StepExactly(2);
    for (const Ref<Node>& caption : faded)
        EXPECT_FALSE(caption->active());
    // The last to come back is the first out again.
    for (int i = 1; i >= 0; --i) {
        // The caption that was fading in went to the pool first, then the two faded ones in order.
        // So faded[1] comes out first and faded[0] after it.
        hud()->ShowRoleTipItem(brann, Combo);
        EXPECT_EQ(hud()->leftCaptions()->children().Last(), faded[i]);
    }
}

TEST_F(HudCaptionsTest, TheEndOfAGuideNodeOffersItsTipsUntilTheyAreRead) {
    EnterBattle();
    EXPECT_EQ(hud()->bubbles()->childCount(), 0);
    guide::GuideManager::singion()->DoGuideNodeEndStepEvent.Raise(1, TipsNode, 1);
    Settle();
    ASSERT_EQ(hud()->bubbles()->childCount(), 2);
    const auto reports = gate.CallsOf(guide::IGuideServer::BehaviorClick);
    ASSERT_EQ(reports.Count(), 2);
    // The flag in a report is false when a tip is merely offered and turns true once its bubble
    // has been tapped.
    EXPECT_EQ(reports[0], std::make_tuple(GuideBattleKey(1), false));
    EXPECT_EQ(reports[1], std::make_tuple(GuideBattleKey(2), false));
    Screenshot("bubbles");

    Tap("BattleUI/bubbles/xinshouqipaoitem");
    Settle();
    EXPECT_EQ(gate.CallsOf(guide::IGuideServer::BehaviorClick).Last(), std::make_tuple(GuideBattleKey(1), true));
    const Ref<results::BattleRuleUI> rules =
        UIMgr::singleton()->FindView<results::BattleRuleUI>(replay::BattleRuleUIName);
    ASSERT_TRUE(rules);
    StepSeconds(0.5);
    EXPECT_EQ(rules->pageList()->nowPage(), 2); // the overview comes first
    for (const Ref<AButton>& button : rules->btnRoot()->GetAllBelow<AButton>(Search::All))
        EXPECT_FALSE(button->Enable());
    EXPECT_EQ(hud()->bubbles()->childCount(), 1);
    Screenshot("rules");

    // The stand-in keeps the unread page only, so the next battle offers that alone.
    EXPECT_FALSE(server.Get<standin::GuideAnswers>()->flags.ContainsKey(GuideBattleKey(1)));
    // True means that the tip is still waiting to be read.
    EXPECT_TRUE(guide::GuideManager::singion()->GetBehaviorClick(GuideBattleKey(2)));
    hud()->ShowPaoPao();
    // One bubble was left before the call and one is there after it, so the tip that was read does
    // not return and the unread one is not shown twice.
    EXPECT_EQ(hud()->bubbles()->childCount(), 1);
}

} // namespace
} // namespace game::hud
