// The chat window against the stand-in's service: history, sending, private chat and giving up.

#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/text/Label.h"
#include "records/statistics/Remote.h"
#include "shell/helpers/words/WordChecks.h"
#include "shell/player/Player.h"
#include "social/chat/ChatValues.h"
#include "social/chat/manager/ChatDataManager.h"
#include "social/chat/manager/ChatImMessageManager.h"
#include "social/chat/ui/AlertPanel.h"
#include "social/chat/ui/MessageList.h"
#include "social/chat/ui/RoomViews.h"
#include "social/chat/ui/UIChatRoom.h"
#include "social/friends/FriendLogic.h"
#include "social/friends/api/Windows.h"
#include "social/guild/UnionClientLogic.h"
#include "social/guild/model/ClientUnion.h"
#include "standin/friends/FriendAnswers.h"
#include "standin/guild/GuildAnswers.h"
#include "tests/social/chat/ChatTest.h"
#include "tests/ui/support/Drawn.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/text/EmojiText.h"
#include "ui/windows/UIMgr.h"

namespace game::chat {
namespace {

using namespace im;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Adds opening the chat window from the hub and reading its bubbles back. UIChatRoom::Instance()
// is empty until the window is built, so the helpers step until it is there before they hand it
// out.
class ChatUITest : public ChatTest {
protected:
    using ChatTest::ChatTest;
    Ref<UIChatRoom> OpenFromHub(std::string_view hubShot = {}) {
        EnterChat();
        // A name for hubShot asks for a picture of the hub, taken once the rooms are ready and
        // before the window covers it.
        if (!hubShot.empty())
            Screenshot(hubShot);
        return TapChat();
    }
    /// Opens the room with the hub's button, and lets it fill.
    Ref<UIChatRoom> TapChat() {
        Tap("Chat");
        StepUntilIm([] { return static_cast<bool>(UIChatRoom::Instance()); });
        // The window's history calls are answered by the service, and the answers need frames to
        // become bubbles. Hence the service is settled, three frames run, and it is settled again
        // for calls made in those frames.
        SettleIm();
        Step(3);
        SettleIm();
        return UIChatRoom::Instance();
    }
    // Gives a tab's visible bubbles in list order. An emotion reads as "#" and its number, so
    // emotionID 5 gives "#5", and a bubble without a label gives an empty text. Hidden bubbles are
    // left out, so an index into the result need not be the same index into msgItemList. The tab
    // must be a valid index of roomInfos.
    static List<std::string> Bubbles(const Ref<UIChatRoom>& room, int tab) {
        List<std::string> shown;
        for (const auto& bubble : room->roomInfos[tab]->msgView->msgItemList)
            if (bubble->node()->activeInTree())
                shown.Add(bubble->emotionID ? "#" + std::to_string(bubble->emotionID)
                                            : (bubble->textMsg ? bubble->textMsg->text() : ""));
        return shown;
    }
};

TEST_F(ChatUITest, ShowsTheWorldsHistoryOldestFirst) {
    const Ref<UIChatRoom> room = OpenFromHub("chat_hub");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->currentIndex, 0);
    // The histories of all three joined rooms are asked for when the window opens, not only that
    // of the tab in view.
    for (const char* roomId : {"0_1", "1_1", "3_1"})
        EXPECT_THAT(im->gate.CallsOf(IImServer::RoomHistory), Contains(std::tuple(std::string(roomId), 10)));
    EXPECT_EQ(im->gate.CountOf(IImServer::Contacts), 1);
    const List<std::string> shown = Bubbles(room, 0);
    // An ASSERT, because the entries up to index 4 are read below. The list is printed on failure
    // to show what did arrive.
    ASSERT_GE(shown.Count(), 5) << testing::PrintToString(std::vector<std::string>(shown.begin(), shown.end()));
    EXPECT_EQ(shown[0], "Hello, everyone!");
    EXPECT_EQ(shown[1], "Anyone up for the tower tonight?");
    EXPECT_THAT(shown[3], HasSubstr("[Notice] The wheel war opens at eight."));
    EXPECT_EQ(shown[4], "#5");
    const auto& bubbles = room->roomInfos[0]->msgView->msgItemList;
    EXPECT_EQ(bubbles[0]->textName->text(), "Aster");
    EXPECT_TRUE(IsShown("UIChatRoom/bottom")) << "world has the input bar";
    Screenshot("chat_world");
}

TEST_F(ChatUITest, AnotherPlayersFlagsAndNoncharactersAreShownInTheWorldsHistory) {
    // Five regional indicators in a row make two pairs and leave one alone, and U+FFFF is a
    // Unicode noncharacter. The text has to come through whole, with nothing dropped or replaced.
    const std::string text = "Go 🇦🇧🇨🇩🇪 team \uFFFF!";
    // Posted before the window opens, so the text reaches the tab as history and not as a live
    // message.
    im->Post(ImChatType::Room, answers->IdOf("Aster"), "0_1", text);
    const Ref<UIChatRoom> room = OpenFromHub();
    ASSERT_TRUE(room);
    EXPECT_THAT(Bubbles(room, 0), Contains(text));
    Screenshot("chat_flags");
}

TEST_F(ChatUITest, ATappedLinkInATipGivesItsParametersOnceTheBubbleListens) {
    const Ref<UIChatRoom> room = OpenFromHub();
    StepSeconds(0.5); // the panel has slid in
    // Keeps the first bubble whose cast to the tip type succeeds; the later ones are passed over.
    Ref<TipMessageItemBehaviour> tip;
    for (const auto& bubble : room->roomInfos[0]->msgView->msgItemList)
        if (!tip)
            tip = As<TipMessageItemBehaviour>(bubble);
    ASSERT_TRUE(tip);
    ASSERT_TRUE(tip->emojText);
    List<std::string> given;
    tip->hrefEvent.Add(tip.get(), [&](const Ref<TipChatModel>& model) { given.AddRange(model->param); });
    // The link "Join in" closes the text, in the link colour.
    const std::string text = tip->emojText->text();
    // BoxesOf counts in the text as it is laid out, where a colour tag of 17 characters stands in
    // place of the link's opening tag. The link's words thus begin 17 past the tag's start, and
    // "Join in" covers 7 characters, from begin to begin + 7.
    const int begin = static_cast<int>(text.find("<a href=") + std::string("<color='#7fc4ff'>").size());
    const Rect box = tip->emojText->BoxesOf(begin, begin + 7).First();
    // The box is in the label's own space. The node's transform and then the canvas camera turn
    // its centre into the screen point to tap.
    const Vector2 link =
        WorldToScreen(tip->emojText->node()->TransformPoint(box.center()), CanvasCameraOf(*tip->emojText->node()));
    TapAt(link);
    EXPECT_TRUE(given.IsEmpty()) << "nothing listens to the links yet";
    // A handler on hrefEvent is not enough by itself: the same tap gives nothing before this call
    // and the link's parameter after it.
    tip->SetHrefClick();
    TapAt(link);
    EXPECT_THAT(given, ElementsAre("wheel_war"));
    // The caret at index 2 lies in the notice's opening words, outside the link. The list must
    // still hold the single entry from the tap before.
    TapAt(WorldToScreen(tip->emojText->node()->TransformPoint(tip->emojText->CaretAt(2).center()),
                        CanvasCameraOf(*tip->emojText->node())));
    EXPECT_THAT(given, ElementsAre("wheel_war")) << "the notice's own words are no link";
}

TEST_F(ChatUITest, SendsATextAndShowsItWhenTheServiceTookIt) {
    const Ref<UIChatRoom> room = OpenFromHub();
    Type("UIChatRoom/input", "hello");
    Tap("UIChatRoom/Send");
    SettleIm();
    Step(2);
    SettleIm();
    const auto sends = im->gate.CallsOf(IImServer::Send);
    ASSERT_EQ(sends.Count(), 1);
    EXPECT_EQ(std::get<0>(sends[0])->content, "hello");
    EXPECT_EQ(std::get<0>(sends[0])->receiverId, "0_1");
    EXPECT_EQ(Bubbles(room, 0).Last(), "hello");
    EXPECT_TRUE(room->roomInfos[0]->msgView->msgItemList.Last()->messageModel->FromSelf);
    // Counted by the sample's counters of chat messages (kind 2034) and of world messages (kind 2060), in all and
    // today.
    EXPECT_THAT(gate.CallsOf(statistics::IStatisticsServer::AddStatisticsData),
                testing::UnorderedElementsAre(std::tuple(4, int64_t{1}), std::tuple(5, int64_t{1}),
                                              std::tuple(13, int64_t{1}), std::tuple(14, int64_t{1})));

    // This text follows too soon after the first, so the window itself stops it: the alert shows
    // and the service's Send count stays 1. Tests that send more than once set chatInterval to 0
    // for this reason.
    Type("UIChatRoom/input", "again");
    Tap("UIChatRoom/Send");
    EXPECT_EQ(AlertPanel::Instance()->ShownText(), "Wait 1 s before sending again.");
    EXPECT_EQ(im->gate.CountOf(IImServer::Send), 1);
}

TEST_F(ChatUITest, AMutedPlayerSeesTheEndOfTheMuteAndNoBubble) {
    const Ref<UIChatRoom> room = OpenFromHub();
    // Taken before the refused send. A bubble is made only once the service has taken the text, so
    // the count has to be the same at the end.
    const int before = room->roomInfos[0]->msgView->msgItemList.Count();
    im->forbidUntil = 4102444800; // 2100-01-01 00:00 UTC
    room->SendMessageNow("hello");
    SettleIm();
    Step(2);
    // The end is told in the device's own time, which is still 2099 west of Greenwich.
    const DateTime end(DateTime(2100, 1, 1).ticks(), DateTimeKind::Utc);
    // The expected text is worked out from the same instant in the machine's own zone. One hour
    // east of Greenwich it reads 2100/01/01/01/00, one hour west 2099/12/31/23/00.
    const std::string local = end.ToLocalTime().ToString("yyyy/MM/dd/HH/mm");
    EXPECT_THAT(AlertPanel::Instance()->ShownText(), HasSubstr("You may not speak until " + local + "."));
    EXPECT_EQ(room->roomInfos[0]->msgView->msgItemList.Count(), before);
}

TEST_F(ChatUITest, TheInputBarRefusesBlanksAndLowLevelsAndAnEmotionKeepsTheTypedText) {
    const Ref<UIChatRoom> room = OpenFromHub();
    // Blank text in send mode: the notice, and the field empties.
    Type("UIChatRoom/input", "   ");
    // Send mode follows what the field holds as it stands: three blanks turn it on, and emptying
    // the field turns it off again below.
    ASSERT_TRUE(room->IsSendMode());
    room->SendMessageNow("");
    EXPECT_EQ(AlertPanel::Instance()->ShownText(), ClientString::GetClientString(7223));
    EXPECT_EQ(room->inputText->text(), "");
    EXPECT_FALSE(room->IsSendMode());

    // An emotion goes as "#5"; what was typed stays for later.
    room->chatInterval = 0;
    Type("UIChatRoom/input", "typed");
    room->SendEmotionNow(5);
    SettleIm();
    Step(2);
    const auto sends = im->gate.CallsOf(IImServer::Send);
    ASSERT_EQ(sends.Count(), 1);
    EXPECT_EQ(std::get<0>(sends[0])->content, "#5");
    EXPECT_EQ(room->inputText->text(), "typed");
    EXPECT_EQ(Bubbles(room, 0).Last(), "#5");

    // Below the chat level nothing goes.
    room->chatInterval = 0;
    // One below the chat level of 12 that the notice names. The word "typed" is still in the
    // field, so the tap has something to send and only the level holds it back.
    Player::Me()->baseInfo()->level = 11;
    Tap("UIChatRoom/Send");
    EXPECT_EQ(AlertPanel::Instance()->ShownText(), ClientString::GetClientString(7221, 12));
    SettleIm();
    EXPECT_EQ(im->gate.CountOf(IImServer::Send), 1);
}

// The player's own word to the world today, which the chat's counters count, is in the world's history, once, on the
// player's side.
TEST_F(ChatUITest, ThePlayersOwnWordOfTodayStandsInTheWorldsHistory) {
    const Ref<UIChatRoom> room = OpenFromHub();
    // The node name MyChatItem marks the bubbles on the player's side. Collecting by it leaves out
    // the other players' words, and the single expected entry also fails the test if his word
    // stands there twice.
    List<std::string> own;
    for (const auto& bubble : room->roomInfos[0]->msgView->msgItemList)
        if (bubble->node()->activeInTree() && bubble->node()->name() == "MyChatItem")
            own.Add(bubble->textMsg->text());
    EXPECT_THAT(own, ElementsAre("Hello! Good luck in the tower tonight."));
    // One wide and one 4:3 screen. The half second lets the layout follow the new size before the
    // picture is taken.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        Screenshot(Format("UIChatRoom.ownWord.{0}", size.x));
    }
}

