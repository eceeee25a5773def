// The messaging client against the stand-in's service, in process over loopback.

#include "shell/messaging/ImClient.h"
#include "framework/time/TimeMgr.h"
#include "records/im/Remote.h"
#include "standin/chat/ChatAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace game::im {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// `ImCode`. Inside the unnamed namespace below it would not be found, and failures would show bare
// numbers.
void PrintTo(ImCode code, std::ostream* out) {
    *out << EnumName(code);
}

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The client does its work only in `Update`. A timed event calls it while a test steps frames, and
// `Finish` calls it directly while a test waits for a real answer over loopback.
class ImClientTest : public GameTest {
protected:
    ImClientTest() {
        // The client program comes first, since it brings the `TimeMgr` that the next line uses.
        StartClient();
        frames = TimeMgr::singleton()->AddEvent(0.001, [this] { client->Update(TimeMgr::singleton()->curTime()); });
    }
    ~ImClientTest() override {
        // The event holds `this`, so it is cancelled before the client is closed and the fixture
        // goes away.
        frames->Cancle();
        client->Close();
    }

    void OpenService() {
        // Port 0 lets the system choose a free one, and the address is built from the port that
        // the service then reports.
        im = chat->StartIm(0);
        ASSERT_TRUE(client->Open("127.0.0.1:" + std::to_string(im->port())));
    }
    /// Until every call is answered and the service's pushes are taken.
    template <class T>
    T Finish(const Task<T>& task) {
        // The answer comes in real time, so each round sleeps for 100 microseconds, at least two
        // seconds over all 20000 rounds. An answered call is not enough: the gate must be idle
        // too, or a push still under way would be missed. Before `OpenService` there is no gate to
        // ask.
        for (int round = 0; round < 20000 && !(task.IsCompleted() && (!im || im->gate.IsIdle())); ++round) {
            client->Update(TimeMgr::singleton()->curTime());
            Settle();
            std::this_thread::sleep_for(100us);
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    // Issues a fresh token for each login, which makes an earlier token of the account worthless.
    ImCode LogIn() {
        return Finish(
            client->Call(IImServer::Login, ImCode::Timeout, chat->Account(), im->IssueToken(chat->Account())));
    }
    Ref<ImMessage> Text(ImChatType type, const std::string& to, const std::string& text, uint64_t requestId) {
        const auto message = New<ImMessage>();
        message->chatType = type;
        message->receiverId = to;
        message->content = text;
        message->requestId = requestId;
        message->senderId = "someone else"; // the service knows better
        return message;
    }

    const Ref<standin::ChatAnswers> chat = server.Get<standin::ChatAnswers>();
    Ref<standin::ImService> im;
    const Ref<ImClient> client = New<ImClient>();
    Ref<IEventHandle> frames;
};

TEST_F(ImClientTest, LogsInWithTheIssuedTokenOnly) {
    OpenService();
    // The value after the method is the fallback, which the task returns when no answer comes.
    // `Timeout` here therefore means that the service did not speak, while `Failed` is its own
    // reply.
    EXPECT_EQ(Finish(client->Call(IImServer::Init, ImCode::Timeout, std::string("wrong key"), 0)), ImCode::Failed);
    EXPECT_EQ(Finish(client->Call(IImServer::Init, ImCode::Timeout, chat->appKey, 0)), ImCode::Success);
    // Issuing the second token ends the first, so `old` is refused below although it was once
    // right.
    const std::string old = im->IssueToken(chat->Account());
    const std::string token = im->IssueToken(chat->Account());
    EXPECT_EQ(Finish(client->Call(IImServer::Login, ImCode::Timeout, chat->Account(), old)), ImCode::TokenInvalid);
    // The token is valid, but it belongs to another account.
    EXPECT_EQ(Finish(client->Call(IImServer::Login, ImCode::Timeout, chat->IdOf("Aster"), token)),
              ImCode::TokenInvalid);
    EXPECT_EQ(Finish(client->Call(IImServer::Login, ImCode::Timeout, chat->Account(), token)), ImCode::Success);
    EXPECT_EQ(Finish(client->Call(IImServer::Login, ImCode::Timeout, chat->Account(), token)), ImCode::AlreadyLoggedIn);
    EXPECT_EQ(Finish(client->Call(IImServer::Logout, ImCode::Timeout)), ImCode::Success);
    // The link is still up after the logout, yet the room is refused, as the account is no longer
    // bound to it.
    EXPECT_EQ(Finish(client->Call(IImServer::JoinRoom, ImCode::Timeout, std::string("0_1"))), ImCode::NotLoggedIn);
}

TEST_F(ImClientTest, AReplyWithoutAValueTakesTheFallbackAsATimeOutDoes) {
    OpenService();
    Finish(client->Call(IImServer::Init, ImCode::Timeout, chat->appKey, 0));
    ASSERT_EQ(LogIn(), ImCode::Success);
    // The service replies to these two calls but leaves the value out, which must not be read as
    // the zero of the type.
    im->gate.AnswerWithoutValue(IImServer::JoinRoom);
    im->gate.AnswerWithoutValue(IImServer::Contacts);
    EXPECT_EQ(Finish(client->Call(IImServer::JoinRoom, ImCode::Timeout, std::string("0_1"))), ImCode::Timeout)
        << "no code is no Success";
    // The fallback is an unusual list, so it cannot be mistaken for an empty answer.
    EXPECT_EQ(Finish(client->Call(IImServer::Contacts, List<NullableString>{"none"})), List<NullableString>{"none"});
    // Both calls are closed by their replies and do not wait for their time-out.
    EXPECT_EQ(client->pendingCount(), 0);
}

TEST_F(ImClientTest, JoinsSendsAndReadsTheHistory) {
    OpenService();
    Finish(client->Call(IImServer::Init, ImCode::Timeout, chat->appKey, 0));
    ASSERT_EQ(LogIn(), ImCode::Success);
    // The send itself is answered, so there is a result with a code, not the null fallback.
    EXPECT_EQ(Finish(client->Call(IImServer::Send, Ref<ImSendResult>(), Text(ImChatType::Room, "0_1", "x", 1)))->code,
              ImCode::Failed)
        << "not in the room yet";
    for (const char* room : {"0_1", "1_1", "3_1"})
        EXPECT_EQ(Finish(client->Call(IImServer::JoinRoom, ImCode::Timeout, std::string(room))), ImCode::Success);

    const Ref<ImSendResult> sent =
        Finish(client->Call(IImServer::Send, Ref<ImSendResult>(), Text(ImChatType::Room, "0_1", "hello", 77)));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->code, ImCode::Success);
    EXPECT_EQ(sent->requestId, 77u);

    // The limit of 10 is above the 8 messages expected, so the count is not cut off by it.
    const Ref<ImHistory> history =
        Finish(client->Call(IImServer::RoomHistory, Ref<ImHistory>(), std::string("0_1"), 10));
    ASSERT_TRUE(history);
    ASSERT_EQ(history->messages.Count(), 8) << "seven samples, the player's own among them, and the new one";
    const Ref<ImMessage> last = history->messages.Last();
    EXPECT_EQ(last->content, "hello");
    EXPECT_EQ(last->senderId, chat->Account()) << "the sender comes from the link's account";
    EXPECT_GT(last->createTime, 0);
    EXPECT_EQ(history->messages.First()->content, "Hello, everyone!");

    EXPECT_EQ(Finish(client->Call(IImServer::Contacts, List<NullableString>())),
              (List<NullableString>{chat->IdOf("Aster")}));
    const Ref<ImHistory> conversation =
        Finish(client->Call(IImServer::LocalHistory, Ref<ImHistory>(), chat->IdOf("Aster"), ImChatType::Private, 10));
    ASSERT_TRUE(conversation);
    EXPECT_EQ(conversation->messages.Count(), 2);
}

TEST_F(ImClientTest, RefusesAndKeepsNoMessageOfAChatKindThatItDoesNotKnow) {
    OpenService();
    Finish(client->Call(IImServer::Init, ImCode::Timeout, chat->appKey, 0));
    ASSERT_EQ(LogIn(), ImCode::Success);
    const std::string aster = chat->IdOf("Aster");
    const auto kept = [&] { // the player's own messages; Aster answers the first
        return im->Conversation(chat->Account(), aster)
            .FindAll([&](const Ref<ImMessage>& each) { return each->senderId == chat->Account(); })
            .Count();
    };
    // Counted before the bad sends, because the conversation already holds sample messages.
    const int before = kept();
    // Private (1) and room (2) are the kinds, and -1 and 3 name none. A 0 is not written at all, and arrives as the
    // room that a message starts with.
    for (const int kind : {-1, 3}) {
        SCOPED_TRACE(kind);
        const Ref<ImSendResult> sent =
            Finish(client->Call(IImServer::Send, Ref<ImSendResult>(), Text(ImChatType{kind}, aster, "hello", 5)));
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->code, ImCode::Failed);
        // A refusal alone would not show whether the message was stored all the same.
        EXPECT_EQ(kept(), before);
    }
    // The same text to the same receiver goes through with a known kind, so the kind alone was the
    // reason for the refusals.
    EXPECT_EQ(
        Finish(client->Call(IImServer::Send, Ref<ImSendResult>(), Text(ImChatType::Private, aster, "hello", 6)))->code,
        ImCode::Success);
    EXPECT_EQ(kept(), before + 1);
}

