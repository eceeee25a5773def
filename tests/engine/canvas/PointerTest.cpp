/*
 * Drives touches, keys and scripts through the canvas and checks which nodes are hit, which
 * handlers hear of it and in what order. Input comes from fingers fed by the fixture, from
 * autopilot gestures or from a ScriptPlayer, and takes effect as frames are stepped. Recorder
 * components write each event into one string of the fixture, which a test takes and empties
 * between its phases, so each expectation covers only what came since the last. A script advances
 * only when its player is stepped, so the tests alternate player steps with frames, and its
 * failures are compared word for word.
 */
#include "base/Text.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/input/ScriptPlayer.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace game {
namespace {

using enum TouchPhase;

// Base of the handlers that log their events as "node.event " into a string they do not own. The
// pointer is null until PointerTest::Record sets it, so a recorder must be added through Record
// before an event can reach it.
struct Recorder : Component {
    void Note(const char* what) { *notes += node()->name() + "." + what + " "; }
    std::string* notes = nullptr;
};

struct Clickable : Recorder, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

// Handles drags and crossings but no presses, so a press on a child can go to one node while the
// drag that grows out of it goes to another.
struct Draggable : Recorder, IDragHandler, IPointerCrossingHandler {
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

/// Where a drag began and ended.
struct DragRecorder : Recorder, IDragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override {}
    // The event carries both ends of the gesture, so the travel needs no state from OnBeginDrag.
    void OnEndDrag(const PointerEvent& event) override {
        Note("end");
        travel = event.position - event.pressPosition;
    }
    Vector2 travel;
};

class PointerTest : public CanvasFixture {
protected:
    // Adds a new component at each call, even where the node has one of the same type; a test uses
    // this to put two handlers on one node.
    template <class T>
    Ref<T> Record(std::string_view path) {
        const Ref<T> recorder = At(path)->Add<T>();
        recorder->notes = &notes;
        return recorder;
    }
    // Leaves the string empty for the next phase. The trim drops the space that Note puts after
    // each entry.
    std::string TakeNotes() { return TrimEnd(std::exchange(notes, {})); }
    /// Twenty frames of the script, then the state that one step more gives.
    ScriptPlayer::State Play(ScriptPlayer& player) {
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            player.Step();
        }
        // A player that has stopped answers with the same state when stepped again, so a script
        // that ended early in the loop is still reported as Quit or Failed.
        return player.Step();
    }
    /// Frames of a 64th of a second, which add up exactly, until the script stops or 45 seconds have passed.
    ScriptPlayer::State PlayOut(ScriptPlayer& player) {
        backend.frameSeconds = 1.0 / 64;
        // The condition itself steps the script, before the frame rather than after it as in Play.
        // The bound is 45 * 64 = 2880 frames, more than the 2560 after which a wait gives up at
        // this rate.
        for (int frame = 0; frame < 45 * 64 && player.Step() == ScriptPlayer::State::Running; ++frame)
            Step();
        return player.Step();
    }
    // Lists the hits from the nearest to the farthest, which is the order in which they are
    // offered an event.
    static std::string HitNames(Vector2 point = Middle) {
        List<std::string> names;
        for (const Hit& hit : HitsAt(point))
            names.Add(hit.node->name());
        return Join(" ", names);
    }

    static constexpr Vector2 Middle{640, 360};
    // Button draws nothing itself: its child Icon covers it and takes the hit, so events reach
    // Button only by going up from Icon.
    static constexpr char Panel[] = R"(
        <Node name="Panel" size="400 400"><Image/>
          <Node name="Button" size="100 100"><Button/><Node name="Icon" size="100 100"><Image/></Node></Node>
        </Node>)";
    std::string notes;
};

