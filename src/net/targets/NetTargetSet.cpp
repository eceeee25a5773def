#include "net/targets/NetTargetSet.h"

#include "framework/log/MyLog.h"
#include "net/messages/MessageCall.h"
#include "net/registry/RemotingTypeCatchMgr.h"

namespace game {

namespace {

Ref<RemotingTypeCatch> EntryOf(const RemoteInterface& type) {
    return RemotingTypeCatchMgr::singleton()->FindByType(type);
}

} // namespace

void NetTargetSet::RegReciver(const Ref<INetReciver>& target) {
    PushTable handlers;
    target->BindPushes(handlers);
    for (const RemoteInterface* type : handlers.Interfaces())
        _addReciver(New<MessageReciver>(EntryOf(*type), handlers, target.object()));

    if (const auto custom = As<IMessageCustomInvokeTarget>(target))
        for (const InvokeTargetInfo& info : custom->InvokeTargetTypes())
            for (const RemoteInterface* type : info.type.Interfaces())
                _addReciver(New<MessageInvoker>(EntryOf(*type), info.type, info.findTarget));
}

Ref<IMessageInvoker> NetTargetSet::AddReciver(const RemoteInterface& type, const Ref<INetReciver>& target) {
    PushTable handlers;
    if (target)
        target->BindPushes(handlers);
    else
        MyLog::LogError("AddReciver {0} tatget is null", type.fullName);
    return _addReciver(New<MessageReciver>(EntryOf(type), std::move(handlers), target.object()));
}

Ref<IMessageInvoker> NetTargetSet::_addReciver(const Ref<IMessageInvoker>& invoker) {
    const int id = invoker->localType->id();
    mRecivers.Resize(std::max(mRecivers.Count(), id + 1));
    mRecivers[id] = invoker;
    onAddReciver.Raise(invoker);
    return invoker;
}

Ref<IMessageInvoker> NetTargetSet::FindTarget(const RemotingTypeCatch& type) const {
    return mRecivers.HasIndex(type.id()) ? mRecivers[type.id()] : nullptr;
}

Ref<IMessageInvoker> NetTargetSet::FindTarget(const MessageCall& call) const {
    return FindTarget(*call.method()->remotingType);
}

} // namespace game
