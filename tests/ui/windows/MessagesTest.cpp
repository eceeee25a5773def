/*
 * Runs message boxes, tips and description boxes inside a stepped engine and reads back what a
 * player would see: texts, drawn rectangles, textures and open windows. Box answers travel through
 * the handler that Ask attaches into the trace, so one string shows both the order and the number
 * of answers. Windows open, close and get their layout over frames, which is why most checks
 * follow a Step, StepSeconds or Screenshot. The later tests watch single frames through the
 * engine's layout event, because a tip is made in one frame and stacked in the next.
 */
#include "base/Format.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/scene/Engine.h"
#include "tables/TableMgrClient.h"
#include "tables/rows/texts/Msgbox_TableItem.h"
#include "tests/ui/support/Drawn.h"
#include "tests/ui/windows/WindowsTest.h"
#include "ui/messages/DescriptionBox.h"
#include "ui/messages/MessageBox.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessageRows.h"
#include "ui/messages/MessageTip.h"
#include "ui/messages/TipMgr.h"
#include "ui/messages/TipUI.h"

namespace game {
namespace {

using testing::ElementsAre;

// The row with this id must be in the message table: one test below writes to the row without
// checking that it was found.
constexpr int AnyText = 900001;

// Opens a Home window first, so the boxes and tips of each test come up over an existing window
// with a backdrop.
class MessagesTest : public WindowsTest {
protected:
    MessagesTest() { Show(Define("Home", R"(<Node><SimpleView/><Use template="UI/Skin/Backdrop"/></Node>)")); }

    // The answer is traced as the text plus ":ok" for eEventOK and ":cancel" for every other
    // event. The handler goes on after the box was asked for, so it sees only answers that come
    // later than this call.
    Ref<MessgeBoxRequest> Ask(const std::string& text, int id = AnyText) {
        const auto request = boxes->ShowSimpleMsgbox(id, "", text, true);
        request->MessageBoxEvent.Add(
            host, [this, text](eEvent answer) { trace.Add(text + (answer == eEvent::eEventOK ? ":ok" : ":cancel")); });
        return request;
    }