TEST_F(PointerTest, AQuickClickIsSeenAsATouchThatBeginsAndEnds) {
    Input& input = Input::Current();
    // The whole gesture and both key presses are queued before the first frame and then played out
    // one stage a frame.
    autopilot::Drag({1, 1}, {5, 1});
    autopilot::Press(Key::Back);
    autopilot::Press(Key::Back);
    for (const TouchPhase phase : {Began, Moved, Ended}) {
        // Checked before each step, so the key stays unseen through Began and Moved: queued input
        // keeps its order, and the first press arrives with the frame that ends the touch.
        EXPECT_FALSE(input.WasKeyPressed(Key::Back));
        Step();
        EXPECT_EQ(input.touches().First().phase, phase);
        EXPECT_EQ(input.touches().First().delta.x, phase == Moved ? 4 : 0);
    }
    EXPECT_TRUE(input.WasKeyPressed(Key::Back));
    Step();
    EXPECT_TRUE(input.touches().IsEmpty());
    // Two presses queued together are not merged: the second has a frame of its own.
    EXPECT_TRUE(input.WasKeyPressed(Key::Back));
    Step();
    EXPECT_FALSE(input.WasKeyPressed(Key::Back));
}

// Pressed, held and released as a frame sees the space key, fed as events, by a quick press and by a script's line.
TEST_F(PointerTest, AKeyIsReleasedInTheFrameInWhichItGoesUp) {
    Input& input = Input::Current();
    std::string seen;
    const auto frame = [&] {
        Step();
        // Each frame adds its letters and a space, so a frame that sees nothing leaves a lone
        // space. This is why the expected string starts with one and has double spaces in it.
        seen += std::string(input.WasKeyPressed(Key::Space) ? "p" : "") + (input.IsKeyHeld(Key::Space) ? "h" : "") +
                (input.WasKeyReleased(Key::Space) ? "r" : "") + " ";
    };
    input.FeedKey(Key::Space, false); // it went down before the game had the keyboard
    frame();
    input.FeedKey(Key::Space, true);
    frame();
    frame();
    input.FeedKey(Key::Space, false);
    frame();
    frame();
    // A quick press goes down and up within one frame, which reads "pr" without "h"; two of them
    // take two frames.
    autopilot::Press(Key::Space);
    autopilot::Press(Key::Space);
    frame();
    frame();
    frame();
    ScriptPlayer player("space\nquit", [](const std::string&) {});
    // The step only queues the key; the next frame sees it.
    player.Step();
    frame();
    EXPECT_EQ(player.Step(), ScriptPlayer::State::Quit);
    EXPECT_EQ(seen, " ph h r  pr pr  pr ");
}

TEST_F(PointerTest, HitsGoByCameraDepthThenSortingOrderThenDrawingOrder) {
    // Fully transparent, yet still hit: being hittable does not depend on colour.
    const Ref<Canvas> upper = Open("<Node name='Upper' size='50 50'><Image color='#0000'/></Node>", 2);
    Open(R"(<Node name="Raised" size="50 50"><Canvas sortingOrder="9" overrideSorting="true"/><Image/></Node>
            <Node name="Parent" size="50 50"><Image/><Clip/><CanvasGroup/>
              <Node name="Child" size="500 50"><Image/></Node></Node>
            <Node name="Text" size="50 50"><Label text="x"/></Node>)");
    // Upper leads by its camera, Raised by its order of 9, and Child comes before Parent because
    // it is drawn later. Text is absent, since a label alone takes no hit.
    EXPECT_EQ(HitNames(), "Upper Raised Child Parent");
    // Child reaches 250 to each side, but Parent's clip cuts it at 25, so a point 100 to the right
    // hits neither.
    EXPECT_EQ(HitNames(Middle + Vector2(100, 0)), "") << "clipped";
    // A part of the clipped child that takes an order of its own is cut as well.
    At("Child")->GetOrAdd<Canvas>()->SetOverrideSorting(true);
    EXPECT_EQ(HitNames(Middle + Vector2(100, 0)), "");
    EXPECT_EQ(HitNames(), "Upper Raised Child Parent");
    At("Child")->Get<Canvas>()->SetOverrideSorting(false);

    upper->camera()->eventMask = 0;
    EXPECT_EQ(HitNames(), "Raised Child Parent");
    // The mask is restored before the camera's node is switched off, so that each of the two is
    // shown to matter alone.
    upper->camera()->eventMask = AllLayers;
    upper->camera()->node()->SetActive(false);
    // A scale of 0 in x leaves Raised no area to hit, while Parent, mirrored in x and flat in z,
    // still covers its place on the screen.
    At("Raised")->SetLocalScale({0, 1, 1});
    At("Parent")->SetLocalScale({-1, 1, 0});
    EXPECT_EQ(HitNames(), "Child Parent");
    // Switching off the group takes Child out together with Parent.
    The<CanvasGroup>("Parent")->hittable = false;
    EXPECT_EQ(HitNames(), "");
}