TEST_F(ChatUITest, BubblesShowTextsEmotionsTipsAndTheKeysMessages) {
    const Ref<UIChatRoom> room = OpenFromHub();
    // The sample tip, from the key.
    const auto& bubbles = room->roomInfos[0]->msgView->msgItemList;
    ASSERT_GE(bubbles.Count(), 4);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the tip's text begins with that string.
    EXPECT_EQ(bubbles[3]->textMsg->text().rfind(ClientString::GetClientString(7224), 0), 0u);

    // From here on the word is masked with one asterisk for each letter: "curse" becomes "*****".
    ChatCheckMgr::singleton()->addBlackStr("curse");
    const std::string aster = answers->IdOf("Aster");
    // "#5a" looks like an emotion but has a letter after the number, so it stays a text with
    // emotionID 0. A text with a link gets the tip's prefix in front, and a plain one does not;
    // the mask applies to both.
    const struct {
        std::string content;
        std::string shown; // empty: the bubble is hidden
    } cases[] = {
        {"#5a", "#5a"},
        {"Error", ""},
        {"<a href=x>you curse</a>", ClientString::GetClientString(7224) + "<a href=x>you *****</a>"},
        {"no curse here", "no ***** here"},
    };
    for (const auto& each : cases) {
        const auto message = New<ImMessage>();
        message->chatType = ImChatType::Room;
        message->receiverId = "0_1";
        message->senderId = aster;
        message->content = each.content;
        // The message goes straight to the view, past the service, so only the making of the
        // bubble is tested. The name bubbles refers to the view's own list, so Last() is the
        // bubble just made.
        room->roomInfos[0]->msgView->AddMessage(New<MessageModel>(message, false, ""), nullptr, "");
        const Ref<IMMessageItemBehaviour> bubble = bubbles.Last();
        EXPECT_EQ(bubble->node()->active(), !each.shown.empty()) << each.content;
        if (!each.shown.empty()) {
            EXPECT_EQ(bubble->textMsg->text(), each.shown) << each.content;
            EXPECT_EQ(bubble->emotionID, 0) << each.content;
        }
    }
    // A sender that is no player, such as the key, shows as the system.
    const auto message = New<ImMessage>();
    message->chatType = ImChatType::Room;
    message->receiverId = "0_1";
    // There is no guid after the number, the kind of id for which ChatUtil::GetUser gives the
    // default Guid, so no player's name can be found for it.
    message->senderId = "1_nobody";
    message->content = "Maintenance at noon.";
    room->roomInfos[0]->msgView->AddMessage(New<MessageModel>(message, false, ""), nullptr, "");
    ASSERT_TRUE(bubbles.Last()->textName);
    EXPECT_EQ(bubbles.Last()->textName->text(), "System");
}

