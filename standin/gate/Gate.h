#pragma once

// The stand-in for the gate and the servers behind it. It speaks real frames over TCP on loopback and is scripted with
// the constants that the client sends with:
//
//     gate.Answer(IBackPackServer::UseItem, false);
//     gate.On(IBackPackServer::SellItem, [this](Guid guid, int count) { Sell(bag->items.Get(guid), count); });
//     gate.Push(IBackPackClient::ChangeItemCount, guid, 0);
//     gate.CallsOf(IBackPackServer::UseItem);    // the arguments of each call so far
//     gate.link.Cut();                           // and the other faults of GateLink
//
// It has no thread: everything, the handlers too, happens inside Poll, so a test may look at it or change it between
// any two frames. A later script for a method replaces the earlier one.
//
// Unscripted, it answers every call that has an id without a value, and a heartbeat with its echo. It ignores a
// repeated id, and treats a tunnelled call like a direct one, answering both halves. It serves one client: a first
// Verify starts afresh, a later one has everything unconfirmed sent again, and either then confirms the handshake.
//
// What it keeps for the client to confirm is bounded. A client that lets more go unconfirmed is taken for lost: its
// link is closed and its session forgotten, and from then on only a first login is let in. A later Verify is refused
// with MustUseFirstLogin, and until the next first login nothing that carries an id is run or kept.

#include "base/Dict.h"
#include "base/Event.h"
#include "base/Set.h"
#include "net/calls/CallHandler.h"
#include "net/calls/Sender.h"
#include "net/messages/MessageCall.h"
#include "net/streams/ChunkedMemoryStream.h"
#include "net/transport/ChannelSink.h"
#include "standin/gate/GateLink.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace game::standin {

class Gate;

/// An event of the gate whose handlers run each on a guard of its own: one that fails is reported once for each cause,
/// however often it fails so, and stops none of the others.
class GuardedEvent {
public:
    GuardedEvent(Gate& gate, std::string_view where) : gate(gate), where(where) {}

    template <class Owner, class Function>
    EventToken Add(Owner* owner, Function function) {
        return event.Add(owner, Guard(std::move(function)));
    }
    template <class Owner, class Function>
    EventToken Add(const Ref<Owner>& owner, Function function) {
        return event.Add(owner, Guard(std::move(function)));
    }
    bool Remove(EventToken token) { return event.Remove(token); }
    void Raise() const { event.Raise(); }

private:
    template <class Function>
    auto Guard(Function function);

    Gate& gate;
    std::string_view where;
    Event<> event;
};

class Gate : public Object {
public:
    struct ReceivedCall {
        MessageRef<MessageCall> call;
        /// The application that it was tunnelled to, if any.
        std::optional<int> appId;
    };

    /// The registry must have been loaded from the same id file as the client's. Port 0 lets the system choose.
    explicit Gate(Ref<RemoteRegistry> registry, int port = 0);
    ~Gate() override;

    int port() const { return link.port(); }
    /// Accepts, receives, runs the handlers and sends. It first waits up to `milliseconds` for something to do.
    void Poll(int milliseconds = 0);
    /// Everything that it sent reliably has been confirmed.
    bool IsIdle() const { return unconfirmed.empty() && !link.HasUnsentBytes(); }
    /// How many messages wait for the client to confirm them.
    size_t keptCount() const { return unconfirmed.size(); }
    /// Its session was forgotten, and only a first login is let in.
    bool sessionLost() const { return lost; }

    /// The handler takes the method's arguments, or none. It gives the result, a Task to answer later, or nothing.
    template <class Signature, class Function>
    void On(const Method<Signature>& method, Function handler) {
        SetHandler(method, MakeCallHandler(method, std::move(handler)));
    }
    template <class Signature>
    void Answer(const Method<Signature>& method, typename Method<Signature>::Result result) {
        On(method, [result] { return result; });
    }
    /// Calls of the method are recorded but never answered.
    void Withhold(const MethodBase& method);
    /// Calls of the method are answered without a value and change nothing, as when the server's handler fails.
    void AnswerWithoutValue(const MethodBase& method);

