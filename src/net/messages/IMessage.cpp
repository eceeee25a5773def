/*
 * Counts the holders of a message's content, resets the message when the last one leaves, and
 * gives the message kinds shared checks for their method.
 */
#include "net/messages/IMessage.h"

#include "framework/log/MyLog.h"
#include "framework/log/StackText.h"
#include "net/registry/MethodCallInfo.h"

namespace game {

void IMessage::SubRef() {
    // fetch_sub returns the count before the decrement, so 1 marks the last holder and 2 leaves
    // one.
    if (refCount.fetch_sub(1, std::memory_order_acq_rel) > 1)
        return;
    // Reset first: the action may hand the message to another thread.
    const auto release = onNonRef;
    // Clears onNonRef too, hence the copy above.
    Destroy();
    if (release)
        release(*this);
}

void IMessage::Destroy() {
    refCount = 0;
    mID = 0;
    onNonRef = nullptr;
    mMethod = nullptr;
}

void IMessage::SetMethodCall(Ref<MethodCallInfo> method) {
    mMethod = std::move(method);
    if (!mMethod)
        MyLog::LogError("make message error! not find method," + StackText());
}

const MethodCallInfo& IMessage::RequireMethod() const {
    if (!mMethod)
        Throw(ErrorKind::InvalidOperation, "no set method " + contexInfo());
    return *mMethod;
}

} // namespace game