TEST_F(ChatUITest, TheFacesPanelRaisesTheListsFootAboveTheInputBar) {
    const Ref<UIChatRoom> room = OpenFromHub();
    const Ref<Node> viewport = room->roomInfos[0]->msgView->scrollRect->viewport;
    // The list's upper edge is the fixed reference: it may move by at most 1 while the panel is
    // open and after it has closed. Only the foot gives way.
    const float top = DrawnRectOf(*viewport).value().top();
    room->ShowEmotions(0);
    Step(3);
    const Rect list = DrawnRectOf(*viewport).value();
    EXPECT_NEAR(list.top(), top, 1) << "the newest messages stay in sight below the tabs";
    // The faces come up where the list's lower part was, so the list has to shrink by enough that
    // no two of the three drawn boxes overlap.
    const NamedBoxes boxes{{"list", list},
                           {"input bar", DrawnRectOf(*room->obj_bottom).value()},
                           {"faces", DrawnRectOf(*room->emotionsPanel).value()}};
    EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
    Screenshot("UIChatRoom.faces");
    room->CloseEmotions();
    Step(3);
    EXPECT_NEAR(DrawnRectOf(*viewport).value().top(), top, 1);
}

TEST_F(ChatUITest, ALongMessagesBubbleIsAsTallAsItsTextAndPushesTheNextDown) {
    const Ref<UIChatRoom> room = OpenFromHub();
    const Ref<IMChatMessageViewBehaviour> view = room->roomInfos[0]->msgView;
    const std::string aster = answers->IdOf("Aster");
    std::string longText;
    for (int i = 0; i < 30; ++i)
        longText += "<color=red>word</color> " + std::to_string(i) + " ";
    // The second, short message gives the tall bubble a row below it, without which the push
    // downwards could not be measured.
    for (const std::string& content : {longText, std::string("after it")}) {
        const auto message = New<ImMessage>();
        message->chatType = ImChatType::Room;
        message->receiverId = "0_1";
        message->senderId = aster;
        message->content = content;
        view->AddMessage(New<MessageModel>(message, false, ""), nullptr, "");
    }
    // A bubble gets its size in a frame after it is asked for, and the rows are laid out from that
    // size, so the rectangles are read only after a few frames.
    Step(5);
    const auto& bubbles = view->msgItemList;
    const Ref<IMMessageItemBehaviour> tall = bubbles[bubbles.Count() - 2];
    const Ref<IMMessageItemBehaviour> next = bubbles.Last();
    const Rect text = ScreenRectOf(*tall->textMsg->node());
    const Rect bubble = ScreenRectOf(*tall->imageBg->node());
    const Rect row = ScreenRectOf(*tall->node());
    EXPECT_GT(text.height, 100) << "many lines";
    // Screen y grows upwards: y is a rectangle's lower edge and top() its upper one. The text
    // therefore lies within the bubble when both its edges do, and the next row lies below when
    // its top is no higher than this row's y.
    EXPECT_TRUE(bubble.y <= text.y && text.top() <= bubble.top()) << "the bubble holds its text";
    EXPECT_LE(row.y, bubble.y) << "the row holds its bubble";
    EXPECT_LE(ScreenRectOf(*next->node()).top(), row.y) << "the next row comes below";
    EXPECT_THAT(tall->textMsg->text(), HasSubstr("<color=red>word</color>"));
    Screenshot("chat_long");
    backend.size = {1024, 768};
    StepSeconds(0.5);
    Screenshot("chat_long_4x3");
}

