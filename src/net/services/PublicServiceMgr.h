#pragma once

#include "framework/entity/Entity.h"
#include "net/targets/PushTable.h"

namespace game {

/// A service that this process offers to every peer application.
class PublicServiceComponant : public Componant, public INetReciver {
public:
    /// The type ids of the interfaces that it binds. One that the registry does not know is logged and left out.
    const List<int>& remoteTypes();

private:
    std::optional<List<int>> _remoteTypes;
};

class PublicServiceMgr : public Componant {
public:
    /// The service of that class, added if it is not there yet.
    template <class T>
    Ref<T> AddLogic() {
        if (const Ref<T> existing = root->GetComponent<T>())
            return existing;
        const Ref<T> added = root->AddComponent<T>();
        onAddPublicService.Raise(added);
        return added;
    }
    /// Of all services, one after the other.
    List<int> remoteTypes() const;

    Event<const Ref<PublicServiceComponant>&> onAddPublicService{this};

protected:
    void Awake() override { root = entity()->AddChild("PublicServices"); }

private:
    Ref<Entity> root;
};

} // namespace game
