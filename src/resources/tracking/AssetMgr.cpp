/*
 * Keeps the records of loaded roots and of the assets they need, and unloads an asset when its
 * record is removed. Track asks makeRefsByAsset for a set, which goes through AddResource to find
 * the root's record or to walk a new root. Asset records are listed by identity and, once their
 * identifier is known, also by t_id, where FindAsset searches. Remove takes a record out of both
 * lists before it lets the asset go.
 */
#include "resources/tracking/AssetMgr.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/text/Font.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/templates/Template.h"
#include "framework/log/MyLog.h"
#include "resources/loading/BaseLoadInfo.h"
#include "resources/tracking/AllResourceAssets.h"
#include "resources/tracking/AssertRefrenceble.h"
#include "resources/tracking/AssetCollector.h"
#include "resources/tracking/AssetRefSet.h"
#include "resources/tracking/ResourceInfo.h"
#include "resources/tracking/TypeAssertProcess.h"

namespace game {

using namespace tracking;

void AssetMgr::ClearSingleton() {
    MarkDestroyed();
    ClearAllResourceCach();
    Singleton::ClearSingleton();
}

void AssetMgr::ClearAllResourceCach() {
    Processs.Clear();
    allResources.Clear();
    groups.Clear();
    idAssetRefs.Clear();
}

bool AssetMgr::IsResource(const Ref<Object>& obj) {
    return NodeOf(obj).IsNull();
}

void AssetMgr::Track(const Ref<BaseLoadInfo>& entry) {
    const Ref<AssetRefSet> assertSet = makeRefsByAsset(entry->GetResObject(), entry->path());
    if (!assertSet)
        return;
    // The callback owns the set but holds the template weakly, so tracking alone does not keep the
    // template alive. For a plain asset, source is null and only the release happens.
    entry->releaseAssertSet = Bind(this, [this, assertSet, source = Weak(As<Template>(entry->GetResObject()))] {
        // This check must follow the release, which may have ended the root's record. A key that
        // is still listed means that something else, such as another load entry, still counts on
        // the record.
        assertSet->Release();
        // Left in the store, the template would keep all of its assets.
        if (source && !allResources.ContainsKey(AllResourceAssets::MakeInstanceID(source)))
            Assets::Get().Unload(source);
    });
}

Ref<AssetRefSet> AssetMgr::makeRefsByAsset(const Ref<Object>& asset, const std::string& path,
                                           const Ref<IResourceDetails>& pathDetils) {
    try {
        // AddResource returns the record with one count for its caller. The set takes that count
        // over, so it is not given back here.
        return AddResource(asset, pathDetils)->MakeAssetRefSet(path);
    } catch (const std::exception& error) {
        if (asset)
            MyLog::LogError("makeRefsByAsset path:{0},asset:{1},type:{2},error:{3}", path, NameOf(asset),
                            asset->ClassName(), ErrorText(error));
        else
            MyLog::LogError("makeRefsByAsset path:{0},asset:null,error:{1}", path, ErrorText(error));
        return nullptr;
    }
}

Ref<AllResourceAssets> AssetMgr::AddResource(const Ref<Object>& asset, const Ref<IResourceDetails>& pathDetils) {
    const InstanceId key = AllResourceAssets::MakeInstanceID(asset);
    const Ref<Node> node = NodeOf(asset);
    const auto keeper = node ? node->Get<ResourceTypes::ResourceInfo>() : nullptr;
    const bool isKept = keeper && keeper->allResourceAssets();

    // The record kept by the component comes before the lookup by identity. It may have been
    // listed under another object's key, which is why the log shows both numbers.
    Ref<AllResourceAssets> record = isKept ? keeper->allResourceAssets() : allResources.Get(key);
    if (record) {
        if (IsVerbose())
            MyLog::Log(isKept ? "reuse AllResourceAssets:{0},{1},old:{2}"
                              : "reuse by id AllResourceAssets:{0},{1},old:{2}",
                       record->name, NumberOf(key), NumberOf(record->instanceID));
    } else {
        // Listed before the walk, which may come back to it.
        record = allResources.Add(key, New<AllResourceAssets>(asset, pathDetils));
        // The callback captures the key and not the record: a record that owned a callback with a
        // Ref to itself would never be freed.
        record->onNoUse.Add(this, [this, key] { allResources.Remove(key); });
        try {
            AssetCollector(*this, *record).Collect();
        } catch (...) {
            // The count goes from 0 to 1 and back to 0, which raises onNoUse and so takes the key
            // out of allResources before the error travels on.
            record->AddRef();
            record->SubRef(); // ends it, so that no later load uses half a record
            throw;
        }
    }
    // The component takes a count of its own, besides the caller's below. A new root with a
    // ResourceInfo therefore leaves with two counts, and its record outlives the release of the
    // load entry.
    if (keeper)
        keeper->AttachAllResourceSet(record);
    record->AddRef();
    return record;
}

Ref<AssertRefrenceble> AssetMgr::_AddAssert(AssetRefSet& assetRefs, const Ref<Asset>& asset,
                                            const PathDetail& pathDetil) {
    if (!asset || defaultAsserts.Contains(asset))
        return nullptr;
    Ref<AssertRefrenceble> record = Find(asset);
    // True when an identifier becomes known for this asset for the first time. It must be worked
    // out before a record is made below, since a new record already carries pathDetil and would
    // look as if it were filed. An asset first met without an identifier and later with "7" is
    // filed under "7"; a later "8" changes nothing.
    const bool learnsT_ID = pathDetil.validata_t_id() && !(record && record->pathDetil.validata_t_id());
    if (!record)
        record = idAssetRefs.Add(asset, New<AssertRefrenceble>(asset, pathDetil, assetRefs.name));
    else if (record->pathDetil != pathDetil && IsVerbose())
        MyLog::LogWarning("pathDetil is difrence [{0}] , old:{1} , path:{2}", pathDetil, record->pathDetil,
                          assetRefs.name);
    if (learnsT_ID) {
        record->pathDetil = pathDetil;
        AddAssetByT_ID(pathDetil.t_id).Add(record);
    }
    assetRefs.Add(record);
    return record;
}

Ref<AssertRefrenceble> AssetMgr::FindAsset(AssetRefSet& assetRef, const PathDetail& pathDetil,
                                           const std::string& assetName, const std::type_info& assetType) {
    const auto* records = assertReourceRefs.Find(pathDetil.t_id);
    if (!records)
        return nullptr;
    // The parts of one file share the identifier, so a texture and a sprite that are both called
    // "icon" are told apart by their exact type. Without a match, found is null, which the set
    // ignores.
    const Ref<AssertRefrenceble> found = records->Find(
        [&](const auto& record) { return record->assetType == assetType && record->assetName == assetName; });
    assetRef.Add(found);
    return found;
}

void AssetMgr::Remove(const Ref<AssertRefrenceble>& assetRef) {
    RemoveFromT_IDList(assetRef);
    idAssetRefs.Remove(assetRef->instance_id);
    // Whoever still holds the record sees a null asset from here on, and AssetRefSet::Add turns
    // such a record away. The local Ref keeps the asset alive for the steps below.
    const Ref<Asset> asset = std::exchange(assetRef->asset, nullptr);
    if (!asset || Is<Font>(asset) || Is<RenderTexture>(asset) || Is<Shader>(asset))
        return;

    if (AssertRefrenceble::show(asset))
        MyLog::Log("remove asset :{0},type:{1},name:{2},pathDetil:{3}", asset->name, asset->ClassName(),
                   assetRef->path_name, assetRef->pathDetil);
    // Several roots may refer to the same asset, so each listed one is told, and that happens
    // before the asset is unloaded.
    for (const auto& [key, root] : allResources)
        root->LetGoOf(asset);
    Assets::Get().Unload(asset);
}

void AssetMgr::RemoveFromT_IDList(const Ref<AssertRefrenceble>& assetRef) {
    // Relies on the record still having the identifier that it was filed under. _AddAssert
    // replaces pathDetil only while it has no identifier.
    auto* records = assertReourceRefs.Find(assetRef->pathDetil.t_id);
    if (!records)
        return;
    if (!records->Remove(assetRef) && IsVerbose())
        MyLog::LogWarning("remove asset not find by t_id old null  != {0}:type:{1} asset:{2}, path:{3}",
                          NumberOf(assetRef->instance_id), ShortTypeName(assetRef->assetType), assetRef->asset,
                          assetRef->pathDetil);
    // An emptied list is dropped with its key, so the dictionary does not collect dead
    // identifiers. The records pointer must not be used after this.
    if (records->IsEmpty())
        assertReourceRefs.Remove(assetRef->pathDetil.t_id);
}

void AssetMgr::RegDefaultAssert(const Ref<Asset>& asset) {
    if (asset)
        defaultAsserts.Add(asset);
}

Ref<AssetGroupInfo> AssetMgr::RegGroup(const Ref<Asset>& obj) {
    Ref<AssetGroupInfo>& group = groups.GetOrAdd(obj);
    if (!group)
        group = New<AssetGroupInfo>(obj);
    return group;
}

void AssetMgr::RegAssertProcess(const ClassInfo& type, const Ref<ITypeAssertProcess>& proces) {
    Processs.Set(&type, proces);
}

Ref<ITypeAssertProcess> AssetMgr::makeProcessType(const ClassInfo& type) {
    // A process set by RegAssertProcess is found here first. Otherwise a default one is made once
    // for the class and kept even if it is empty, so the fields are not examined again at the next
    // call.
    Ref<ITypeAssertProcess>& process = Processs.GetOrAdd(&type);
    if (!process)
        process = New<TypeAssertProcess>(type);
    return process->empty() ? nullptr : process;
}

} // namespace game
