/*
 * Checks tweens by stepping an engine at eight frames a second and comparing a plain float, a node
 * and a string of notes with values worked out by hand. Most tests build tweens with To, which
 * moves `value`, and hang Note callbacks on them, so that one string shows which callbacks ran and
 * in what order. The later tests cover sequences and shakes, which act on the node itself.
 */
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "tests/engine/support/EngineTest.h"

namespace game {
namespace {

class TweenTest : public EngineTest {
protected:
    // An eighth is exact in binary, so times add up without error and floats can be compared with
    // EXPECT_EQ.
    TweenTest() { backend.frameSeconds = 0.125; }

    // The target is `node`, so killing all tweens of the node, or destroying it, ends these as
    // well. The start value comes from the getter, not from an argument.
    Ref<Tween> To(float end, float seconds) {
        return Tween::To<float>(
                   node, [this] { return value; }, [this](float v) { value = v; }, end, seconds)
            ->SetEase(Ease::Linear);
    }
    Action<> Note(std::string word) {
        return [this, word] { notes += word; };
    }

    Ref<Node> node = Node::Create();
    float value = 0;
    std::string notes;
};

TEST(EaseTest, CurvesAreAnchoredAndWithoutJumps) {
    // Walks the enumerators by number, so it relies on InOutBounce being the last.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step + 1) / 1000.f), 0.03) << i << " at " << step;
    }
    // 1 - (1 - 0.5)² = 0.75, and 4 · 0.25³ = 0.0625.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndTheStartCallbacks) {
    const Ref<Tween> tween = To(20, 1)->SetDelay(0.5f)->OnComplete(Note("1"))->OnComplete(Note("2"));
    tween->OnStart(Note("start "))->OnPlay([this] { value = 12; });
    Step(3);
    EXPECT_EQ(value, 0);
    // Six steps are 0.75 s, 0.25 s past the delay. OnPlay has set 12 before the start is read, so
    // the value is 12 + (20 - 12) · 0.25 = 14; a start read at creation would give 5.
    Step(3);
    EXPECT_EQ(value, 14);
    Step(6);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(notes, "start 12");
    // The reference is still held, but it tests false once the tween has ended.
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, WithoutDurationItCompletesOnItsFirstStep) {
    To(5, -1)->OnComplete(Note("done"));
    EXPECT_EQ(value, 0);
    Step();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(notes, "done");
}

TEST_F(TweenTest, FollowsItsSpeedAndItsClock) {
    GameTime::SetScale(0);
    const Ref<Tween> tween = To(8, 1)->SetDelay(0.25f)->SetSpeed(2);
    Step(4);
    EXPECT_EQ(value, 0);
    tween->SetUnscaled();
    // Two real steps at double speed make 0.5 s; the delay takes 0.25 s of it, and a quarter of
    // the way to 8 is 2. Speed thus shortens the delay too.
    Step(2);
    EXPECT_EQ(value, 2);
}

TEST_F(TweenTest, PausesAndRestartsThroughItsDelay) {
    const Ref<Tween> tween = To(8, 1)->SetDelay(0.25f)->OnStart(Note("s"))->OnPlay(Note("p"));
    Step(4);
    tween->Pause();
    Step(20);
    EXPECT_EQ(value, 2);
    tween->Restart();
    Step(2);
    EXPECT_EQ(value, 0);
    // The first start value, 0, is kept: a start read again at 2 would give 2.75 here.
    Step();
    EXPECT_EQ(value, 1);
    // A restart plays again but does not start again, hence one "s" and two "p".
    EXPECT_EQ(notes, "spp");
}

TEST_F(TweenTest, IsKilledWithOrWithoutCompletion) {
    To(1, 1)->OnComplete(Note("never"))->Kill();
    To(2, 1)->SetDelay(9)->OnComplete(Note("done"));
    const Ref<Tween> other = Tween::Drive(Node::Create(), 1, nullptr)->OnComplete(Note("never"));
    // Completing jumps to the end value at once, even with nine seconds of delay left. `other` has
    // another target and is spared.
    Tween::KillAllOf(node, true);
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(other);
    Tween::KillAll();
    // Longer than the delay and duration of the second tween, so that a survivor would show
    // itself.
    StepSeconds(12);
    EXPECT_EQ(notes, "done");
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    struct Plain : Object {};
    To(8, 1)->OnComplete(Note("destroyed"));
    // Nothing else holds this target, so it is gone before the first step and the setter never
    // runs.
    Tween::Drive(New<Plain>(), 0, [this](float) { notes += "freed"; });
    Tween::Drive(node, 0.25f, [this](float x) {
        if (x == 1)
            node->DestroyNow();
    })->OnComplete(Note("by itself"));
    StepSeconds(2);
    // The node dies at the second step, when To has reached 8 · 0.25 = 2.
    EXPECT_EQ(value, 2);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, CallbacksMayKillRestartAndMakeTweens) {
    const Ref<Tween> first = To(1, 0);
    const Ref<Tween> victim = To(2, 0)->OnComplete(Note("victim"));
    // The closure holds its own tween; killing must break that cycle.
    first->OnComplete([=, this] {
        // The tween is already completing, so asking it to complete again must not run its
        // callbacks twice; "rest " still follows once.
        first->Kill(true);
        victim->Kill();
        // Enough new tweens to make a container grow while it is being stepped. They wait for the
        // next step, so `value` is still 1 after this one.
        for (int i = 0; i < 100; ++i)
            To(3, 0);
    });
    first->OnComplete(Note("rest "));
    Step();
    EXPECT_EQ(value, 1);
    Step();
    EXPECT_EQ(value, 3);

    const Ref<Tween> again = To(4, 0.25f)->OnComplete(Note("x"));
    again->OnComplete([=] { again->Restart(); });
    // Each run takes two steps, so six steps complete it three times.
    Step(6);
    EXPECT_EQ(notes, "rest xxx");
}

TEST_F(TweenTest, FailuresAreLoggedAndTheRestGoesOn) {
    Tween::Drive(node, 1, [](float) { throw Error("setter"); })->OnComplete(Note("never"));
    To(1, 0)->OnComplete([] { throw Error("callback"); })->OnComplete(Note("next"));
    StepSeconds(2);
    // One error from each tween: the throwing setter ends its tween instead of failing again on
    // all sixteen steps, while a throwing callback leaves the later ones to run.
    EXPECT_EQ(log.TakeErrors().size(), 2u);
    EXPECT_EQ(notes, "next");
}

TEST_F(TweenTest, SequenceRunsItsPartsInTurnAndLoops) {
    const Ref<Sequence> sequence = Sequence::Create(node);
    sequence->Append(To(4, 0.5f))->Join(TweenScale(node, Vector3::Zero, 0.25f))->AppendInterval(0.25f);
    sequence->AppendCallback(Note("half "))->Append(To(8, 0.25f))->AppendCallback(Note("end "));
    sequence->SetLoops(2)->OnComplete(Note("done"));
    std::vector<float> seen;
    for (int i = 0; i < 16; ++i) {
        Step();
        seen.push_back(value);
    }
    // A round takes eight steps: four up to 4, two of interval, two up to 8. The eighth shows 0,
    // not 8, because the next round rewinds at once; only the last round rests on its end.
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3, 4, 4, 4, 6, 0, 1, 2, 3, 4, 4, 4, 6, 8));
    EXPECT_EQ(node->localScale(), Vector3::Zero);
    EXPECT_EQ(notes, "half end half end done");
}