// A text's bubble is the text's width and 18, at most the label's and 18, and the text's height and 15, set in the
// frame after the size is asked for; the row grows by what the text adds to a line of 25, each time the bubble is
// sized. An emotion's bubble is the picture's width and 25, at most its frame's, and a line's height and 30.
TEST_F(ChatUITest, ABubbleFitsItsTextOrEmotionAndTheRowGrowsWithTheLines) {
    const Ref<UIChatRoom> room = OpenFromHub();
    const Ref<IMChatMessageViewBehaviour> view = room->roomInfos[0]->msgView;
    std::string longText;
    for (int i = 0; i < 30; ++i)
        longText += "word " + std::to_string(i) + " ";
    constexpr float LabelWidth = 342, RowHeight = 112, EmotionWidth = 44 + 25;
    const struct {
        std::string content;
        bool wraps;
    } cases[] = {{"hi", false}, {"Anyone up for the tower tonight?", false}, {longText, true}, {"#3", false}};
    for (const auto& each : cases) {
        const auto message = New<ImMessage>();
        message->chatType = ImChatType::Room;
        message->receiverId = "0_1";
        message->senderId = answers->IdOf("Aster");
        message->content = each.content;
        view->AddMessage(New<MessageModel>(message, false, ""), nullptr, "");
        // Lets the delayed sizing of the new bubble run once before anything is measured.
        Step(3);
        const Ref<IMMessageItemBehaviour> bubble = view->msgItemList.Last();
        const Ref<Label> text = bubble->textMsg;
        const float h = text->preferredHeight();
        const Vector2 size = bubble->imageBg->node()->size();
        if (bubble->emotionID) {
            EXPECT_EQ(size, Vector2(EmotionWidth, h + 30)) << each.content;
            EXPECT_EQ(bubble->layourE->preferredHeight(), RowHeight) << each.content;
            continue;
        }
        EXPECT_EQ(text->node()->size().x, LabelWidth);
        // A short text sets the width itself, while a wrapped one takes the whole label: 342 + 18
        // = 360.
        EXPECT_EQ(size, Vector2(each.wraps ? LabelWidth + 18 : text->preferredWidth() + 18, h + 15)) << each.content;
        EXPECT_EQ(text->lineCount() > 1, each.wraps) << each.content;
        // With a wrapped text 100 high the row is 112 + 100 - 25 = 187; a text of one line leaves
        // it at 112.
        const float row = each.wraps ? RowHeight + h - 25 : RowHeight;
        EXPECT_GT(h, each.wraps ? 25 : 0) << each.content;
        EXPECT_EQ(bubble->layourE->preferredHeight(), row) << each.content;
        // A size that none of the contents gives, so it shows when the bubble is really sized
        // again: still 20 by 20 right after UpdateTextSize, and back to the former size one frame
        // later.
        bubble->imageBg->node()->SetSize({20, 20});
        bubble->UpdateTextSize();
        EXPECT_EQ(bubble->imageBg->node()->size(), Vector2(20, 20)) << "not before the next frame: " << each.content;
        Step(1);
        EXPECT_EQ(bubble->imageBg->node()->size(), size) << each.content;
        // The second sizing adds the extra lines to the row's present height. In the example of a
        // text 100 high, 187 becomes 187 + 75 = 262.
        EXPECT_EQ(bubble->layourE->preferredHeight(), each.wraps ? row + h - 25 : row)
            << "sized again: " << each.content;
    }
    Screenshot("chat_bubbles");
    backend.size = {1024, 768};
    StepSeconds(0.5);
    Screenshot("chat_bubbles_4x3");
}

// A new message scrolls the list to its newest bubble: clamped for two frame ends, the content put at its own height,
// which the clamped view brings back to its far end, and elastic again a second later.
TEST_F(ChatUITest, ANewMessageScrollsToTheNewestClampedThenElastic) {
    const Ref<UIChatRoom> room = OpenFromHub();
    const Ref<IMChatMessageViewBehaviour> view = room->roomInfos[0]->msgView;
    const Ref<ScrollView> scroll = view->scrollRect;
    std::string longText;
    for (int i = 0; i < 20; ++i)
        longText += "word " + std::to_string(i) + " ";
    // Six long messages make the content taller than the viewport. With less there would be
    // nothing to scroll, which the ASSERT below guards against.
    for (int i = 0; i < 6; ++i) {
        const auto message = New<ImMessage>();
        message->chatType = ImChatType::Room;
        message->receiverId = "0_1";
        message->senderId = answers->IdOf("Aster");
        message->content = longText;
        view->AddMessage(New<MessageModel>(message, false, ""), nullptr, "");
    }
    // Read before any frame has run, so it is AddMessage itself that has to switch the list to
    // clamped.
    EXPECT_EQ(scroll->movement, ScrollMovement::Clamped);
    Step(3);
    ASSERT_GT(view->rectMsgPanel->size().y, DrawnRectOf(*scroll->viewport).value().height) << "more than a page";
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 0.01f) << "the newest at the foot";
    EXPECT_EQ(scroll->movement, ScrollMovement::Clamped);
    Screenshot("UIChatRoom.newest");
    // Goes past the second after which the list turns elastic again. The position is checked once
    // more because the change must not move the list from its foot.
    StepSeconds(1.1f);
    EXPECT_EQ(scroll->movement, ScrollMovement::Elastic);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 0.01f);
    backend.size = {1024, 768};
    StepSeconds(0.5);
    Screenshot("UIChatRoom.newest_4x3");
}

