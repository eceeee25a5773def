#pragma once

#include "resources/tracking/AssetDataMgr.h"
#include "resources/tracking/TrackedObjects.h"

namespace game {

class Asset;
class AssetGroupInfo;

/// One tracked asset, counted by the sets that hold it. It is removed when it has neither a count nor a group.
class AssertRefrenceble final : public Object {
public:
    /// `path_name` is that of the set which met it first.
    AssertRefrenceble(const Ref<Asset>& asset, PathDetail pathDetil, std::string path_name);

    /// Whether the resource log speaks of this asset.
    static bool show(const Ref<Asset>& asset);
    std::string ToString() const override;

    bool hasRef() const { return refCount > 0; }
    void AddRef() { ++refCount; }
    void SubRef();

    void Add(const Ref<AssetGroupInfo>& groupInfo);
    void RemoveAssetGroupInfo(const Ref<AssetGroupInfo>& groupInfo);

    PathDetail pathDetil;
    Ref<Asset> asset; // null once it is removed
    const InstanceId instance_id;
    const std::string path_name;
    const std::type_info& assetType;
    const std::string assetName;

private:
    void OnConstructed() override;
    void TryDestroy();

    int refCount = 0;
    List<Weak<AssetGroupInfo>> groups;
};

/// Assets that are unloaded together, on the frame after the last of them became unused: the sprites of one texture,
/// or a plain asset with all that it refers to.
class AssetGroupInfo final : public Object {
public:
    explicit AssetGroupInfo(const Ref<Asset>& obj);

    /// Calls Destroy on the next frame, once however often it is asked.
    void TryDestroy();
    /// Nothing happens while a member is in use.
    void Destroy();

    const InstanceId instance_id;
    List<Ref<AssertRefrenceble>> assetRefrencebles;

private:
    bool _CheckUse() const;

    bool destroyScheduled = false;
};

} // namespace game