TEST_F(PointerTest, EventsGoToEveryRunningHandlerOfTheNearestNode) {
    Open(Panel);
    backend.size = {1000, 900};
    Record<Clickable>("Panel");
    // A disabled handler does not stop the search: it goes on up from Icon to Button, and ends
    // there, so Panel hears nothing.
    Record<Clickable>("Icon")->SetEnabled(false);
    Record<Clickable>("Button");
    Record<Clickable>("Button");
    Step();
    // Icon reaches 50 from its centre, so 45 is just inside. The changed screen size makes the
    // canvas map this offset to other pixels.
    Tap("Icon", {45, 45});
    EXPECT_EQ(TakeNotes(), "Button.down Button.down Button.up Button.up Button.click Button.click");

    // 55 is just outside Icon, so the press belongs to Panel. The release is over Button, so Panel
    // gets its up but neither node gets a click.
    autopilot::Drag(ScreenPoint("Icon", {55, 0}), ScreenPoint("Icon"));
    Deliver();
    EXPECT_EQ(TakeNotes(), "Panel.down Panel.up") << "released over another handler";
}

TEST_F(PointerTest, ADragTakesThePressAwayFromAButton) {
    Open(Panel);
    Record<Draggable>("Panel");
    Record<Clickable>("Button");
    Finger(Began, Middle);
    // Five pixels are still too few for a drag, so nothing but the enter and the down is noted.
    Finger(Moved, Middle + Vector2(5, 0));
    EXPECT_EQ(TakeNotes(), "Panel.enter Button.down");
    // 300 is beyond the panel's half width of 200, hence the exit. Once the drag begins, Button
    // gets its up at once and will get no click.
    Finger(Moved, Middle + Vector2(300, 0));
    EXPECT_EQ(TakeNotes(), "Panel.exit Panel.begin Button.up Panel.drag");
    // The finger is back over the panel, so it enters again; lifting it ends the drag first and
    // then the hover.
    Finger(Ended, Middle);
    EXPECT_EQ(TakeNotes(), "Panel.enter Panel.drag Panel.end Panel.exit");
}

TEST_F(PointerTest, CanBeSwitchedOffInsideAClickOrDuringAPress) {
    Open(Panel);
    PointerDispatcher& dispatcher = PointerDispatcher::Current();
    // This handler runs in the middle of the click, before the recorder added below has had its
    // turn.
    The<Button>("Button")->onClick.Add(At("Button"), [&] { dispatcher.enabled = false; });
    Record<Clickable>("Button");
    autopilot::Tap(Middle);
    Tap("Button");
    // Two taps, one set of notes: the click under way still reaches the remaining handler, and the
    // second tap finds the dispatcher off.
    EXPECT_EQ(TakeNotes(), "Button.down Button.up Button.click");

    dispatcher.enabled = true;
    Finger(Began, Middle);
    dispatcher.enabled = false;
    Step();
    dispatcher.enabled = true;
    Finger(Ended, Middle);
    // The press gets one up and no click, although the dispatcher is on again when the finger
    // lifts.
    EXPECT_EQ(TakeNotes(), "Button.down Button.up");
}

