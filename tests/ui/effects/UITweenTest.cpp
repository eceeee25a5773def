/*
 * Steps the basic tweens frame by frame and compares what they show with values worked out by
 * hand. With 0.1 s a frame, a run of 0.4 s moves on by a quarter each time. Much depends on when a
 * tween writes its start value: some do it in the call, some after the delay, and some go on from
 * what the node shows. Callbacks either count in calls or collect the values seen, so that order
 * and rounding can be checked as well.
 */
#include "ui/tweens/UITween.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/ui/effects/PresentationTest.h"
#include "ui/effects/UISpriteMeshInstance.h"

namespace game {

using testing::ElementsAre;
using UITweenTest = PresentationTest;

TEST_F(UITweenTest, FadesSetTheirStartAtOnceButSyncFadesGoOnFromWhereTheyAre) {
    const auto node = Build("");
    UITween::FadeIn(node, 0.4f, Count())->SetDelay(0.1f);
    EXPECT_EQ(AlphaOf(node), 0);
    Step(3);
    // The delay takes one of the three frames, so 0.2 s of 0.4 s are done.
    EXPECT_NEAR(AlphaOf(node), 0.5f, 1e-4);

    // The first fade has to go, or both would write the same alpha.
    Tween::KillAllOf(node);
    // Adds 10 only if the node is already fully faded when the callback runs; a call made too
    // early would add 100.
    UITween::FadeOutSync(node, 0.2f, [&] { calls += AlphaOf(node) == 0 ? 10 : 100; });
    Step();
    // The fade goes on from 0.5, and half of its time takes it to 0.25. Starting over from 1 would
    // give 0.5.
    EXPECT_NEAR(AlphaOf(node), 0.25f, 1e-4);
    Step();
    EXPECT_EQ(calls, 10);

    const auto bare = Build("");
    UITween::FadeInSync(bare, 0.4f);
    // The group is added with the first frame, not in the call. A node without one then fades in
    // from 0.
    EXPECT_FALSE(bare->Get<CanvasGroup>());
    Step();
    EXPECT_NEAR(AlphaOf(bare), 0.25f, 1e-4);
    UITween::FadeOut(bare, 0);
    EXPECT_EQ(AlphaOf(bare), 0);
}

TEST_F(UITweenTest, OffTheUiLayerAFadeReachesSprites) {
    const auto node = Build("<Node name='a'><SpriteRenderer color='#f00'/></Node>");
    // Build puts nodes on the UI layer, so the layer has to change before the fade chooses what to
    // work on.
    node->SetLayer(Layer::Default);
    UITween::FadeIn(node, 0);
    // Only the alpha is written; the sprite keeps its red.
    EXPECT_EQ(node->GetBelow<SpriteRenderer>()->color, Color(1, 0, 0, 0));
    Step();
    EXPECT_EQ(node->GetBelow<SpriteRenderer>()->color, Color::Red);
}

TEST_F(UITweenTest, IllustrationsFadeAndTintPieceByPiece) {
    const auto node = Build(R"(<Node name="body"><SpriteRenderer/><UISpriteMeshInstance/></Node>
        <Node name="lost"><UISpriteMeshInstance/></Node>
        <Node name="aura" active="false"><ParticleSystem material="Materials/Opaque"/></Node>)");
    const auto body = node->GetBelow<SpriteRenderer>();
    UITween::ColorToLiHui(node, {1, 0, 0, 0.2f}, 0.1f);
    Step();
    // The tint's own alpha, 0.2, is left out, so the sprite stays opaque.
    EXPECT_EQ(body->color, Color::Red);

    UITween::FadeOutLihui(node, 0.2f);
    // The inactive piece is switched on for the fade and off again when it ends.
    EXPECT_TRUE(node->Find("aura")->active());
    // Loses a piece in mid-fade; the others must still reach their end.
    node->Find("lost")->DestroyNow();
    Step(2);
    EXPECT_EQ(body->color, Color(1, 0, 0, 0));
    EXPECT_EQ(node->Find("aura")->Get<ParticleSystem>()->material()->GetColor("_Color").a, 0);
    EXPECT_FALSE(node->Find("aura")->active());
}

TEST_F(UITweenTest, ScaleJumpsToItsStartOnlyAfterTheDelay) {
    const auto node = Build("");
    UITween::ScaleTo(node, 0.2f, {3, 3, 3}, Vector3::One)->SetDelay(0.2f);
    Step();
    // The start scale of 3 isn't applied while the tween waits, unlike a fade in, which sets its
    // start at once.
    EXPECT_EQ(node->localScale(), Vector3::One);
    Step(2);
    // One frame after the delay is half of the run, halfway from 3 to 1.
    EXPECT_TRUE(IsNear(node->localScale(), {2, 2, 2}));
}

TEST_F(UITweenTest, ShakeEndsWhereItBeganAfterAnyNumberOfSteps) {
    // The two lengths give different numbers of steps, and both runs are over within the ten
    // frames below.
    for (const float seconds : {0.9f, 1.0f}) {
        const auto node = Build("");
        UITween::Shake(node, {10, 0, 0}, seconds, false);
        float farthest = 0;
        for (int frame = 0; frame < 10; ++frame, Step())
            farthest = std::max(farthest, node->position().Length());
        EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0), testing::Le(10)));
        // No remainder of the shaking may stay behind in the position.
        EXPECT_TRUE(IsNear(node->position(), Vector3::Zero));
    }
}

