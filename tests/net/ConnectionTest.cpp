// A real connection to the stand-in's gate, over loopback.

#include "base/Format.h"
#include "framework/entity/Entity.h"
#include "framework/time/TimeMgr.h"
#include "net/calls/CallHelp.h"
#include "net/connection/BatchWriter.h"
#include "net/services/AppNetMgr.h"
#include "net/services/ServiceClientComponent.h"
#include "net/transport/HostLookup.h"
#include "net/transport/TcpClientChannel.h"
#include "records/login/Remote.h"
#include "records/services/Remote.h"
#include "standin/gate/Gate.h"
#include "tests/net/support/NetTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <numeric>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

namespace game {
namespace {

using eState = NetQueueBaseObject::eState;

/// A loopback port whose queue of links waiting to be accepted is full, so that the system leaves every further
/// attempt to connect unanswered.
class FullListener {
public:
    FullListener() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        const auto where = reinterpret_cast<sockaddr*>(&address);
        // The port in address is still zero, so the system picks a free one. getsockname then
        // writes it back into address, which connect and port both read; asking before bind would
        // leave them a zero.
        EXPECT_EQ(bind(listener, where, size), 0);
        EXPECT_EQ(listen(listener, 0), 0);
        EXPECT_EQ(getsockname(listener, where, &size), 0);
        // Nothing ever accepts this link, so it stays in the queue and takes the room that a
        // backlog of 0 leaves.
        EXPECT_EQ(connect(waiting, where, size), 0);
        port = ntohs(address.sin_port);
    }
    // Both sockets stay open as long as the object lives, because closing either would free the
    // queue and let a hanging attempt end.
    ~FullListener() {
        close(waiting);
        close(listener);
    }

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    const int waiting = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

class ConnectionTest : public NetTest {
protected:
    // Each side gets its own handler for Echo: the gate's lambda answers the client's calls, and
    // reciver answers the gate's pushes. A test body starts with the first link up on both ends.
    ConnectionTest() {
        gate.On(ISample::Echo, [](int value) { return value; });
        net->targetSet.RegReciver(reciver);
        net->Connect("127.0.0.1", gate.port());
        AwaitLink(1);
    }

    // One turn of both ends. The client may be null here, since a handler can drop it in the
    // middle of a test, and the gate has to run on to notice that.
    void Pump() {
        if (net)
            net->Update(TimeMgr::singleton()->curTime());
        gate.Poll();
    }
    // Pumps before each look at the condition, so that done sees what this turn brought.
    void Until(const std::function<bool()>& done) {
        RunUntil([&] { return Pump(), done(); });
    }
    // Turns the call into a task, which keeps the result, and pumps both ends until it is there.
    // The call has to be sent already or be waiting in a queue.
    template <class T>
    T Finish(AsyncCall<T> call) {
        const Task<T> task = call;
        Until([&] { return task.IsCompleted(); });
        return task.Result();
    }
    // Either end may learn of a link first, so both are asked. The gate's count covers every link
    // since the start and does not fall when one is lost: after 200 cuts it stands at 201.
    void AwaitLink(int number) {
        Until([&] { return gate.link.linkCount() >= number && net->state() == eState::Connected; });
    }
    void AwaitLoss() {
        Until([&] { return net->state() == eState::Init; });
    }
    // The loss has to be seen first, or the old link's Connected state could pass for the new
    // one's. The count is read before the next pump, so one more than it names the link that this
    // attempt makes.
    void Reconnect() {
        AwaitLoss();
        net->UpdateReConnect();
        AwaitLink(gate.link.linkCount() + 1);
    }

