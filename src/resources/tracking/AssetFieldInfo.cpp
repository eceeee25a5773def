/*
 * Reads and writes the places that refer to assets, and keeps what was learnt of the values found
 * there. A read or write first asks the owner for its current object, which climbs the targets to
 * the start of the chain and runs the getters on the way back. Learn notes the type, name,
 * identifier and path of a value.
 */
#include "resources/tracking/AssetFieldInfo.h"

#include "framework/log/MyLog.h"
#include "resources/tracking/AllResourceAssets.h"
#include "resources/tracking/AssetMgr.h"

namespace game {

bool IAssetFieldInfo::parentHasValidataPath() const {
    // A texture's field without a path still gives true when its material's field has one. The
    // field's own path is not looked at, and a field without an owner gives false.
    return target && (target->pathDetil.validata_path() || target->parentHasValidataPath());
}

std::string IAssetFieldInfo::ToString() const {
    return Format("AssetFieldInfo:{0},type:{1},pathDetil:{2}", assetName, ShortTypeName(*objType), pathDetil);
}

void IAssetFieldInfo::Learn(const Ref<Object>& value, const AllResourceAssets& root) {
    objType = &tracking::ExactTypeOf(value);
    if (!tracking::IsEngineObject(value))
        return;
    isResource = AssetMgr::IsResource(value);
    assetName = tracking::NameOf(value);
    pathDetil.t_id = root.GetT_ID(value);
    pathDetil.path = AssetDataMgr::singleton()->find_path(pathDetil.t_id);
}

AssetFieldInfo::AssetFieldInfo(const Ref<IAssetFieldInfo>& owner, Getter getFun, Setter setFun)
    : getFun(std::move(getFun)), setFun(std::move(setFun)) {
    // The link is weak, so a field does not keep its owner alive.
    target = owner;
}

Ref<Object> AssetFieldInfo::Read() const {
    const Ref<Object> owner = target->obj();
    return owner ? getFun(*owner) : nullptr;
}

Ref<Object> AssetFieldInfo::obj() const {
    try {
        return Read();
    } catch (const std::exception& error) {
        MyLog::LogWarning("AssetFieldInfo.getFun error:{0},e:{1}", *this, ErrorText(error));
        return nullptr;
    }
}

void AssetFieldInfo::Set(const Ref<Object>& asset) {
    if (const Ref<Object> owner = target->obj(); owner && setFun)
        setFun(*owner, asset);
}

void AssetFieldInfo::Refresh(const AllResourceAssets& root) {
    // Read is used instead of obj, so a failing getter throws to the caller here. When the value
    // is null, what was learnt before stays.
    if (const Ref<Object> value = Read())
        Learn(value, root);
}

ComponentAssetSet::ComponentAssetSet(const AllResourceAssets& root, const Ref<Object>& com) : com(com) {
    Learn(com, root);
}

void ComponentAssetSet::Set(const Ref<Object>& asset) {
    com = asset;
    isResource = AssetMgr::IsResource(asset);
}

} // namespace game
