/*
 * Looks up an interface's methods in a list whose position is the method id.
 */
#include "net/registry/RemotingTypeCatch.h"

#include "base/Format.h"

namespace game {

List<Ref<MethodCallInfo>> RemotingTypeCatch::methods() const {
    // Leaves out the null slots of undeclared ids.
    return mCatchMethods.FindAll([](const Ref<MethodCallInfo>& method) { return !method.IsNull(); });
}

Ref<MethodCallInfo> RemotingTypeCatch::FindByID(MethodKey key) const {
    // The index is checked first, since keys may exceed the list.
    return key.mTypeKey == mID && mCatchMethods.HasIndex(key.mMethodKey) ? mCatchMethods[key.mMethodKey] : nullptr;
}

std::string RemotingTypeCatch::ToString() const {
    return Format("net type:{0},id:{1}", fullName(), mID);
}

} // namespace game
