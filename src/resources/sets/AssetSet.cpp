/*
 * Answers which identifier an asset has. The map behind pathDetails is built once from the list,
 * so entries added to the list later do not reach it, whereas find searches the list itself each
 * time.
 */
#include "resources/sets/AssetSet.h"

#include "base/Class.h"

namespace game {

void AssetDetailInfo::Describe(Class<AssetDetailInfo>& c) {
    c.Field<&AssetDetailInfo::obj>();
    c.Field<&AssetDetailInfo::t_id>();
}

ResourceDetils::ResourceDetils(const List<AssetDetailInfo>& assets) {
    for (const AssetDetailInfo& info : assets)
        if (info.obj)
            Set(info.obj, info.t_id);
}

const Ref<IResourceDetails>& IAssetDetils::pathDetails() {
    if (!_pathDetils)
        _pathDetils = New<ResourceDetils>(assetDetils);
    return _pathDetils;
}

void BaseAssetDetils::Describe(Class<BaseAssetDetils>& c) {
    c.Base<Asset>();
    c.Field<&BaseAssetDetils::assetDetils>().Named("mInfos");
}

// Of several entries for one asset the first counts here.
std::optional<AssetDetailInfo> AssetSet::find(const Ref<Asset>& obj) const {
    const int index = assetDetils.FindIndex([&](const AssetDetailInfo& info) { return info.obj == obj; });
    return index < 0 ? std::nullopt : std::optional(assetDetils[index]);
}

} // namespace game