TEST_F(ChatUITest, TheEleventhBubbleTakesThePlaceOfTheFirst) {
    const Ref<UIChatRoom> room = OpenFromHub();
    const Ref<IMChatMessageViewBehaviour> view = room->roomInfos[0]->msgView;
    const std::string aster = answers->IdOf("Aster");
    for (int i = 0; i < 11; ++i) {
        const auto message = New<ImMessage>();
        message->chatType = ImChatType::Room;
        message->receiverId = "0_1";
        message->senderId = aster;
        message->content = "line " + std::to_string(i);
        view->AddMessage(New<MessageModel>(message, false, ""), nullptr, "");
    }
    Step();
    const List<std::string> shown = Bubbles(room, 0);
    ASSERT_EQ(shown.Count(), 10);
    EXPECT_EQ(shown.First(), "line 1");
    EXPECT_EQ(shown.Last(), "line 10");
    // Counts the nodes as well as the list's entries: a replaced bubble must not leave an extra
    // node in the panel.
    EXPECT_EQ(view->msgsPanel->children().Count(), 10);
}

TEST_F(ChatUITest, OnesOwnNetIdOpensNoConversation) {
    const Ref<UIChatRoom> room = OpenFromHub();
    // Another player's id would switch to the private tab, index 4. With the player's own id the
    // window stays on the world tab and no conversation becomes current.
    room->OpenPrivateChatWithUserID(Player::Me()->netID());
    Step();
    EXPECT_EQ(room->currentIndex, 0);
    EXPECT_FALSE(room->privateChat->currentPrivate);
}

TEST_F(ChatUITest, AServiceThatRefusesATextShowsItsCodeInTheAlertLine) {
    const Ref<UIChatRoom> room = OpenFromHub();
    const struct {
        std::function<void(standin::ImService&)> refuse;
        const char* shown;
    } cases[] = {
        {[](standin::ImService& service) { service.joined.Remove("0_1"); }, "Failed"},
        {[](standin::ImService& service) { service.account.clear(); }, "NotLoggedIn"},
    };
    // The cases build on each other. In the second the player is still out of the room, yet the
    // answer is NotLoggedIn, so the login is looked at before the room. Both texts do reach the
    // service, hence two Send calls.
    for (const auto& each : cases) {
        // Clears the line left by the case before, so the text read below belongs to this one.
        AlertPanel::Instance()->ForceHideAlert();
        each.refuse(*im);
        room->chatInterval = 0;
        room->SendMessageNow("anyone?");
        SettleIm();
        Step(2);
        EXPECT_EQ(AlertPanel::Instance()->ShownText(), each.shown);
    }
    EXPECT_EQ(im->gate.CountOf(IImServer::Send), 2);
    EXPECT_THAT(Bubbles(room, 0), testing::Not(Contains("anyone?")));
}

TEST_F(ChatUITest, TeamHasNoInputBarAndTheGuildTabSaysThereIsNoGuild) {
    const Ref<UIChatRoom> room = OpenFromHub();
    // Tabs go by index: 0 is the world, 2 the team, 3 the guild and 4 the private conversations.
    room->AutoSwitchTab(2);
    Step();
    EXPECT_FALSE(IsShown("UIChatRoom/bottom"));
    room->AutoSwitchTab(3);
    Step();
    EXPECT_FALSE(IsShown("UIChatRoom/bottom"));
    EXPECT_TRUE(IsShown("UIChatRoom/noGuild"));
    Screenshot("chat_guild");
}

TEST_F(ChatUITest, TheGuildTabShowsTheRoomOfThePlayersGuild) {
    // Comes before the game is entered, so that the player already has his guild when the chat
    // logs in and its room is joined with the others.
    server.Get<standin::GuildAnswers>()->JoinAtStart("SilverOaks", guild::EMemberPosition::Member);
    const Ref<UIChatRoom> room = OpenFromHub();
    ASSERT_TRUE(room);
    // The guild's room is named by the guild's number.
    EXPECT_TRUE(
        im->joined.Contains("2_" + std::to_string(server.Get<standin::GuildAnswers>()->Guild("SilverOaks")->numID)));
    room->AutoSwitchTab(3);
    Step(2);
    EXPECT_FALSE(IsShown("UIChatRoom/noGuild"));
    EXPECT_TRUE(IsShown("UIChatRoom/bottom"));
    EXPECT_THAT(Bubbles(room, 3), ElementsAre("Boss at nine tonight, bring your best team."));
    Screenshot("chat_guild_room");
}

