#include "net/services/ServiceClientMgr.h"

#include "net/connection/ClientNet.h"
#include "net/services/PublicServiceMgr.h"
#include "net/services/ServiceClientComponent.h"

namespace game {

void ServiceClientMgr::Init(const Ref<PublicServiceMgr>& services) {
    publicServices = services ? services : entity()->AddComponent<PublicServiceMgr>();
    publicServices->onAddPublicService.Add<&ServiceClientMgr::Offer>(this);
}

void ServiceClientMgr::Awake() {
    entity()->onRemoveComponent.Add<&ServiceClientMgr::Forget>(this);
}

void ServiceClientMgr::Offer(const Ref<PublicServiceComponant>& service) {
    for (const Ref<ServiceClientComponent>& client : entity()->GetComponentsInChilds<ServiceClientComponent>())
        client->net->targetSet.RegReciver(service);
}

void ServiceClientMgr::Forget(const Ref<Componant>& component) {
    if (const Ref<ServiceClientComponent> client = As<ServiceClientComponent>(component)) {
        clients.Remove(client->clientConfigServerID);
        guid_Clients.Remove(client->clientConfigServerGuid);
    }
}

} // namespace game
