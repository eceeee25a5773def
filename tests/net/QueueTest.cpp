// Two connections joined back to back, without sockets, so that each delivery is a step of the test.

#include "base/File.h"
#include "base/Format.h"
#include "framework/entity/Entity.h"
#include "framework/log/FileLog.h"
#include "framework/log/Logger.h"
#include "net/calls/CallHelp.h"
#include "net/connection/MessageProcessor.h"
#include "net/messages/MessageAlloc.h"
#include "net/reports/MessageReport.h"
#include "net/targets/NetObjectComponant.h"
#include "records/login/Remote.h"
#include "records/services/NetTargetID.h"
#include "tests/net/support/NetTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// Client and server are two plain ends, a and b. What an end sends gathers as bytes in its wire
// until the test carries it over, so a test decides what arrives, when, and whether at all.
class QueueTest : public NetTest {
protected:
    class End : public NetQueueBaseObject {
    public:
        using NetQueueBaseObject::ClearTempData;

        // Takes the place of a socket: the messages are written out as frames, so they pass
        // through the real encoding on their way.
        void OnProcessSendMessageUnSafe(std::span<const MessageRef<>> msgs) override {
            for (const MessageRef<>& msg : msgs)
                wire += FrameOf(msg);
        }

        std::string wire;
    };

    // Both ends start with a queue and a finished handshake. The receiver is on b alone, so calls
    // go from a to b and answers come back.
    QueueTest() {
        for (const Ref<End>& end : {a, b}) {
            end->Attach(New<MessageQueue>());
            end->SuccessHandshake();
        }
        b->targetSet.RegReciver(reciver);
    }

    /// What `from` has sent, taken off the wire.
    static std::vector<MessageRef<>> Sent(const Ref<End>& from) {
        // Messages go out in a pass of the processor, which has to run before the wire is read.
        // The wire is emptied as it is read, so each frame is taken once, and a test can lose
        // frames by ignoring what this returns.
        MessageProcessor::singleton()->ProcessMessages();
        return Decode(std::exchange(from->wire, {}));
    }
    static void Deliver(const Ref<End>& from, const Ref<End>& to) {
        for (const MessageRef<>& msg : Sent(from))
            to->ProcessReciveMessageUnSafe(msg);
    }
    // Two rounds carry a call to its end: the call goes over and its result comes back, then the
    // acknowledgement goes over.
    void Exchange() {
        for (int i = 0; i < 2; ++i) {
            Deliver(a, b);
            Deliver(b, a);
        }
    }
    static std::vector<uint32_t> IdsOf(const auto& messages) {
        std::vector<uint32_t> ids;
        for (const MessageRef<>& msg : messages)
            ids.push_back(msg->id());
        return ids;
    }

    const Ref<End> a = New<End>();
    const Ref<End> b = New<End>();
    const Ref<SampleReciver> reciver = New<SampleReciver>();
};

TEST_F(QueueTest, ACallIsConfirmedByItsResultAndThatByAnAcknowledgement) {
    const Task<int> echo = a->SendR(ISample::Echo, 5);
    a->Send(ISample::Echo, 6);
    Deliver(a, b);
    // b keeps its result until a has acknowledged it. The plain Send asks for no answer and leaves
    // nothing behind.
    EXPECT_THAT(IdsOf(b->messageQueue()->allMsgs()), ElementsAre(1));
    EXPECT_FALSE(echo.IsCompleted());

    Exchange();
    EXPECT_EQ(echo.Result(), 5);
    EXPECT_EQ(reciver->echoed, (List<int>{5, 6}));
    EXPECT_TRUE(a->messageQueue()->allMsgs().empty() && b->messageQueue()->allMsgs().empty());
}