    /// A reliable push, which waits for a link and is sent again until the client has answered it. One made inside a
    /// handler arrives before that handler's answer.
    template <class Result, class... Args>
    AsyncCallOf<Result(Args...)> Push(const Method<Result(Args...)>& method,
                                      const std::type_identity_t<Args>&... arguments) {
        return AsyncCallOf<Result(Args...)>(PushCall(method, {&arguments...}, true));
    }
    /// A push without an id, which is lost when there is no link.
    template <class Result, class... Args>
    void Notify(const Method<Result(Args...)>& method, const std::type_identity_t<Args>&... arguments) {
        PushCall(method, {&arguments...}, false);
    }
    /// The next frame is sent twice.
    void DuplicateNextFrame() { duplicateNext = true; }

    int CountOf(const MethodBase& method) const;
    template <class Result, class... Args>
    List<std::tuple<Args...>> CallsOf(const Method<Result(Args...)>& method) const {
        List<std::tuple<Args...>> found;
        for (const ReceivedCall& received : calls)
            if (received.call->Is(method)) {
                [[maybe_unused]] const Value* next = received.call->runParams().values().data();
                found.Add({*static_cast<const Args*>(next++->data())...});
            }
        return found;
    }

    GateLink link;
    /// At the start of every Poll, for answers that follow the clock.
    GuardedEvent onPoll{*this, "stand-in poll"};
    /// How many first logins there have been: a new one has a new player, whom nothing may be pushed to before its
    /// selection.
    int logins() const { return session; }
    /// At the end of a Poll that ran calls, before what they pushed is sent: for state that follows from what several
    /// features keep.
    GuardedEvent onCallsRun{*this, "stand-in calls run"};
    /// Runs `action`, and reports a failure instead of passing it on, each cause once however often it recurs: for
    /// what runs at every poll. Gives whether it succeeded.
    template <class Action>
    bool Guarded(std::string_view where, Action&& action) noexcept {
        try {
            std::forward<Action>(action)();
            return true;
        } catch (...) {
            ReportOnce(where);
            return false;
        }
    }
    /// The calls that were run, in order.
    List<ReceivedCall> calls;
    /// Switch it off where the gate runs for long.
    bool recordCalls = true;
    /// The most that may wait for the client to confirm it. A client that confirms as it goes keeps few messages
    /// here: a whole tour of the game peaks at 48 of 32 KB, at its login. One that sends 50,000 calls at once, as the
    /// call benchmark does, has as many answers in flight.
    size_t keptLimit = 65'536;
    size_t keptBytesLimit = size_t{4} << 20;

private:
    /// Reports the exception being handled, unless its cause has been reported already.
    void ReportOnce(std::string_view where);
    void SetHandler(const MethodBase& method, CallHandler handler);
    void Process(const Ref<IMessage>& msg);
    void Run(const MessageRef<MessageCall>& call, std::optional<int> appId);
    void RunHandler(const MessageRef<MessageCall>& call);
    void Conclude(const MessageCall& call, const Reply& reply);
    void Resume(bool firstLogin);
    void Confirm(uint32_t id, const Value& result);
    /// Past a bound: the link is closed and the session forgotten.
    void Forget();

    AsyncCallBase PushCall(const MethodBase& method, ArgumentAddresses arguments, bool reliable);
    void SendReliably(const MessageRef<>& msg);
    /// Both give the bytes of its frame.
    size_t WriteFrame(const IMessage& msg);
    size_t FrameSize(const IMessage& msg);

    const Ref<RemoteRegistry> registry;
    ChannelSink decoder;
    ChunkedQueueMemoryStream frames{BufferPool::BufferPool_4096()};
    /// Shared, so that a handler can replace itself and still keep its state from call to call.
    Dict<const MethodBase*, std::shared_ptr<CallHandler>> handlers;

    /// Counts first logins, so that a late answer does not reach the next client.
    int session = 0;
    /// The calls that were run and whose answers are not confirmed yet. After that the client may use an id again.
    Set<uint32_t> runIds;
    uint32_t nextId = 1;
    struct Kept {
        MessageRef<> msg;
        size_t bytes = 0;
    };
    std::map<uint32_t, Kept> unconfirmed;
    size_t bytesKept = 0;
    bool lost = false;
    /// Older messages are missing on this link, so new ones have to wait behind them.
    bool awaitingVerify = false;
    bool duplicateNext = false;
    bool ranCalls = false;
    /// The causes of failures reported, each once; past the bound nothing more is told.
    Set<std::string> reported;
    static constexpr int ReportedLimit = 256;
};

template <class Function>
auto GuardedEvent::Guard(Function function) {
    return [&gate = gate, where = where, function = std::move(function)]() mutable { gate.Guarded(where, function); };
}

} // namespace game::standin
