/*
 * Tests how animation clips pose a tree of nodes and call methods through cues, whether time runs
 * by itself or is set by hand. The fixture builds one model whose "swing" clip moves an arm,
 * switches it off, tints a puppet and calls it by name. Tests start a clip with Play and advance
 * frames with Step, or set the state's time and call Sample, then read the pose from the nodes and
 * the cue calls from the puppet. The last test goes below this, to the bound tracks and the keys
 * they share.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/BoundTrack.h"

#include "tests/engine/support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// Stands at the receiving end of a clip. Describe registers `tint` and `Say` under their names,
// which is how the track field "Puppet.tint" and a cue's method reach them. `said` keeps the
// arguments in the order of the calls, so a cue called twice or out of turn shows.
struct Puppet : Component {
    static void Describe(Class<Puppet>& c) {
        c.Base<Component>();
        c.Field<&Puppet::tint>();
        c.Method<&Puppet::Say>();
    }
    void Say(std::string word) { said.push_back(word); }

    Color tint;
    std::vector<std::string> said;
};

/// Samples another model's clip from a cue.
struct Relay : Component {
    static void Describe(Class<Relay>& c) {
        c.Base<Component>();
        c.Method<&Relay::Say>();
    }
    // Runs while the caller's cue is still being served, so one Sample is nested inside another.
    void Say(std::string) const { echo->Sample("echo"); }

    Ref<Animation> echo;
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        RegisterAnimation();
        RegisterClasses<Puppet, Relay>();
        // A quarter of a second is exact in binary, so steps add up without rounding and poses can
        // be compared with EXPECT_EQ.
        backend.frameSeconds = 0.25;
        Assets::Get().AddFile("Clips/lift.xml", R"(
            <AnimationClip><tracks><Track node="arm" field="pos" keys="0: 0 7"/></tracks></AnimationClip>)");
        // In "swing" the arm's x is 8 times the clip's time, and the cues lie at 0 and 0.6 s. No
        // node is called "tail": a track without its node must not keep the other tracks from
        // working.
        root = Build(R"(
            <Node>
              <Puppet/>
              <Animation><clips>
                <AnimationClip>Clips/lift</AnimationClip>
                <AnimationClip name="swing" length="1">
                  <tracks>
                    <Track node="arm" field="pos" keys="0: 0 0; 1: 8 0"/>
                    <Track node="arm" field="active" keys="0: true; 0.75: false"/>
                    <Track field="Puppet.tint" keys="0: #000; 1: #fff"/>
                    <Track node="tail" field="scale" keys="0: 2"/>
                  </tracks>
                  <cues><Cue time="0" method="Say" argument="go"/><Cue time="0.6" method="Say" argument="hit"/></cues>
                </AnimationClip>
              </clips></Animation>
              <Node name="arm"/>
            </Node>)");
        animation = root->Get<Animation>();
        swing = animation->State("swing");
    }

    Vector2 Arm() const { return root->Find("arm")->anchoredPosition(); }
    const std::vector<std::string>& Said() const { return root->Get<Puppet>()->said; }

    Ref<Node> root;
    Ref<Animation> animation;
    Ref<ClipState> swing;
};

TEST_F(AnimationTest, AClipDrivesMembersAndEndsOnItsLastPose) {
    animation->Play("swing");
    // Two frames reach 0.5 s: x is 8 * 0.5 = 4, the tint is halfway from black to white, and the
    // switch at 0.75 s is still ahead.
    Step(2);
    EXPECT_EQ(Arm().x, 4);
    EXPECT_EQ(root->Get<Puppet>()->tint, Color::Grey);
    EXPECT_TRUE(root->Find("arm")->active());
    Step(2);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(Arm().x, 8);
    EXPECT_FALSE(root->Find("arm")->active());
    EXPECT_THAT(Said(), ElementsAre("go", "hit"));

    // Play goes on from the time set here, so a backward run has to start at the end. At speed -2
    // a frame takes off 0.5 s, and two reach 0, meeting the cue at 0.6 s before the one at 0.
    swing->time = swing->length();
    swing->speed = -2;
    animation->Play("swing");
    Step(2);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(Arm().x, 0);
    EXPECT_THAT(Said(), ElementsAre("go", "hit", "hit", "go"));
}

TEST_F(AnimationTest, WrapModes) {
    // Five frames make 1.25 s of a 1 s clip. Loop is at 0.25 s again, x 2, and has called the cue
    // at 0 a second time. PingPong is on its way back at 0.75 s, x 6, not yet at 0.6 s again. Hold
    // stays at 1 s, x 8.
    const std::tuple<WrapMode, float, size_t> cases[] = {
        {WrapMode::Loop, 2, 3}, {WrapMode::PingPong, 6, 2}, {WrapMode::Hold, 8, 2}};
    for (const auto& [wrap, x, cues] : cases) {
        const size_t before = Said().size();
        animation->SetWrap(wrap);
        animation->PlayFromStart("swing");
        Step(5);
        EXPECT_TRUE(animation->IsPlaying("swing"));
        EXPECT_EQ(Arm().x, x) << EnumName(wrap);
        EXPECT_EQ(Said().size() - before, cues) << EnumName(wrap);
    }
}

TEST_F(AnimationTest, SamplingByHandCallsEachCueOncePerRun) {
    // Staying at 0.75 s calls nothing more. Going back to 0 begins a new run, which calls "go" but
    // not "hit" in reverse, and the jump to 2 s, past the end, calls "hit" and shows the last
    // pose.
    for (const float time : {0.0f, 0.5f, 0.75f, 0.75f, 0.0f, 2.0f}) {
        swing->time = time;
        animation->Sample("swing");
        EXPECT_EQ(Arm().x, std::min(time, 1.0f) * 8);
    }
    EXPECT_THAT(Said(), ElementsAre("go", "hit", "go", "hit"));
}

TEST_F(AnimationTest, ACueThatBringsAnotherModelsCueLeavesItsOwnCallsAsTheyWere) {
    const auto model = [](const char* first, const char* clip) {
        return Build(std::string("<Node>") + first + "<Puppet/><Animation><clips><AnimationClip name='" + clip +
                     "' length='1'><cues><Cue time='0' method='Say' argument='" + clip +
                     "'/></cues></AnimationClip></clips></Animation></Node>");
    };
    const Ref<Node> echo = model("", "echo");
    // Relay stands before Puppet on the node, so that the nested sampling can come between the cue
    // and Puppet's own call. Puppet must still get "call", once.
    const Ref<Node> caller = model("<Relay/>", "call");
    caller->Get<Relay>()->echo = echo->Get<Animation>();
    caller->Get<Animation>()->Sample("call");
    EXPECT_THAT(echo->Get<Puppet>()->said, ElementsAre("echo"));
    EXPECT_THAT(caller->Get<Puppet>()->said, ElementsAre("call"));
}

TEST_F(AnimationTest, AReadiedClipHasItsKeysReadAndLeavesThePoseAndCuesToItsFirstShowing) {
    EXPECT_FALSE(animation->Ready("absent"));
    ASSERT_TRUE(animation->Ready("swing"));
    EXPECT_TRUE(swing->clip->tracks[0].read);
    EXPECT_EQ(Arm().x, 0);
    EXPECT_TRUE(root->Find("arm")->active());
    // The cue at 0 shows that readying is not a showing: sampling at 0 would have called it.
    EXPECT_TRUE(Said().empty());
    // The first showing is already past both cues and calls both, in order.
    swing->time = 0.75f;
    animation->Sample("swing");
    EXPECT_EQ(Arm().x, 6);
    EXPECT_FALSE(root->Find("arm")->active());
    EXPECT_THAT(Said(), ElementsAre("go", "hit"));
}

TEST_F(AnimationTest, ALayerPlaysOneClipAndTheHigherLayerWins) {
    // Both clips start on the same layer, where playing one stops the other.
    animation->Play("lift");
    animation->Play("swing");
    EXPECT_FALSE(animation->IsPlaying("lift"));

    animation->State("lift")->layer = 1;
    animation->Play("lift");
    Step();
    EXPECT_TRUE(animation->IsPlaying("swing"));
    // At 0.25 s "swing" alone would put the arm at (2, 0).
    EXPECT_EQ(Arm(), Vector2(0, 7));
}

TEST_F(AnimationTest, ModelsPlayingOneClipShareItsKeysReadOnceAndReadThemAgainWhenTheyChange) {
    const Ref<AnimationClip> clip = swing->clip;
    // A second model with a copy of the clip, as one that loaded it on its own has.
    const Ref<Node> other = Build(R"(<Node><Puppet/><Animation/><Node name="arm"/></Node>)");
    const Ref<AnimationClip> copy = New<AnimationClip>(*clip);
    // Copying the clip copies what its tracks have read too; cleared, the sharing found below has
    // to come from the equal text of the keys.
    for (AnimationClip::Track& track : copy->tracks)
        track.read = nullptr;
    other->Get<Animation>()->AddClip(copy, "swing");

    const AnimationClip::Track& arm = clip->tracks[0];
    const std::optional<BoundTrack> first = BoundTrack::Bind(arm, *root);
    const std::optional<BoundTrack> again = BoundTrack::Bind(arm, *root);
    const std::optional<BoundTrack> copied = BoundTrack::Bind(copy->tracks[0], *other);
    ASSERT_TRUE(first && again && copied);
    // Addresses are compared, since equal keys read twice would look the same by value.
    EXPECT_EQ(&again->read(), &first->read());
    EXPECT_EQ(&copied->read(), &first->read());

    for (const Ref<Node>& model : {root, other}) {
        model->Get<Animation>()->Play("swing");
        // A repeated Play neither restarts the clip nor speeds it up: two frames later both models
        // are at 0.5 s.
        model->Get<Animation>()->Play("swing");
    }
    Step(2);
    EXPECT_EQ(other->Find("arm")->anchoredPosition(), Arm());
    EXPECT_EQ(other->Get<Puppet>()->tint, Color::Grey);
    EXPECT_EQ(Arm().x, 4);

    // A track whose text changed is read again; the other keeps what it read.
    copy->tracks[0].keys = "0: 0 0; 1: 0 8";
    const std::optional<BoundTrack> changed = BoundTrack::Bind(copy->tracks[0], *other);
    ASSERT_TRUE(changed);
    EXPECT_NE(&changed->read(), &first->read());
    // At 0.5 s the new text gives (0, 4) on the second model, while the first track, bound
    // earlier, still gives (4, 0) on its own.
    changed->Apply(0.5f);
    EXPECT_EQ(other->Find("arm")->anchoredPosition(), Vector2(0, 4));
    first->Apply(0.5f);
    EXPECT_EQ(Arm(), Vector2(4, 0));
}

} // namespace
} // namespace game
