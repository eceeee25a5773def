// Logging the chat in at the messaging service, and what the service's answers make of it.

#include "economy/profile/api/IPlayerUserLogic.h"
#include "shell/player/Player.h"
#include "social/chat/ChatValues.h"
#include "social/chat/manager/ChatDataManager.h"
#include "social/chat/manager/ChatImMessageManager.h"
#include "tests/social/chat/ChatTest.h"

namespace game::chat {
namespace {

using namespace im;
using testing::ElementsAre;

using ChatLoginTest = ChatTest;

// EnterChat steps until AllRoomReady holds and then settles the service, so the call lists read
// here are complete. The test follows one login from the game server's token through the service's
// Login to the three joins.
TEST_F(ChatLoginTest, LogsInWithTheIssuedTokenAndJoinsTheRoomsInOrder) {
    EnterChat();
    EXPECT_THAT(gate.CallsOf(IChatServer::TryLoginChat), ElementsAre(std::tuple(false)));
    const auto logins = im->gate.CallsOf(IImServer::Login);
    ASSERT_EQ(logins.Count(), 1);
    // A recorded call is a tuple of its arguments: element 0 is the account, element 1 the token.
    EXPECT_EQ(std::get<0>(logins[0]), answers->Account());
    EXPECT_EQ(Chat()->ChatAccount(), "1_00000001_0000_4000_8000_000000000001");
    const std::string token = std::get<1>(logins[0]);
    EXPECT_FALSE(token.empty());
    EXPECT_THAT(im->gate.CallsOf(IImServer::JoinRoom),
                ElementsAre(std::tuple("0_1"), std::tuple("1_1"), std::tuple("3_1")));
    EXPECT_EQ(Chat()->loginStatus, 1);
    EXPECT_TRUE(log.Saw("all room joined"));
    EXPECT_FALSE(log.Saw(token)) << "no line holds the token";
    // Only the last call is checked: whatever came before it, it must name all three rooms in one
    // list.
    EXPECT_THAT(im->gate.CallsOf(IImServer::SetAutoRecv).Last(),
                testing::FieldsAre(List<NullableString>{"0_1", "1_1", "3_1"}, false));
    const auto init = im->gate.CallsOf(IImServer::Init);
    ASSERT_EQ(init.Count(), 1);
    EXPECT_EQ(std::get<0>(init[0]), "sample-im-key") << "the key, and never the secret";
}

TEST_F(ChatLoginTest, ARefusedTokenGetsAFreshOneOnce) {
    int asked = 0;
    // The first request gets the token "stale" and later ones a token that the service issued:
    // asked++ gives 0, then 1. The expected course is a request with false, a refused login, a
    // request with true and an accepted login, which makes two logins.
    gate.On(IChatServer::TryLoginChat, [&](bool reset) {
        const auto data = New<ChatLoginData>();
        data->accountID = answers->Account();
        data->token = asked++ == 0 ? std::string("stale") : im->IssueToken(answers->Account());
        data->rooms = answers->rooms;
        return data;
    });
    EnterChat();
    EXPECT_THAT(gate.CallsOf(IChatServer::TryLoginChat), ElementsAre(std::tuple(false), std::tuple(true)));
    EXPECT_EQ(im->gate.CountOf(IImServer::Login), 2);
    EXPECT_EQ(Chat()->loginStatus, 1);
}

/// Answers once the test lets it.
Task<ImCode> AnswerWhen(Task<> release, ImCode code) {
    // Both parameters are taken by value, so the coroutine's frame holds its own copies while it
    // is suspended.
    co_await release;
    co_return code;
}

TEST_F(ChatLoginTest, ALoginThatComesBeforeTheServiceHasStartedLogsInOnceItHas) {
    // Stays unresolved until SetResult below, so the service's start is still pending when the
    // game server hands out the token.
    const TaskSource<> started;
    im->gate.On(IImServer::Init, [&](const std::string&, int) {
        im->initialised = true;
        return AnswerWhen(started.task(), ImCode::Success);
    });
    EnterGame();
    // SettleIm does not serve here, nor StepUntilIm, which calls it: the pending start keeps the
    // client's pending count above zero, so it would run through all its 20000 rounds. The frames
    // are stepped by hand instead, for at most 2000 rounds.
    for (int round = 0; round < 2000 && gate.CountOf(IChatServer::TryLoginChat) == 0; ++round) {
        Settle();
        Step();
    }
    Settle();
    Step(3);
    ASSERT_EQ(gate.CountOf(IChatServer::TryLoginChat), 1);
    // The token is there but the start is not answered, so no Login may go out yet.
    EXPECT_EQ(Chat()->initStatus, 0);
    EXPECT_FALSE(Chat()->ChatToken().empty());
    EXPECT_EQ(im->gate.CountOf(IImServer::Login), 0);

    started.SetResult();
    // With the start answered, SettleIm can come to rest again. The token kept from before is
    // used: TryLoginChat still counts 1 at the end.
    StepUntilIm([] { return Chat()->AllRoomReady(); });
    EXPECT_EQ(im->gate.CountOf(IImServer::Login), 1);
    EXPECT_EQ(Chat()->loginStatus, 1);
    EXPECT_EQ(gate.CountOf(IChatServer::TryLoginChat), 1);
}

TEST_F(ChatLoginTest, AnAccountLoggedInElsewhereLogsOutFirst) {
    im->account = answers->Account(); // a session that the service still holds
    EnterChat();
    EXPECT_EQ(im->gate.CountOf(IImServer::Logout), 1);
    // The first login meets the held session. After the one logout the chat asks for another token
    // with true, and that login is accepted.
    EXPECT_THAT(gate.CallsOf(IChatServer::TryLoginChat), ElementsAre(std::tuple(false), std::tuple(true)));
    EXPECT_EQ(Chat()->loginStatus, 1);
}

// A login that the service answers without a code is no login: the chat stays out, and says why.
TEST_F(ChatLoginTest, ALoginThatTheServiceDoesNotAnswerIsNoLogin) {
    im->gate.AnswerWithoutValue(IImServer::Login);
    // EnterGame and SettleIm stand in for EnterChat, which waits for AllRoomReady and would fail
    // here, as no room is ever joined.
    EnterGame();
    SettleIm();
    EXPECT_EQ(im->gate.CountOf(IImServer::Login), 1);
    EXPECT_EQ(im->gate.CountOf(IImServer::JoinRoom), 0);
    EXPECT_FALSE(Chat()->HasLogined());
    EXPECT_TRUE(log.Saw("ChatMgr-TryLogin failed,error code is Timeout"));
}

// A logout that the service does not take is no logout: the chat asks for no fresh token to log in over the session
// that the service still holds, which it would refuse again, and again.
TEST_F(ChatLoginTest, ALogoutThatTheServiceDoesNotAnswerLeadsToNoNewLogin) {
    im->account = answers->Account();
    im->gate.AnswerWithoutValue(IImServer::Logout);
    EnterGame();
    SettleIm();
    // Settled again after three more frames, so that a retry put off to a later frame would still
    // show in the counts below.
    Step(3);
    SettleIm();
    EXPECT_EQ(im->gate.CountOf(IImServer::Logout), 1);
    EXPECT_EQ(im->gate.CountOf(IImServer::Login), 1);
    EXPECT_THAT(gate.CallsOf(IChatServer::TryLoginChat), ElementsAre(std::tuple(false)));
    EXPECT_EQ(Chat()->loginStatus, 0);
}

// A service that holds no login any more when the logout comes has logged the account out all the same.
TEST_F(ChatLoginTest, ALogoutThatFindsNoLoginLeadsToAFreshOne) {
    im->account = answers->Account();
    im->gate.On(IImServer::Logout, [&] {
        // The handler drops the held account itself and still answers NotLoggedIn, so the next
        // login finds no session in its way.
        im->account.clear();
        return ImCode::NotLoggedIn;
    });
    EnterChat();
    EXPECT_EQ(im->gate.CountOf(IImServer::Logout), 1);
    EXPECT_THAT(gate.CallsOf(IChatServer::TryLoginChat), ElementsAre(std::tuple(false), std::tuple(true)));
    EXPECT_EQ(Chat()->loginStatus, 1);
}

// A service that does not answer its start is not started: the chat stays out for the run.
TEST_F(ChatLoginTest, AStartThatTheServiceDoesNotAnswerLeavesTheChatOut) {
    im->gate.AnswerWithoutValue(IImServer::Init);
    EnterGame();
    SettleIm();
    // The status is 2 after a failed start, where it is 0 while the start is pending. The game
    // server is still asked for a token once, but no Login follows.
    EXPECT_EQ(Chat()->initStatus, 2);
    EXPECT_EQ(gate.CountOf(IChatServer::TryLoginChat), 1);
    EXPECT_EQ(im->gate.CountOf(IImServer::Login), 0);
    EXPECT_TRUE(log.Saw("初始化失败，无法登陆"));
}

// A join that the service answers without a code is no join: the rooms stay out, and the watcher still ends.
TEST_F(ChatLoginTest, AJoinThatTheServiceDoesNotAnswerJoinsNoRoom) {
    im->gate.AnswerWithoutValue(IImServer::JoinRoom);
    int joined = 0;
    const auto owner = New<Object>();
    EnterGame();
    ASSERT_TRUE(Chat());
    Chat()->OnJoinRoom.Add(owner, [&](const std::string&) { ++joined; });
    // Waits for the watcher to end and not for AllRoomReady, which stays false when no join
    // succeeds.
    StepUntilIm([] { return Chat()->HasLogined() && !Chat()->JoinWatching(); });
    EXPECT_EQ(im->gate.CountOf(IImServer::JoinRoom), 3);
    EXPECT_EQ(joined, 0);
    // The rooms stay listed although none is joined, so GetRoomCount says nothing about joining;
    // AllRoomReady does. For the same reason the line "all room joined" below marks the end of the
    // watching and not its success.
    EXPECT_EQ(Chat()->GetRoomCount(), 3);
    EXPECT_FALSE(Chat()->AllRoomReady());
    EXPECT_TRUE(log.Saw("加入房间0_1失败！error = Timeout"));
    EXPECT_TRUE(log.Saw("all room joined"));
}

// Leaving a room, leaving them all and deleting a conversation: where the service answers without a code, the rooms,
// the current room and the conversation stay as they were.
TEST_F(ChatLoginTest, ALeaveOrADeletionThatTheServiceDoesNotAnswerChangesNothing) {
    EnterChat();
    // The casts give the braced list one element type, which the loop needs to deduce it. The
    // methods are silenced only after EnterChat, so the login and the joins before it ran as
    // usual.
    for (const MethodBase* method : {static_cast<const MethodBase*>(&IImServer::LeaveRoom),
                                     static_cast<const MethodBase*>(&IImServer::LeaveAllRooms),
                                     static_cast<const MethodBase*>(&IImServer::DeleteConversation)})
        im->gate.AnswerWithoutValue(*method);
    int left = 0;
    int deleted = 0;
    const auto owner = New<Object>();
    Chat()->OnLeaveRoom.Add(owner, [&](const std::string&) { ++left; });
    Chat()->OnDeletePrivate.Add(owner, [&](const std::string&) { ++deleted; });

    Chat()->LeaveRoom("0_1");
    SettleIm();
    EXPECT_EQ(im->gate.CountOf(IImServer::LeaveRoom), 1);
    EXPECT_EQ(Chat()->GetRoomStrList(), (List<std::string>{"0_1", "1_1", "3_1"}));
    EXPECT_TRUE(Chat()->AllRoomReady());

    UserDataManager::Instance()->SetCurrentRoom("0_1");
    ExpectConfigLines();
    // An empty name leaves all rooms at once, as the LeaveAllRooms count shows. The current room
    // is set beforehand so that a change to it would be seen.
    Chat()->LeaveRoom("");
    SettleIm();
    EXPECT_EQ(im->gate.CountOf(IImServer::LeaveAllRooms), 1);
    EXPECT_EQ(UserDataManager::Instance()->roomID, "0_1");

    const std::string aster = answers->IdOf("Aster");
    // The contact has to be listed first, or the check after the unanswered deletion would have
    // nothing to find.
    ChatDataManager::singleton()->InsertContract(aster);
    const auto target = New<ChatUserData>();
    target->uid = aster;
    Await(Chat()->RemovePrivateChat(target));
    EXPECT_EQ(im->gate.CountOf(IImServer::DeleteConversation), 1);
    EXPECT_TRUE(ChatDataManager::singleton()->privateContract.Contains(aster));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(deleted, 0);
}

// Outside the first load the contact list goes to the manager, which asks each contact's stored history and writes the
// contact at the error level.
TEST_F(ChatLoginTest, ContactsListedLaterAskEachOnesStoredHistory) {
    EnterChat();
    const List<std::string> contacts = im->contacts.GetOrAdd(answers->Account());
    ASSERT_FALSE(contacts.IsEmpty());
    // The login may have asked for histories already, so the count so far is the base: with three
    // contacts it has to grow by exactly three.
    const int asked = im->gate.CountOf(IImServer::LocalHistory);
    ChatImService::Instance()->GetHistoryContact();
    SettleIm();
    for (const std::string& contact : contacts) {
        EXPECT_THAT(im->gate.CallsOf(IImServer::LocalHistory),
                    testing::Contains(std::tuple(contact, ImChatType::Private, 10)));
        log.ExpectError("GetContactCallback" + contact);
    }
    EXPECT_EQ(im->gate.CountOf(IImServer::LocalHistory), asked + contacts.Count());
}

TEST_F(ChatLoginTest, AnEmptyTokenChangesNothing) {
    // The answer carries an account and rooms but no token. None of it may be taken over: the
    // account stays empty and the room count stays 0.
    gate.On(IChatServer::TryLoginChat, [&](bool) {
        const auto data = New<ChatLoginData>();
        data->accountID = answers->Account();
        data->rooms = answers->rooms;
        return data;
    });
    EnterGame();
    SettleIm();
    EXPECT_EQ(im->gate.CountOf(IImServer::Login), 0);
    EXPECT_TRUE(Chat()->ChatAccount().empty());
    EXPECT_EQ(Chat()->GetRoomCount(), 0);
}

TEST_F(ChatLoginTest, BelowTheLevelNothingStarts) {
    // One below the level at which the chat starts. It is set on the server's record before
    // EnterGame, so the player enters with it.
    server.player->baseInfo->level = 19;
    EnterGame();
    SettleIm();
    EXPECT_EQ(gate.CountOf(IChatServer::TryLoginChat), 0);
    // Level 20 reached: the chat logs in.
    Player::Me()->baseInfo()->level = 20;
    // The test raises the event itself, with the new level first and the old one second.
    FindPlayerLogic<profile::IPlayerUserLogic>()->onLevelUpEvent.Raise(20, 19);
    StepUntilIm([] { return Chat()->HasLogined(); });
    EXPECT_THAT(gate.CallsOf(IChatServer::TryLoginChat), testing::ElementsAre(std::tuple(false)));
    EXPECT_EQ(im->gate.CountOf(IImServer::Login), 1);
}

// The messages made here share the room and the second 1000 and differ only in the sender. With
// Aster's in the history, her second one is blocked (true) while Briar's passes (false): room and
// time alone do not make a repeat.
TEST_F(ChatLoginTest, DropsARepeatedMessageButKeepsTwoSendersOfOneSecond) {
    EnterChat();
    const Ref<ChatLogic> logic = ChatLogic::singleton();
    const auto message = [](const std::string& sender) {
        const auto made = New<ImMessage>();
        made->receiverId = "0_1";
        made->senderId = sender;
        made->createTime = 1000;
        return made;
    };
    logic->AddHistory(message(answers->IdOf("Aster")));
    EXPECT_TRUE(logic->CheckMessageBlock(message(answers->IdOf("Aster"))));
    EXPECT_FALSE(logic->CheckMessageBlock(message(answers->IdOf("Briar"))));
}

} // namespace
} // namespace game::chat

