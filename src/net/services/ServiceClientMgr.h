#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "framework/entity/SingletonComponant.h"

namespace game {

class PublicServiceComponant;
class PublicServiceMgr;
class ServiceClientComponent;

/// Stands above the connections to other server applications, and offers the public services on each of them. The
/// client shares this code with the servers but opens no such connection.
class ServiceClientMgr : public SingletonComponant<ServiceClientMgr> {
public:
    /// With null it adds a manager of its own.
    void Init(const Ref<PublicServiceMgr>& services);

    Ref<PublicServiceMgr> publicServices;
    // By the id, or the GUID, with which they are configured.
    Dict<int, Ref<ServiceClientComponent>> clients;
    Dict<Guid, Ref<ServiceClientComponent>> guid_Clients;
    int mReciveActiveTimeOut = 30;
    int ActiveCycleTime = 5;

protected:
    void Awake() override;

private:
    void Offer(const Ref<PublicServiceComponant>& service);
    void Forget(const Ref<Componant>& component);
};

} // namespace game