TEST_F(TweenTest, SequenceKilledFromInsideStopsThere) {
    const Ref<Sequence> sequence = Sequence::Create(node);
    const Ref<Tween> part = To(4, 0);
    // `part` takes no time and would set 4 in the same step, had the callback not killed the whole
    // sequence.
    sequence->AppendCallback([this] { Tween::KillAllOf(node); })->Append(part)->SetLoops(Tween::Endless);
    Step(2);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(part);
}

TEST_F(TweenTest, ShakeStaysInReachAndEndsWhereItBegan) {
    node->SetLocalPosition({5, 6, 7});
    TweenShake(node, {.strength = {2, 0, 0}}, 1);
    float reach = 0;
    for (int i = 0; i < 8; ++i) {
        Step();
        reach = std::max(reach, Distance(node->localPosition(), Vector3(5, 6, 7)));
        EXPECT_EQ(node->localPosition().y, 6);
    }
    EXPECT_THAT(reach, testing::AllOf(testing::Gt(0), testing::Le(2)));
    EXPECT_EQ(node->localPosition(), Vector3(5, 6, 7));
}

TEST_F(TweenTest, AShakeOfThePlaceInTheWorldIsNotScaledByTheParentsAndNeedNotFade) {
    const Ref<Node> parent = Node::Create();
    parent->SetLocalScale({4, 4, 4});
    node->SetParent(parent);
    node->SetPosition({8, 8, 0});
    // Two axes of strength 2 reach at most 2√2 in the world. Under a parent scaled by 4 that is √2
    // / 2 in local units, and the place (8, 8) is (2, 2).
    TweenShakePosition(node, {.strength = {2, 2, 0}, .swingsPerSecond = 10, .randomness = 90, .fadesOut = false}, 1);
    float early = 0;
    float late = 0;
    // Stops one step short of the end, since the eighth step puts the node back.
    for (int i = 0; i < 7; ++i) {
        Step();
        const float reach = Distance(node->position(), Vector3(8, 8, 0));
        EXPECT_LE(reach, 2 * std::sqrt(2.0f) + 1e-4f);
        EXPECT_LE(Distance(node->localPosition(), Vector3(2, 2, 0)), std::sqrt(2.0f) / 2 + 1e-4f) << "in local units";
        (i < 3 ? early : late) = std::max(i < 3 ? early : late, reach);
    }
    EXPECT_GT(late, 0.5f) << "it swings as far at the end";
    Step();
    EXPECT_EQ(node->position(), Vector3(8, 8, 0));
}

} // namespace
} // namespace game
