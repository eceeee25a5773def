#pragma once

// Which bundle holds which asset. An asset's *key* is its path in lower case and without extension; a key that no
// bundle lists names a built-in asset.

#include "base/Dict.h"
#include "resources/index/AssetBundleDatas.h"

namespace game {

struct AssetBundleItem : Object {
    explicit AssetBundleItem(Ref<AssetBundleData> data) : data(std::move(data)) {}

    const std::string& name() const { return data->name; }
    std::string ToString() const override { return name() + ":" + data->ver; }

    const Ref<AssetBundleData> data;
    /// Never leads back to this bundle.
    List<Ref<AssetBundleItem>> depends;
};

struct ResourceItem : Object {
    ResourceItem(Ref<AssetBundleItem> bundle, const std::string& fullName);
    explicit ResourceItem(const std::string& path) : assetName(path), assetFullName(path) {}

    bool isDonwload() const { return bundle && bundle->data->download; }

    const Ref<AssetBundleItem> bundle; // null for a built-in asset
    const std::string assetName;       // the key
    const std::string assetFullName;
};

/// The most lines that one build writes of each kind of fault in the index (a name listed twice, a dependency that is
/// missing, one that closes a cycle); one more line then says how many others there were.
constexpr int MaxIndexLinesOfAKind = 50;

class AssetIndex {
public:
    /// Replaces the index by the downloadable files of a version, in a time linear in its size.
    void Build(const AssetBundleDatas& fileListTable);

    /// Null for a key that is not known.
    Ref<ResourceItem> Find(const std::string& key) const { return mAdapterList.Get(key); }
    /// An unknown key becomes a built-in item.
    Ref<ResourceItem> FindOrAdd(const std::string& key);

private:
    Dict<std::string, Ref<ResourceItem>> mAdapterList;
};

} // namespace game
