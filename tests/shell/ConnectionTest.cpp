/*
 * Plays a logged-in client against a gate in the test, whose link can be stalled or cut, and
 * checks what the player sees and what the server receives. Calls leave through Player and the
 * gate records them; a call left unanswered leads from an overlay to a dropped connection and a
 * retry. The later tests follow logged errors through GameLog to the gate's ClientLog calls, where
 * repeats are dropped and both number and length are bounded.
 */
#include "base/Text.h"
#include "framework/threads/TaskMgr.h"
#include "net/connection/ClientNet.h"
#include "records/chat/Remote.h"
#include "records/login/Remote.h"
#include "records/player/Remote.h"
#include "shell/connection/AccountNet.h"
#include "shell/main/GameLog.h"
#include "shell/main/GameMain.h"
#include "shell/player/PlayerLogicPublic.h"
#include "tests/shell/support/GameTest.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game {
namespace {

using testing::HasSubstr;

class ConnectionTest : public GameTest {
protected:
    ConnectionTest() {
        gate.On(IWorldFromClient::TestAdd, [](int a, int b) { return a + b; });
        EnterGame();
    }
};

TEST_F(ConnectionTest, ATunnelledCallIsAnswered) {
    EXPECT_EQ(Await(Player::ToApp(7).SendR(IWorldFromClient::TestAdd, 2, 3).task()), 5);
    EXPECT_EQ(gate.calls.Last().appId, 7);

    Player::ToApp(8).Send(IWorldFromClient::TessVoid);
    Settle();
    // The last call recorded is now the second one, so the void call did arrive.
    EXPECT_EQ(gate.calls.Last().appId, 8);
    EXPECT_FALSE(IsOpen(ConnectingUI::UIName));
}

// The same task stays pending through the lost connection and is answered after the retry. At 13
// seconds the overlay is open; at 16 it has closed, the connection is gone and the message box
// waits.
TEST_F(ConnectionTest, AnUnansweredCallShowsTheOverlayAndThenOffersARetry) {
    gate.link.stalled = true;
    const Task<int> sum = Player::Me()->SendR(IWorldFromClient::TestAdd, 1, 1);
    StepSeconds(13);
    EXPECT_TRUE(IsOpen(ConnectingUI::UIName));
    StepSeconds(3);
    EXPECT_FALSE(IsOpen(ConnectingUI::UIName));
    EXPECT_FALSE(AccountNet::singleton()->net()->IsConnected());
    Screenshot("retry");

    gate.link.stalled = false;
    Tap("MessageBox/OK");
    EXPECT_EQ(Await(sum), 2);
    // The stalled sending never counted at the gate, so the sum was worked out once.
    EXPECT_EQ(gate.CountOf(IWorldFromClient::TestAdd), 1);
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(ConnectingUI::UIName));
}

TEST_F(ConnectionTest, SettingTheDevicesClockNeitherHastensNorHoldsBackTheRetry) {
    gate.link.stalled = true;
    const Task<int> sum = Player::Me()->SendR(IWorldFromClient::TestAdd, 1, 1);
    // The second shift starts from the clock already moved: two hours ahead, then four back, ends
    // two hours behind. The waits add up to 13 seconds, and 3 more reach the same 16 as in the
    // test above.
    for (const double hours : {2.0, -4.0}) {
        SetClock(clock.LocalNow().AddHours(hours));
        StepSeconds(6.5);
        EXPECT_TRUE(IsOpen(ConnectingUI::UIName)) << hours;
    }
    StepSeconds(3);
    EXPECT_FALSE(IsOpen(ConnectingUI::UIName));
    EXPECT_FALSE(AccountNet::singleton()->net()->IsConnected());

    gate.link.stalled = false;
    Tap("MessageBox/OK");
    EXPECT_EQ(Await(sum), 2);
}

TEST_F(ConnectionTest, ReturningToTheForegroundRetriesByItself) {
    gate.link.stalled = true;
    const Task<int> sum = Player::Me()->SendR(IWorldFromClient::TestAdd, 1, 1);
    StepSeconds(16);
    gate.link.stalled = false;
    // Stands for the return to the foreground; no button is tapped, and the box has to go by
    // itself.
    engine.SetPaused(false);
    EXPECT_EQ(Await(sum), 2);
    StepSeconds(1);
    EXPECT_FALSE(IsShown("MessageBox"));
}

TEST_F(ConnectionTest, AQuietCallWaitsUnseen) {
    gate.Withhold(chat::IChatServer::TryLoginChat);
    // The false makes the call a quiet one. After 16 seconds an ordinary call would have cost the
    // connection.
    Player::Me()->SendAsync(chat::IChatServer::TryLoginChat, false);
    StepSeconds(16);
    EXPECT_FALSE(IsOpen(ConnectingUI::UIName));
    EXPECT_TRUE(AccountNet::singleton()->net()->IsConnected());
}

