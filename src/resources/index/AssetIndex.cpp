#include "resources/index/AssetIndex.h"

#include "base/File.h"
#include "base/Set.h"
#include "base/Text.h"
#include "framework/log/MyLog.h"

namespace game {

namespace {

std::string WithoutExtension(const std::string& path) {
    const size_t dot = path.find_last_of("./");
    return dot != std::string::npos && path[dot] == '.' ? path.substr(0, dot) : path;
}

bool LeadsTo(const Ref<AssetBundleItem>& start, const Ref<AssetBundleItem>& goal) {
    Set<Ref<AssetBundleItem>> seen;
    List<Ref<AssetBundleItem>> open{start};
    while (!open.IsEmpty()) {
        const Ref<AssetBundleItem> item = open.RemoveLast();
        // Open bundles are shared by name, so a namesake closes a cycle too.
        if (item->name() == goal->name())
            return true;
        if (seen.Add(item))
            open.AddRange(item->depends);
    }
    return false;
}

void LinkDependencies(const Dict<int, Ref<AssetBundleItem>>& bundlesById) {
    for (const auto& [id, item] : bundlesById) {
        for (const int dependId : item->data->depends) {
            const Ref<AssetBundleItem> depend = bundlesById.Get(dependId);
            if (!depend)
                MyLog::LogError("not find {0} depend error! id:{1}", item->name(), dependId);
            else if (LeadsTo(depend, item))
                MyLog::LogError("bundle {0} depend cycle error! id:{1}", item->name(), dependId);
            else
                item->depends.Add(depend);
        }
    }
}

} // namespace

ResourceItem::ResourceItem(Ref<AssetBundleItem> bundle, const std::string& fullName)
    : bundle(std::move(bundle)), assetName(WithoutExtension(fullName)), assetFullName(fullName) {}

void AssetIndex::Build(const AssetBundleDatas& fileListTable) {
    mAdapterList.Clear();
    Dict<int, Ref<AssetBundleItem>> bundlesById;
    for (const Ref<AssetBundleData>& record : fileListTable.bundles) {
        if (!record->download)
            continue;
        const auto bundle = New<AssetBundleItem>(record);
        bundlesById.Set(record->id, bundle);
        for (const std::string& name : record->Assets) {
            const auto item = New<ResourceItem>(bundle, ToLower(name));
            if (!mAdapterList.TryAdd(item->assetName, item))
                MyLog::LogWarning("asset add error!name:{0}, id:{1}", name, record->id);
        }
    }
    LinkDependencies(bundlesById);
}

Ref<ResourceItem> AssetIndex::FindOrAdd(const std::string& key) {
    const Ref<ResourceItem> known = Find(key);
    return known ? known : mAdapterList.Add(key, New<ResourceItem>(key));
}

} // namespace game
