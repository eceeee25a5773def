#pragma once

#include "net/targets/MessageInvoker.h"

namespace game {

/// Finds the object that runs a received call, by the call's interface. Every connection has one, and so has the
/// player. It keeps no receiver alive.
class NetTargetSet {
public:
    /// Makes `target` the receiver of each interface of which it binds a method, in place of an earlier one. Throws
    /// for an interface that the registry does not know.
    void RegReciver(const Ref<INetReciver>& target);
    Ref<IMessageInvoker> AddReciver(const RemoteInterface& type, const Ref<INetReciver>& target);

    /// Null when the interface has no receiver.
    Ref<IMessageInvoker> FindTarget(const RemotingTypeCatch& type) const;
    /// For the interface of a received call.
    Ref<IMessageInvoker> FindTarget(const MessageCall& call) const;
    void Clear() { mRecivers.Clear(); }

    Event<const Ref<IMessageInvoker>&> onAddReciver;

private:
    Ref<IMessageInvoker> _addReciver(const Ref<IMessageInvoker>& invoker);

    /// Indexed by type id.
    List<Ref<IMessageInvoker>> mRecivers;
};

} // namespace game