namespace game::chat {
namespace {

// A chat user id is the app id, an underscore, and the guid with its dashes turned into
// underscores. GetUser has to undo this exactly, or a sender could not be matched to a player.
TEST(ChatUtil, IdsOfUsersAndRooms) {
    const ObjectNetGuid player = ObjectNetGuid::make(12, Guid("0a1b2c3d-0000-4000-8000-00000000abcd"));
    const std::string id = ChatUtil::GetChatUserId(player);
    EXPECT_EQ(id, "12_0a1b2c3d_0000_4000_8000_00000000abcd");
    EXPECT_EQ(ChatUtil::GetUser(id).app_id, 12);
    EXPECT_EQ(ChatUtil::GetUser(id).guid, player.guid);
    // An id that cannot be read gives the default Guid and no failure, whether the underscore is
    // absent, the app id is no number or the tail is no guid.
    for (const char* broken : {"no-underscore", "x_0a1b2c3d_0000_4000_8000_00000000abcd", "12_not_a_guid", ""})
        EXPECT_EQ(ChatUtil::GetUser(broken).guid, Guid()) << broken;
    // The number before the underscore picks the channel, so "2_7" is Union. Without a readable
    // number ("a_1") or an underscore ("room") the result is System. What follows the underscore
    // does not matter: "4_x" is still Private.
    const std::pair<const char*, ChannelType> rooms[] = {{"2_7", ChannelType::Union},
                                                         {"0_1", ChannelType::world},
                                                         {"a_1", ChannelType::System},
                                                         {"room", ChannelType::System},
                                                         {"4_x", ChannelType::Private}};
    for (const auto& [room, channel] : rooms)
        EXPECT_EQ(ChatUtil::GetRoomChannel(room), channel) << room;
    EXPECT_EQ(static_cast<int>(ChatUtil::GetRoomChannel("9_1")), 9);
}

} // namespace
} // namespace game::chat
