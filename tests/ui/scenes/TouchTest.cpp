/*
 * Feeds pointer input to the window layer and checks who reacts: listeners on scene objects,
 * dragged items, the pan and zoom of a node, swipes and the sparkles under a finger. Input is fed
 * one phase at a time with a frame after it, or as a whole tap. Most reactions are written as text
 * into one list, which a test empties as it reads it. Positions are in pixels of a 1280 by 720
 * screen, so where a touch begins and how far it goes decide the result.
 */
#include "engine/canvas/ScreenSpace.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/templates/Template.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/ui/support/ScreenTest.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/touch/Drag.h"
#include "ui/touch/MouseEffect.h"
#include "ui/touch/RayEventMgr.h"
#include "ui/touch/ScreenTouchMoveEvent.h"
#include "ui/widgets/input/DragRootUI.h"

namespace game {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

// The centre of the screen, where the boxes lie; Aside misses them.
constexpr Vector2 Middle{640, 360};
constexpr Vector2 Aside{100, 100};

class Touches : public ScreenTest {
protected:
    // Steps a frame after the input, so that two phases do not fall into the same frame.
    void Feed(TouchPhase phase, Vector2 position, int finger = 0) {
        Input::Current().FeedPointer(finger, phase, position);
        Step();
    }
    // Takes the notes and leaves the list empty, so an expectation covers just what came since the
    // last call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

/// Two boxes in the middle of the screen, one behind the other.
class RayEvents : public Touches {
protected:
    // The camera looks from z -10 at boxes at 0 and 5 on one line, so a ray through the middle
    // meets "front" first.
    RayEvents() {
        Template::Parse(R"(
            <Node>
              <Node pos="0 0 -10"><Camera cullingMask="Default"/></Node>
              <Node name="front"><BoxCollider/></Node>
              <Node name="back" pos="0 0 5"><BoxCollider/></Node>
            </Node>)")
            ->Instantiate();
    }

    Ref<IRayEvent> Listen(const std::string& name, RayEventType type, bool isBubble = false, bool uiBlock = false) {
        const auto note = [=, this](const RayHit&) { heard.push_back(name + " " + EnumName(type)); };
        return rays->AddEventListener(NodeAt(name), type, note, isBubble, uiBlock);
    }