TEST_F(QueueTest, IdsWrapPastPendingOnesAndResendingKeepsTheOrder) {
    a->SendR(ISample::Ping);
    a->SendR(ISample::Ping);
    // The next call takes the highest id. After it the count wraps, passing over 0, which marks
    // messages without an answer, and over 1 and 2, which are still pending, so the last call gets
    // 3.
    a->messageQueue()->willSendID = UINT32_MAX;
    a->SendR(ISample::Ping);
    a->Send(ISample::Ping);
    a->ClearTempData();
    a->SendR(ISample::Ping);
    // Just the plain Send goes out, with id 0; the numbered calls wait for ReSendAll.
    EXPECT_THAT(IdsOf(Sent(a)), ElementsAre(0));

    a->messageQueue()->ReSendAll(*a);
    // The order is that of the calls, not of their ids: 3 comes after the highest id because it
    // was made later.
    EXPECT_THAT(IdsOf(Sent(a)), ElementsAre(1, 2, UINT32_MAX, 3));
}

TEST_F(QueueTest, AnAcknowledgementCompletesExactlyTheCallsItNames) {
    List<std::pair<bool, int>> results;
    for (int i = 0; i < 3; ++i)
        a->SendR(ISample::Echo, 5).SetCallback([&](bool bConvSucc, int value) { results.Add({bConvSucc, value}); });
    // The acknowledgement comes before any result. Calls 1 and 3 end at once, with false and no
    // value, while 2 stays and gets its 5 from the exchange.
    a->ProcessReciveMessageUnSafe(Decode("09 00 00 00 03 02 01 00 00 00 03 00 00 00")[0]);
    EXPECT_THAT(IdsOf(a->messageQueue()->allMsgs()), ElementsAre(2));

    Exchange();
    EXPECT_THAT(results, ElementsAre(std::pair(false, 0), std::pair(false, 0), std::pair(true, 5)));
    EXPECT_TRUE(b->messageQueue()->allMsgs().empty());
}

TEST_F(QueueTest, ARepeatedCallIsAnErrorExceptInTheHandshake) {
    a->SendR(ISample::Echo, 1);
    // Keeps the decoded call, so that the same message with the same id can be handed over again
    // and again.
    const MessageRef<> call = Sent(a)[0];
    b->ProcessReciveMessageUnSafe(call);
    EXPECT_ERROR(b->ProcessReciveMessageUnSafe(call), DuplicateKey);
    // During a handshake a peer may resend what has already arrived, so the repeat is passed over
    // without an error and without running again.
    b->StartHandshake();
    b->ProcessReciveMessageUnSafe(call);
    EXPECT_EQ(reciver->echoed.Count(), 1);

    Exchange();
    b->ProcessReciveMessageUnSafe(call);
    EXPECT_EQ(reciver->echoed.Count(), 2) << "the id is free once its result has been confirmed";
}

TEST_F(QueueTest, FailedHandlersAnswerWithoutAValueAndMissingReceiversNotAtAll) {
    // Three ways to fail: a handler that throws, an interface whose receiver has no handler for
    // this method, and one with no receiver at all. The first two are answered, so the caller goes
    // on with a default value; the third stays pending.
    const Task<int> failed = a->SendR(ISample::Echo, -1);
    const Task<> unbound = a->SendR(ISample::Lists, {}, {});
    const Task<> unheard = a->SendR(IGateServer::SuccessHandshake);
    Exchange();
    log.ExpectError("OnMessageError recive message Call id:1.Game.Tests.ISample.Echo(-1)");
    log.ExpectError("has no handler for Game.Tests.ISample.Lists");
    log.ExpectError("process message Invoke target null");
    EXPECT_EQ(failed.Result(), 0);
    EXPECT_TRUE(unbound.IsCompleted());
    EXPECT_FALSE(unheard.IsCompleted());
}

TEST_F(QueueTest, AReplyTellsAnAnswerFromNone) {
    // Without Reply, a failed call and an answer of zero would both read 0. The optional keeps
    // them apart.
    const Task<std::optional<int>> answered = a->SendR(ISample::Echo, 0).Reply();
    const Task<std::optional<int>> failed = a->SendR(ISample::Echo, -1).Reply();
    Exchange();
    log.ExpectError("OnMessageError recive message Call id:2.Game.Tests.ISample.Echo(-1)");
    EXPECT_EQ(answered.Result(), std::optional(0)) << "a zero that the server gave is an answer";
    EXPECT_EQ(failed.Result(), std::nullopt);

    // No exchange is needed here: an unknown method ends on the calling side, before anything is
    // sent.
    EXPECT_EQ(a->SendR(IAccountServer::GetPlayers).Reply().Result(), std::nullopt);
    log.ExpectError("send message not find method Game.NetInterfaces.IAccountServer.GetPlayers");
}

