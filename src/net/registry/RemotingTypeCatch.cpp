#include "net/registry/RemotingTypeCatch.h"

#include "base/Format.h"

namespace game {

List<Ref<MethodCallInfo>> RemotingTypeCatch::methods() const {
    return catchMethods.FindAll([](const Ref<MethodCallInfo>& method) { return !method.IsNull(); });
}

Ref<MethodCallInfo> RemotingTypeCatch::FindByID(MethodKey key) const {
    return key.mTypeKey == typeId && catchMethods.HasIndex(key.mMethodKey) ? catchMethods[key.mMethodKey] : nullptr;
}

std::string RemotingTypeCatch::ToString() const {
    return Format("net type:{0},id:{1}", fullName(), typeId);
}

} // namespace game