TEST_F(UITweenTest, NumbersCountFromWhatIsShownAndRoundHalvesToEven) {
    const auto label = Build("<Label text='10'/>")->Get<Label>();
    std::vector<int> seen;
    UITween::NumberRun(label, 20, 0.4f, {}, [&](int shown) { seen.push_back(shown); });
    // As floats, 0.4f is exactly four times 0.1f, so the halves 12.5 and 17.5 come out exactly.
    // They round to the even 12 and 18.
    backend.frameSeconds = 0.1f;
    Step(4);
    EXPECT_THAT(seen, ElementsAre(12, 15, 18, 20));

    label->SetText("many");
    // This is 2^53 + 1, which a double can't hold, so the last step has to write the whole number
    // itself. A text that is no number counts from 0, and half the way begins with 450359.
    UITween::NumberRun(label, int64_t{9'007'199'254'740'993}, 0.2f);
    Step();
    EXPECT_THAT(label->text(), testing::StartsWith("450359"));
    Step();
    EXPECT_EQ(label->text(), "9007199254740993");
    EXPECT_FALSE(UITween::NumberRun(nullptr, int64_t{1}, 1));
}

TEST_F(UITweenTest, ABarWrapsWhileProgressDoesNot) {
    const auto slider = Build("<Slider/>")->Get<Slider>();
    std::vector<std::pair<float, float>> seen;
    UITween::SliderTo(slider, 0.5f, 2.5f, 0.4f, [&](float bars) { seen.emplace_back(bars, slider->value()); });
    Step(4);
    // Progress runs on past 1 while the bar starts over. At a whole number the bar is full, not
    // empty.
    EXPECT_EQ(seen, (decltype(seen){{1, 1}, {1.5f, 0.5f}, {2, 1}, {2.5f, 0.5f}}));
}

TEST_F(UITweenTest, TheTypewriterShowsWholeCharactersOnly) {
    const auto label = Build("<Label text='a\U0001F600b'/>")->Get<Label>();
    UITween::TextWriterNum(label, 10);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 5; ++frame, Step())
        seen.push_back(label->text());
    // Ten a second is one step a frame. The emoji takes two of them, so "a" stands for two frames
    // rather than a broken character appearing.
    EXPECT_THAT(seen, ElementsAre("", "a", "a", "a\U0001F600", "a\U0001F600b"));
}

TEST_F(UITweenTest, GroupsEnterInTheirOrder) {
    const std::pair<int, std::string> cases[] = {{UITween::InListOrder, "0123"},
                                                 {UITween::LeftToRight, "1010"},
                                                 {UITween::RightToLeft, "0101"},
                                                 {UITween::TopToBottom, "1100"},
                                                 {UITween::RowsAsListed, "0011"}};
    // Children less than one unit apart share a row or column: x 9 and 9.5 come in the same turn,
    // as do y 0 and 0.5. Digit i of the expected text is the turn of child i, so "1010" means that
    // children 1 and 3 enter first.
    for (const auto& [order, expected] : cases) {
        const auto grid =
            Build("<Node pos='9 0'/><Node pos='0 0.5'/><Node pos='9.5 9'/><Node pos='0 9'/><Node active='false'/>");
        UITween::ListNodeEffect(grid, 0.2f, 0.1f, order, 0);
        std::string turns = "????";
        for (char turn = '0'; turn < '4'; ++turn) {
            Step();
            // Turns are one frame apart, and a child is halfway in after its first, so an alpha
            // above 0.1 marks the turn in which it began.
            for (int i = 0; i < 4; ++i)
                if (turns[i] == '?' && AlphaOf(grid->Child(i)) > 0.1f)
                    turns[i] = turn;
        }
        EXPECT_EQ(turns, expected) << order;
    }
    UITween::ListNodeEffect(Build(""), 1, 1, 0, 0, Count());
    // With no children there is nothing to wait for, and the callback runs in the call.
    EXPECT_EQ(calls, 1);
}

TEST_F(UITweenTest, CopiesFlyToTheTargetAndVanish) {
    const auto window = Build(R"(<Canvas/><Node name="coins" pos="-200 0"><Node size="40 40"/><Node pos="50 0"/></Node>
        <Node pos="100 100"><Node name="purse" pos="100 0"/></Node>)");
    const auto coins = window->Find("coins");
    // The target lies outside the window, so no copies are made. The zero calls checked later show
    // that this callback is not run either.
    EXPECT_FALSE(UITween::ListMoveTargetEffect(coins, Build(""), 1, 0, 0, Count()));

    const auto copies = UITween::ListMoveTargetEffect(coins, window->FindBelow("purse"), 1, 0.5f, 0, Count());
    const Ref<Node> first = copies->nodes[0];
    EXPECT_EQ(first->parent()->name(), "ChildsMoveCanva");
    // The original is hidden while its copy flies.
    EXPECT_EQ(AlphaOf(coins->Child(0)), 0);
    Step(5);
    // The coin starts at -200, 0 and the purse lies at 200, 100, its parent's 100 plus its own.
    // Half of the second gives 0, 50.
    EXPECT_TRUE(IsNear(first->localPosition(), {0, 50, 0}));
    EXPECT_EQ(AlphaOf(first), 1);
    Step(5);
    // The first copy has arrived and is gone, while the second set off 0.5 s later. The callback
    // waits for the last one.
    EXPECT_EQ(copies->nodes.Count(), 1);
    EXPECT_EQ(calls, 0);
    Step(5);
    EXPECT_TRUE(copies->nodes.IsEmpty());
    EXPECT_EQ(calls, 1);
}

} // namespace game