    const Ref<MessageBoxMgr> boxes = MessageBoxMgr::singleton();
};

// Six of the eight requests get a box. The unknown id and the request that is ended while it waits
// must leave neither a box nor an answer between the others.
TEST_F(MessagesTest, BoxesComeOneAtATimeAndEachIsAnsweredOnce) {
    Ask("a"), Ask("b"), Ask("c"), Ask("d");
    Ask("unknown", 123456789);
    // Kept so that the fifth way below can close the box through its own request.
    const auto withdrawn = Ask("e");
    Ask("never")->End();
    Ask("f");

    // The ways pair with the boxes in order: a gets OK, b Cancel, c the back key, d CloseMsg, e
    // its request's Close and f the closing of all windows. Only the first counts as ok. CloseMsg
    // must take just the box that is showing, since e and f wait under the same id and still have
    // to come.
    const std::function<void()> ways[] = {[&] { Tap("MessageBox/OK"); }, [&] { Tap("MessageBox/Cancel"); },
                                          [&] { PressBack(); },          [&] { boxes->CloseMsg(AnyText); },
                                          [&] { withdrawn->Close(); },   [&] { ui->CloseAllExpectMainUI(); }};
    for (char text = 'a'; const auto& answer : ways) {
        // Gives the answered box time to go and the next one time to open; the letter then
        // advances with each way, from a to f.
        Step(3);
        EXPECT_THAT(TextsOf("MessageBox/mMsg"), ElementsAre(std::string(1, text++)));
        answer();
    }
    Step(3);
    EXPECT_EQ(trace.Take(), "a:ok b:cancel c:cancel d:cancel e:cancel f:cancel");
    EXPECT_FALSE(IsOpen("MessageBox"));
    log.ExpectError("Msg template id 123456789 is null");
}

// The first box takes its title from elsewhere than the call, which passes only a text, while
// message 0 shows the title and text it was given.
TEST_F(MessagesTest, TextsComeFromTheRowExceptForMessageZero) {
    const Task<bool> confirmed = Confirm(AnyText, "Sell the Sword of Dawn for 1,200 gold? It cannot be bought back.");
    // With bSingle set, a request is dropped while another with its id is up: the box after the
    // first is already "{kept}", not a second one for AnyText.
    const auto repeat = New<MessgeBoxRequest>(AnyText);
    repeat->bSingle = true;
    boxes->Open(repeat);
    // The braces come out unchanged, so this text is not treated as a format with placeholders.
    boxes->ShowSimpleMsgbox(0, "Own title", "{kept}");
    Screenshot("MessageBox");
    EXPECT_EQ(TextOf("MessageBox/title"), "Notice");
    Tap("MessageBox/OK");
    EXPECT_TRUE(confirmed.Result());
    EXPECT_THAT(TextsOf("MessageBox"), ElementsAre("{kept}", "OK", "Own title"));
    EXPECT_FALSE(boxes->ShowSimpleMsgbox(123456789));
}

// The row is edited in place: the named template replaces the OK button, topDisplay gives the
// window the fixed depth 10101, and judgingreturnkey makes the back key ask about quitting instead
// of cancelling the box.
TEST_F(MessagesTest, ARowMayBringButtonsGoOnTopAndTurnBackIntoQuitting) {
    const auto row = MessageRow(AnyText);
    row->m_okstringimg = "UI/Skin/DangerButton";
    row->topDisplay = row->judgingreturnkey = 1;
    Ask("a");
    // A scale other than 1 shows that the old value is restored, not merely a default. The first
    // back press opens the quit box and stops time at 0, the second closes it and brings back 2.
    GameTime::SetScale(2);
    PressBack();
    EXPECT_EQ(ui->Find("MessageBox")->res()->fixDepth, 10101);
    EXPECT_EQ(GameTime::scale(), 0);
    Screenshot("MessageBox_2");
    PressBack();
    EXPECT_EQ(GameTime::scale(), 2);
    // The box under the quit box is still unanswered, so neither back press counted as its cancel.
    Tap("MessageBox/DangerButton");
    EXPECT_EQ(trace.Take(), "a:ok");

    boxes->PopQuitConfirm();
    Tap("MessageBox_2/Right");
    EXPECT_TRUE(engine.hasQuit());
}

// Both answers are given with no Step between them, while the box is closing but still there. Only
// the first, the back key's cancel, may reach the trace.
TEST_F(MessagesTest, ATapInTheBoxsLastFrameGivesNoSecondAnswer) {
    Ask("a");
    Step();
    ui->OnDeviceBack();
    ui->FindView<MessageBox>()->OnOKClick();
    Step(3);
    EXPECT_EQ(trace.Take(), "a:cancel");
}

// The quit box is asked for twice on purpose. Were the second call to remember the already stopped
// time, closing would restore 0 instead of 2.
TEST_F(MessagesTest, AQuitBoxThatIsTakenAwayLetsTimeGoOn) {
    GameTime::SetScale(2);
    boxes->PopQuitConfirm();
    boxes->PopQuitConfirm();
    ui->CloseAllExpectMainUI();
    Step(2);
    EXPECT_EQ(GameTime::scale(), 2);
}

// Unlike CloseAllExpectMainUI, which cancels the open box in the first test, DestroyAllWindows
// must not call the handler at all.
TEST_F(MessagesTest, ABoxThatTheTeardownTakesAwayAnswersNothing) {
    Ask("a");
    Step(3);
    ui->DestroyAllWindows();
    Step(3);
    EXPECT_FALSE(IsOpen("MessageBox"));
    EXPECT_EQ(trace.Take(), "");
}

// A slash and a name inside a text bring in a picture: "/gems50" draws the texture gems and
// "/gold200" the texture gold.
TEST_F(MessagesTest, BoxesAndTipsShowInlinePictures) {
    Ask("Buy 60 energy for /gems50?");
    ShowTip("You got /gold200");
    Screenshot("InlinePictures");
    EXPECT_EQ(At<Image>("MessageBox/mMsg")->texture()->name, "gems");
    EXPECT_EQ(At<Image>("MessageTip/text")->texture()->name, "gold");
}

TEST_F(MessagesTest, TheConnectionBoxRetriesWhenFocusReturns) {
    constexpr int ConnectionFailed = 8;
    // An id without a row gets no box, so a row with nothing but the id is added when the table
    // has none.
    if (!MessageRow(ConnectionFailed)) {
        const auto row = New<Msgbox_TableItem>();
        row->m_id = ConnectionFailed;
        TableMgrClient::singleton()->_Msgbox->Add(row);
    }
    Ask("retry", ConnectionFailed);
    // Focus has to go before it can return; the return alone then answers the box with ok, without
    // a tap.
    engine.SetFocused(false);
    engine.SetFocused(true);
    Step(3);
    EXPECT_EQ(trace.Take(), "retry:ok");
}

/// The rows of the tips that are showing, oldest first.
std::vector<float> TipRows(UIMgr& ui) {
    // Tips that are already closing can still be among the found windows, so they are skipped and
    // do not count as rows.
    std::vector<float> rows;
    for (const Ref<Window>& tip : ui.Finds(MessageTip::UIName))
        if (!tip->isClosing())
            rows.push_back(tip->view()->node()->FindBelow("modeNode")->anchoredPosition().y);
    return rows;
}

// Of the three requests for "Not enough gold" two are on the screen, and "Saved" is not among the
// tips. The number 3 fills the {0} of the second text.
TEST_F(MessagesTest, TipsStackUpwardAreNotRepeatedAndLastSixSeconds) {
    ShowTip(AnyText, "Not enough gold");
    ShowTip("{0} heroes joined your team", 3);
    ShowTip("Not enough gold");
    boxes->ShowRepeatTipMsg(AnyText, "Not enough gold");
    boxes->ShowSmallTipMsg(AnyText, "Saved");
    EXPECT_THAT(Tips(), ElementsAre("Not enough gold", "3 heroes joined your team", "Not enough gold"));
    // Rows are 60 units apart and the newest is at 0, so the oldest of three stands at 2 * 60 =
    // 120.
    EXPECT_THAT(TipRows(*ui), ElementsAre(120, 60, 0));
    // A tip lives 0.5 + 5 + 0.5 = 6 s. At 5.5 s all three still stand, and at 5.5 + 0.7 = 6.2 s
    // all are gone.
    StepSeconds(5.5);
    EXPECT_EQ(Tips().size(), 3) << "0.5 s in, 5 s shown";
    StepSeconds(0.7);
    EXPECT_THAT(TipRows(*ui), testing::IsEmpty()) << "and 0.5 s out";
    // Once its tip is gone the same text may show again, and the stack starts over at row 0.
    ShowTip("Not enough gold");
    EXPECT_THAT(TipRows(*ui), ElementsAre(0));
    ShowTip("3 heroes joined your team");
    ShowTip("Your team is full: send a hero away to make room for another.");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("Tips{0}", size.x));
    }
}

