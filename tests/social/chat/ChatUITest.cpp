// The chat window against the stand-in's service: history, sending, private chat and giving up.

#include "social/chat/manager/ChatDataManager.h"
#include "social/chat/manager/ChatImMessageManager.h"
#include "social/chat/ui/AlertPanel.h"
#include "social/chat/ui/MessageList.h"
#include "social/chat/ui/RoomViews.h"
#include "social/chat/ui/UIChatRoom.h"
#include "standin/friends/FriendAnswers.h"
#include "tests/social/chat/ChatTest.h"
#include "ui/windows/UIMgr.h"

namespace game::chat {
namespace {

using namespace im;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ChatUITest : public ChatTest {
protected:
    Ref<UIChatRoom> OpenFromHub(std::string_view hubShot = {}) {
        EnterChat();
        if (!hubShot.empty())
            Screenshot(hubShot);
        Tap("Chat");
        StepUntilIm([] { return static_cast<bool>(UIChatRoom::Instance()); });
        SettleIm();
        Step(3);
        SettleIm();
        return UIChatRoom::Instance();
    }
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
    for (const char* roomId : {"0_1", "1_1", "3_1"})
        EXPECT_THAT(im->gate.CallsOf(IImServer::RoomHistory), Contains(std::tuple(std::string(roomId), 10)));
    EXPECT_EQ(im->gate.CountOf(IImServer::Contacts), 1);
    const List<std::string> shown = Bubbles(room, 0);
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

    Type("UIChatRoom/input", "again");
    Tap("UIChatRoom/Send");
    EXPECT_EQ(AlertPanel::Instance()->ShownText(), "Wait 1 s before sending again.");
    EXPECT_EQ(im->gate.CountOf(IImServer::Send), 1);
}

TEST_F(ChatUITest, AMutedPlayerSeesTheEndOfTheMuteAndNoBubble) {
    const Ref<UIChatRoom> room = OpenFromHub();
    const int before = room->roomInfos[0]->msgView->msgItemList.Count();
    im->forbidUntil = 4102444800; // 2100-01-01 00:00 UTC
    room->SendMessageNow("hello");
    SettleIm();
    Step(2);
    EXPECT_THAT(AlertPanel::Instance()->ShownText(), HasSubstr("You may not speak until 2100/01/01/"));
    EXPECT_EQ(room->roomInfos[0]->msgView->msgItemList.Count(), before);
}

TEST_F(ChatUITest, TeamHasNoInputBarAndTheGuildTabSaysThereIsNoGuild) {
    const Ref<UIChatRoom> room = OpenFromHub();
    room->AutoSwitchTab(2);
    Step();
    EXPECT_FALSE(IsShown("UIChatRoom/bottom"));
    room->AutoSwitchTab(3);
    Step();
    EXPECT_FALSE(IsShown("UIChatRoom/bottom"));
    EXPECT_TRUE(IsShown("UIChatRoom/noGuild"));
    Screenshot("chat_guild");
}

TEST_F(ChatUITest, AFriendsChatButtonOpensHerConversation) {
    EnterChat();
    const ObjectNetGuid aster = server.Get<standin::FriendAnswers>()->NetId("Aster");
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
    EXPECT_EQ(std::get<0>(sends[0])->receiverId, answers->IdOf("Aster"));
    EXPECT_EQ(std::get<0>(sends[0])->chatType, ImChatType::Private);
    Screenshot("chat_private");
}

TEST_F(ChatUITest, WithTheServiceDownTheWindowGivesUpAfterTenSeconds) {
    config().ImAddress = "127.0.0.1:1";
    EnterGame();
    Chat()->OpenChatRoom();
    StepSeconds(9);
    EXPECT_FALSE(UIChatRoom::Instance());
    StepSeconds(2);
    SettleIm();
    EXPECT_FALSE(UIChatRoom::Instance());
    EXPECT_FALSE(IsOpen(UIChatRoom::UIName));
    EXPECT_EQ(AlertPanel::Instance()->ShownText(), "Timeout");
    log.TakeWarnings();
}

} // namespace
} // namespace game::chat
