/*
 * Knows the fields through which one root refers to assets, and makes counted sets from them.
 * MakeAssetRefSet goes through the fields of the root and its direct dependencies: assets that are
 * present are registered with AssetMgr, and lost ones are looked up or loaded again. LetGoOf works
 * the other way and empties fields whose asset is being unloaded, which a later pass can fill from
 * their paths. Once the record is out of use, OnNoUse gives back the counts on the dependencies
 * and tells the listeners.
 */
#include "resources/tracking/AllResourceAssets.h"

#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "framework/text/StringUtil.h"
#include "resources/_ResourceMgr.h"
#include "resources/tracking/AssertRefrenceble.h"
#include "resources/tracking/AssetFieldInfo.h"
#include "resources/tracking/AssetMgr.h"
#include "resources/tracking/AssetRefSet.h"
#include "resources/tracking/ResourceInfo.h"

namespace game {

using namespace tracking;

namespace {

/// Restores a field from the assets that are registered.
bool ProcessField(AssetRefSet& assetRef, IAssetFieldInfo& field, bool mustFind) {
    if (!field.pathDetil.validata_t_id()) {
        if (mustFind)
            MyLog::LogWarning("reload asset error pathDetil:{0}", field);
        return false;
    }
    // Searches by the details, the name and the type of the field together, and loads nothing.
    // `mustFind` changes only what is logged, not the result.
    const auto record = AssetMgr::singleton()->FindAsset(assetRef, field.pathDetil, field.assetName, *field.objType);
    if (!record) {
        if (mustFind)
            MyLog::LogWarning("reload asset not find by pathDetil:{0}", field);
        return false;
    }
    if (!record->asset) {
        if (mustFind)
            MyLog::LogError("reload asset  find null asset,{0}", field);
        return false;
    }
    if (IsVerbose())
        MyLog::Log("reload asset detail:{0}", field);
    field.Set(record->asset);
    return true;
}

/// Restores a field from its path. False when it is worth looking among the registered assets again.
bool ReloadField(AssetRefSet& assetRef, IAssetFieldInfo& field) {
    if (!field.pathDetil.validata_path())
        return false;
    const Ref<BaseLoadInfo> entry =
        _ResourceMgr::singleton()->ResourceLoad(StringUtil::RemoveFileExt(field.pathDetil.path));
    if (!entry) {
        MyLog::LogWarning("asset not find resource:{0}", field);
        return false;
    }
    // The set gets the entry before the asset is looked at, so it has it on each way out below,
    // also when the field stays empty.
    assetRef.Add(entry);
    const Ref<Asset>& loaded = entry->GetResObject();
    if (!loaded) {
        MyLog::LogError("reload asset find error:obj is null:{0}", field);
        // True although the field is still empty: nothing was loaded, so another search among the
        // registered assets is not asked for.
        return true;
    }
    // The loaded asset is tried first and its other form second. The type must match exactly, so a
    // field is not filled with an asset of a derived type.
    for (const Ref<Asset>& form : {loaded, As<Asset>(loaded->OtherForm())})
        if (form && ExactTypeOf(form) == *field.objType) {
            field.Set(form);
            AssetMgr::singleton()->_AddAssert(assetRef, form, field.pathDetil);
            return true;
        }
    if (IsVerbose())
        MyLog::Log("reload asset not find by type: load res type:{0},{1}", loaded->ClassName(), field);
    return false;
}

} // namespace

AllResourceAssets::AllResourceAssets(const Ref<Object>& rootObj, Ref<IResourceDetails> pathDetils)
    : instanceID(MakeInstanceID(rootObj)), name(NameOf(rootObj)), isTree(!AssetMgr::IsResource(rootObj)),
      details(std::move(pathDetils)) {
    if (IsVerbose())
        MyLog::Log("create {0},{1},id:{2}", ClassName(), name, NumberOf(instanceID));
    // A root that AssetMgr does not take for a resource must lead to a node, because its own
    // details are looked up on that node.
    if (const auto own = isTree ? NodeOf(rootObj)->Get<IAssetDetils>() : As<IAssetDetils>(rootObj))
        details = own->pathDetails();
}

InstanceId AllResourceAssets::MakeInstanceID(const Ref<Object>& asset) {
    if (asset.IsNull())
        ThrowNullReference();
    const Ref<Object> node = NodeOf(asset);
    return node.IsNull() ? asset : node;
}

std::string AllResourceAssets::GetT_ID(const Ref<Object>& obj) const {
    return obj && details ? details->GetT_ID(obj) : std::string();
}

std::optional<uint64_t> AllResourceAssets::root_tranc_instance_id() const {
    return isTree ? std::optional(NumberOf(instanceID)) : std::nullopt;
}

bool AllResourceAssets::chack_same_root(const Ref<Node>& node) const {
    return !isTree || instanceID == node->Root();
}

Ref<ComponentAssetSet> AllResourceAssets::Add(const Ref<Object>& com) {
    return allComponentAssets.Add(New<ComponentAssetSet>(*this, com));
}

void AllResourceAssets::AddDependObject(const Ref<AllResourceAssets>& depend) {
    // Nothing takes this mark back, so from now on LetGoOf leaves the fields of that record alone.
    depend->isDependency = true;
    allDepends.Add(depend);
}

bool AllResourceAssets::hasAdded(const InstanceId& instance_id) const {
    return instanceID == instance_id ||
           allDepends.Exists([&](const Ref<AllResourceAssets>& depend) { return depend->instanceID == instance_id; });
}

Ref<AssetRefSet> AllResourceAssets::MakeAssetRefSet(const std::string& path) {
    const auto assetRef = New<AssetRefSet>(this, path);
    try {
        RefreshCurNode(*assetRef);
        for (const Ref<AllResourceAssets>& depend : allDepends)
            depend->RefreshCurNode(*assetRef);
    } catch (...) {
        // Gives back what the set has gathered so far, with the count on this record, before the
        // error goes on to the caller.
        assetRef->Release();
        throw;
    }

    // The members of a plain asset's set all join the group of the first one, so that they are
    // unloaded together. With members A, B and C, the group is that of A, and B stays as long as A
    // or C is in use.
    if (!isTree && !assetRef->empty()) {
        const List<Ref<AssertRefrenceble>> members = assetRef->allRefs();
        const Ref<AssetGroupInfo> group = AssetMgr::singleton()->RegGroup(members.First()->asset);
        for (const Ref<AssertRefrenceble>& member : members)
            member->Add(group);
    }
    return assetRef;
}

void AllResourceAssets::RefreshCurNode(AssetRefSet& assetRef) {
    if (IsVerbose()) {
        const std::optional<uint64_t> root = root_tranc_instance_id();
        MyLog::Log("AllResourceAssets.Refresh  imp :{0},id:{1}", name, root ? std::to_string(*root) : std::string());
    }
    for (const Ref<ComponentAssetSet>& set : allComponentAssets) {
        RefreshField(assetRef, *set); // a plain asset is its own first reference
        for (const Ref<AssetFieldInfo>& field : set->assets)
            RefreshField(assetRef, *field);
    }
}

// An asset that is present is counted if the root allows it. An empty field without path details
// has nothing to be found by and is left. For other fields the order is a quiet search, then a
// load, then a second search that logs its failure.
void AllResourceAssets::RefreshField(AssetRefSet& assetRef, IAssetFieldInfo& field) {
    if (!field.isResource)
        return;
    if (const auto asset = As<Asset>(field.obj())) {
        if (!isTree || field.pathDetil.validata_path() || field.parentHasValidataPath())
            AssetMgr::singleton()->_AddAssert(assetRef, asset, field.pathDetil);
    } else if (asset.IsNull() && field.pathDetil == PathDetail()) {
        if (IsVerbose())
            MyLog::LogWarning("asset file is null and not find:{0}", field);
    } else if (!ProcessField(assetRef, field, false) && !ReloadField(assetRef, field)) {
        // The load may have registered assets that the first search could not find.
        ProcessField(assetRef, field, true);
    }
}

/// Only then is this very record, which knows what the fields held, there for the next load.
bool AllResourceAssets::IsKeptByComponent() const {
    const Ref<Node> node = NodeOf(rootObj());
    return node && node->isPrototype() && node->Get<ResourceTypes::ResourceInfo>();
}

void AllResourceAssets::LetGoOf(const Ref<Asset>& asset) {
    // A dependency is cloned without being loaded.
    if (isDependency || !IsKeptByComponent())
        return;
    // A field without a valid path keeps its asset, because ReloadField could not bring it back.
    for (const Ref<ComponentAssetSet>& set : allComponentAssets)
        for (const Ref<AssetFieldInfo>& field : set->assets)
            if (field->canBeEmptied && field->pathDetil.validata_path() && field->obj() == asset)
                field->Set(nullptr);
}

void AllResourceAssets::OnNoUse() {
    // Keeps the record alive to the end of this method, as a listener may drop the last reference
    // to it.
    const Ref<AllResourceAssets> self(this);
    if (IsVerbose())
        MyLog::Log("remove AllResourceAssets:" + name);
    // The list is emptied before the counts are given back, so the same count cannot be given back
    // twice.
    for (const Ref<AllResourceAssets>& depend : std::exchange(allDepends, {}))
        depend->SubRef();
    onNoUse.Raise();
    if (IsVerbose())
        MyLog::Log("remove:{0},{1},id:{2}", ClassName(), name, NumberOf(instanceID));
}

} // namespace game