TEST_F(ChatUITest, JoiningAndLeavingAGuildMovesItsRoomIntoAndOutOfTheGuildTab) {
    EnterChat();
    EXPECT_FALSE(Chat()->GetChatRoom(ChannelType::Union));
    const Ref<standin::GuildAnswers> guilds = server.Get<standin::GuildAnswers>();
    const Ref<guild::UnionClientLogic> union_ = guild::UnionClientLogic::singleton();
    EXPECT_TRUE(
        Await(union_->RequestApplyToJoinUnion(New<guild::UnionSimple>(*guilds->Simple(*guilds->Guild("EmberWatch"))))));
    SettleIm();
    // The room is looked for and its join awaited together: a room can be listed before the
    // service has taken the join.
    StepUntilIm([] { return Chat()->GetChatRoom(ChannelType::Union) && Chat()->AllRoomReady(); });
    const std::string ember = "2_" + std::to_string(guilds->Guild("EmberWatch")->numID);
    EXPECT_EQ(Chat()->GetChatRoom(ChannelType::Union)->roomInfo->channelName.str(), ember);
    EXPECT_TRUE(im->joined.Contains(ember));

    Tap("Chat");
    StepUntilIm([] { return static_cast<bool>(UIChatRoom::Instance()); });
    SettleIm();
    Step(3);
    const Ref<UIChatRoom> room = UIChatRoom::Instance();
    room->AutoSwitchTab(3);
    Step(2);
    EXPECT_FALSE(IsShown("UIChatRoom/noGuild"));
    EXPECT_THAT(Bubbles(room, 3), ElementsAre("Welcome to the Watch! Say hello."));
    room->CloseIM();
    // Gives the panel time to slide out and the window to close before the guild is left.
    StepSeconds(1);

    EXPECT_TRUE(Await(union_->RequestExitUnion()));
    // The exit has been answered, but leaving the room is a call of its own to the messaging
    // service. Frames between two settlings let it be made and answered.
    SettleIm();
    Step(2);
    SettleIm();
    EXPECT_FALSE(im->joined.Contains(ember));
    EXPECT_FALSE(Chat()->GetChatRoom(ChannelType::Union));
    // The guild's room is the first one left in this run, which is when the chat writes its
    // settings at the error level.
    ExpectConfigLines();
}

// A room that the server renames is left under its old name and joined under the new one, whose words the tab then
// shows.
TEST_F(ChatUITest, AWorldRoomRenamedByTheServerIsJoinedAgainUnderItsNewName) {
    EnterChat();
    const auto renamed = New<ChannelInfo>();
    renamed->channelType = ChannelType::world;
    renamed->channelName = "0_2";
    // The push carries the channel's type, which tells the room to be replaced, and its new name.
    // The old name is not sent, so the chat has to know it from its own list.
    gate.Push(IChatClient::ChangeRoom, renamed);
    SettleIm();
    StepUntilIm([] { return Chat()->AllRoomReady(); });
    SettleIm();
    EXPECT_TRUE(im->joined.Contains("0_2"));
    EXPECT_FALSE(im->joined.Contains("0_1"));
    ASSERT_TRUE(Chat()->GetChatRoom(ChannelType::world));
    EXPECT_TRUE(Chat()->GetChatRoom(ChannelType::world)->status);
    // Posted to the new room only, so the tab can show these words only if it reads from "0_2".
    im->Post(ImChatType::Room, answers->IdOf("Briar"), "0_2", "Welcome to the second world!");
    SettleIm();
    const Ref<UIChatRoom> room = TapChat();
    EXPECT_THAT(Bubbles(room, 0), Contains("Welcome to the second world!"));
    ExpectConfigLines();
}

TEST_F(ChatUITest, AFriendsChatButtonOpensHerConversation) {
    EnterChat();
    const ObjectNetGuid aster = server.Get<standin::FriendAnswers>()->NetId("Aster");
    // The chat logic opens the window itself, so there is no tap on the hub's button and the test
    // just waits for the instance.
    FindPlayerLogic<IChatLogic>()->OpenPrivateChat(aster);
    StepUntilIm([] { return static_cast<bool>(UIChatRoom::Instance()); });
    SettleIm();
    Step(3);
    const Ref<UIChatRoom> room = UIChatRoom::Instance();
    EXPECT_EQ(room->currentIndex, 4);
    ASSERT_TRUE(room->privateChat->currentPrivate);
    EXPECT_EQ(room->privateChat->currentPrivate->chatUser->uid, answers->IdOf("Aster"));
    EXPECT_EQ(room->privateChat->currentPrivate->redpointID, 5);
    room->SendMessageNow("hi Aster");
    SettleIm();
    Step(2);
    SettleIm();
    const auto sends = im->gate.CallsOf(IImServer::Send);
    ASSERT_EQ(sends.Count(), 1);
    // For a private message the receiver is the other player's chat id, where a message to a room
    // carries the room's name.
    EXPECT_EQ(std::get<0>(sends[0])->receiverId, answers->IdOf("Aster"));
    EXPECT_EQ(std::get<0>(sends[0])->chatType, ImChatType::Private);
    Screenshot("chat_private");
}

// Runs each of its tests for both kinds of character: true for one made now, false for the level
// 30 player with a past.
class ChatHistoryTest : public ChatUITest, public testing::WithParamInterface<bool> {
protected:
    // The parameter has to go through the constructor, because ChatTest makes the new character
    // before it starts the messaging service. GoogleTest sets the parameter before it builds the
    // fixture, so GetParam can already be used here.
    ChatHistoryTest() : ChatUITest(GetParam()) {}
};