TEST_F(QueueTest, AnAsynchronousHandlerIsAnsweredWhenItEnds) {
    const Task<Ref<GateInfo>> found = a->SendAsync(ISample::Find, "x");
    Exchange();
    EXPECT_FALSE(found.IsCompleted());
    const auto gate = New<GateInfo>();
    gate->app_id = 9;
    // The first call is waiting on this source. It is swapped for a fresh one before it completes,
    // so that the second Find gets a source of its own.
    std::exchange(reciver->found, {}).SetResult(gate);

    const Task<Ref<GateInfo>> faulted = a->SendAsync(ISample::Find, "y");
    // The source has failed before the second call arrives, so the caller sees a handler that ends
    // in an error, which reaches it as null.
    reciver->found.SetError(std::make_exception_ptr(Error("broken")));
    Exchange();
    log.ExpectError("broken");
    EXPECT_EQ(found.Result()->app_id, 9);
    EXPECT_TRUE(faulted.Result().IsNull());
}

TEST_F(QueueTest, AResultOfAnotherTypeCountsAsNone) {
    const Task<Ref<GateInfo>> found = a->SendAsync(ISample::Find, "x");
    // The answer is handed to a directly and b never sees the call. Its value does not fit the
    // GateInfo that Find returns, so the call completes with null.
    a->ProcessReciveMessageUnSafe(Decode("0e 00 00 00 02 08 00 00 00 01 00 00 00 01 15 00 00 08 05")[0]);
    EXPECT_TRUE(found.Result().IsNull());
}

TEST_F(QueueTest, OnlyTheLastHookOfACallIsTold) {
    AsyncCall<int> call = a->SendR(ISample::Echo, 5);
    call.SetCallback([](bool, int) { ADD_FAILURE(); });
    // Asking for the task takes the place of the callback set before it, which would fail the test
    // if it ran. Asking again gives the same task and not another hook.
    const Task<int> task = call.task();
    EXPECT_EQ(call.task(), task);
    // A hook that throws is logged, and its call still leaves the queue.
    a->SendR(ISample::Ping).SetCallback([] { Throw(ErrorKind::General, "hook failed"); });
    Exchange();
    log.ExpectError("hook failed");
    EXPECT_EQ(task.Result(), 5);
    EXPECT_TRUE(a->messageQueue()->allMsgs().empty());
}

TEST_F(QueueTest, AnUnknownMethodCompletesAtOnce) {
    EXPECT_TRUE(a->SendR(IAccountServer::GetPlayers).task().Result().IsEmpty());
    log.ExpectError("send message not find method Game.NetInterfaces.IAccountServer.GetPlayers");
    EXPECT_TRUE(Sent(a).empty());
}

// Waits for an answer that never comes. The coroutine's frame owns pinned, so the object lives
// exactly as long as the wait; the line after the wait must not be reached.
Task<> AwaitPing(Ref<NetQueueBaseObject> net, Ref<Object> pinned) {
    co_await net->SendR(ISample::Ping);
    ADD_FAILURE();
}

TEST_F(QueueTest, AResultMayClearTheQueueWhichEndsTheOtherWaits) {
    Task<int> next;
    a->SendR(ISample::Ping).SetCallback([&] {
        // Runs while the first ping's result is being handled. Clearing starts the ids again, so
        // the new call gets id 1, the same as the call being answered, and must not be completed
        // by that result.
        a->messageQueue()->Clear();
        next = a->SendR(ISample::Echo, 3);
    });
    Deliver(a, b);
    Ref<Object> pinned = New<Object>();
    const Weak<Object> watch = pinned;
    AwaitPing(a, std::move(pinned));
    // Takes the second ping off the wire and drops it, so b has no answer for it and the clearing
    // alone can end its wait.
    Sent(a);

    Deliver(b, a);
    // Clearing the queue destroyed the waiting coroutine, and with it the last reference to the
    // object.
    EXPECT_FALSE(watch);
    EXPECT_THAT(IdsOf(a->messageQueue()->allMsgs()), ElementsAre(1));
    EXPECT_FALSE(next.IsCompleted());
}

