#pragma once

// Reference tracking frees assets one by one, as soon as nothing that is loaded needs them, instead of at the next
// pass over all unused assets. It is off unless the configuration sets `useAssetMgr`.
//
//   AllResourceAssets    a loaded template or plain asset (a *root*), walked once for the fields that refer to assets
//   AssetRefSet          what one load entry holds: a count on the root and on each asset in its fields
//   AssertRefrenceble    one asset with its count; at zero it is unloaded
//   AssetGroupInfo       assets that go only together, such as a texture and its sprites
//
// Unloading lets go of an asset and never destroys it, so whoever still shows it, tracked or not, is safe. A template
// that stays in memory for the sake of its ResourceInfo component has the fields emptied that can be filled again, and
// its next load restores them. Main thread only.

#include "base/Set.h"
#include "resources/tracking/AssetDataMgr.h"
#include "resources/tracking/TrackedObjects.h"

namespace game {

class AllResourceAssets;
class AssertRefrenceble;
class Asset;
class AssetGroupInfo;
class AssetRefSet;
class BaseLoadInfo;
class IResourceDetails;
class ITypeAssertProcess;

class AssetMgr final : public Singleton<AssetMgr> {
public:
    void ClearSingleton() override;

    /// Anything but a node, a component or a template.
    static bool IsResource(const Ref<Object>& obj);

    /// Gives a load entry its set, which it releases when it is unloaded.
    void Track(const Ref<BaseLoadInfo>& entry);
    /// A failure is logged and gives null.
    Ref<AssetRefSet> makeRefsByAsset(const Ref<Object>& asset, const std::string& path,
                                     const Ref<IResourceDetails>& pathDetils = {});
    /// The record of a root, walked if it is new, with one count for the caller.
    Ref<AllResourceAssets> AddResource(const Ref<Object>& asset, const Ref<IResourceDetails>& pathDetils);

    // Assets

    /// Registers an asset and adds it to the set. Null for one that is gone or is never tracked.
    Ref<AssertRefrenceble> _AddAssert(AssetRefSet& assetRefs, const Ref<Asset>& asset, const PathDetail& pathDetil);
    /// By identifier, exact class and name; what is found is added to the set.
    Ref<AssertRefrenceble> FindAsset(AssetRefSet& assetRef, const PathDetail& pathDetil, const std::string& assetName,
                                     const std::type_info& assetType);
    Ref<AssertRefrenceble> Find(const InstanceId& id) const { return idAssetRefs.Get(id); }
    /// Forgets the record and unloads its asset, unless that is a font, a shader or a render texture.
    void Remove(const Ref<AssertRefrenceble>& assetRef);
    /// The asset is never tracked.
    void RegDefaultAssert(const Ref<Asset>& asset);

    /// The group of that asset, made if need be.
    Ref<AssetGroupInfo> RegGroup(const Ref<Asset>& obj);
    void RemoveGroup(const InstanceId& id) { groups.Remove(id); }

    // Classes

    void RegAssertProcess(const ClassInfo& type, const Ref<ITypeAssertProcess>& proces);
    /// Null for a class without a field that could hold an asset.
    Ref<ITypeAssertProcess> makeProcessType(const ClassInfo& type);

    /// Forgets without unloading.
    void ClearAllResourceCach();

private:
    List<Ref<AssertRefrenceble>>& AddAssetByT_ID(const std::string& t_id) { return assertReourceRefs.GetOrAdd(t_id); }
    void RemoveFromT_IDList(const Ref<AssertRefrenceble>& assetRef);

    Dict<InstanceId, Ref<AssetGroupInfo>> groups;
    Dict<InstanceId, Ref<AllResourceAssets>> allResources;
    Dict<const ClassInfo*, Ref<ITypeAssertProcess>> Processs;
    Set<InstanceId> defaultAsserts;
    Dict<std::string, List<Ref<AssertRefrenceble>>> assertReourceRefs;
    Dict<InstanceId, Ref<AssertRefrenceble>> idAssetRefs;
};

} // namespace game
