// The dialogue window on the sample talk: typing, clicks, names, tints, skipping and the end.

#include "economy/profile/api/RenameRules.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "social/talk/ui/TalkBehaviorLiHuiUI.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"
#include "tests/social/talk/TalkTest.h"
#include "ui/ColorUtils.h"
#include "ui/effects/UISpriteMeshInstance.h"
#include "ui/widgets/cards/ICardModel.h"
#include "ui/windows/UIMgr.h"

namespace game::talk {
namespace {

class TalkUITest : public TalkTest {
protected:
    // Slot 0 stands on the left, 1 in the middle and 2 on the right.
    static Ref<TalkBehaviorLiHuiUI> Slot(int index) {
        return NodeAt(Format("TalkUI/slot{0}", index))->Get<TalkBehaviorLiHuiUI>();
    }
    // Reads the colour from a sprite mesh below the card's node, so the portrait must have loaded
    // before this is called.
    static Color TintOf(int slot) {
        const Ref<Node> card = As<Component>(Slot(slot)->cardModel())->node();
        return card->GetBelow<UISpriteMeshInstance>(Search::All)->color();
    }
    // A portrait without a canvas of its own counts as order 0.
    static int OrderOf(int slot) {
        const Ref<Canvas> canvas = As<Component>(Slot(slot)->cardModel())->node()->Get<Canvas>();
        return canvas ? canvas->sortingOrder() : 0;
    }
};

TEST_F(TalkUITest, AMessageTypesOutAndAClickCompletesItOrMovesOn) {
    EnterGame();
    OpenSample();
    EXPECT_EQ(MessageId(), FirstMessage);
    EXPECT_TRUE(IsShown("TalkUI/nextBtn"));

    // 26 characters at 26 a second
    StepSeconds(0.9);
    EXPECT_LT(TextOf("TalkUI/msg").size(), 26u);
    EXPECT_FALSE(IsShown("TalkUI/next"));
    // After 0.9 seconds about 23 of the 26 characters are out; by 1.1 seconds the text is complete
    // and the mark for the next message appears.
    StepSeconds(0.2);
    EXPECT_EQ(TextOf("TalkUI/msg"), "Hold the rope at the ford!");
    EXPECT_TRUE(IsShown("TalkUI/next"));
    Screenshot("TalkUI");

    Click();
    EXPECT_EQ(MessageId(), SecondMessage);
    // The second text has 52 characters and needs two seconds, so after one it is half typed. The
    // click then completes it and stays on the message; only the click after that moves on.
    StepSeconds(1);
    Click();
    EXPECT_EQ(TextOf("TalkUI/msg"), "Whoever crosses first buys the bread tonight, Isolt.");
    EXPECT_TRUE(IsShown("TalkUI/next"));
    EXPECT_EQ(MessageId(), SecondMessage);
    Click();
    EXPECT_EQ(MessageId(), 103);
}

TEST_F(TalkUITest, TheLastClickRunsTheCallbackThenClosesThenTellsTheListeners) {
    EnterGame();
    std::vector<std::string> order;
    // Each entry records whether the window was open at that moment, so the list shows the order
    // of the calls and the state they ran in.
    talks()->TalkUICloseEvent.Add(owner, [&] { order.push_back(IsOpen(TalkUIName) ? "closed, open" : "closed"); });
    OpenSample([&] { order.push_back(IsOpen(TalkUIName) ? "end, open" : "end"); });
    ClickTo(LastMessage);
    EXPECT_FALSE(IsShown("TalkUI/nextBtn"));
    // The last message has only begun to type, so the first click completes it and the second ends
    // the talk.
    Click();
    Click();
    EXPECT_THAT(order, ElementsAre("end, open", "closed"));
    EXPECT_FALSE(IsOpen(TalkUIName));
}

TEST_F(TalkUITest, ATalkWithoutMessagesEndsAtOnce) {
    // The talk exists but starts at message 0, so ShowTalk still returns an object while the
    // callback runs once and no window stays open.
    SetTalk(5, {});
    EnterGame();
    int ends = 0;
    ASSERT_TRUE(talks()->ShowTalk(5, [&] { ++ends; }));
    Step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(IsOpen(TalkUIName));
}

TEST_F(TalkUITest, APortraitSlidesFromItsSideAndComesBackHome) {
    EnterGame();
    OpenSample();
    const Ref<TalkBehaviorLiHuiUI> slot = Slot(0);
    // The slot's parent is what moves; the slot's own node is only switched on and off.
    const Ref<Node> mover = slot->node()->parent();
    const Vector3 home = slot->roleOriPos;
    // A home at zero could not be told from a position that was never set, and the checks below
    // would prove nothing.
    ASSERT_NE(home, Vector3::Zero);

    // This call puts the portrait at the left edge at once and moves it home from there. The later
    // call with false, false moves it from home out to the right edge.
    slot->MoveTween(true, true);
    EXPECT_EQ(mover->localPosition(), Vector3(slot->leftRoot_x, home.y, 0));
    EXPECT_LT(slot->leftRoot_x, -640) << "off the screen";
    // The extra tenth of a second makes sure that the movement has ended before the exact position
    // is compared.
    StepSeconds(slot->moveSpeed + 0.1);
    EXPECT_EQ(mover->localPosition(), home);

    slot->MoveTween(false, false);
    StepSeconds(slot->moveSpeed + 0.1);
    EXPECT_EQ(mover->localPosition(), Vector3(slot->rightRoot_x, home.y, 0));
    // The portrait was left at the right edge. Hiding clears its id and switches the node off, and
    // showing brings the parent back home without a movement.
    slot->Hide();
    EXPECT_EQ(slot->LiHuiID(), "");
    EXPECT_FALSE(slot->node()->active());
    slot->Show();
    EXPECT_EQ(mover->localPosition(), home);
    EXPECT_TRUE(slot->node()->active());

    // A slot that shows a portrait changes it, without fading again.
    EXPECT_TRUE(slot->fadedIn());
    slot->LoadLiHuiAsync("Odo", false);
    StepSeconds(1);
    EXPECT_EQ(slot->LiHuiID(), "Odo");
    EXPECT_TRUE(slot->fadedIn());
    EXPECT_TRUE(slot->node()->FindBelow("Odo"));
}

TEST_F(TalkUITest, TheBackKeyLeavesTheDialogueOpen) {
    EnterGame();
    OpenSample();
    PressBack();
    EXPECT_TRUE(IsOpen(TalkUIName));
    EXPECT_EQ(MessageId(), FirstMessage);
}

TEST_F(TalkUITest, SpeakersAreNamedTogetherAndTheirPortraitsStandOut) {
    EnterGame();
    OpenSample();
    StepSeconds(1);
    EXPECT_EQ(TextOf("TalkUI/leftName"), "Brann&+Isolt");
    EXPECT_EQ(NodeAt("TalkUI/rightName")->Get<Label>()->text(), "");
    // Message 101 has two speakers, left and right. Both keep their full colour and are raised to
    // order 100, and their names share the left label while the right one stays empty.
    for (int speaker : {0, 2}) {
        EXPECT_EQ(TintOf(speaker), Color::White) << speaker;
        EXPECT_EQ(OrderOf(speaker), 100) << speaker;
    }

    ClickTo(103); // Odo speaks from the left, his portrait keeping its order, and Brann listens in the middle
    StepSeconds(1);
    EXPECT_EQ(TextOf("TalkUI/leftName"), "Odo");
    EXPECT_EQ(TintOf(0), Color::White);
    EXPECT_EQ(OrderOf(0), 0);
    // The listener is greyed, which sets him apart from the speaker, who stays white.
    EXPECT_EQ(TintOf(1), ColorUtils::GrayColor);
    EXPECT_EQ(OrderOf(1), 1);
    Screenshot("TalkUI-Centre");

    ClickTo(LastMessage); // "{myname}" as the person's name and in the text
    StepSeconds(1);
    EXPECT_EQ(TextOf("TalkUI/leftName"), PlayerName());
    EXPECT_EQ(dialogue()->shownText(), "Then " + PlayerName() + " leads, and the rest of us follow.");
}

// The ribbon's cloth lies flat between its two gold studs, 50 units in from either pointed end. It holds the widest
// names that the rename rule lets a player take, in a square, a wide, a broad and a narrow hand, and is no longer than
// the widest needs: that one ends as near the plate's right end as the names begin after its left.
TEST_F(TalkUITest, TheSpeakersNameStandsOnTheRibbonsPlate) {
    constexpr float PointedEnd = 50;
    EnterGame();
    const GlobalValues& values = TableMgr::globalValues();
    // Applies the limits of the loaded value table, so the sample names below are checked against
    // the same lengths that the table gives the rename rule.
    const auto fault = [&](const std::string& name) {
        return profile::NameFaultOf(name, values.player_name_min_length, values.player_name_max_length);
    };
    // Left and right of the name on the plate, the least of each over every name, at each size.
    std::array<float, 2> left{1e9f, 1e9f}, right{1e9f, 1e9f};
    // Seven wide characters reach the same limit as fourteen Latin ones. The check after this adds
    // one more character to each name and expects a length fault, which proves that the name is as
    // long as allowed.
    for (const std::string playerName : {"旅人旅人旅人旅", "WWWWWWWWWWWWWW", "MMMMMMMMMMMMMM", "Maximilian Ord"}) {
        EXPECT_EQ(fault(playerName), profile::NameFault::None) << playerName;
        EXPECT_EQ(fault(playerName + (playerName[0] == 'M' || playerName[0] == 'W' ? "W" : "旅")),
                  profile::NameFault::Length)
            << playerName << " is as wide as a name may be";
        // Set before the talk opens, because the last message puts this name in place of
        // "{myname}".
        Player::Me()->baseInfo()->name = playerName;
        OpenSample();
        // These three messages cover a pair of names, a single name and the player's own, so the
        // least left margin is taken over all of them.
        for (const int message : {FirstMessage, 103, LastMessage}) {
            ClickTo(message);
            StepSeconds(1);
            for (size_t screen = 0; screen < 2; ++screen) {
                const Vector2 size = screen == 0 ? Vector2{1280, 720} : Vector2{1024, 768};
                backend.size = size;
                // The window has to be laid out for the new screen size before its boxes are
                // measured.
                Step(2);
                const Ref<Node> ribbon = NodeAt("TalkUI/ribbon");
                const Rect cloth = ribbon->rect();
                // The pointed ends are cut off in the ribbon's own units, and the rest is turned
                // into screen units to compare with the drawn name.
                const Rect plate =
                    ScreenRectOf(*ribbon, {cloth.x + PointedEnd, cloth.y, cloth.width - 2 * PointedEnd, cloth.height});
                const Ref<Label> name = At<Label>("TalkUI/leftName");
                SCOPED_TRACE(Format("{0}x{1}, \"{2}\"", size.x, size.y, name->text()));
                ASSERT_FALSE(name->text().empty());
                const List<Rect> lines = name->BoxesOf(0, static_cast<int>(name->text().size()));
                // A single box means that the name stands on one line; a wrapped name would give
                // more.
                ASSERT_EQ(lines.Count(), 1);
                const Rect drawn = ScreenRectOf(*name->node(), lines[0]);
                EXPECT_GE(drawn.x, plate.x);
                EXPECT_LE(drawn.right(), plate.right());
                EXPECT_GE(drawn.y, plate.y);
                EXPECT_LE(drawn.top(), plate.top());
                left[screen] = std::min(left[screen], drawn.x - plate.x);
                right[screen] = std::min(right[screen], plate.right() - drawn.right());
                if (message == LastMessage && playerName[0] == 'W')
                    Screenshot(Format("TalkUI-Name{0}x{1}", size.x, size.y));
            }
        }
        // Closing the window lets the next round open a new one, which reads the new player name.
        UIMgr::singleton()->Close("TalkUI");
        Settle();
    }
    for (size_t screen = 0; screen < 2; ++screen)
        EXPECT_LE(right[screen], left[screen] + 2) << screen << ": the ribbon runs on past the widest name";
}

TEST_F(TalkUITest, ReplacementsReachEveryTextOfAWindowThatLeavesTheScreenDrawn) {
    SetTalk(5, {{.id = 501, .next = 502, .left = 1, .leftStatus = 1}, {.id = 502, .right = 2, .rightStatus = 1}});
    // This must come after SetTalk, which fills the same text table with "Text 501" and "Text
    // 502".
    SetTable("en/talkMsg_s", "id|msg\n501|We wait at {place}.\n502|{place}, and then {place} again.\n");
    EnterGame();
    const Ref<ITalkUILogic> shown = talks()->ShowTalk_NotFullScreen(5, {{"{place}", "the Ford"}}, {});
    ASSERT_TRUE(shown);
    StepSeconds(1);
    EXPECT_EQ(dialogue()->shownText(), "We wait at the Ford.");
    EXPECT_TRUE(IsShown("MainUI/More")) << "the hub stays drawn";
    // The first text has 20 characters and is complete after a second, so this click moves on to
    // 502 and the next one completes that text. Both places of "{place}" in it must be replaced.
    Click();
    Click();
    EXPECT_EQ(dialogue()->shownText(), "the Ford, and then the Ford again.");
}

TEST_F(TalkUITest, ATalkOverAnOpenWindowStartsFromItsFirstMessageAndTakesOnlyTheNewCallback) {
    EnterGame();
    int first = 0;
    int second = 0;
    OpenSample([&] { ++first; });
    Click();
    Click();
    ASSERT_EQ(MessageId(), SecondMessage);
    // The open window itself is returned. The cast brings both sides to the same interface type,
    // so that the addresses can be compared.
    EXPECT_EQ(talks()->ShowTalk(SampleTalk, [&] { ++second; }).get(), static_cast<ITalkUILogic*>(dialogue().get()));
    // The restarted talk plays its opening event again, and the first message counts only once
    // that is over.
    StepUntil([] { return !dialogue()->inBehaviour(); });
    EXPECT_EQ(MessageId(), FirstMessage);
    ClickTo(SecondMessage);
    dialogue()->CloseUI(); // skips to the last message
    dialogue()->CloseUI(); // and ends
    EXPECT_FALSE(IsOpen(TalkUIName));
    // The second ShowTalk replaced the callback of the first, which therefore never runs, not even
    // when the window closes.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TalkUITest, ATalkStartedAsTheLastOneClosesGetsAWindowOfItsOwn) {
    EnterGame();
    int second = 0;
    bool started = false;
    talks()->TalkUICloseEvent.Add(owner, [&] {
        // The second talk raises the same event when it closes. Without the flag, each close would
        // start another talk and the window would never stay closed.
        if (!std::exchange(started, true))
            talks()->ShowTalk(SampleTalk, [&] { ++second; });
    });
    OpenSample();
    ClickTo(SecondMessage);
    Tap("TalkUI/Skip");
    Tap("TalkUI/Skip"); // ends; the next talk starts in the same frame
    Step();
    // The dialogue is looked up anew at each check, and may be null or without a message while the
    // new window opens.
    StepUntil([] { return dialogue() && dialogue()->currentMessage() && !dialogue()->inBehaviour(); });
    EXPECT_EQ(MessageId(), FirstMessage);
    ClickTo(SecondMessage);
    Tap("TalkUI/Skip");
    Tap("TalkUI/Skip");
    EXPECT_FALSE(IsOpen(TalkUIName));
    EXPECT_EQ(second, 1);
}

TEST_F(TalkUITest, SkippingJumpsToTheSkipMarkOrEndsTheDialogue) {
    EnterGame();
    int ends = 0;
    OpenSample([&] { ++ends; });
    ClickTo(SecondMessage);
    Tap("TalkUI/Skip");
    // The skip goes from 102 straight to 104, past 103. The second skip finds nothing further to
    // stop at, so it closes the window and runs the callback once.
    EXPECT_EQ(MessageId(), LastMessage);
    Tap("TalkUI/Skip");
    EXPECT_FALSE(IsOpen(TalkUIName));
    EXPECT_EQ(ends, 1);
}

TEST_F(TalkUITest, SkippingToTheEndDuringAnEventClosesAndTheRestOfItDoesNothing) {
    EnterGame();
    int ends = 0;
    talks()->ShowTalk(SampleTalk, [&] { ++ends; });
    // By now the opening event is running and the first message has not been shown, which the next
    // line makes sure of.
    StepSeconds(1.2);
    ASSERT_TRUE(dialogue()->inBehaviour());
    TapAt({640, 360}); // ignored during the event
    EXPECT_TRUE(dialogue()->inBehaviour());
    Tap("TalkUI/Skip");
    EXPECT_FALSE(IsOpen(TalkUIName));
    // Gives the rest of the event time to run, had it gone on; the callback must still have run
    // only once.
    StepSeconds(6);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace game::talk
