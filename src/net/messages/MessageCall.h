#pragma once

#include "net/arguments/Arguments.h"
#include "net/calls/AsyncCall.h"
#include "net/messages/IMessage.h"

namespace game {

class NetTargetID;
class TransformContext;
struct MethodBase;

/// A remote call: to the server, or a push from it.
class MessageCall final : public IMessage, public IMessageCall {
public:
    /// False, and nothing changes, without a method.
    bool Init(Ref<MethodCallInfo> method, Arguments arguments);
    bool Is(const MethodBase& declaration) const;

    // The arguments in run form and in wire form. They differ only for callbacks, which need the context.
    const Arguments& runParams() const { return runArguments; }
    const Arguments& wireParams() const { return mParams; }
    /// Before it is sent.
    void transe_to_serialize(TransformContext* context);
    /// Before it is invoked.
    void transe_to_run(TransformContext* context);
    void ClearNetContontParams() { mParams = {}; }

    template <class T>
    Ref<T> GetCustomID() const {
        return As<T>(targetID);
    }

    bool hasResult() const { return mHasResult; }
    /// Runs the hook, then OnResult, then completes the task. One that throws keeps the later ones from running.
    void SetResult(Value value);
    void OnResultSimple(Action<const Value&> hook) override;
    Task<Value> task() override;
    void Cancel() const { Invoke(onCancel); }

    MessageType GetMsgType() const override { return MessageType::Call; }
    bool iaValidata() const override { return !mMethod.IsNull(); }
    std::string contexInfo() const override;
    void Load(BinaryReader& reader, const RemoteRegistry& registry) override;
    void Save(BinaryWriter& writer) const override;
    void Read(RecordReader& reader, const RemoteRegistry& registry) override;
    void Write(RecordWriter& writer) const override;

    /// The object on the receiving side that the call addresses, if any.
    Ref<NetTargetID> targetID;
    Action<MessageCall&, const Value&> OnResult;
    /// Runs when the queue that holds the call is cleared.
    Action<> onCancel;

private:
    void Destroy() override;
    void SetMethod(Ref<MethodCallInfo> method);
    void ReadTarget(RecordReader& reader, const RemoteRegistry& registry);
    void WriteFields(RecordWriter& writer) const;

    Arguments mParams;
    Arguments runArguments;
    /// A call among the arguments may be answered before this one, which then still has to be able to send it again.
    std::vector<MessageRef<MessageCall>> nestedCalls;
    /// Survives the reset, for the log.
    const MethodBase* mLastMethod = nullptr;

    bool mHasResult = false;
    Value result;
    Action<const Value&> _OnResultSimple;
    std::optional<TaskSource<Value>> mTaskSource;
};

} // namespace game
