// The scripted events before a message, on a clock.

#include "tests/social/talk/TalkTest.h"

namespace game::talk {
namespace {

constexpr int UnderAttack = 106;
constexpr int PlaySound = 111;
constexpr const char* Hit = "Ui_ShouJi_Ty_01";
constexpr int TheEvent = 9;

// Each test fills the tables first, then enters the game, opens a talk and steps the clock to
// points between the moments when behaviours start. What is on screen is read back as short
// strings, so one comparison covers all the slots or both parts of the box.
class TalkEventsTest : public TalkTest {
protected:
    /// A hit on slot 0, 1 and 2, with the box states 0, 2 and 1, and the delays 0.5, 1 and 2 seconds.
    void SetHits() {
        SetBehaviours({{.id = 1, .type = UnderAttack, .p1 = Hit, .p2 = "0", .hidden = 0},
                       {.id = 2, .type = UnderAttack, .p1 = Hit, .p2 = "1", .hidden = 2},
                       {.id = 3, .type = UnderAttack, .p1 = Hit, .p2 = "2", .hidden = 1}});
        // A delay is the time a behaviour holds before the next one starts, not the wait before
        // its own start. With 0.5, 1 and 2 the hits start at 0, 0.5 and 1.5 seconds, and the event
        // ends at 3.5. The checks below are timed from these sums.
        SetEvent(TheEvent, {{1, 0.5f}, {2, 1.0f}, {3, 2.0f}});
    }
    /// The slots that show a hit.
    static std::string Hits() {
        // One character for each slot in order, so "x.." is a hit on slot 0 alone.
        std::string hit;
        for (int slot = 0; slot < 3; ++slot)
            hit += NodeAt(Format("TalkUI/hit{0}", slot))->childCount() > 0 ? 'x' : '.';
        return hit;
    }
    /// Name plate and box.
    static std::string BoxState() {
        // A box without the role area would read "-+box", so the four combinations stay distinct.
        return std::string(IsShown("TalkUI/roleArea") ? "roles" : "-") + (IsShown("TalkUI/box") ? "+box" : "");
    }
    void Open(int talk) {
        talks()->ShowTalk(talk, {});
        Step();
    }
};

TEST_F(TalkEventsTest, ALaterMessagePlaysItsEventOnTimeAndIgnoresClicksMeanwhile) {
    SetHits();
    // The event sits on the second message because an event on a talk's first message starts its
    // opening behaviour a second late.
    SetTalk(5, {{.id = 501, .next = 502, .left = 1, .leftStatus = 1}, {.id = 502, .event = TheEvent}});
    EnterGame();
    Open(5);
    ClickTo(502);
    ASSERT_TRUE(dialogue()->inBehaviour());

    StepSeconds(0.25);
    EXPECT_EQ(Hits(), "x..");
    EXPECT_EQ(BoxState(), "-");
    // At 0.75 seconds the second hit, due at 0.5, is there and the third, due at 1.5, is not.
    StepSeconds(0.5);
    EXPECT_EQ(Hits(), "xx.");
    EXPECT_EQ(BoxState(), "roles") << "2 leaves only the role area";
    StepSeconds(1);
    EXPECT_EQ(Hits(), "xxx");
    EXPECT_EQ(BoxState(), "roles+box");
    // The click comes at 1.75 seconds, in the middle of the event, and must neither end it nor
    // bring the text forward.
    dialogue()->AutoClick();
    // This reaches 3.35 seconds, shortly before the event's end at 3.5; the next 0.2 go past it.
    StepSeconds(1.6);
    EXPECT_TRUE(dialogue()->inBehaviour());
    EXPECT_EQ(MessageId(), 502);
    EXPECT_NE(dialogue()->shownText(), "Text 502");

    StepSeconds(0.2);
    EXPECT_FALSE(dialogue()->inBehaviour());
    EXPECT_EQ(dialogue()->shownText(), "Text 502");
    Step();
    EXPECT_EQ(Hits(), "...") << "the hits end with the message's display";
}

// Only the first behaviour is put off, to 1 second; the others keep their times of 0.5 and 1.5. So
// slot 1 is hit before slot 0, and the event still ends at 3.5. The box state of the first
// behaviour does not wait with its hit.
TEST_F(TalkEventsTest, OnTheFirstMessageTheOpeningBehaviourWaitsASecond) {
    SetHits();
    SetTalk(5, {{.id = 502, .event = TheEvent}});
    EnterGame();
    Open(5);
    EXPECT_EQ(BoxState(), "-") << "its box state at once";
    StepSeconds(0.25);
    EXPECT_EQ(Hits(), "...");
    StepSeconds(0.5);
    EXPECT_EQ(Hits(), ".x.");
    StepSeconds(0.5);
    EXPECT_EQ(Hits(), "xx.");
    StepSeconds(0.75);
    EXPECT_EQ(Hits(), "xxx");
    StepSeconds(1.8);
    EXPECT_EQ(dialogue()->shownText(), "Text 502");
}

TEST_F(TalkEventsTest, AHitAgainOnTheSameSlotReplacesTheEarlierOne) {
    SetBehaviours({{.id = 1, .type = UnderAttack, .p1 = Hit, .p2 = "1", .hidden = 1},
                   {.id = 2, .type = UnderAttack, .p1 = "Ui_HongPing_Ty_01", .p2 = "1", .hidden = 1},
                   {.id = 3, .type = UnderAttack, .p1 = Hit, .p2 = "3", .hidden = 1}});
    SetEvent(TheEvent, {{1, 0.5f}, {2, 0.5f}, {3, 0.5f}});
    SetTalk(5, {{.id = 501, .next = 502}, {.id = 502, .event = TheEvent}});
    EnterGame();
    Open(5);
    ClickTo(502);
    // Starts are at 0, 0.5 and 1 second, so at 0.9 the second hit has taken slot 1 from the first
    // and the third has not been tried.
    StepSeconds(0.9);
    EXPECT_EQ(dialogue()->hitEffects().Count(), 1);
    ASSERT_EQ(NodeAt("TalkUI/hit1")->childCount(), 1);
    EXPECT_EQ(NodeAt("TalkUI/hit1")->Child(0)->name(), "Ui_HongPing_Ty_01");
    StepSeconds(0.7);
    // The slots are 0 to 2, so slot 3 is reported and left out, and the event still comes to its
    // end at 1.5 seconds.
    log.ExpectError("pos:3 >= BehaviorLiHuiEffect.Length:3");
    EXPECT_FALSE(dialogue()->inBehaviour());
    Step();
    EXPECT_EQ(NodeAt("TalkUI/hit1")->childCount(), 0);
}

TEST_F(TalkEventsTest, UnusableBehavioursAreReportedAndTheMessageStillShows) {
    SetBehaviours({{.id = 1, .type = PlaySound, .p1 = "2.5", .hidden = 1},
                   {.id = 2, .type = 112, .p1 = "", .p2 = "0", .hidden = 1},
                   {.id = 3, .type = 102, .p1 = "Brann", .p2 = "x", .p3 = "1", .hidden = 1},
                   {.id = 4, .type = 105, .p1 = "soon", .hidden = 1}});
    // Behaviours 1 to 4 each have a parameter that their type can't use, and 7 has no row at all.
    // Five delays of 0.1 end the event after half a second, well within the one second stepped
    // below.
    SetEvent(TheEvent, {{1, 0.1f}, {2, 0.1f}, {3, 0.1f}, {4, 0.1f}, {7, 0.1f}});
    SetTalk(5, {{.id = 501, .next = 502}, {.id = 502, .event = TheEvent}, {.id = 503, .event = 404}});
    EnterGame();
    log.ExpectError("TalkBehavior table item parameter1 is not int or float,id:4");
    log.ExpectError("TalkBehavior table item parameter2 is not int,id:3");
    Open(5);
    ClickTo(502);
    StepSeconds(1);
    log.ExpectError("TalkBehavior parameter1 is not int value,talkBehaviorID:1");
    log.ExpectError("TalkBehavior parameter1 is null,talkBehaviorID:2");
    log.ExpectError("TalkBehavior_ITEM id；3,parameter2:x not int");
    log.ExpectError("TalkBehavior parameter1 is not float,talkBehaviorID:4");
    log.ExpectError("TalkBehavior Item is null,id:7");
    EXPECT_EQ(dialogue()->shownText(), "Text 502");

    // No message leads to 503, so it is shown directly. Its event has no row, and its text is
    // there without any wait.
    dialogue()->ShowTalk(503);
    log.ExpectError("TalkEvent table item is null,id:404");
    EXPECT_EQ(dialogue()->shownText(), "Text 503");
}

TEST_F(TalkEventsTest, SkippingToAnotherMessageDropsTheRestOfTheEvent) {
    SetHits();
    SetTalk(5, {{.id = 501, .next = 502}, {.id = 502, .event = TheEvent, .skip = 504}, {.id = 504}});
    EnterGame();
    Open(5);
    ClickTo(502);
    StepSeconds(0.25);
    Tap("TalkUI/Skip");
    EXPECT_EQ(MessageId(), 504);
    EXPECT_EQ(dialogue()->shownText(), "Text 504");
    // Four seconds is longer than the whole event of 3.5, so a hit left over from it would have
    // shown by now.
    StepSeconds(4);
    EXPECT_EQ(Hits(), "...");
    EXPECT_EQ(dialogue()->shownText(), "Text 504");
}

} // namespace
} // namespace game::talk