TEST_F(PointerTest, SurvivesHandlersThatThrowOrDestroy) {
    Open(Panel);
    Record<Clickable>("Button");
    const Ref<Button> button = The<Button>("Button");
    button->onClick.Add(button, [] { Throw(ErrorKind::General, "bad handler"); });
    Tap("Button");
    log.ExpectError("bad handler");
    // The error is logged and the click goes on to the recorder, the next handler on the same
    // node.
    EXPECT_EQ(TakeNotes(), "Button.down Button.up Button.click");

    button->onClick.Clear();
    // Here the handlers themselves are gone in the middle of the click: the recorder on the
    // destroyed node must not be called, so its click is missing.
    button->onClick.Add(button, [] { At("Window")->DestroyNow(); });
    Tap("Button");
    EXPECT_EQ(TakeNotes(), "Button.down Button.up");
}

TEST_F(PointerTest, AScriptWaitsUntilItsTargetCanBeHit) {
    Open(Panel);
    // Fills the screen in front of the window, so Button and Panel exist but no tap can reach
    // them.
    const Ref<Canvas> cover = Open("<Node anchors='fill'><Image/></Node>", 1);
    Record<Clickable>("Button");
    Record<Clickable>("Panel");
    // Also covers what the reader must accept: a comment, blank lines, a carriage return at a
    // line's end, a path that skips the nodes between Window and Icon, and a file name with a
    // space.
    ScriptPlayer player("# comment\nwait Icon\n\ntap Window/Icon\r\ntap Panel\nshot a b.png\nquit\n",
                        [&](const std::string& file) { notes += file; });
    EXPECT_EQ(Play(player), ScriptPlayer::State::Running);
    EXPECT_EQ(TakeNotes(), "");
    cover->node()->Destroy();
    EXPECT_EQ(Play(player), ScriptPlayer::State::Quit);
    // The panel's middle is covered by Icon, whose press would go to Button, so the tap on Panel
    // has to land beside it.
    EXPECT_EQ(TakeNotes(), "Button.down Button.up Button.click Panel.down Panel.up Panel.click a b.png");
}

TEST_F(PointerTest, AScriptPlaysTheLinesOfARepeatAsManyTimesAsItSays) {
    std::string shots;
    ScriptPlayer player("shot a\nrepeat 2\nshot b\nrepeat 3\nshot c\nend\nshot d\nend\nshot e\nquit",
                        [&](const std::string& file) { shots += file; });
    EXPECT_EQ(Play(player), ScriptPlayer::State::Quit);
    // The inner loop gives "ccc" within each of the two outer rounds: a, then bcccd twice, then e.
    EXPECT_EQ(shots, "abcccdbcccde");
}

TEST_F(PointerTest, AScriptTapsATargetOnceItHoldsStillOrAfterASecondOfMotion) {
    Open(Panel);
    Record<Clickable>("Button");
    Record<Clickable>("Panel");
    backend.frameSeconds = 0.1;
    const auto play = [&](ScriptPlayer& player, int frames, bool moving) {
        for (int frame = 0; frame < frames; ++frame) {
            // Moves the target 15 before each step of the script, so the player finds it somewhere
            // else each time.
            if (moving)
                At("Button")->SetLocalPosition(At("Button")->localPosition() + Vector3(15, 0, 0));
            player.Step();
            Step();
        }
    };
    ScriptPlayer sliding("tap Button\nquit", [](const std::string&) {});
    // Half a second of motion, within the second for which the player holds out.
    play(sliding, 5, true);
    EXPECT_EQ(TakeNotes(), "") << "not tapped while sliding in";
    play(sliding, 3, false);
    EXPECT_EQ(TakeNotes(), "Button.down Button.up Button.click");
    EXPECT_EQ(sliding.Step(), ScriptPlayer::State::Quit);

    At("Button")->SetLocalPosition({-150, 0, 0});
    ScriptPlayer bobbing("tap Button\nquit", [](const std::string&) {});
    // 0.8 s of motion is still too short; the four frames below bring it to 1.2 s, and the tap is
    // made although the node never rested.
    play(bobbing, 8, true);
    EXPECT_EQ(TakeNotes(), "");
    play(bobbing, 4, true);
    EXPECT_EQ(TakeNotes(), "Button.down Button.up Button.click");
}