/// The drawn middles of the tips that are showing, oldest first, in screen units with y up.
std::vector<Vector2> TipPlaces(UIMgr& ui) {
    // Each counted tip must have been drawn, since its rectangle is read without a check.
    std::vector<Vector2> places;
    for (const Ref<Window>& tip : ui.Finds(MessageTip::UIName))
        if (!tip->isClosing())
            places.push_back(DrawnRectOf(*tip->view()->node()->FindBelow("modeNode"))->center());
    return places;
}

// The newest tip stands a little above the middle of the screen and each older one a row above it, whether or not
// the level-up banner is up: the stack neither hangs from the top bar nor moves for the banner.
TEST_F(MessagesTest, TheNewestTipStandsAboveTheMiddleWithTheOlderOnesAboveIt) {
    ui->RegUI(Define("PlayerLevelUp", R"(<Node><Canvas/><SimpleView/></Node>)"));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        SCOPED_TRACE(size.x);
        for (const bool banner : {false, true}) {
            if (banner)
                ui->Open("PlayerLevelUp");
            for (const char* text : {"First", "Second", "Third"})
                ShowTip(text);
            // Waits out the 0.5 s in which a tip comes in, so the places are measured at rest.
            StepSeconds(1);
            const std::vector<Vector2> places = TipPlaces(*ui);
            ASSERT_EQ(places.size(), 3);
            // Measured, not fixed, because a row's size in pixels changes with the screen. At
            // 1280x720 a unit is a pixel, so a row is 60 and the newest tip stands 2 * 60 = 120
            // above the middle.
            const float row = places[1].y - places[2].y;
            EXPECT_GT(row, 30);
            EXPECT_NEAR(places[0].y - places[1].y, row, 1);
            EXPECT_NEAR(places[2].x, size.x / 2, 1);
            // 120 of the 720 units of a screen's height above the middle.
            EXPECT_NEAR(places[2].y - size.y / 2, row * 2, 1) << (banner ? "under the banner" : "");
            Screenshot(Format("TipStack{0}{1}", size.x, banner ? "-banner" : ""));
            // Longer than a tip's six seconds, so the next round starts with an empty stack and
            // again counts three.
            StepSeconds(7);
            ui->Close("PlayerLevelUp");
            Step();
        }
    }
}

