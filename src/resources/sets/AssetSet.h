#pragma once

// Lists of assets with their identifiers. The picture loaders take a sprite or a texture out of an AssetSet, and asset
// tracking learns from such lists which identifier an asset has.

#include "base/Dict.h"
#include "engine/assets/Asset.h"

namespace game {

struct AssetDetailInfo {
    static void Describe(Class<AssetDetailInfo>& c);

    Ref<Asset> obj;
    std::string t_id;
};

class IResourceDetails {
public:
    virtual ~IResourceDetails() = default;
    /// Empty for an object that is not known.
    virtual std::string GetT_ID(const Ref<Object>& obj) const = 0;
};

class ResourceDetils final : public Object, public IResourceDetails {
public:
    /// Of several entries for one asset the last counts.
    explicit ResourceDetils(const List<AssetDetailInfo>& assets = {});

    void Set(const Ref<Object>& obj, std::string t_id) { objPaths.Set(obj, std::move(t_id)); }
    std::string GetT_ID(const Ref<Object>& obj) const override { return objPaths.Get(obj); }

private:
    Dict<Weak<Object>, std::string> objPaths;
};

/// Mixed into whatever carries such a list.
class IAssetDetils {
public:
    virtual ~IAssetDetils() = default;

    /// Built from the list on first use, unless one was set.
    const Ref<IResourceDetails>& pathDetails();
    void SetPathDetails(Ref<IResourceDetails> details) { _pathDetils = std::move(details); }

    List<AssetDetailInfo> assetDetils;

private:
    Ref<IResourceDetails> _pathDetils;
};

class IAssetEnable {
public:
    virtual ~IAssetEnable() = default;
    virtual bool validata() const = 0;
};

class BaseAssetDetils : public Asset, public IAssetDetils {
public:
    static void Describe(Class<BaseAssetDetils>& c);
};

class AssetSet final : public BaseAssetDetils, public IAssetEnable {
public:
    bool validata() const override { return !assetDetils.IsEmpty(); }
    std::optional<AssetDetailInfo> find(const Ref<Asset>& obj) const;

    /// The first asset that is a T.
    template <class T>
    Ref<T> GetAsset() const {
        return As<T>(assetDetils.Find([](const AssetDetailInfo& info) { return Is<T>(info.obj); }).obj);
    }
};

} // namespace game