TEST_F(PointerTest, AScriptDragsFromOneNodeToAnotherOnceBothCanBeHit) {
    Open(R"(
        <Node name="Panel" size="400 400"><Image/>
          <Node name="Low" pos="0 -150" size="50 50"><Image/></Node>
          <Node name="High" pos="0 150" size="50 50" active="false"><Image/></Node>
        </Node>)");
    // Low's image takes the hit, and the drag goes up to Panel. OnDrag notes nothing, so the
    // result does not hang on how many frames the drag takes.
    const Ref<DragRecorder> drags = Record<DragRecorder>("Panel");
    ScriptPlayer player("drag Panel/Low High\nquit", [](const std::string&) {});
    EXPECT_EQ(Play(player), ScriptPlayer::State::Running);
    EXPECT_EQ(TakeNotes(), "");
    At("High")->SetActive(true);
    EXPECT_EQ(Play(player), ScriptPlayer::State::Quit);
    EXPECT_EQ(TakeNotes(), "Panel.begin Panel.end");
    EXPECT_EQ(drags->travel, ScreenPoint("High") - ScreenPoint("Low"));
    // Guards the line above, which would also hold if both points and the travel were zero.
    EXPECT_NE(drags->travel, Vector2{});
}

TEST_F(PointerTest, AScriptPicksTheTabThatShowsAText) {
    // Tabs named by their place: the one that shows "Rankings" is the second until a tab comes before it.
    Open(R"(
        <Node name="Tabs" size="600 100">
          <Node name="Tab0" pos="-200 0" size="180 80"><Image/><Button/>
            <Node name="Name0" anchors="fill"><Label text="Harvest"/></Node>
          </Node>
          <Node name="Tab1" size="180 80"><Image/><Button/>
            <Node name="Name1" anchors="fill"><Label text="Rankings"/></Node>
          </Node>
          <Node name="Tab2" pos="200 0" size="180 80"><Image/><Button/>
            <Node name="Name2" anchors="fill" active="false"><Label text="Rankings"/></Node>
          </Node>
        </Node>)");
    for (const char* tab : {"Tab0", "Tab1", "Tab2"})
        Record<Clickable>(tab);
    // Tab2 holds the same text but its label is inactive, so only Tab1 shows it.
    ScriptPlayer picks("pick Tabs Rankings\nquit", [](const std::string&) {});
    EXPECT_EQ(Play(picks), ScriptPlayer::State::Quit);
    EXPECT_EQ(TakeNotes(), "Tab1.down Tab1.up Tab1.click");

    The<Label>("Name1")->SetText("Lantern Night");
    At("Name2")->SetActive(true);
    ScriptPlayer shifted("pick Tabs Rankings\nquit", [](const std::string&) {});
    EXPECT_EQ(Play(shifted), ScriptPlayer::State::Quit);
    EXPECT_EQ(TakeNotes(), "Tab2.down Tab2.up Tab2.click");

    // All that follows the node is the text, spaces included. 40 s at 64 frames a second are the
    // 2560 frames of the message.
    ScriptPlayer missing("pick Tabs Moon Trial", [](const std::string&) {});
    PlayOut(missing);
    EXPECT_EQ(missing.error(),
              "line 1 (pick Tabs Moon Trial): gave up after 40 s and 2560 frames: no label there shows \"Moon Trial\"");
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(PointerTest, AScriptWaitsForAndTapsTheNthNodeAtAPath) {
    Open(R"(
        <Node name="List" size="400 400">
          <Node name="Row" pos="0 120" size="300 80"><Image/><Button/></Node>
          <Node name="Row" pos="0 0" size="300 80"><Image/><Button/></Node>
          <Node name="Row" pos="0 -120" size="300 80" active="false"><Image/><Button/></Node>
        </Node>)");
    List<int> tapped;
    for (int row = 0; row < 3; ++row) {
        const Ref<Node> node = At("List")->children()[row];
        // The row is captured by value because the click comes after the loop; 1 is added to match
        // the script's numbers, which start at 1.
        node->Get<Button>()->onClick.Add(node, [&tapped, row] { tapped.Add(row + 1); });
    }
    // Only active nodes count: Row[2] can be tapped at once, while Row[3] does not exist until the
    // third row is switched on.
    ScriptPlayer player("tap Row[2]\nwait List/Row[3]\ntap Row[3]\nquit", [](const std::string&) {});
    EXPECT_EQ(Play(player), ScriptPlayer::State::Running);
    EXPECT_EQ(tapped, List<int>{2});
    At("List")->children()[2]->SetActive(true);
    EXPECT_EQ(Play(player), ScriptPlayer::State::Quit);
    EXPECT_EQ(tapped, (List<int>{2, 3}));
}

TEST_F(PointerTest, AScriptCarriesAPressOverFramesToANodeThatNoTapReaches) {
    // "To" draws nothing on the canvas, as a model does: it is aimed at where its position is seen.
    Open(R"(
        <Node name="Panel" size="400 400"><Image/>
          <Node name="From" pos="0 -150" size="50 50"><Image/></Node>
          <Node name="To" pos="120 150" active="false"/>
        </Node>)");
    struct Frame {
        TouchPhase phase;
        Vector2 position;
    };
    List<Frame> frames;
    ScriptPlayer player("carry Panel/From To\nquit", [](const std::string&) {});
    const auto play = [&] {
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            // Read between the frame and the script's next step, so each entry is what the game
            // saw in that frame.
            if (const List<Touch>& touches = Input::Current().touches(); !touches.IsEmpty())
                frames.Add({touches.First().phase, touches.First().position});
            player.Step();
        }
        return player.Step();
    };
    EXPECT_EQ(play(), ScriptPlayer::State::Running);
    EXPECT_TRUE(frames.IsEmpty());
    At("To")->SetActive(true);
    EXPECT_EQ(play(), ScriptPlayer::State::Quit);

    // Down on the first, a step a frame to the second, and up there a frame after the last step.
    const Vector2 from = ScreenPoint("From"), to = ScreenPoint("To");
    // One frame for the press, CarryFrames for the moves and one for the release.
    ASSERT_EQ(frames.Count(), ScriptPlayer::CarryFrames + 2);
    EXPECT_EQ(frames.First().phase, Began);
    EXPECT_LT(Distance(frames.First().position, from), 0.01f);
    for (int step = 1; step <= ScriptPlayer::CarryFrames; ++step) {
        EXPECT_EQ(frames[step].phase, Moved) << step;
        // Evenly spaced along the straight line, with the last move already at the target.
        const Vector2 expected = from + (to - from) * (static_cast<float>(step) / ScriptPlayer::CarryFrames);
        EXPECT_LT(Distance(frames[step].position, expected), 0.01f) << step;
    }
    EXPECT_EQ(frames.Last().phase, Ended);
    EXPECT_LT(Distance(frames.Last().position, to), 0.01f);

    // A canvas node that a tap cannot reach is waited for, not aimed at.
    At("From")->Get<Image>()->hittable = false;
    ScriptPlayer covered("carry From To", [](const std::string&) {});
    PlayOut(covered);
    EXPECT_EQ(covered.error(),
              "line 1 (carry From To): gave up after 40 s and 2560 frames: a tap there hits Window/Panel");
}