TEST_F(MessagesTest, ATipStaysThroughTapsAndTheBackKeyReachesItOnlyAsTheTopWindow) {
    ShowTip("The code has been redeemed.");
    Step();
    const Rect place = *DrawnRectOf(*NodeAt("MessageTip/modeNode"));
    const Ref<View> reward = OpenWith(R"(<Use template="UI/Skin/Button" name="Close" pos="0 -200"/>)");
    Tap("Close");
    TapAt({100, 100});
    // One second is well within the tip's six, so a tip missing here would have been ended by the
    // taps.
    StepSeconds(1);
    EXPECT_THAT(Tips(), ElementsAre("The code has been redeemed.")) << "taps elsewhere do not end it";
    EXPECT_EQ(*DrawnRectOf(*NodeAt("MessageTip/modeNode")), place) << "nor move it";

    // A box over it takes the key first; then each press closes the newest tip, and then the window below.
    Ask("Leave the event?");
    Step(3);
    PressBack();
    Step(2);
    EXPECT_EQ(trace.Take(), "Leave the event?:cancel");
    EXPECT_THAT(Tips(), ElementsAre("The code has been redeemed."));
    ShowTip("You have already used that code.");
    PressBack();
    Step(2);
    EXPECT_THAT(Tips(), ElementsAre("The code has been redeemed."));
    PressBack();
    Step(2);
    EXPECT_THAT(Tips(), testing::IsEmpty());
    // The press that closed the last tip must not also reach the window below; that takes one more
    // press.
    EXPECT_TRUE(reward->window()->hasOpen());
    PressBack();
    EXPECT_FALSE(reward->window()->hasOpen());
}

// The second "Gold x200" comes while the first is still in the queue's care and is dropped, so
// four calls give three tips.
TEST_F(MessagesTest, TheTipQueueShowsEachTextOnceThenCloses) {
    for (const char* text : {"Gold x200", "Potion x3", "Gold x200", "Gems x10"})
        TipMgr::singleton()->ShowItem(text);
    Screenshot("TipUI");
    EXPECT_THAT(TextsOf("TipUI"), ElementsAre("Gold x200", "Potion x3", "Gems x10"));
    StepSeconds(2.5);
    EXPECT_FALSE(IsOpen("TipUI"));
}