// Aster's private word of thanks for yesterday stands for the player's own past, which a character made now has not
// had, and nothing she wrote him is dated before he was named; what the other players said to the world stays.
TEST_P(ChatHistoryTest, APastWithAsterStandsInHerConversationOnlyForACharacterWithOne) {
    const bool madeNow = GetParam();
    const Ref<UIChatRoom> room = OpenFromHub();
    const List<std::string> world = Bubbles(room, 0);
    for (const char* said : {"Hello, everyone!", "Anyone up for the tower tonight?", "Count me in."})
        EXPECT_THAT(world, Contains(said));
    room->OpenPrivateChatWithUserID(server.Get<standin::FriendAnswers>()->NetId("Aster"));
    SettleIm();
    Step(3);
    SettleIm();
    ASSERT_TRUE(room->privateChat->currentPrivate);
    List<std::string> shown;
    // Nothing written to him is older than he is.
    const DateTime named = server.player->baseInfo->createTime;
    // The private conversation has a view of its own, so Bubbles, which reads the views in
    // roomInfos, does not serve here.
    for (const auto& bubble : room->privateChat->chatView->msgItemList)
        if (bubble->node()->activeInTree() && bubble->textMsg) {
            shown.Add(bubble->textMsg->text());
            // A message's time counts seconds from the Unix epoch in UTC. The character's time is
            // turned to UTC for the comparison, or the two would differ by the machine's offset.
            const DateTime sent = DateTime::UnixEpoch.AddSeconds(bubble->messageModel->Message->createTime);
            EXPECT_GE(sent, named.ToUniversalTime()) << bubble->textMsg->text();
        }
    if (madeNow)
        EXPECT_THAT(shown, ElementsAre("Are you joining the guild?"));
    else
        EXPECT_THAT(shown, ElementsAre("Thanks for the help yesterday!", "Are you joining the guild?"));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        Screenshot(Format("UIChatRoom.aster.{0}.{1}", madeNow ? "madeNow" : "livedIn", size.x));
    }
}

// Names the two runs by their meaning, so a failure reads MadeNow or LivedIn instead of an index.
INSTANTIATE_TEST_SUITE_P(Character, ChatHistoryTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "MadeNow" : "LivedIn"; });

TEST_F(ChatUITest, WithTheServiceDownTheWindowGivesUpAfterTenSeconds) {
    // A port on this machine where no service is expected to listen. It is set before EnterGame,
    // during which the messaging client starts. EnterChat could not be used, as the rooms never
    // become ready.
    config().ImAddress = "127.0.0.1:1";
    EnterGame();
    Chat()->OpenChatRoom();
    // Nine seconds fall short of the limit and the two after them pass it. The window is absent at
    // both points, but only after the second is the attempt given up, with its alert.
    StepSeconds(9);
    EXPECT_FALSE(UIChatRoom::Instance());
    StepSeconds(2);
    SettleIm();
    EXPECT_FALSE(UIChatRoom::Instance());
    EXPECT_FALSE(IsOpen(UIChatRoom::UIName));
    EXPECT_EQ(AlertPanel::Instance()->ShownText(), "Timeout");
    log.TakeWarnings();
    // The overlay let go: the hub takes taps again.
    Tap("MainUI/Friends");
    StepUntil([] { return IsOpen(friends::FriendMainName); });
}

// A service that never answers the histories or the contacts holds the window for the time of a messaging call, and
// no longer: each unanswered part of the history load ends with the call's time-out.
TEST_F(ChatUITest, AHistoryThatIsNeverAnsweredHoldsTheWindowForTheCallsTimeOutOnly) {
    EnterChat();
    // A withheld call gets no answer at all, so only the caller's own time-out ends it. This is
    // set after EnterChat, so the login and the joins are not held up.
    im->gate.Withhold(IImServer::RoomHistory);
    im->gate.Withhold(IImServer::Contacts);
    Chat()->OpenChatRoom();
    // Time is stepped without SettleIm, since the withheld calls keep the client's pending count
    // above zero. The window is still held one second before the time-out; the two seconds further
    // on lead one second past it.
    StepSeconds(ImClient::TimeoutSeconds - 1);
    // All four calls are out before the first of them times out. They wait side by side, so the
    // window is held for one time-out and not for four in a row.
    EXPECT_EQ(im->gate.CountOf(IImServer::RoomHistory), 3);
    EXPECT_EQ(im->gate.CountOf(IImServer::Contacts), 1);
    EXPECT_FALSE(UIChatRoom::Instance());
    StepSeconds(2);
    StepUntil([] { return static_cast<bool>(UIChatRoom::Instance()); });
    EXPECT_TRUE(IsOpen(UIChatRoom::UIName));
}

// A player's client without the messaging service: once its start has timed out the link is closed, and no longer
// tried every two seconds for the rest of the run.
TEST_F(ChatUITest, WithTheServiceDownItsLinkIsClosedWhenItsStartTimesOut) {
    config().ImAddress = "127.0.0.1:1";
    EnterGame();
    const Ref<ChatImService> service = ChatImService::Current();
    ASSERT_TRUE(service);
    // Open says only that the client still keeps up its link and tries, not that a service has
    // answered.
    EXPECT_TRUE(service->client()->IsOpen());
    StepSeconds(ImClient::TimeoutSeconds + 1);
    EXPECT_FALSE(service->client()->IsOpen());
    EXPECT_EQ(ChatMgr::singleton()->initStatus, 2);
    log.TakeWarnings();
}

TEST_F(ChatUITest, ThePanelSlidesInAndOutAndTheWindowClosesWhenItIsOut) {
    EnterChat();
    Tap("Chat");
    // TapChat would not do here: the frames it runs after the window appears would carry the panel
    // on from the start of its slide, where the first position is read.
    StepUntilIm([] { return static_cast<bool>(UIChatRoom::Instance()); });
    const Ref<UIChatRoom> room = UIChatRoom::Instance();
    const Ref<Node> panel = NodeAt("UIChatRoom/chat");
    const float first = panel->anchoredPosition().x;
    EXPECT_FALSE(room->isHide);
    StepSeconds(0.3);
    const float shown = panel->anchoredPosition().x;
    EXPECT_LT(first, shown - 100) << "the panel comes in from the left";
    EXPECT_FLOAT_EQ(shown, 0);
    EXPECT_TRUE(IsShown("UIChatRoom/Fold"));

    const Ref<Node> frame = NodeAt("UIChatRoom/chatFrame");
    const float frameAt = frame->anchoredPosition().x;
    Tap("UIChatRoom/Fold");
    EXPECT_FALSE(IsShown("UIChatRoom/Fold"));
    EXPECT_TRUE(IsOpen(UIChatRoom::UIName)) << "open until the panel is out";
    // A tenth of a second into the slide the frame is on its way to the left. After two tenths
    // more it is out, so the window has closed within 0.3 seconds of the tap.
    StepSeconds(0.1);
    EXPECT_LT(frame->anchoredPosition().x, frameAt);
    StepSeconds(0.2);
    EXPECT_FALSE(IsOpen(UIChatRoom::UIName));
}