TEST_F(PointerTest, EachWaitOfAScriptHasFortySeconds) {
    ScriptPlayer player("wait Late\nwait Never\nquit", [](const std::string&) {});
    backend.frameSeconds = 1.0 / 64;
    const auto playFor = [&](double seconds) {
        for (int frame = 0; frame < seconds / backend.frameSeconds; ++frame) {
            Step();
            player.Step();
        }
        return player.Step();
    };
    // 39 s on the first wait and 39 s on the second are 78 s in all, yet neither wait reaches 40.
    // Two seconds more take the second one to 41, and it fails.
    EXPECT_EQ(playFor(39), ScriptPlayer::State::Running);
    Build("<Node name='Late'/>");
    EXPECT_EQ(playFor(39), ScriptPlayer::State::Running);
    EXPECT_EQ(playFor(2), ScriptPlayer::State::Failed);
    EXPECT_TRUE(player.error().starts_with("line 2 (wait Never)")) << player.error();
}

TEST_F(PointerTest, ASleepOfAScriptOutlastsItsPatience) {
    ScriptPlayer player("sleep 45\nquit", [](const std::string&) {});
    backend.frameSeconds = 0.5;
    // 88 frames of half a second are 44 s: past the 40 s at which a wait fails, but short of the
    // sleep's end. Four more make 46.
    for (int frame = 0; frame < 88; ++frame) {
        Step();
        ASSERT_EQ(player.Step(), ScriptPlayer::State::Running) << frame;
    }
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        player.Step();
    }
    EXPECT_EQ(player.Step(), ScriptPlayer::State::Quit);
}