TEST_F(MessagesTest, AQueuedTipIsSizedAndStackedAtTheEndOfItsFirstFrame) {
    // The heights of the tips, oldest first, as each frame lays them out.
    std::vector<std::vector<float>> frames;
    // Runs at each frame's layout. Frames without the TipUI window add no entry, so the list holds
    // only frames in which the stack exists.
    Engine::Current().onLayout.Add(host, [&] {
        if (const Ref<Node> root = IsOpen("TipUI") ? NodeAt("TipUI/rootTrans") : nullptr) {
            std::vector<float> heights;
            for (const Ref<Node>& tip : root->children())
                heights.push_back(tip->localPosition().y);
            frames.push_back(heights);
        }
    });
    // From the frame before the text's tip is made to the frame after it.
    const auto showAndTake = [&](const std::string& text, std::size_t count) {
        frames.clear();
        TipMgr::singleton()->ShowItem(text);
        // Stops at the first frame that has count tips. The limit of 60 frames lets a tip that
        // never comes fail the checks instead of hanging the test.
        for (int frame = 0; frame < 60 && (frames.empty() || frames.back().size() < count); ++frame)
            Step();
        // One frame more, so the last entry is the frame after the tip was made, the one before it
        // the frame that made it, and the third from the end the frame before that.
        Step();
        return frames;
    };
    const auto heightOf = [&](int index) {
        return NodeAt("TipUI/rootTrans")->children()[index]->Get<TipItem>()->height;
    };

    EXPECT_THAT(showAndTake("Gold x200", 1).back(), ElementsAre(0.f));
    const float oneLine = heightOf(0);
    const auto second = showAndTake("Gems x10, and a key to the old tower with it, which opens its gate at the top", 2);
    // The checks below reach back three entries from the end.
    ASSERT_GE(second.size(), 3u);
    // In the frame it is made the newest tip is drawn where its template put it, the older one not yet moved up.
    EXPECT_THAT(second[second.size() - 3], ElementsAre(0.f));
    EXPECT_THAT(second[second.size() - 2], ElementsAre(0.f, 0.f));
    const float twoLines = heightOf(1);
    EXPECT_GT(twoLines, oneLine + 10) << "sized by its text's laid-out lines";
    EXPECT_THAT(second.back(), ElementsAre(twoLines, 0.f));
    // A new tip lifts every older one by its own height. The stack goes from (twoLines, 0) to
    // (twoLines, 0, 0) when the third is made, then to (oneLine + twoLines, oneLine, 0).
    const auto third = showAndTake("Potion x3", 3);
    EXPECT_THAT(third[third.size() - 2], ElementsAre(twoLines, 0.f, 0.f));
    EXPECT_THAT(third.back(), ElementsAre(oneLine + twoLines, oneLine, 0.f));

    // Lets the queue run out and its window close, which frees "Gold x200" to be shown again.
    StepSeconds(3);
    ASSERT_FALSE(IsOpen("TipUI"));
    for (const char* text : {"Gold x200", "Potion x3"})
        TipMgr::singleton()->ShowItem(text);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("TipUIStacked{0}", size.x));
    }
    EXPECT_THAT(TextsOf("TipUI"), ElementsAre("Gold x200", "Potion x3"));
}

// A tip whose node goes before its first frame ends was never stacked: its removal only forgets its text, so the
// text shows again while the other tips still stand, and the queue's window closes with the last of them.
TEST_F(MessagesTest, ATipThatGoesInItsFirstFrameOnlyLeavesItsTextFree) {
    // Makes the handler take away only the first tip; the later ones must live through their
    // layout.
    bool taken = false;
    Engine::Current().onLayout.Add(host, [&] {
        const Ref<Node> root = !taken && IsOpen("TipUI") ? NodeAt("TipUI/rootTrans") : nullptr;
        if (root && !root->children().IsEmpty()) {
            taken = true;
            root->children()[0]->DestroyNow();
        }
    });
    TipMgr::singleton()->ShowItem("Gold x200");
    for (int frame = 0; frame < 120 && !taken; ++frame)
        Step();
    ASSERT_TRUE(taken);
    Step();
    EXPECT_THAT(TextsOf("TipUI"), testing::IsEmpty());
    // "Gold x200" is asked for again 1 + 1.5 = 2.5 s after its first tip, when "Potion x3" is only
    // 1.5 s old and keeps the window open.
    StepSeconds(1);
    TipMgr::singleton()->ShowItem("Potion x3");
    StepSeconds(1.5); // past the first tip's two seconds
    TipMgr::singleton()->ShowItem("Gold x200");
    Step(3);
    EXPECT_THAT(TextsOf("TipUI"), ElementsAre("Potion x3", "Gold x200"));
    StepSeconds(2.5);
    EXPECT_FALSE(IsOpen("TipUI"));
}

