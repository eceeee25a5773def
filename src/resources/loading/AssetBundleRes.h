#pragma once

#include "base/Task.h"
#include "resources/index/AssetIndex.h"

namespace game {

class Bundle;
class BundleRequest;

/// One bundle file, opened at most once and counted by its holders: the load entries that use it, the bundles that
/// depend on it, and its own asynchronous open until the frame after that ends. At zero the registry closes it.
class AssetBundleRes final : public Object {
public:
    static Ref<AssetBundleRes> Create(const Ref<AssetBundleItem>& item);
    static Ref<AssetBundleRes> CreateAsync(const Ref<AssetBundleItem>& item);
    /// Wraps a bundle that the caller opened. The registry does not know it, so the caller destroys it.
    static Ref<AssetBundleRes> CreateFromAttach(const Ref<AssetBundleItem>& item, const Ref<Bundle>& assetBundle);

    explicit AssetBundleRes(Ref<AssetBundleItem> item);

    const std::string& name() const { return resItem->name(); }
    std::string ToString() const override { return resItem->ToString(); }
    /// Null until it is open, when that failed, and after Destroy.
    const Ref<Bundle>& bundle() const { return opened; }
    /// Ends, always with true, when the attempt to open it has.
    Task<bool> task() const { return taskCompletionSource.task(); }

    int refCount() const { return holders; }
    bool noUse() const { return holders < 1; }
    void AddRef() { ++holders; }
    void SubRef();

    /// Finishes an asynchronous open, and those of the dependencies, now.
    void TryWaitAsync();
    /// Closes the file. Assets that were loaded from it stay.
    void Destroy();

private:
    std::string FilePath() const;
    void LoadDepend();
    Task<> LoadDependAsync();
    Task<> _LoadFromFileAsync();
    void HandOver(const Ref<Bundle>& orphan) const;
    /// `content` says which way the attempt ended.
    void LoadEnd(std::string_view content, const Ref<Bundle>& bundle);

    const Ref<AssetBundleItem> resItem;
    Ref<Bundle> opened;
    Ref<BundleRequest> bundleCreateRequest;
    TaskSource<bool> taskCompletionSource;
    Dict<std::string, Ref<AssetBundleRes>> depends;
    int holders = 0;
    bool hasDestoy = false;
};

} // namespace game
