#include "net/services/PublicServiceMgr.h"

#include "framework/log/MyLog.h"
#include "net/registry/RemotingTypeCatchMgr.h"

namespace game {

const List<int>& PublicServiceComponant::remoteTypes() {
    if (_remoteTypes)
        return *_remoteTypes;
    const Ref<RemotingTypeCatchMgr> registry = RemotingTypeCatchMgr::singleton();
    PushTable handlers;
    BindPushes(handlers);
    List<int>& ids = _remoteTypes.emplace();
    for (const RemoteInterface* type : handlers.Interfaces()) {
        if (registry->Contains(*type))
            ids.Add(registry->FindByType(*type)->id());
        else
            MyLog::LogError("not find remoting type by {0}", type->fullName);
    }
    return ids;
}

List<int> PublicServiceMgr::remoteTypes() const {
    List<int> ids;
    for (const Ref<PublicServiceComponant>& service : root->GetComponents<PublicServiceComponant>())
        ids.AddRange(service->remoteTypes());
    return ids;
}

} // namespace game
