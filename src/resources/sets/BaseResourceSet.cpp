/*
 * Loads assets for an owner, makes instances of them and keeps the counts that decide when they
 * can go. A request ends at a record in mResources, kept under the lowered path; the first one for
 * a path also takes a count on the manager's load entry. Instantiate moves the use it was given
 * into mInstanceList, and _DeleteInstanceNoDestory gives it back from there. When the last use of
 * a record is gone, Release has the set drop the record and unload the entry.
 */
#include "resources/sets/BaseResourceSet.h"

#include "base/Class.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/Material.h"
#include "engine/templates/Template.h"
#include "framework/log/MyLog.h"
#include "resources/_ResourceMgr.h"
#include "resources/sets/_Resource.h"

namespace game {

namespace {

using ResourceInfo = BaseResourceSet::ResourceInfo;

Ref<Object> CopyOfAsset(const Asset& asset) {
    // A material's shader and values are not in its class table.
    if (const auto* material = dynamic_cast<const Material*>(&asset))
        return material->Copy();
    const ClassInfo* info = asset.GetClass();
    if (!info)
        Throw(ErrorKind::NotSupported, "a " + asset.ClassName() + " cannot be instantiated");
    Ref<Object> copy = info->Create();
    for (const FieldInfo* field : info->allFields)
        field->Set(*copy, field->Get(asset));
    return copy;
}

/// Turns a call that takes a callback into a task, which is abandoned if the callback is dropped.
template <class T, class Start>
Task<T> Awaitable(Start start) {
    const TaskSource<T> source;
    start([source](const T& result) { source.SetResult(result); });
    return source.task();
}

/// The key of `path`, lowered as ToLower lowers it, in room kept for looking keys up: asking for a path that a set
/// holds takes no memory. Valid until the next call.
const std::string& LoweredForLookUp(std::string_view path) {
    thread_local std::string lowered;
    lowered.assign(path);
    // Has to agree with ToLower, or a path that the set holds would be missed here and sent
    // through the manager again.
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

} // namespace

ResourceInfo::ResourceInfo(BaseResourceSet* resourceSet, Ref<BaseLoadInfo> loadInfo)
    : resourceSet(resourceSet), loadInfo(std::move(loadInfo)) {}

const std::string& ResourceInfo::path() const {
    return loadInfo->path();
}

const Ref<Asset>& ResourceInfo::resObject() const {
    return loadInfo->GetResObject();
}

void ResourceInfo::Release(bool immediate) {
    // Keeps the record alive while the set removes it, as the set may hold the last reference.
    const Ref<ResourceInfo> self(this);
    if (--iCount == 0 && !cleared && resourceSet)
        resourceSet->_DeleteResource(*this, immediate);
}

Ref<ResourceInfo> BaseResourceSet::_AddResourceEx(std::string_view path) {
    if (mHasDestroy || path.empty())
        return nullptr;
    const std::string key = ToLower(path);
    if (const Ref<ResourceInfo> record = mResources.Get(key)) {
        record->AddRef();
        // An asynchronous request may have started this load. The present caller needs the asset
        // on return, so the load is asked for now.
        if (record->loadInfo->loadState() == LoadState::Loding)
            record->loadInfo->Load();
        return record;
    }
    const Ref<_ResourceMgr> manager = _ResourceMgr::singleton();
    const Ref<BaseLoadInfo> entry = manager->ResourceLoad(key);
    if (!entry || !entry->GetResObject()) {
        // No record will hold the entry, so it is given back here.
        manager->UnLoadResource(entry);
        console::Warning("not find Resource [" + key + "]");
        return nullptr;
    }
    return _RegResource(key, entry);
}

Ref<ResourceInfo> BaseResourceSet::_RegResource(const std::string& key, const Ref<BaseLoadInfo>& entry) {
    const Ref<ResourceInfo> record = mResources.Get(key);
    // A new record starts with a count of 1, which is the caller's use; only a record found here
    // needs AddRef.
    if (!record)
        return mResources.Add(key, New<ResourceInfo>(this, entry));
    // A callback of the load has added the same path meanwhile, and the record has its count on the entry.
    _ResourceMgr::singleton()->UnLoadResource(entry);
    record->AddRef();
    return record;
}

Ref<ResourceInfo> BaseResourceSet::_AddResourceAsync(std::string_view path, OnLoadResEnd onLoadEnd) {
    if (mHasDestroy)
        return nullptr;
    Ref<ResourceInfo> record = mResources.Get(LoweredForLookUp(path));
    if (record) {
        record->AddRef();
    } else {
        const std::string key = ToLower(path);
        record = _RegResource(key, _ResourceMgr::singleton()->ResourceLoadAsync(key));
    }
    // ReleaseAll marks the records it drops, so a load that ends after a clear stays silent even
    // though the set itself lives on.
    if (onLoadEnd)
        record->loadInfo->WaitLoadAsync(Bind(this, [this, record, onLoadEnd = std::move(onLoadEnd)] {
            if (!mHasDestroy && !record->cleared)
                onLoadEnd(record);
        }));
    return record;
}

Task<Ref<ResourceInfo>> BaseResourceSet::_AddResourceAsync(std::string_view path) {
    return Awaitable<Ref<ResourceInfo>>([&](auto done) { _AddResourceAsync(path, done); });
}

void BaseResourceSet::_DeleteResource(const ResourceInfo& record, bool immediate) {
    mResources.Remove(record.path());
    if (const auto manager = _ResourceMgr::singleton())
        manager->UnLoadResource(record.loadInfo, immediate);
}

// Takes over one use of the record: it ends up in mInstanceList, or is released if no node can be
// made.
Ref<Object> BaseResourceSet::Instantiate(const Ref<ResourceInfo>& record, const Placement& placement,
                                         std::string stack) {
    const Ref<Template> source = As<Template>(record->resObject());
    // A reference that is false without being null points to a destroyed node. With no parent
    // given the node goes to the root; with a parent that has been destroyed, perhaps during an
    // asynchronous load, no instance is made.
    const bool parentIsGone = !placement.parent && !placement.parent.IsNull();
    const Ref<Node> node = source && !parentIsGone ? source->Instantiate(placement.parent) : nullptr;
    if (source && !node) {
        record->Release();
        return nullptr;
    }
    if (node && placement.pose) {
        node->SetPosition(placement.pose->first);
        node->SetRotation(placement.pose->second);
    }
    const Ref<Object> copy = node ? Ref<Object>(node) : CopyOfAsset(*record->resObject());
    mInstanceList.Add({copy, record});
    // Lets DeleteInstance, which is given only the node, find its way back to this set.
    if (node)
        node->Add<_Resource>()->resourceSet = this;
    _ResourceMgr::singleton()->RegInstance(copy, std::move(stack));
    return copy;
}

Ref<Object> BaseResourceSet::AddInstance(std::string_view path, const Placement& placement) {
    if (mHasDestroy)
        return nullptr;
    const Ref<ResourceInfo> record = _AddResourceEx(path);
    // A record whose asynchronous load failed may still be in the set, so there can be a record
    // without an asset.
    if (!record || !record->resObject()) {
        console::Warning("not find instance [" + std::string(path) + "]");
        return nullptr;
    }
    return Instantiate(record, placement, ResourceUseRecorder::CallStackIfLogging());
}

Ref<ResourceInfo> BaseResourceSet::AddInstanceAsync(std::string_view path, Placement placement,
                                                    OnObjectLoadEnd onLoadEnd) {
    // The call stack is taken now, as in the callback it would no longer show who asked.
    return _AddResourceAsync(path, [this, path = std::string(path), placement = std::move(placement),
                                    onLoadEnd = std::move(onLoadEnd),
                                    stack = ResourceUseRecorder::CallStackIfLogging()](const auto& record) {
        if (!record->resObject())
            MyLog::LogWarning("not find instance Async[" + path + "]");
        Invoke(onLoadEnd, record->resObject() ? Instantiate(record, placement, stack) : nullptr);
    });
}

Task<Ref<Object>> BaseResourceSet::AddInstanceAsync(std::string_view path, Placement placement) {
    return Awaitable<Ref<Object>>([&](auto done) { AddInstanceAsync(path, placement, done); });
}

Ref<Node> BaseResourceSet::AddGameInstance(std::string_view path, const Placement& placement) {
    return As<Node>(AddInstance(path, placement));
}

Ref<Node> BaseResourceSet::AddGameInstanceAsSubObject(std::string_view path, const Ref<Node>& parent) {
    return AddGameInstance(path, parent);
}

Task<Ref<Node>> BaseResourceSet::AddGameInstanceAsync(std::string path) {
    // A disposed set drops the callback, and the awaited task would then never complete, so null
    // is given at once. The path is a string and not a view because the coroutine can outlive the
    // caller's text.
    co_return mHasDestroy ? nullptr : As<Node>(co_await AddInstanceAsync(path));
}

Ref<ResourceInfo> BaseResourceSet::AddGameInstanceAsSubObjectAsync(std::string_view path, const Ref<Node>& parent,
                                                                   OnGameObjectLoadEnd onLoadEnd) {
    return AddInstanceAsync(path, parent,
                            [path = std::string(path), onLoadEnd = std::move(onLoadEnd)](const Ref<Object>& instance) {
                                const Ref<Node> node = As<Node>(instance);
                                Invoke(onLoadEnd, node);
                                // Reports a node that was never made, but not one that the
                                // callback has just destroyed, for which IsNull is false.
                                if (node.IsNull())
                                    MyLog::LogWarning("load async Instance error!!!msg:" + path);
                            });
}

Task<Ref<Node>> BaseResourceSet::AddGameInstanceAsSubObjectAsync(std::string_view path, const Ref<Node>& parent) {
    return Awaitable<Ref<Node>>([&](auto done) { AddGameInstanceAsSubObjectAsync(path, parent, done); });
}

void BaseResourceSet::DeleteInstance(const Ref<Node>& sceneObject, bool immediate) {
    if (!sceneObject)
        return;
    // Done before the destruction, so that the set forgets the instance now even if Destroy takes
    // effect later.
    if (const auto backPointer = sceneObject->Get<_Resource>())
        backPointer->RemoveFromResourceSet();
    if (immediate)
        sceneObject->DestroyNow();
    else
        sceneObject->Destroy();
}

bool BaseResourceSet::_DeleteInstanceNoDestory(const Ref<Object>& object) {
    if (!_ResourceMgr::singleton() || !object)
        return false;
    // One entry goes for each call, the search starting at the newest. With A, a dead B and C in
    // the list, a call for A passes C and takes B's entry, and A's stays for a later call.
    for (int i = mInstanceList.Count() - 1; i >= 0; --i) {
        if (mInstanceList[i].obj == object || !mInstanceList[i].obj) {
            mInstanceList.RemoveAt(i).resInfo->Release();
            return true;
        }
    }
    return false;
}

void BaseResourceSet::ReleaseAll(bool unloadImmediately) {
    // Emptied first, so that a node that reports its destruction finds no entry left, and no use
    // is given back twice.
    const List<InstranceInfo> instances = std::exchange(mInstanceList, {});
    const Ref<_ResourceMgr> manager = _ResourceMgr::singleton();
    // Copies of assets are not nodes: they are forgotten here, not destroyed.
    for (const InstranceInfo& instance : instances)
        if (const Ref<Node> node = As<Node>(instance.obj); node && manager)
            node->Destroy();
    for (const auto& [key, record] : std::exchange(mResources, {})) {
        // Owners may still hold the record; the mark keeps their later Release calls from
        // unloading the entry again.
        record->cleared = true;
        if (manager)
            manager->UnLoadResource(record->loadInfo, unloadImmediately);
    }
}

void BaseResourceSet::HandOverTo(BaseResourceSet& heir) {
    // The heir has to be empty, as whatever it held would be overwritten without being given back.
    heir.mInstanceList = std::exchange(mInstanceList, {});
    heir.mResources = std::exchange(mResources, {});
    // A record reports its last Release to the set it points to, so without this the heir would
    // keep it.
    for (const auto& [key, record] : heir.mResources)
        record->resourceSet = &heir;
}

void BaseResourceSet::OnDispose(bool /*disposing*/) {
    // Set before clearing, so that code called back during the clearing cannot add anything new.
    mHasDestroy = true;
    ClearAllInstanceAndResource();
}

} // namespace game