TEST_F(QueueTest, WhatHappensBeforeThereIsAQueueWaitsForIt) {
    const auto late = New<End>();
    late->targetSet.RegReciver(reciver);
    // With no queue yet, this call can get no id and has to wait, as must a received call that
    // needs an answer. A plain message needs neither, so 2 is handled before 1.
    late->SendR(ISample::Ping);
    a->SendR(ISample::Echo, 1);
    a->Send(ISample::Echo, 2);
    Deliver(a, late);
    EXPECT_EQ(reciver->echoed, List<int>{2});

    late->Attach(New<MessageQueue>());
    EXPECT_EQ(reciver->echoed, (List<int>{2, 1}));
    // The late end's own ping, and its result for the echo of 1, both unconfirmed.
    EXPECT_EQ(late->messageQueue()->allMsgs().size(), 2u);
}

TEST_F(QueueTest, ACallbackArgumentIsAnsweredAnyNumberOfTimesForThirtySeconds) {
    List<int> heard;
    // A null callback arrives as an empty one; the other arrives as a function that sends its
    // argument back to a.
    a->SendR(ISample::Watch, nullptr, [&](int value) { heard.Add(value); });
    Exchange();
    EXPECT_FALSE(reciver->watchers[0]);
    reciver->watchers[1](1);
    // The time runs from the call and is not renewed by use: at 29 seconds the callback is heard,
    // and at 31, two seconds after that use, it is not.
    Frame(29);
    reciver->watchers[1](2);
    Exchange();
    Frame(2);
    reciver->watchers[1](3);
    Exchange();
    EXPECT_EQ(heard, (List<int>{1, 2}));
    EXPECT_TRUE(b->messageQueue()->allMsgs().empty());
}

struct Logic : NetComponant, INetClientOprator, IInvokeMessageContext {
    void BindPushes(PushTable& pushes) override { pushes.On<&Logic::Ping>(ISample::Ping); }
    // Notes the context while the call runs, then throws, so that the test can see whether the
    // context is cleared after a failure too.
    void Ping() {
        seen = Format("{0} {1}", opGuid.app_id, msg->id());
        Throw(ErrorKind::General, "handler failed");
    }

    std::string seen;
};

TEST_F(QueueTest, PushesReachTheLatestComponentOfANetObjectWithTheirContext) {
    const Ref<Entity> player = Entity::root()->AddChild("player");
    const auto earlier = player->AddComponent<Logic>();
    const auto netObject = player->AddComponent<NetObjectComponant>();
    const auto later = player->AddComponent<Logic>();
    // The component added before the net object is tied to it as well, so the order of adding does
    // not decide that.
    EXPECT_TRUE(earlier->netObject == netObject);
    // Sends the lookup of a call's target through the player's net object and not through the
    // connection's own set.
    b->messageQueue()->SetCustomTargetFun(
        [=](auto&, auto&, auto& call) { return netObject->targetSet.FindTarget(call); });

    const auto target = New<NetTargetObjectNetGuid>();
    target->netGuid.app_id = 12;
    const auto call = CallHelp::make(ISample::Ping);
    call->targetID = target;
    a->SendR(call);
    Exchange();
    log.ExpectError("handler failed");
    // The target's app id and the id of the message, as the handler saw them.
    EXPECT_EQ(later->seen, "12 1");
    EXPECT_TRUE(later->opGuid.app_id == -1 && !later->msg);
}

/// Stands for two receivers, of which a call's target picks one.
struct TwoRecivers : Object, INetReciver, IMessageCustomInvokeTarget, IMessageInvokeTarget {
    void BindPushes(PushTable&) override {}
    // Both members are of one type, so the handlers of the first describe either. Passing this as
    // the finder leaves the choice of the instance to FindTarget, call by call.
    List<InvokeTargetInfo> InvokeTargetTypes() override {
        PushTable handlers;
        members[0]->BindPushes(handlers);
        return {{handlers, this}};
    }
    // The target's id is the index into members, so it has to be 0 or 1.
    Ref<Object> FindTarget(const RemoteInterface&, const Ref<NetTargetID>& targetID) override {
        return members[Cast<NetTargetIntID>(targetID)->id];
    }

