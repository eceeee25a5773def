#pragma once

#include "base/List.h"
#include "net/arguments/BaseTypeSerializer.h"
#include "net/arguments/ParamsTransform.h"
#include "net/messages/IMessage.h"
#include "records/remote/Method.h"

namespace game {

class RemotingTypeCatch;
struct CallbackAdapter;
struct RemoteMethodInfo;

/// How both ends name a method.
struct MethodKey {
    int mTypeKey;
    int mMethodKey;
};

/// Bytes and frames of one direction since the last report. Any thread may count.
struct Traffic {
    std::atomic<int64_t> bytes = 0;
    std::atomic<int64_t> frames = 0;
};

/// What the registry knows of one remote method. But for its statistics it never changes.
class MethodCallInfo : public Object {
public:
    /// A callback among the parameters.
    struct ActionInfo {
        /// Among the method's callbacks, and among all its parameters.
        uint8_t index;
        uint8_t param_index;
        const CallbackAdapter* adapter;
        ArrayTypesSerializer inParamsSerializer;
    };

    /// Throws when a parameter or the result has no wire form.
    MethodCallInfo(Ref<RemotingTypeCatch> remotingType, const RemoteMethodInfo& declaration,
                   const PublicSerializer& model, const List<const CallbackAdapter*>& callbackTypes);
    ~MethodCallInfo() override;

    MethodKey id() const;
    size_t paramCount() const { return args.size(); }
    /// "Game.Push.NetInterfaces.IPushServer.AskPushTopic"
    std::string ToString() const override;

    /// Switches debugShow on, unless the method or its interface declares it.
    void ShowMessage();

    // These count only while the interface is being reported on.
    void AddReciveSize(int64_t bytes) { Count(received, bytes); }
    void AddWriteSize(int64_t bytes) { Count(sent, bytes); }
    /// Notes how long handling a call took. Main thread only.
    void SetMethodTime(const Ref<IMessage>& call, int milliseconds);
    void ResetCallTimes();

    const MethodBase& method;
    const Ref<RemotingTypeCatch> remotingType;
    const std::span<const TypeInfo* const> args;
    /// Null when no value travels back.
    const TypeInfo* const returnType;
    const bool isAsync;
    bool debugShow;

    ArrayTypesSerializer inParamsSerializer;
    std::optional<BaseTypeSerializer> returnTypeSerializer;
    /// For the target that precedes the arguments.
    const BaseTypeSerializer customIDSerializer;
    std::vector<ActionInfo> actions;
    const ParamsTransform paramsTransform{*this};

    Traffic received;
    Traffic sent;
    int CallCount = 0;
    int CallTotalTimes = 0;
    int CallMaxTime = 0;
    MessageRef<> CallMaxMessage;

private:
    void Count(Traffic& traffic, int64_t bytes);
};

} // namespace game