TEST_F(ChatUITest, APrivateMessageElsewhereLightsTheChatDotUntilHerConversationIsSelected) {
    const Ref<UIChatRoom> room = OpenFromHub();
    const Ref<RedPointManager> points = RedPointManager::singleton();
    const std::string aster = answers->IdOf("Aster");
    StepSeconds(1);
    // Her two messages from before the window opened do not count.
    EXPECT_EQ(Chat()->GetNewPrivateFMessageResv(aster), 0);
    EXPECT_EQ(points->GetRedCount(PointType::Chat), 0);

    // One sent in the second the window opened does not count either; one after it does.
    const int64_t opened = room->openTime;
    // openTime is the dividing line: a message dated in that second or before it does not count as
    // new. It is moved to the present for one message and then put back, so that the next one
    // counts.
    room->openTime = ChatUtil::UnixNow();
    im->Post(ImChatType::Private, aster, answers->Account(), "Still there?");
    SettleIm();
    StepSeconds(1);
    EXPECT_EQ(Chat()->GetNewPrivateFMessageResv(aster), 0);
    room->openTime = opened;
    im->Post(ImChatType::Private, aster, answers->Account(), "Hello?");
    SettleIm();
    StepSeconds(1);
    EXPECT_EQ(room->currentIndex, 0);
    EXPECT_EQ(Chat()->GetNewPrivateFMessageResv(aster), 1);
    EXPECT_GE(points->GetRedCount(PointType::Chat), 1);
    Screenshot("chat_red_point");
    // Each later one counts; one dated before the last counted is read already.
    StepSeconds(2);
    im->Post(ImChatType::Private, aster, answers->Account(), "Are you there?");
    SettleIm();
    StepSeconds(1);
    EXPECT_EQ(Chat()->GetNewPrivateFMessageResv(aster), 2);
    // If "Hello?" came at second t, "Are you there?" came at t + 3 and it is now t + 4. Two
    // seconds back gives t + 2, later than the first and earlier than the last one counted, so the
    // count stays at 2.
    clock.Set(clock.LocalNow().AddSeconds(-2)); // the service's clock, which dates it between the two
    im->Post(ImChatType::Private, aster, answers->Account(), "Said in between.");
    SettleIm();
    StepSeconds(1);
    EXPECT_EQ(Chat()->GetNewPrivateFMessageResv(aster), 2);

    room->OpenPrivateChatWithUserID(server.Get<standin::FriendAnswers>()->NetId("Aster"));
    SettleIm();
    StepSeconds(1);
    EXPECT_EQ(room->currentIndex, 4);
    EXPECT_EQ(Chat()->GetNewPrivateFMessageResv(aster), 0);
    EXPECT_EQ(points->GetRedCount(PointType::Chat), 0);
    // While her conversation is open, her messages are read as they come.
    im->Post(ImChatType::Private, aster, answers->Account(), "There you are.");
    SettleIm();
    StepSeconds(1);
    EXPECT_EQ(Chat()->GetNewPrivateFMessageResv(aster), 0);
    EXPECT_EQ(points->GetRedCount(PointType::Chat), 0);
}

TEST_F(ChatUITest, ABlackListedPlayerIsBlockedAtTheServiceAndHerMessagesAreDropped) {
    const Ref<UIChatRoom> room = OpenFromHub();
    // The same player goes by two ids: the net id for the friends' logic and the chat id, made
    // from it, for the messaging service.
    const ObjectNetGuid briarNet = server.Get<standin::FriendAnswers>()->NetId("Briar");
    const std::string briar = answers->IdOf("Briar"), aster = answers->IdOf("Aster");
    EXPECT_THAT(Bubbles(room, 0), Contains("Anyone up for the tower tonight?"));

    ASSERT_TRUE(Await(friends::FriendLogic::singleton()->AddToBlackListAsync(briarNet)));
    SettleIm();
    EXPECT_THAT(im->gate.CallsOf(IImServer::BlockUser), ElementsAre(std::tuple(briar, true)));
    im->Post(ImChatType::Room, briar, "0_1", "Why so quiet?");
    // Aster's message is the control: once it is shown, the absence of Briar's cannot be put down
    // to messages that have not arrived yet.
    im->Post(ImChatType::Room, aster, "0_1", "Morning all.");
    SettleIm();
    Step(2);
    EXPECT_THAT(Bubbles(room, 0), Contains("Morning all."));
    EXPECT_THAT(Bubbles(room, 0), testing::Not(Contains("Why so quiet?")));

    // Nor does her history come back in a window opened anew.
    room->CloseIM();
    // The old window has to be gone before the next tap, or TapChat could find the closing
    // window's instance and return that one.
    StepUntil([] { return !IsOpen(UIChatRoom::UIName); });
    const Ref<UIChatRoom> again = TapChat();
    EXPECT_THAT(Bubbles(again, 0), Contains("Morning all."));
    EXPECT_THAT(Bubbles(again, 0), testing::Not(Contains("Anyone up for the tower tonight?")));
    EXPECT_THAT(Bubbles(again, 0), testing::Not(Contains("Why so quiet?")));

    ASSERT_TRUE(Await(friends::FriendLogic::singleton()->RemoveFromBlackListAsync(briarNet)));
    SettleIm();
    // The recorded calls add up over the test, so the list holds the block from before and then
    // the one call that lifts it.
    EXPECT_THAT(im->gate.CallsOf(IImServer::BlockUser), ElementsAre(std::tuple(briar, true), std::tuple(briar, false)));
    im->Post(ImChatType::Room, briar, "0_1", "Back again.");
    SettleIm();
    Step(2);
    EXPECT_THAT(Bubbles(again, 0), Contains("Back again."));
}

} // namespace
} // namespace game::chat