TEST_F(PointerTest, AScriptNamesTheLineThatFailed) {
    const char* cases[][2] = {
        {"back\nwait Nothing",
         "line 2 (wait Nothing): gave up after 40 s and 2560 frames: there is no such active node"},
        {"quit\n\njump", "line 3 (jump): unknown command"},
        {"tap", "line 1 (tap): the argument is missing"},
        {"drag List", "line 1 (drag List): it takes two nodes"},
        {"carry List", "line 1 (carry List): it takes two nodes"},
        {"pick Tabs", "line 1 (pick Tabs): it takes a node and a text"},
        {"drag Nothing Neither",
         "line 1 (drag Nothing Neither): gave up after 40 s and 2560 frames: there is no such active node"},
        {"shot x", "line 1 (shot x): no disk"},
        {"sleep soon", "line 1 (sleep soon): not a number of seconds from 0 to 300"},
        {"tap Row[0]", "line 1 (tap Row[0]): not a node's number in the brackets"},
        {"drag Row[1] Row[x]", "line 1 (drag Row[1] Row[x]): not a node's number in the brackets"},
        {"carry Row[x] Row[1]", "line 1 (carry Row[x] Row[1]): not a node's number in the brackets"},
        {"wait Nothing[2]",
         "line 1 (wait Nothing[2]): gave up after 40 s and 2560 frames: there are 0 active nodes at Nothing"},
        {"repeat 0\nend", "line 1 (repeat 0): not a number of times from 1"},
        {"repeat 2\nback", "line 2 (repeat): a repeat has no end"},
        {"back\nend", "line 2 (end): no repeat to end"},
        {"repeat 2\nrepeat 3\nwait Nothing\nend\nend",
         "line 3 (wait Nothing): gave up after 40 s and 2560 frames: there is no such active node"},
    };
    for (const auto& [script, error] : cases) {
        ScriptPlayer player(script, [](const std::string&) { Throw(ErrorKind::Io, "no disk"); });
        EXPECT_EQ(PlayOut(player), ScriptPlayer::State::Failed);
        EXPECT_EQ(player.error(), error);
    }
}

} // namespace
} // namespace game