TEST_F(ImClientTest, TwoVoicesSentUnderOneRequestIdKeepTheirOwnAudio) {
    OpenService();
    Finish(client->Call(IImServer::Init, ImCode::Timeout, chat->appKey, 0));
    ASSERT_EQ(LogIn(), ImCode::Success);
    Finish(client->Call(IImServer::JoinRoom, ImCode::Timeout, std::string("0_1")));
    // A client that starts again counts its requests from 1 again.
    const Bytes first(100, 1), second(200, 2);
    for (const Bytes* wav : {&first, &second}) {
        const Ref<ImSendResult> sent = Finish(
            client->Call(IImServer::SendVoice, Ref<ImSendResult>(), Text(ImChatType::Room, "0_1", "", 1), *wav, false));
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->code, ImCode::Success);
        EXPECT_EQ(sent->requestId, 1u) << "the answer names the client's request";
    }
    const Ref<ImHistory> history =
        Finish(client->Call(IImServer::RoomHistory, Ref<ImHistory>(), std::string("0_1"), 2));
    ASSERT_TRUE(history);
    ASSERT_EQ(history->messages.Count(), 2);
    // Both were sent as request 1, but the history names them by different ids. The download goes
    // by these, so each voice can be fetched by itself.
    EXPECT_NE(history->messages[0]->requestId, history->messages[1]->requestId);
    for (int i = 0; i < 2; ++i) {
        const Ref<ImVoice> voice =
            Finish(client->Call(IImServer::Download, Ref<ImVoice>(), history->messages[i]->requestId));
        ASSERT_TRUE(voice);
        EXPECT_EQ(voice->wav, i == 0 ? first : second) << i;
    }
}