    const List<Ref<SampleReciver>> members{New<SampleReciver>(), New<SampleReciver>()};
};

TEST_F(QueueTest, AFinderPicksTheReceiverOfEachCall) {
    const auto pair = New<TwoRecivers>();
    b->targetSet.RegReciver(pair);
    const auto target = New<NetTargetIntID>();
    target->id = 1;
    const auto call = CallHelp::make(ISample::Echo, 5);
    call->targetID = target;
    a->SendR(call);
    Exchange();
    // The receiver registered by the fixture handles the same interface, yet the call goes to the
    // member that its target names.
    EXPECT_TRUE(reciver->echoed.IsEmpty() && pair->members[0]->echoed.IsEmpty());
    EXPECT_EQ(pair->members[1]->echoed, List<int>{5});
}

TEST_F(QueueTest, AConnectionStillSendsAfterItsPassWasCalledOff) {
    a->SendR(ISample::Ping);
    // Drops the pass in which the first ping was to go out. The ping stays with its connection,
    // and the next send has to ask for a new pass, which then takes both.
    MessageProcessor::singleton()->Clear();
    EXPECT_TRUE(Sent(a).empty());
    a->SendR(ISample::Ping);
    EXPECT_THAT(IdsOf(Sent(a)), ElementsAre(1, 2));
}

TEST_F(QueueTest, TheReportListsHeavyTrafficAndSlowCallsOncePerPeriod) {
    // A unit changes above 1024 of the smaller one and not at it: 1 << 20 bytes still read 1024KB,
    // while 3 << 19, half as much again, read 1.5MB.
    EXPECT_EQ(MessageReport::SizeText(1023) + MessageReport::SizeText(1 << 20) + MessageReport::SizeText(3 << 19),
              "1023B1024KB1.5MB");
    std::string report;
    const std::string folder = Directory::CreateTemporary();
    Logger::SetLogCreater([&](const std::string& name) { return New<FileLog>(folder + "/" + name, false); });
    const auto reports = PerformanceReportMgr::singleton();
    reports->log()->onLog().Add(reciver, [&](eLogLevel, std::string_view text) { report += text; });
    reports->Start(60);
    reports->AddReport<MessageReport>([](MessageReport& added) { added.Init(10, 20, 20); });

    // Moves the clock within the handler, so each ping takes exactly 11 milliseconds and the
    // longest and the average time agree.
    reciver->onPing = [&] { clock.Advance(0.011); };
    a->Send(ISample::Ping);
    a->Send(ISample::Ping);
    a->Send(ISample::Echo, 1);
    Exchange();
    Frame(60);
    EXPECT_THAT(report, testing::HasSubstr("total recive 44B\r\n"));
    // Two pings of 14 bytes make 28 of the 44 received. The echo's remaining 16 are in the total
    // but get no entry.
    EXPECT_THAT(report, testing::HasSubstr("MethodName=Ping\r\nAllSize=28B\r\nPackageCount=2\r\nAvgSize=14B\r\n"));
    EXPECT_THAT(report, testing::HasSubstr("total send 29B\r\n"));
    EXPECT_THAT(report, testing::HasSubstr("call  max time:0.011 ,avg:0.011, method:Game.Tests.ISample.Ping"));
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("Echo")));
    // The counts start again once a period is reported, which is why the next one, without
    // traffic, writes nothing.
    EXPECT_EQ(RemotingTypeCatchMgr::singleton()->FindMethod(ISample::Echo)->CallCount, 0);

    report.clear();
    Frame(60);
    EXPECT_EQ(report, "");
    Logger::Stop();
    // The creator refers to the local folder, so it has to be replaced before this function ends.
    Logger::SetLogCreater(nullptr);
    Directory::Remove(folder);
}

} // namespace
} // namespace game