    // Declared before the client, so the gate exists when the constructor connects to it and is
    // destroyed after the fixture's reference to the client.
    standin::Gate gate{RemotingTypeCatchMgr::singleton()};
    Ref<SampleReciver> reciver = New<SampleReciver>();
    Ref<ClientNet> net = New<SampleClient>();
};

TEST_F(ConnectionTest, CallsAndPushesSurviveBeingSplitIntoSingleBytes) {
    gate.link.bytesPerFlush = 1;
    EXPECT_EQ(Finish(net->SendR(ISample::Echo, 300)), 300);
    EXPECT_EQ(Finish(gate.Push(ISample::Echo, 4)), 4);
    // The gate has no handler for Find, so the caller gets null, yet the gate has recorded the
    // call with its argument.
    EXPECT_TRUE(Finish(net->SendAsync(ISample::Find, "unscripted")).IsNull());
    EXPECT_THAT(gate.CallsOf(ISample::Find), testing::ElementsAre(std::tuple("unscripted")));
    Until([&] { return gate.IsIdle(); });
}

// Each cut comes with 50 new calls (10,000 over 200), numbered in the order of sending. A call
// lost with its link must be sent again, and one whose answer was lost must not run twice; either
// slip would make run or completed differ from 0, 1, 2 and so on.
TEST_F(ConnectionTest, EveryCallRunsOnceAndInOrderThoughTheLinkIsCut200Times) {
    constexpr int Calls = 10'000, Cuts = 200;
    std::vector<int> run, completed, expected(Calls);
    std::iota(expected.begin(), expected.end(), 0);
    // Records the value and returns it in one step, as emplace_back gives a reference to the new
    // element.
    gate.On(ISample::Echo, [&](int value) { return run.emplace_back(value); });

    // A fixed seed makes the cuts fall at the same places in each run.
    std::mt19937 random(1);
    for (int cut = 0, next = 0; cut < Cuts; ++cut) {
        // 50 calls, their results and the acknowledgement come to over 1,900 bytes.
        gate.link.CutAfter(1 + random() % 1900);
        // Sends up to this round's share: 0 to 49 in the first round, 50 to 99 in the second.
        while (next < Calls / Cuts * (cut + 1))
            net->SendR(ISample::Echo, next++).SetCallback([&](bool, int value) { completed.push_back(value); });
        Reconnect();
        // Catches up in rounds 0, 4, 8 and so on. In between, unanswered calls may pile up over
        // several links, so both a short and a long backlog are resent.
        if (cut % 4 == 0)
            Until([&] { return std::ssize(completed) == next; });
    }
    // The last round is 199, which is no multiple of four, so calls may still be open here.
    Until([&] { return completed.size() >= Calls && gate.IsIdle(); });
    EXPECT_EQ(gate.link.linkCount(), Cuts + 1);
    EXPECT_EQ(run, expected);
    EXPECT_EQ(completed, expected);
}

// The 1000 plain sends go out as one batch, with a call that cannot be written in their midst,
// after number 550. The echoes on both sides of it have to arrive complete and in order.
TEST_F(ConnectionTest, ALargeBatchKeepsItsOrderAndLosesOnlyWhatCannotBeWritten) {
    // A tenth of 5000 is taken as it is, but 250 gives 100 and not 25: a small batch is not cut
    // into tiny slices.
    EXPECT_EQ(SliceSize(250, 10), 100u);
    EXPECT_EQ(SliceSize(5000, 10), 500u);
    List<std::tuple<int>> expected;
    for (int i = 0; i < 1000; ++i) {
        net->Send(ISample::Echo, std::get<0>(expected.Add(i)));
        if (i == 550)
            net->SendR(ISample::Values, Guid(), eSuit{2}, {});
    }
    // The ping is sent last and calls run in order, so its answer shows that all the echoes before
    // it have arrived.
    Finish(net->SendR(ISample::Ping));
    log.ExpectError("ArrayTypesSerializer.write");
    // The call has id 1 although 551 echoes went before it, since a plain Send takes no id from
    // the sequence.
    log.ExpectError("net error:Send Message:Call id:1.Game.Tests.ISample.Values");
    EXPECT_EQ(gate.CallsOf(ISample::Echo), expected);
    // The call that could not be written is still waiting in the queue for an answer.
    EXPECT_EQ(net->messageQueue()->allMsgs().size(), 1u);
}

TEST_F(ConnectionTest, UndecodableBytesCostTheLinkButNoCall) {
    for (const char* hex : {"de ad be ef 77 01 02", "01 00 00 00 04 00", "ff ff ff 7f 01",
                            "09 00 00 00 01 07 00 00 00 15 00 09 08 00", "02 00 00 00 02 00 00"}) {
        gate.link.Write(FromHex(hex));
        // Made before the client has read the bad bytes, so the call is pending when the link goes
        // and must be answered over the next one.
        const Task<int> echo = net->SendR(ISample::Echo, 5);
        Reconnect();
        Until([&] { return echo.IsCompleted(); });
        EXPECT_EQ(echo.Result(), 5) << hex;
    }
    log.ExpectError("loadFromSock");
    // Five rounds, one echo each: none was lost and none ran a second time.
    EXPECT_EQ(gate.CountOf(ISample::Echo), 5);
}

TEST_F(ConnectionTest, AResultThatNothingAwaitsIsHarmless) {
    gate.link.Write(FromHex("09 00 00 00 02 08 00 00 00 07 00 00 00 00"));
    // The gate's next frame goes out twice, so the second copy finds its call already completed.
    // Both echoes must still succeed over the first link.
    gate.DuplicateNextFrame();
    EXPECT_EQ(Finish(net->SendR(ISample::Echo, 5)), 5);
    EXPECT_EQ(Finish(net->SendR(ISample::Echo, 6)), 6);
    EXPECT_EQ(gate.link.linkCount(), 1);
}

TEST_F(ConnectionTest, TheGateTakesAnIdAgainOnceItsAnswerIsConfirmed) {
    EXPECT_EQ(Finish(net->SendR(ISample::Echo, 5)), 5);
    Until([&] { return gate.IsIdle(); });
    // Clearing the queue starts the client's ids again, so the next call carries an id that the
    // gate has seen before. Had the gate not been idle first, with the earlier answer confirmed,
    // it would take this for a repeat.
    net->messageQueue()->Clear();
    EXPECT_EQ(Finish(net->SendR(ISample::Echo, 6)), 6);
}

TEST_F(ConnectionTest, ADuplicatePushDropsTheLinkAndRunsOnce) {
    gate.DuplicateNextFrame();
    const Task<int> push = gate.Push(ISample::Echo, 1);
    // The client asks the gate to close the link when the same id comes twice. The push itself
    // ran, and its answer still reaches the gate after the reconnect.
    Until([&] { return gate.CountOf(INet::RequestCloseNet) == 1; });
    log.ExpectError("has invoke the same id");
    // The link outlasts the request by a moment, and these two seconds carry the client past it.
    Frame(2);
    Reconnect();
    Until([&] { return push.IsCompleted(); });
    EXPECT_EQ(reciver->echoed, List<int>{1});
}

TEST_F(ConnectionTest, ATextThatThePeerSendsIsCutInTheLinesThatQuoteIt) {
    // Nothing takes this push, so it is logged with its arguments.
    gate.Push(ISample::Mixed, 1, NullableString(std::string(100'000, 'x')), std::nullopt);
    Until([&] { return log.Saw("OnMessageError"); });
    EXPECT_TRUE(log.Saw("xxx...xxx"));
    EXPECT_LT(log.Longest().size(), 2048u) << log.Longest().substr(0, 300);
    log.TakeErrors();
}

// The ping's handler gives up the last reference to the connection that is running it. The echo
// pushed behind the ping must then not be delivered, and the object must be gone, as the empty
// watch shows.
TEST_F(ConnectionTest, AHandlerMayCloseAndDropItsOwnConnection) {
    const Weak<ClientNet> watch = net;
    // The exchange empties the member before Close runs, so Pump finds null from then on. The old
    // reference dies at the end of this statement.
    reciver->onPing = [&] { std::exchange(net, nullptr)->Close(false); };
    gate.Push(ISample::Ping);
    gate.Push(ISample::Echo, 1);
    Until([&] { return !gate.link.IsConnected(); });
    EXPECT_FALSE(watch);
    EXPECT_TRUE(reciver->echoed.IsEmpty());

    net = New<SampleClient>();
    net->Connect("127.0.0.1", gate.port());
    EXPECT_EQ(Finish(net->SendR(ISample::Echo, 2)), 2) << "a new login starts afresh at the gate";
}

TEST_F(ConnectionTest, BothHalvesOfATunnelledCallAreAnswered) {
    const auto inner = CallHelp::make(ISample::Echo, 8);
    // Gives the inner call its place in the queue without sending it by itself; it travels as an
    // argument of the outer one. Without this step nothing would be waiting for its answer.
    net->messageQueue()->RegMessageDontSend(inner);
    const Task<> outer = net->SendR(IGateServer::SendToServer, 12, inner);
    // The inner call was not sent by SendR, so the handle to its answer is put together by hand.
    EXPECT_EQ(Finish(AsyncCall<int>({inner.ref(), inner->method()->returnType})), 8);
    EXPECT_TRUE(outer.IsCompleted());
    EXPECT_EQ(gate.calls.Last().appId, 12);
}

// Seven beats of 30 seconds make 210, well over the 90 that silence may last, so answered
// heartbeats alone keep the link.
TEST_F(ConnectionTest, HeartbeatsKeepALinkAndSilenceEndsIt) {
    int heard = 0, closes = 0;
    net->onCallReciveMessage.Add(net, [&] { ++heard; });
    net->onCloseEvent.Add(net, [&] { ++closes; });
    net->SetActiveCycleTime(30);
    net->SetReciveActiveTimeOut(90);
    for (int beat = 1; beat <= 7; ++beat) {
        // The exact match demands one message per beat: a second one would carry heard past beat,
        // and the wait would not end.
        Frame(30);
        Until([&] { return heard == beat; });
    }
    gate.Notify(INet::Active);
    Until([&] { return gate.CountOf(INet::ActiveR) == 1; });

    // From here the client hears nothing. Counted from the setting of the time-out, the beats end
    // at 210 seconds, and silence is looked for at 270 and 360. At 270 the period still holds the
    // last beat; the next is silent throughout, so the link ends 150 seconds on (60, 89 and 1).
    gate.link.stalled = true;
    Frame(60);
    Frame(89);
    EXPECT_FALSE(net->hasShutdownReciv()) << "silence is looked for once per period";
    Frame(1);
    EXPECT_TRUE(net->hasShutdownReciv());
    EXPECT_TRUE(log.Saw("clost context:time out"));
    // At first just the receiving side is shut down; the connection itself follows within two
    // seconds.
    EXPECT_TRUE(net->IsConnected());
    Frame(2);
    EXPECT_FALSE(net->IsConnected());
    net->Close(false);
    // The link had already ended, so the later Close must not raise the event again.
    EXPECT_EQ(closes, 1);
}

TEST_F(ConnectionTest, AligningTheClockWithTheServersDoesNotEndALink) {
    net->SetReciveActiveTimeOut(90);
    for (const double hours : {8.0, -8.0}) {
        // Eight hours dwarf the limit of 90 seconds, so a timer that read this clock would run out
        // at the next frame, or, after the step back, stand still.
        TimeMgr::singleton()->SetTime(TimeMgr::singleton()->Now().AddHours(hours));
        Frame(1);
        Frame(89);
        EXPECT_FALSE(net->hasShutdownReciv()) << hours;
        EXPECT_FALSE(log.Saw("clost context:time out")) << hours;
        gate.Notify(INet::Active);
        Until([&] { return gate.CountOf(INet::ActiveR) > 0; });
    }
}

TEST_F(ConnectionTest, SettingTheDevicesClockMovesNoLinkTimer) {
    // A user's setting, or a change to or from summer time, hours either way between the frames of a session.
    const auto setClock = [&](double hours) {
        FrameAt(clock.LocalNow().AddHours(hours));
        Pump();
    };
    int heard = 0;
    net->onCallReciveMessage.Add(net, [&] { ++heard; });
    net->SetActiveCycleTime(30);
    net->SetReciveActiveTimeOut(90);
    int beats = 0;
    for (const double hours : {-2.0, 2.0, 24.0, -1.0}) {
        setClock(hours);
        EXPECT_FALSE(net->hasShutdownReciv()) << "a live link stays, at " << hours;
        // Two beats after each step of the clock, eight in all. The count at the gate is compared
        // exactly, so a step that set off a beat of its own would show.
        for (int i = 0; i < 2; ++i) {
            Frame(30);
            ++beats;
            Until([&] { return heard >= beats; });
        }
    }
    EXPECT_EQ(gate.CountOf(INet::Active), beats) << "a beat in each interval, and none at a step of the clock";

    gate.link.stalled = true;
    int silent = 0;
    while (!net->hasShutdownReciv() && silent < 300) {
        // Steps of three hours back and forth cancel out, while the true silence grows by 10
        // seconds a turn. The bound of 300 ends the loop if the time-out never comes.
        setClock(silent % 20 == 0 ? -3 : 3);
        Frame(10);
        silent += 10;
    }
    // Silence is looked for once in 90 seconds and begins somewhere within such a period, so it is
    // found after more than one period and at most two.
    EXPECT_GT(silent, 90);
    EXPECT_LE(silent, 180);
    EXPECT_TRUE(log.Saw("clost context:time out"));
}

TEST_F(ConnectionTest, ALostLinkIsRetriedAfterMoreThanItsInterval) {
    int attempts = 0;
    net->onProConnected.Add(net, [&] { ++attempts; });
    net->SetReConnectInterval(2);
    gate.Notify(INet::RequestCloseNet);
    AwaitLoss();
    // With an interval of 2, nothing is tried after one second or after exactly two; the third
    // second brings the attempt.
    for (const int expected : {0, 0, 1}) {
        Frame(1);
        Pump();
        EXPECT_EQ(attempts, expected);
    }
    AwaitLink(2);
}

TEST_F(ConnectionTest, MovingTheClockWhileALinkIsLostKeepsItsRetryInterval) {
    int attempts = 0;
    net->onProConnected.Add(net, [&] { ++attempts; });
    net->SetReConnectInterval(2);
    // Aligned with the server's, or the device's own set.
    const std::function<void(double)> moves[] = {
        [](double hours) { TimeMgr::singleton()->SetTime(TimeMgr::singleton()->Now().AddHours(hours)); },
        [this](double hours) { clock.Set(clock.LocalNow().AddHours(hours)); },
    };
    for (const auto& move : moves)
        for (const double hours : {8.0, -8.0}) {
            attempts = 0;
            const int links = gate.link.linkCount();
            gate.Notify(INet::RequestCloseNet);
            AwaitLoss();
            // The clock moves after the loss, while the wait for the retry is running. Seconds one
            // and two must still pass without an attempt, whichever way the clock went.
            move(hours);
            for (const int expected : {0, 0, 1}) {
                Frame(1);
                Pump();
                EXPECT_EQ(attempts, expected) << hours;
            }
            AwaitLink(links + 1);
        }
}

TEST_F(ConnectionTest, OnlyTheLatestAttemptCounts) {
    // The temporary link takes a free port and is destroyed at the end of the statement, so
    // nothing listens there afterwards.
    const int deadPort = standin::GateLink(0).port();
    // The last attempt, number 49, is odd and goes to the gate. The 25 failing ones before it must
    // not disturb it when their outcome comes in late.
    for (int i = 0; i < 50; ++i)
        net->Connect("127.0.0.1", i % 2 == 0 ? deadPort : gate.port());
    EXPECT_EQ(Finish(net->SendR(ISample::Echo, 1)), 1);

    net->Connect("127.0.0.1", deadPort);
    Until([&] { return net->channel()->IsClosed(); });
    EXPECT_TRUE(log.Saw("OnConnectCallback channel error"));
    EXPECT_TRUE(log.Saw(Format("connect to addr:127.0.0.1:{0}", deadPort)));
    // An IPv6 end point shows its address in brackets, so that the port stands apart.
    net->Connect("::1", deadPort);
    Until([&] { return net->channel()->IsClosed(); });
    EXPECT_TRUE(log.Saw(Format("connect to addr:[::1]:{0}", deadPort)));

    net->Set("127.0.0.1", gate.port());
    // An address that cannot be read leaves the end point set before it in force, so the reconnect
    // still reaches the gate.
    net->Set("no address", 1);
    net->UpdateReConnect();
    EXPECT_EQ(Finish(net->SendR(ISample::Echo, 2)), 2);
}

TEST_F(ConnectionTest, AnAttemptThatHangsIsGivenUpByItsOwnTimeOutOnly) {
    const FullListener full;
    auto& channel = static_cast<TcpClientChannel&>(*net->channel());
    channel.connectTimeOut = 5;
    net->Set("127.0.0.1", full.port);
    net->Connect();
    // The second attempt starts 3 seconds after the first. At 5 seconds the first one's time is
    // up, but the second has used just 2 of its own 5; at 8 it runs out too.
    Frame(3);
    net->Connect();
    Frame(2);
    EXPECT_EQ(channel.state(), TcpClientChannel::eState::Connecting) << "the abandoned attempt's time-out has passed";
    EXPECT_FALSE(log.Saw("connect time out"));
    Frame(3);
    EXPECT_TRUE(channel.IsClosed());
    EXPECT_TRUE(log.Saw("connect time out"));

    net->Connect();
    Frame(3);
    net->Set("127.0.0.1", gate.port());
    net->Connect();
    AwaitLink(2);
    // Six seconds after the hanging attempt began, its limit of 5 has passed, and the link made
    // meanwhile must be untouched.
    Frame(3);
    EXPECT_EQ(Finish(net->SendR(ISample::Echo, 3)), 3);
    EXPECT_EQ(gate.link.linkCount(), 2);
}

TEST_F(ConnectionTest, ANameIsLookedUpElevenTimes) {
    using HostLookup::ParseIP;
    // Atomic, so that the count holds on whichever thread a lookup runs.
    std::atomic<int> asked = 0;
    const auto failing = [&](const std::string&) -> List<std::string> {
        ++asked;
        Throw(ErrorKind::Io, "no such host");
    };
    // An address in figures is brought to its short form at once, without a lookup: the 11 counted
    // below all belong to the name.
    EXPECT_EQ(ParseIP("0:0::1", failing).Result(), "::1");
    EXPECT_EQ(Await(ParseIP("gate.invalid", failing)), "");
    EXPECT_EQ(asked, 11);
    log.ExpectError("ParseIP ip=gate.invalid, error=no such host");
    EXPECT_THAT(Await(ParseIP("localhost")), testing::AnyOf("127.0.0.1", "::1"));
}

TEST_F(ConnectionTest, AServiceConnectionRegistersWhatItsPeerServes) {
    const auto apps = AppNetMgr::singleton();
    const auto service = Entity::root()->AddChild("peer")->AddComponent<ServiceClientComponent>(net, 7);
    const auto servers = [&](int type) {
        return apps->GetOrCreateGroup(2)->GetOrCreateAppListByType(type)->serviceTable;
    };
    // Announces the peer as app 7 of group 2 and waits until the client has taken over its list of
    // types. The run flag tells one run of the peer from the next.
    const auto start = [&](const char* runFlag, List<int> types) {
        const auto peer = New<AppInfo>();
        peer->app_id = 7;
        peer->group_id = 2;
        peer->run_flag = runFlag;
        gate.Notify(INetTypeReciver::Start, peer, types);
        Until([&] { return service->peerNetTypes() == types; });
    };

    // The gate leaves this ping unanswered, so it stays in the queue and shows whether an
    // announcement clears it.
    gate.Withhold(ISample::Ping);
    service->SendR(ISample::Ping);
    start("first", {30, 31});
    // The same run again: type 30 is gone, 31 stays and 32 is new, and the pending ping is kept.
    start("first", {31, 32});
    EXPECT_TRUE(servers(30).empty() && servers(31).contains(7) && servers(32).contains(7));
    EXPECT_EQ(service->messageQueue->allMsgs().size(), 1u);

    // Another run flag means that the peer has started afresh, so calls that waited on the earlier
    // run are dropped with its types.
    start("second", {33});
    EXPECT_TRUE(servers(31).empty() && servers(33).contains(7));
    EXPECT_TRUE(service->messageQueue->allMsgs().empty());

    service->DestroyImmediately();
    EXPECT_TRUE(!apps->GetApp(7) && servers(33).empty());
}

} // namespace
} // namespace game