TEST_F(MessagesTest, ExplanationsStayOnTheScreenAndCloseOnATap) {
    const std::string rules =
        "Energy is spent on every stage. One point comes back every six minutes, up to the limit.";
    OpenWith(R"(<Use template="UI/Skin/IconButton" name="Help" anchors="bottom-right" pos="-10 10"/>)");
    boxes->ShowFloatingTipsBox(NodeAt("Help"), "Energy", rules);
    const Ref<Node> box = NodeAt("FloatingTipsBox/rect");
    // The box is placed by its top left corner, measured from the middle of a 1280x720 canvas. Its
    // right edge is x + width = 640 and its bottom y - height = -360, so it is pushed just inside
    // the corner where the button sits.
    EXPECT_NEAR(box->anchoredPosition().x + box->size().x, 640, 0.1);
    EXPECT_NEAR(box->anchoredPosition().y - box->size().y, -360, 0.1);
    Screenshot("FloatingTipsBox");
    Tap("FloatingTipsBox/rect");
    EXPECT_FALSE(IsOpen("FloatingTipsBox"));

    EXPECT_EQ(boxes->ShowDescriptionBox_2("Rules", "Energy", rules), boxes->GetDescriptionBox_2());
    Screenshot("DescriptionBox");
    // The window's name ends in _1, although the calls that show and get it end in _2.
    Tap("DescriptionBox_1/Close");
    EXPECT_FALSE(IsOpen("DescriptionBox_1"));
}

TEST_F(MessagesTest, ADescriptionBoxScrollsToTheEndOfWhatIsAddedAndKeepsItsWidthInside) {
    // A single word of 600 letters has no space to wrap at, yet it must still break into lines and
    // take up height.
    const Ref<DescriptionBox> box = boxes->ShowDescriptionBox_2("Rules", "Energy", std::string(600, 'x'));
    // Wider than the box's column and taller than its frame, as a mode's reward tables are.
    const Ref<Node> table = Node::Create("table");
    // The height of 0 is filled in by the SizeFitter from the two children, 2 * 400 = 800. The
    // ColumnLayout controls their width, so 620 can shrink to the box's column.
    table->SetSize({620, 0});
    table->Add<ColumnLayout>()->SetControlWidth(true);
    table->Add<SizeFitter>()->SetFitHeight(true);
    for (const char* name : {"first", "last"})
        Node::Create(name, table)->SetSize({620, 400});
    box->AddChild(table);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        Step(4);
        const Ref<ScrollView> scroll = box->node()->GetBelow<ScrollView>();
        // Zero is the end of the content, so the last child's lower edge must meet the viewport's.
        // The steps before and after let the new screen size and the scrolling reach the layout.
        scroll->SetNormalizedPosition({0, 0});
        Step(4);
        const Rect view = ScreenRectOf(*scroll->viewport);
        const Rect last = ScreenRectOf(*table->FindBelow("last"));
        EXPECT_GE(last.x, view.x - 0.5f);
        EXPECT_LE(last.right(), view.right() + 0.5f);
        EXPECT_NEAR(last.y, view.y, 0.5f);
        EXPECT_GT(ScreenRectOf(*box->node()->FindBelow("ContentText")).height, 40); // the long text has its lines
    }
    Screenshot("DescriptionBoxEnd");
}

} // namespace
} // namespace game