TEST_F(ConnectionTest, AKickReturnsToTheLogin) {
    // This kick shows its text and leaves the game once the box is confirmed; the second one
    // below, with an empty text, leaves without a tap.
    gate.Push(IClientNetObject::TickoutWithMsgId, "too idle", true, 44);
    Settle();
    StepSeconds(1);
    EXPECT_THAT(TextsOf("MessageBox"), testing::Contains(HasSubstr("too idle")));
    Tap("MessageBox/OK");
    StepUntil([] { return !Player::Me(); });

    EnterGame();
    gate.Push(IClientNetObject::Tickout, "", false);
    StepUntil([] { return !Player::Me(); });
}

TEST_F(ConnectionTest, TenDistinctErrorsReachTheServerFromAnyThread) {
    GameMain::singleton()->taskMgr->AddTask([](IWorker&) { MyLog::LogError("fault on a worker"); });
    // Lets the worker's error arrive first, since the checks below rely on its place.
    Settle();
    // Halving gives the numbers 0 to 11, each twice. With the worker's error that makes 13
    // distinct texts, of which the first ten are sent: the worker's and faults 0 to 8.
    for (int i = 0; i < 24; ++i)
        MyLog::LogError("fault {0}", i / 2);
    Settle();
    log.ExpectError("fault");

    const auto sent = gate.CallsOf(IGateServer::ClientLog);
    ASSERT_EQ(sent.Count(), 10);
    EXPECT_EQ(sent[0], std::tuple(LogLevel::Error, "Account:traveller,log:fault on a worker;\nstack:"));
    EXPECT_THAT(std::get<1>(sent[9]), HasSubstr("fault 8"));
}

TEST_F(ConnectionTest, AClientLogIsCutToItsBound) {
    const std::string long_ = "fault " + std::string(100'000, 'x');
    // The 1507 single bytes in front put each two-byte character at an odd offset, so a cut at an
    // even offset would fall inside one.
    std::string wide = "fault " + std::string(1501, 'x');
    for (int i = 0; i < 2000; ++i)
        wide += "\xC3\xA9";
    MyLog::LogError(long_);
    MyLog::LogError(wide);
    Settle();
    log.ExpectError("fault");
    const auto sent = gate.CallsOf(IGateServer::ClientLog);
    ASSERT_EQ(sent.Count(), 2);
    EXPECT_THAT(std::get<1>(sent[0]), testing::EndsWith("xxx... (100006 bytes);\nstack:"));
    for (const auto& [level, text] : sent) {
        EXPECT_LE(text.size(), AccountNet::MaxClientLogBytes);
        EXPECT_FALSE(Contains(text, "\uFFFD")) << "the cut split a character";
    }
    const std::string past = std::string(AccountNet::MaxClientLogBytes + 1, 'y');
    // The bound is 4096 bytes and includes the note: 4080 letters and 16 characters of note. A
    // text of exactly 4096, as in the next line, passes unchanged.
    EXPECT_EQ(AccountNet::BoundedClientLog(past), std::string(4080, 'y') + "... (4097 bytes)");
    EXPECT_EQ(AccountNet::BoundedClientLog(past.substr(1)), past.substr(1));
}

TEST_F(ConnectionTest, WhileTheLinkIsDownTheTextsOfferedAreKeptUpToABound) {
    const auto linked = [] { return AccountNet::singleton()->net()->state() == ClientNet::eState::Connected; };
    gate.link.Cut();
    StepUntil([&] { return !linked(); });
    // Leaves one place free under the bound.
    for (int i = 0; i < GameLog::MaxOfferedTexts - 1; ++i)
        MyLog::LogError("fault {0}", i);
    Settle();
    StepUntil(linked);
    // Texts offered while the link was down are remembered but not sent once it is back.
    EXPECT_EQ(gate.CountOf(IGateServer::ClientLog), 0);

    // The first is a repeat, the second takes the last place and is sent, and the third finds no
    // place.
    for (const char* text : {"fault 0", "the last that is kept", "past the bound"})
        MyLog::LogError(text);
    Settle();
    log.ExpectError("fault");
    log.ExpectError("the last that is kept");
    log.ExpectError("past the bound");
    const auto sent = gate.CallsOf(IGateServer::ClientLog);
    ASSERT_EQ(sent.Count(), 1);
    EXPECT_THAT(std::get<1>(sent[0]), HasSubstr("the last that is kept"));
}

TEST_F(ConnectionTest, AsShippedErrorsPassTheConsoleByAndStillReachTheServer) {
    config().foceUseEngineLog = false;
    // Called after the switch is changed and before anything is logged, so that the new setting
    // counts for both errors.
    GameLog::Get().ProcessLogic();
    MyLog::LogError("direct");
    RunGuarded("boundary", [] { throw Error("thrown"); });
    Settle();
    // Only the thrown error shows on the console, while the gate gets both: the direct one with
    // the account in front, the thrown one at Exception level with the device's details.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("thrown")));

    const auto sent = gate.CallsOf(IGateServer::ClientLog);
    ASSERT_EQ(sent.Count(), 2);
    EXPECT_EQ(sent[0], std::tuple(LogLevel::Error, "Account:traveller,log:direct;\nstack:"));
    EXPECT_EQ(std::get<0>(sent[1]), LogLevel::Exception);
    EXPECT_THAT(std::get<1>(sent[1]), testing::AllOf(testing::StartsWith("deviceModel:"), HasSubstr("thrown")));
}

} // namespace
} // namespace game