TEST_F(ImClientTest, PushesWhatComesAndLetsBlocksThrough) {
    OpenService();
    Finish(client->Call(IImServer::Init, ImCode::Timeout, chat->appKey, 0));
    LogIn();
    Finish(client->Call(IImServer::JoinRoom, ImCode::Timeout, std::string("0_1")));
    List<std::string> received;
    // Registered before anything is posted, so `received` holds each push of this test in its
    // order.
    client->onReceive.Add(client, [&](const Ref<ImMessage>& message) { received.Add(message->content); });

    // Automatic receiving is not on for the room yet, so this text goes into the room and is not
    // pushed.
    im->Post(ImChatType::Room, chat->IdOf("Briar"), "0_1", "kept while receiving is off");
    Finish(client->Call(IImServer::SetAutoRecv, ImCode::Timeout, List<NullableString>{"0_1"}, true));
    im->Post(ImChatType::Room, chat->IdOf("Briar"), "0_1", "pushed");
    Finish(client->Call(IImServer::BlockUser, ImCode::Timeout, chat->IdOf("Briar"), true));
    // The block stops the push, and it also hides the two earlier texts from the history read
    // next.
    im->Post(ImChatType::Room, chat->IdOf("Briar"), "0_1", "blocked");
    const Ref<ImHistory> history =
        Finish(client->Call(IImServer::RoomHistory, Ref<ImHistory>(), std::string("0_1"), 10));
    EXPECT_FALSE(history->messages.Exists([&](const Ref<ImMessage>& m) { return m->senderId == chat->IdOf("Briar"); }));

    Finish(client->Call(IImServer::Send, Ref<ImSendResult>(),
                        Text(ImChatType::Private, chat->IdOf("Aster"), "hi Aster", 5)));
    Finish(
        client->Call(IImServer::Send, Ref<ImSendResult>(), Text(ImChatType::Private, chat->IdOf("Aster"), "again", 6)));
    // The result does not matter here. `Finish` returns only when the gate is idle, so the answers
    // that Aster gives have been taken by then.
    Finish(client->Call(IImServer::Contacts, List<NullableString>()));
    EXPECT_THAT(received, ElementsAre("pushed", "Great, see you there!")) << "Aster answers the first text once";
}

