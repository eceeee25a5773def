#pragma once

// Maps remote interfaces and their methods to the two small numbers by which both ends name them, and back. It is
// loaded once, before any connection opens, and from then on only read, by any thread.

#include "base/Dict.h"
#include "net/registry/GuidTypeIDSerializer.h"
#include "net/registry/RemotingTypeCatch.h"

namespace game {

class RemoteCatalog;
struct RemoteInterfaceInfo;

/// Every remote interface of the game.
RemoteCatalog GameCatalog();

class RemoteRegistry : public Object {
public:
    ~RemoteRegistry() override;

    /// Lets methods have parameters of the adapter's type. Before loading; the adapter must outlive the registry.
    void AddCallbackType(const CallbackAdapter& adapter) { callbackTypes.Add(&adapter); }

    /// `idFile` is the text of "Public/NetType.bytes". Interfaces that it lacks get new ids, and the new text goes to
    /// `save`; without `save` that is an error which stops start-up. Any other fault of an interface is logged, and
    /// only that interface is lost.
    void LoadAndInit(const RemoteCatalog& catalog, std::string_view idFile, const SaveFile& save = {});
    /// With the game's catalogue.
    void LoadAndInit(std::string_view idFile, const SaveFile& save = {});

    /// Null when there is none.
    const RemotingTypeCatch* FindTypeByID(int id) const {
        return mTypeCallCatchs.HasIndex(id) ? mTypeCallCatchs[id].get() : nullptr;
    }
    /// Null when there is none.
    Ref<MethodCallInfo> FindMethod(const MethodBase& method) const { return mMethodMaps.Get(&method); }
    bool Contains(const RemoteInterface& type) const { return mTypeCallMaps.ContainsKey(&type); }
    /// Throws when there is none.
    Ref<RemotingTypeCatch> FindByType(const RemoteInterface& type) const;
    /// With or without an id.
    List<Ref<RemotingTypeCatch>> remotingTypes() const { return mTypeCallMaps.Values(); }

    void ShowAllMessages();

private:
    void _AddType(const RemoteInterfaceInfo& declaration, GuidTypeIDSerializer& ids);
    List<Ref<MethodCallInfo>> BuildMethods(const Ref<RemotingTypeCatch>& type, const RemoteInterfaceInfo& declaration);
    void _addTypeCatch(RemotingTypeCatch& type, int id);

    List<const CallbackAdapter*> callbackTypes;
    List<Ref<RemotingTypeCatch>> mTypeCallCatchs;
    Dict<const RemoteInterface*, Ref<RemotingTypeCatch>> mTypeCallMaps;
    Dict<const MethodBase*, Ref<MethodCallInfo>> mMethodMaps;
};

} // namespace game