    Ref<RayEventMgr> rays = New<RayEventMgr>();
};

TEST_F(RayEvents, ATapReachesTheFrontObjectOnceAtAnyFrameRate) {
    // Listeners are added in the opposite order to the one expected: "back" before "front", and
    // Click before Up before Down. The result must therefore come from depth and from the course
    // of the tap.
    for (const RayEventType type : {RayEventType::Click, RayEventType::Up, RayEventType::Down}) {
        Listen("back", type);
        Listen("front", type);
    }
    // A frame of 2 ms and one of 100 ms must give the same three events, with none lost or
    // repeated.
    for (const double frameSeconds : {0.002, 0.1}) {
        backend.frameSeconds = frameSeconds;
        TapAt(Middle);
        EXPECT_THAT(Heard(), ElementsAre("front Down", "front Up", "front Click"));
    }
}

TEST_F(RayEvents, BubbleToTheNextUntilTheListenerIsCleared) {
    // With bubbling on, the front listener does not end the search, so the box behind it hears the
    // tap too.
    const Ref<IRayEvent> front = Listen("front", RayEventType::Click, true);
    Listen("back", RayEventType::Click);
    TapAt(Middle);
    EXPECT_THAT(Heard(), ElementsAre("front Click", "back Click"));

    front->Clear();
    Step();
    TapAt(Middle);
    // The front box is still in the way, but without a listener it no longer stops the tap.
    EXPECT_THAT(Heard(), ElementsAre("back Click"));
    EXPECT_FALSE(rays->HaveEventListener(NodeAt("front"), RayEventType::Click));
}

TEST_F(RayEvents, DoNotPassThroughAWindow) {
    Listen("front", RayEventType::Click);
    for (const std::string cover : {"Dialog", "Page"}) {
        const Ref<View> view = OpenWith("<Use template='UI/Skin/" + cover + "'/>");
        TapAt(Middle);
        EXPECT_THAT(Heard(), IsEmpty()) << cover;
        view->window()->Close();
        // Gives the closed window a few frames to go before the next one opens.
        Step(3);
    }

    // The front box now has a Click listener that ignores graphics and a Down listener that asks
    // to be blocked by them. Under a plain image the first is still heard; under a window neither
    // would be.
    Listen("front", RayEventType::Down, false, true);
    OpenWith(R"(<Image rect="0 0 200 200"/>)");
    TapAt(Middle);
    EXPECT_THAT(Heard(), ElementsAre("front Click")) << "only the listener that asked is blocked by a graphic";

    const auto waiting = ConnectingUIMgr::singleton()->Open();
    StepSeconds(1.5);
    TapAt(Middle);
    // Under the connecting screen even the Click listener that ignored the image hears nothing.
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(RayEvents, ReachAModelThatStandsInTheWindowItself) {
    // The same dialog keeps taps from objects behind it, but the model is part of it and stands in
    // front, at z -50.
    OpenWith(
        R"(<Use template="UI/Skin/Dialog"/><Node name="model" pos="0 0 -50"><BoxCollider size="99 99 9"/></Node>)");
    Listen("model", RayEventType::Click);
    TapAt(Middle);
    EXPECT_THAT(Heard(), ElementsAre("model Click"));
}

TEST_F(RayEvents, AMovingFingerEntersAndLeavesButClicksOnlyWhereItWasPressed) {
    for (const RayEventType type : {RayEventType::MoveOut, RayEventType::MoveIn, RayEventType::Click})
        Listen("front", type);
    // Stays silent throughout, because "front" takes the events before they reach "back".
    Listen("back", RayEventType::MoveOut);
    Feed(Began, Aside);
    // Middle gives MoveIn, one pixel further gives nothing, Aside gives MoveOut and Middle gives
    // MoveIn again. The release over the box is no Click, since the press was at Aside.
    for (const Vector2 position : {Middle, Middle + Vector2::One, Aside, Middle})
        Feed(Moved, position);
    // A node is listed once, even with three listeners like "front".
    EXPECT_EQ(rays->GetRayEventGameObjects(), (List<Ref<Node>>{NodeAt("front"), NodeAt("back")}));
    Feed(Ended, Middle);
    EXPECT_THAT(Heard(), ElementsAre("front MoveIn", "front MoveOut", "front MoveIn"));
}

// Plays the dragged item, its source and the target in one, and notes the calls in order. As a
// target it refuses until accepts is set.
struct Card final : Component, IDragItem, IDragSource, IDragTarget {
    bool CanDragUP(const Ref<IDragItem>&) override { return true; }
    void OnBeginDrag(const Ref<IDragItem>&) override { calls += "begin "; }
    void OnCancle(const Ref<Drag>&) override { calls += "cancel "; }
    bool canDrogDown(const Ref<Drag>&) override { return accepts; }
    void OnDrogSuccess(const Ref<Drag>&, const Ref<IDragTarget>&, const Ref<IDragItem>&) override { calls += "drop "; }

    bool accepts = false;
    std::string calls;
};

TEST_F(Touches, ADraggedItemFollowsThePointerAboveTheWindowsAndDropsUnlessCancelled) {
    OpenWith(R"(<Node name="Card" pos="100 0"/>)");
    const auto card = NodeAt("Card")->Add<Card>();
    const auto slot = Node::Create()->Add<Card>();
    // Without an open DragRootUI there is no layer to carry the item, so no drag is returned. The
    // source has been told of the start all the same, which is the first "begin" in the list
    // below.
    EXPECT_FALSE(game::Drag::DrogUP(card, card));
    log.ExpectError("DragUI is not find");

    ui->RegUI(UIConfig(DragRootUI::UIName, "UI/Public/DragRootUI").MakeTop());
    ui->Open(DragRootUI::UIName);
    Step();
    const auto refused = game::Drag::DrogUP(card, card);
    EXPECT_TRUE(card->node()->GetAbove<DragRootUI>());
    // The card was 100 right of the centre, 640 + 100 = 740, and must stay there when it moves
    // under the drag layer.
    EXPECT_TRUE(IsNear(ScreenRectOf(*card->node()).center(), {740, 360, 0}, 0.1f));
    PointerEvent pointer;
    pointer.position = Aside;
    refused->FollowMouse(pointer, card->node());
    EXPECT_TRUE(IsNear(ScreenRectOf(*card->node()).center(), Aside, 0.1f));

    EXPECT_FALSE(refused->DrogDown(slot, card));
    slot->accepts = true;
    // A drag that was refused is over: the slot would accept now, but the same drag cannot be
    // dropped again, nor is it cancelled twice.
    EXPECT_FALSE(refused->DrogDown(slot, card));
    EXPECT_TRUE(game::Drag::DrogUP(card, card)->DrogDown(slot, card));
    // In order: the start without a layer, the refused drag with its cancel, and the accepted one.
    // A drop is reported to the source as well as to the target.
    EXPECT_EQ(card->calls, "begin begin cancel begin drop ");
    EXPECT_EQ(slot->calls, "drop ");
}

TEST_F(Touches, PanAndZoomStayWithinTheirLimits) {
    Template::Parse(R"(
        <Node>
          <ObjectTouchDragger Move="true" TwoTouchChange="true" _MoveSpeed="1"/>
          <Node id="MoveRangeRect" size="100 100"/>
          <Node id="target"/>
        </Node>)")
        ->Instantiate();
    const Ref<Node> target = NodeAt("target");
    Feed(Began, Aside);
    Feed(Began, {200, 100}, 1);
    Feed(Moved, {450, 100}, 1);
    // The fingers go from 100 to 350 apart, and these 250 pixels add 0.5 to the scale. Another 750
    // would take it far higher, but it stops at 2.
    EXPECT_TRUE(IsNear(target->localScale(), {1.5f, 1.5f, 1}));
    Feed(Moved, {1200, 100}, 1);
    Feed(Ended, {1200, 100}, 1);
    EXPECT_TRUE(IsNear(target->localScale(), {2, 2, 1}));

    Feed(Moved, Aside + Vector2(10, 90));
    // The finger moves 90 up, but y stops at 50, half of the range rectangle's height of 100. The
    // x of 20 lies within the range.
    EXPECT_TRUE(IsNear(target->localPosition(), {20, 50, 0}));
}

TEST_F(Touches, ASwipeStartsOnTheRightAndGoesFarEnough) {
    const auto swipes = Node::Create()->Add<ScreenTouchMoveEvent>();
    swipes->leftMoveEvent.Add(host, [&] { heard.push_back("left"); });
    swipes->rightMoveEvent.Add(host, [&] { heard.push_back("right"); });
    // The first pair goes 101 to the left and the last 101 to the right, and both count. The
    // second goes exactly 100, which is too short, and the third starts at 640, the middle, which
    // is not yet the right side.
    for (const auto& [from, to] : {std::pair(900.f, 799.f), {900, 1000}, {640, 900}, {700, 801}}) {
        Feed(Began, {from, 0});
        Feed(Moved, {to, 0});
        Feed(Ended, {to, 0});
    }
    TapAt({900, 0});
    EXPECT_THAT(Heard(), ElementsAre("left", "right"));
}

TEST_F(Touches, SparklesFollowTheFingerButNotTooOften) {
    OpenWith(R"(<Use template="UI/Skin/Backdrop"/>)");
    const Ref<Node> sparkles = Assets::Get().Load<Template>("Prefabs/MouseEffect")->Instantiate();
    Feed(Began, Aside);
    Feed(Moved, Middle);
    // The move to Middle comes one frame after the press and adds no second sparkle, being too
    // soon.
    ASSERT_EQ(sparkles->childCount(), 2) << "the camera and the tap";
    // The sparkle sits where the press was, measured from the centre of the screen: 100 - 640 =
    // -540 and 100 - 360 = -260.
    EXPECT_TRUE(IsNear(sparkles->Child(1)->localPosition(), {-540, -260, 5}));

    StepSeconds(0.3);
    SaveShot("Sparkles");
    EXPECT_EQ(sparkles->childCount(), 3) << "a resting finger shows only one";
    Feed(Ended, Middle);
    StepSeconds(1);
    // A second after the release the sparkles have removed themselves and the camera is left.
    EXPECT_EQ(sparkles->childCount(), 1);
}

} // namespace

} // namespace game
