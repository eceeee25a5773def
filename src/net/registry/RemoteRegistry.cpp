/*
 * Loads the catalogue of remote interfaces into lookup tables. LoadAndInit registers the records
 * and messages, then passes each interface to _AddType, which builds its methods, obtains its id
 * and enters both into the maps. _addTypeCatch finally places the type in a list indexed by id,
 * which serves lookups by number. New ids are saved once, after the last interface.
 */
#include "net/registry/RemoteRegistry.h"

#include "base/Text.h"
#include "framework/log/MyLog.h"
#include "net/messages/MessageCall.h"
#include "net/messages/MessageSerializer.h"
#include "records/Records.h"
#include "records/RemoteInterfaces.h"
#include "records/codec/Serializer.h"
#include "records/login/Remote.h"
#include "records/remote/RemoteCatalog.h"

namespace game {

namespace {

// Both limits are inclusive. They also bound the lists, which are indexed directly by id and grow
// to the highest one.
constexpr int MaxTypeId = 0x7FFF;
constexpr int MaxMethodId = 0x3FFF;

} // namespace

RemoteCatalog GameCatalog() {
    RemoteCatalog catalog("Game");
    RegisterRemoteInterfaces(catalog);
    catalog.Add<IGateServer>(IGateServer::SendToServer);
    return catalog;
}

RemoteRegistry::~RemoteRegistry() {
    // Types and their methods hold references to each other. Clearing each type's method list
    // breaks that circle, without which neither would be released.
    for (const auto& [declaration, method] : mMethodMaps)
        method->ResetCallTimes();
    for (const auto& [declaration, type] : mTypeCallMaps)
        type->mCatchMethods.Clear();
}

void RemoteRegistry::LoadAndInit(std::string_view idFile, const SaveFile& save) {
    LoadAndInit(GameCatalog(), idFile, save);
}

void RemoteRegistry::LoadAndInit(const RemoteCatalog& catalog, std::string_view idFile, const SaveFile& save) {
    try {
        // A serializer knows only the records that the model has when it is built.
        RegisterRecords(Serializer::Defualt());
        RegisterMessages(Serializer::Defualt());

        GuidTypeIDSerializer ids(static_cast<int>(eRemotingObjectType::MaxTest));
        ids.Load(idFile);
        for (const RemoteInterfaceInfo& declaration : catalog.interfaces()) {
            // Caught for each interface on its own, so that the loop goes on with the next one.
            try {
                _AddType(declaration, ids);
            } catch (const std::exception& error) {
                MyLog::LogError("net type pirse {0} error:{1}", declaration.info->fullName, error);
                MyLog::LogError("RemotingTypeCatchMgr.LoadAndInit pirse type :{0} error:{1}",
                                declaration.info->fullName, error);
            }
        }
        // Outside the inner try, so a failure to save reaches the outer handler and is thrown on
        // to the caller.
        ids.AutoSave(save);
    } catch (const std::exception& error) {
        // No one interface is being handled here: the id file could not be read or saved.
        MyLog::LogError("pirs Assembly({0}) type:{1} error:{2}", catalog.name, "", error);
        throw;
    }
}

void RemoteRegistry::_AddType(const RemoteInterfaceInfo& declaration, GuidTypeIDSerializer& ids) {
    const RemoteInterface& info = *declaration.info;
    // An interface that is declared twice is entered once; the second declaration is ignored.
    if (Contains(info))
        return;
    const Ref<RemotingTypeCatch> type = New<RemotingTypeCatch>(info);
    // Comes before the id is requested and before any map is touched, so an interface with a
    // faulty method uses up no new id and leaves no entry.
    List<Ref<MethodCallInfo>> built = BuildMethods(type, declaration);

    // A fixed id bypasses the id file. Otherwise the upper-case GUID is the key, so that the
    // letter case of the declaration does not matter.
    const int id = info.fixedId ? *info.fixedId : ids.AddType(ToUpper(info.guid), info.fullName).id;
    if (id < 0 || id > MaxTypeId)
        Throw(ErrorKind::Overflow,
              Format("RemotingType net type:{0},id:{1} id is too bigger over {2} ", info.fullName, id, MaxTypeId));

    type->mCatchMethods = std::move(built);
    mTypeCallMaps.Add(&info, type);
    for (const Ref<MethodCallInfo>& method : type->methods())
        mMethodMaps.Add(&method->method, method);
    // Comes last: if the id is already taken this throws, and the type stays in the maps with
    // NoId, to be found by its declaration but not by number.
    _addTypeCatch(*type, id);
}

List<Ref<MethodCallInfo>> RemoteRegistry::BuildMethods(const Ref<RemotingTypeCatch>& type,
                                                       const RemoteInterfaceInfo& declaration) {
    List<Ref<MethodCallInfo>> byId;
    for (const RemoteMethodInfo& entry : declaration.methods) {
        const MethodBase& method = *entry.method;
        if (method.id > MaxMethodId)
            Throw(ErrorKind::Overflow, Format("Init MsgMethod key too big error! method [{0}.{1}] id:{2}",
                                              type->fullName(), method.name, method.id));
        // Never shrinks, whatever the order of ids. Ids 3 and then 1 give a count of 4 both times,
        // with slots 0 and 2 left null.
        byId.Resize(std::max(byId.Count(), method.id + 1));
        if (const Ref<MethodCallInfo>& holder = byId[method.id])
            Throw(ErrorKind::DuplicateKey,
                  Format("Init [{0}] MsgMethod same key error!id {1} , method:{2} , method:{3}", type->fullName(),
                         method.id, holder->method.name, method.name));
        try {
            byId[method.id] = New<MethodCallInfo>(type, entry, Serializer::Defualt(), callbackTypes);
        } catch (const std::exception& error) {
            // Logged here because the caller can name only the interface. Throwing on gives up the
            // whole interface, not just this method.
            MyLog::LogError("pirs net Method [{0}.{1}] error!{2}", type->fullName(), method.name, error);
            throw;
        }
    }
    return byId;
}

void RemoteRegistry::_addTypeCatch(RemotingTypeCatch& type, int id) {
    // Checked before anything is changed, so the earlier holder keeps the id.
    if (const RemotingTypeCatch* holder = FindTypeByID(id))
        Throw(ErrorKind::DuplicateKey, Format(type.type.fixedId ? "reg type {0} has same key [{1}] key:{2}"
                                                                : "reg type {0} has same key {1} key:{2}",
                                              type.fullName(), holder->fullName(), id));
    type.mID = id;
    // With 3 slots, id 7 extends the list to 8; a later id 2 leaves it at 8. Unused slots are
    // null, which FindTypeByID returns as they are.
    mTypeCallCatchs.Resize(std::max(mTypeCallCatchs.Count(), id + 1));
    mTypeCallCatchs[id] = &type;
}

Ref<RemotingTypeCatch> RemoteRegistry::FindByType(const RemoteInterface& type) const {
    if (!Contains(type))
        Throw(ErrorKind::MissingKey, Format("not find RemotingTypeCatch typeName:{0}", type.fullName));
    return mTypeCallMaps[&type];
}

void RemoteRegistry::ShowAllMessages() {
    for (const auto& [declaration, method] : mMethodMaps)
        method->ShowMessage();
}

} // namespace game
