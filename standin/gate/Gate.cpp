/*
 * Plays the server's end of a message link from inside Poll: bytes are decoded into messages,
 * Process sorts them into calls, results and acknowledgements, and a call goes on through Run,
 * RunHandler and Conclude. Answers and reliable pushes leave by SendReliably and stay in
 * `unconfirmed` until Confirm takes them out, while acknowledgements and notifications are written
 * once and not kept. After a reconnect, Resume sends the kept messages again. `session`, `lost`
 * and `awaitingVerify` decide whether a message is run, written at once, held back or dropped.
 */
#include "standin/gate/Gate.h"

#include "base/Format.h"
#include "base/Log.h"
#include "net/calls/CallHelp.h"
#include "net/messages/MessageAlloc.h"
#include "net/registry/RemoteRegistry.h"
#include "records/login/Remote.h"
#include "records/services/Remote.h"

namespace game::standin {

namespace {

template <class T>
const T& ArgumentOf(const MessageCall& call, size_t index) {
    // The cast is unchecked: T has to be exactly the type that the method declares for this
    // parameter.
    return *static_cast<const T*>(call.runParams().values()[index].data());
}

} // namespace

// `registry` is declared before `decoder`, so it already holds the moved pointer when the decoder
// is built from it.
Gate::Gate(Ref<RemoteRegistry> remoteRegistry, int port)
    : link(port), registry(std::move(remoteRegistry)), decoder(registry) {
    On(INet::Active, [this] { Notify(INet::ActiveR); });
    On(INet::RequestCloseNet, [this] { link.Cut(); });
    On(IGateServer::Verify, [this] { Notify(IGateClient::SuccessHandshake); });
}

Gate::~Gate() = default;

void Gate::Poll(int milliseconds) {
    if (milliseconds > 0)
        link.Wait(milliseconds);
    onPoll.Raise();
    while (link.Accept()) {
        // A frame cut off halfway on the old link must not be joined to the first bytes of the new
        // one.
        decoder.Clear();
        awaitingVerify = !unconfirmed.empty();
    }
    const auto decode = [this](ByteView bytes) { decoder.OnRecive(bytes, [this](const auto& msg) { Process(msg); }); };
    // A failure here costs the client its link but not its session: `unconfirmed` stays, so a
    // later Verify can still resume.
    if (!RunGuarded("stand-in gate", [&] { link.Receive(decode); }))
        link.Cut();
    if (std::exchange(ranCalls, false))
        onCallsRun.Raise();
    link.Flush();
}

void Gate::ReportOnce(std::string_view where) {
    // A handler that fails at every poll fails for the same cause: once told, it is not told again, and the others
    // go on. The causes kept are bounded, and past the bound one line says that no more are told.
    const int count = reported.Count();
    if (count > ReportedLimit)
        return;
    if (count == ReportedLimit) {
        // The empty entry lifts the count from 256 to 257, so the next failure returns at the
        // first test. It cannot match a real cause, whose text holds at least the colon.
        reported.Add({});
        console::Error(Format("{0}: past {1} causes of failure, no more are told", where, ReportedLimit));
        return;
    }
    std::string text = std::string(where) + ": " + ErrorText(std::current_exception());
    if (reported.Add(text))
        console::Error(text);
}

void Gate::SetHandler(const MethodBase& method, CallHandler handler) {
    handlers.Set(&method, std::make_shared<CallHandler>(std::move(handler)));
}

void Gate::Withhold(const MethodBase& method) {
    // RunHandler waits for this task, which nothing can finish, so Conclude is not reached. The
    // call's id stays in `runIds`, and a repeat of it is ignored too.
    SetHandler(method, [](const CallFrame&) { return Reply{.work = TaskSource<>().task()}; });
}

void Gate::AnswerWithoutValue(const MethodBase& method) {
    SetHandler(method, [](const CallFrame&) { return Reply(); });
}

int Gate::CountOf(const MethodBase& method) const {
    return static_cast<int>(
        std::ranges::count_if(calls, [&](const auto& received) { return received.call->Is(method); }));
}

void Gate::Process(const Ref<IMessage>& msg) {
    if (const Ref<MessageCall> call = As<MessageCall>(msg))
        return Run(call, std::nullopt);
    if (const Ref<MessageSerialNumber> acknowledgement = As<MessageSerialNumber>(msg)) {
        for (const uint32_t id : acknowledgement->ReslutIds)
            Confirm(id, {});
        return;
    }

    if (const Ref<MessageCallResult> result = As<MessageCallResult>(msg))
        Confirm(result->resultMsgID(), result->result());
    // A result that has an id is acknowledged as well as confirmed. The acknowledgement goes out
    // without an id, so it asks for none in return.
    if (msg->isValidateID()) {
        const MessageRef<MessageSerialNumber> acknowledgement = MessageAlloc::CreateMessageSerialNumber();
        acknowledgement->Add(msg->id());
        WriteFrame(*acknowledgement);
    }
}

void Gate::Run(const MessageRef<MessageCall>& call, std::optional<int> appId) {
    // A call with an id belongs to the session that was forgotten.
    if (call->isValidateID() && (lost || !runIds.Add(call->id())))
        return;
    call->transe_to_run(nullptr);
    ranCalls = true;
    if (recordCalls)
        calls.Add({call, appId});

    if (call->Is(IGateServer::Verify)) {
        const bool firstLogin = ArgumentOf<bool>(*call, 0);
        if (lost && !firstLogin)
            return Notify(IGateClient::VerifyCallBack, eVerifyResult::MustUseFirstLogin, {});
        // The kept messages are written here, before the handler below confirms the handshake, so
        // the client receives them first.
        Resume(firstLogin);
    }
    RunHandler(call);
    // The call inside is run after the outer one and by the same rules: its own id is checked for
    // a repeat and gets its own answer.
    if (call->Is(IGateServer::SendToServer))
        Run(ArgumentOf<Ref<MessageCall>>(*call, 1), ArgumentOf<int>(*call, 0));
}

void Gate::RunHandler(const MessageRef<MessageCall>& call) {
    const MethodCallInfo& method = *call->method();
    Reply reply;
    if (const auto handler = handlers.Get(&method.method))
        RunGuarded("stand-in handler",
                   [&] { reply = (*handler)({nullptr, call->runParams().values(), method.returnType}); });

    // With no handler, or one that threw, `reply` is still empty and the call is answered without
    // a value.
    if (!reply.work)
        return Conclude(*call, reply);
    reply.work->Then(Bind(this, [this, call, reply, asked = session] {
        // A call asked in session 1 whose task finishes after the next first login finds session 2
        // and gets no answer, since the new client may use the same id for another call.
        if (asked == session)
            Conclude(*call, reply);
    }));
}

void Gate::Conclude(const MessageCall& call, const Reply& reply) {
    Value value;
    // Finish runs even for a call without an id, which then gets no answer. If it throws, `value`
    // stays empty and is sent so.
    RunGuarded("stand-in handler", [&] { value = reply.Finish(); });
    if (!call.isValidateID())
        return;
    const MessageRef<MessageCallResult> result = MessageAlloc::CreateMessageCallResult();
    result->Init(call.id(), call.method(), std::move(value));
    SendReliably(result);
}

void Gate::Resume(bool firstLogin) {
    awaitingVerify = false;
    if (firstLogin) {
        ++session;
        lost = false;
        runIds.Clear();
        unconfirmed.clear();
        bytesKept = 0;
    }
    // The map is ordered by id, so the messages go out again in their first order and under their
    // old ids. After a first login it is empty.
    for (const auto& [id, kept] : unconfirmed)
        WriteFrame(*kept.msg);
}

void Gate::Confirm(uint32_t id, const Value& result) {
    // Taking the entry out first makes a second confirmation of the same id do nothing, so its
    // bytes are subtracted once.
    const auto entry = unconfirmed.extract(id);
    if (entry.empty())
        return;
    const Kept& kept = entry.mapped();
    bytesKept -= kept.bytes;
    if (const Ref<MessageCallResult> answer = As<MessageCallResult>(kept.msg.ref()))
        runIds.Remove(answer->resultMsgID());
    else
        Cast<MessageCall>(kept.msg.ref())->SetResult(result);
}

void Gate::Forget() {
    console::Warning(Format("stand-in gate: {0} messages of {1} bytes went unconfirmed; the link is closed and its "
                            "session forgotten",
                            unconfirmed.size(), bytesKept));
    link.Cut();
    lost = true;
    awaitingVerify = false;
    runIds.Clear();
    unconfirmed.clear();
    bytesKept = 0;
}

AsyncCallBase Gate::PushCall(const MethodBase& method, ArgumentAddresses arguments, bool reliable) {
    const MessageRef<MessageCall> call = CallHelp::Build(registry.get(), method, arguments);
    if (!call->iaValidata())
        Throw(ErrorKind::MissingKey, "the gate's registry does not know " + std::string(method.name));
    call->transe_to_serialize(nullptr);
    if (reliable)
        SendReliably(call);
    else
        WriteFrame(*call);
    return {call.ref(), call->method()->returnType};
}

void Gate::SendReliably(const MessageRef<>& msg) {
    if (lost)
        return; // nobody will ever confirm it
    msg->SetID(nextId++);
    // Behind older messages that have to wait for the client's Verify, it waits too.
    const size_t bytes = awaitingVerify ? FrameSize(*msg) : WriteFrame(*msg);
    // Without a link the bytes just written are gone, and this entry is what Resume sends later.
    unconfirmed.emplace(msg->id(), Kept{msg, bytes});
    bytesKept += bytes;
    // The bounds themselves are allowed: by default 65,536 messages may wait, and one more ends
    // the session.
    if (unconfirmed.size() > keptLimit || bytesKept > keptBytesLimit)
        Forget();
}

size_t Gate::WriteFrame(const IMessage& msg) {
    MessageExt::Write(frames, msg);
    // Measured before a duplicate is added, so `bytesKept` counts one copy. The stream has to be
    // empty on entry, or older bytes would be counted too.
    const size_t bytes = frames.Length();
    if (std::exchange(duplicateNext, false))
        MessageExt::Write(frames, msg);
    while (std::optional<BuffChunk> chunk = frames.PopFirstChunk())
        link.Write(chunk->bytes());
    return bytes;
}

size_t Gate::FrameSize(const IMessage& msg) {
    MessageExt::Write(frames, msg);
    const size_t bytes = frames.Length();
    // Left in the stream, these bytes would go out with the next frame.
    frames.Clear();
    return bytes;
}

} // namespace game::standin