TEST_F(ImClientTest, RefusesAMutedSenderWithTheEndOfTheMute) {
    OpenService();
    Finish(client->Call(IImServer::Init, ImCode::Timeout, chat->appKey, 0));
    LogIn();
    Finish(client->Call(IImServer::JoinRoom, ImCode::Timeout, std::string("0_1")));
    im->forbidUntil = 4102444800;
    // Kept as a reference to the very message, so the comparison below would notice a refused text
    // that was stored.
    const Ref<ImMessage> lastBefore = im->Room("0_1").Last();
    const Ref<ImSendResult> sent =
        Finish(client->Call(IImServer::Send, Ref<ImSendResult>(), Text(ImChatType::Room, "0_1", "hello", 9)));
    EXPECT_EQ(sent->code, ImCode::ForbidSpeak);
    EXPECT_EQ(sent->forbidEndTime, 4102444800u);
    EXPECT_EQ(im->Room("0_1").Last(), lastBefore) << "the last sample is still the last";
}

TEST_F(ImClientTest, AnswersTimeoutWhenTheServiceIsDownOrSilent) {
    // Opening succeeds although nobody listens: only the form of the address decides, and the
    // failure shows later in the calls.
    ASSERT_TRUE(client->Open("127.0.0.1:1")); // nothing listens there
    const Task<ImCode> login = client->Call(IImServer::Login, ImCode::Timeout, std::string("a"), std::string("b"));
    const Task<List<NullableString>> contacts = client->Call(IImServer::Contacts, List<NullableString>{"x"});
    // 9.5 seconds are too few and 10.1 are enough, which puts the time-out at about ten seconds
    // for both calls.
    StepSeconds(9.5);
    EXPECT_FALSE(login.IsCompleted());
    StepSeconds(0.6);
    ASSERT_TRUE(login.IsCompleted());
    EXPECT_EQ(login.Result(), ImCode::Timeout);
    EXPECT_EQ(contacts.Result(), List<NullableString>{"x"});
    EXPECT_EQ(client->pendingCount(), 0);

    OpenService();
    ASSERT_EQ(Finish(client->Call(IImServer::Init, ImCode::Timeout, chat->appKey, 0)), ImCode::Success);
    // From here on the service takes the request and gives no answer, while the link itself stays
    // up.
    im->gate.Withhold(IImServer::Init);
    const Task<ImCode> init = client->Call(IImServer::Init, ImCode::Timeout, chat->appKey, 0);
    StepSeconds(10.1);
    EXPECT_EQ(init.Result(), ImCode::Timeout) << "a silent service";

    const Task<ImCode> lost = client->Call(IImServer::Logout, ImCode::Timeout);
    im->gate.link.Cut();
    // This loop steps no frames, so the ten seconds do not go by. The call has to end because the
    // link is lost.
    for (int round = 0; round < 20000 && !lost.IsCompleted(); ++round) {
        client->Update(TimeMgr::singleton()->curTime());
        Settle();
    }
    EXPECT_EQ(lost.Result(), ImCode::Timeout) << "a lost link";

    const Task<ImCode> closed = client->Call(IImServer::Logout, ImCode::Timeout);
    client->Close();
    // Read directly after `Close` with no update between, so closing itself has to complete the
    // waiting calls.
    EXPECT_EQ(closed.Result(), ImCode::Timeout) << "what waits is answered when the link goes";
    // A call on a closed client is not left hanging either: one frame later it has its fallback.
    const Task<ImCode> afterwards = client->Call(IImServer::Logout, ImCode::Timeout);
    Step();
    EXPECT_EQ(afterwards.Result(), ImCode::Timeout);
    // An address without a port is refused at once.
    EXPECT_FALSE(client->Open("no port"));
}

TEST_F(ImClientTest, AligningTheGamesClockWithTheServersNeitherEndsACallEarlyNorLetsItWaitForEver) {
    OpenService();
    ASSERT_EQ(Finish(client->Call(IImServer::Init, ImCode::Timeout, chat->appKey, 0)), ImCode::Success);
    im->gate.Withhold(IImServer::Init);
    // Frame by frame, as its owner does: the fixture's timed event would wait out a clock set back.
    const auto stepSeconds = [&](double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            client->Update(TimeMgr::singleton()->curTime());
        }
    };
    // If the wait were measured on the clock that is set here, five hours forward would end the
    // call at once, and five hours back would keep it waiting for five hours more.
    for (const double hours : {5.0, -5.0}) {
        const Task<ImCode> init = client->Call(IImServer::Init, ImCode::Timeout, chat->appKey, 0);
        // The call is already waiting when the clock jumps, so the jump falls inside its ten
        // seconds.
        TimeMgr::singleton()->SetTime(TimeMgr::singleton()->Now().AddHours(hours));
        stepSeconds(9.5);
        EXPECT_FALSE(init.IsCompleted()) << hours;
        stepSeconds(0.6);
        ASSERT_TRUE(init.IsCompleted()) << hours;
        EXPECT_EQ(init.Result(), ImCode::Timeout);
    }
}

} // namespace
} // namespace game::im
