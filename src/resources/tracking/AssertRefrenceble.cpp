/*
 * Counts the uses of tracked assets and decides when they leave AssetMgr. An asset whose count
 * falls to zero asks its groups for a check on the next frame. A group without a member in use
 * then dissolves, and members left with neither count nor group are removed.
 */
#include "resources/tracking/AssertRefrenceble.h"

#include "engine/render/RenderTexture.h"
#include "framework/log/MyLog.h"
#include "framework/log/StackText.h"
#include "framework/time/TimeMgr.h"
#include "resources/tracking/AssetMgr.h"

namespace game {

AssertRefrenceble::AssertRefrenceble(const Ref<Asset>& asset, PathDetail pathDetil, std::string path_name)
    : pathDetil(std::move(pathDetil)), asset(asset), instance_id(asset), path_name(std::move(path_name)),
      assetType(tracking::ExactTypeOf(asset)), assetName(asset->name) {}

void AssertRefrenceble::OnConstructed() {
    if (Is<RenderTexture>(asset))
        MyLog::Log("render texture :{0},{1},{2},stack:{3}", assetName, pathDetil, path_name, StackText());
    if (show(asset))
        MyLog::Log("load asset :{0},type:{1},name:{2},pathDetil:{3}", assetName, asset->ClassName(), path_name,
                   pathDetil);
    if (const auto sprite = As<Sprite>(asset); sprite && sprite->texture)
        Add(AssetMgr::singleton()->RegGroup(sprite->texture));
}

bool AssertRefrenceble::show(const Ref<Asset>& asset) {
    return tracking::IsVerbose() && !Is<BytesAsset>(asset);
}

std::string AssertRefrenceble::ToString() const {
    const std::string title = pathDetil.validata_path() ? "path:" + pathDetil.ToString() : "name:" + assetName;
    return Format("{0},type:{1},id:{2}", title, ShortTypeName(assetType), tracking::NumberOf(instance_id));
}

// Acts only on the step to zero. An asset without a group is removed at once, while one in a group
// stays until the group dissolves.
void AssertRefrenceble::SubRef() {
    if (--refCount != 0)
        return;
    for (const Weak<AssetGroupInfo>& group : groups)
        if (group)
            group->TryDestroy();
    TryDestroy();
}

void AssertRefrenceble::Add(const Ref<AssetGroupInfo>& groupInfo) {
    if (groups.Contains(groupInfo))
        return;
    groups.Add(groupInfo);
    // Both sides are entered together. The group holds its members strongly and they hold it
    // weakly, so the two do not keep each other alive.
    groupInfo->assetRefrencebles.Add(this);
}

void AssertRefrenceble::RemoveAssetGroupInfo(const Ref<AssetGroupInfo>& groupInfo) {
    groups.Remove(groupInfo);
    TryDestroy();
}

void AssertRefrenceble::TryDestroy() {
    if (const auto manager = AssetMgr::singleton(); manager && groups.IsEmpty() && !hasRef())
        manager->Remove(this);
}

AssetGroupInfo::AssetGroupInfo(const Ref<Asset>& obj) : instance_id(obj) {}

void AssetGroupInfo::TryDestroy() {
    if (const auto time = TimeMgr::singleton(); time && !std::exchange(destroyScheduled, true))
        time->NextFrame(Bind<&AssetGroupInfo::Destroy>(this));
}

bool AssetGroupInfo::_CheckUse() const {
    return !assetRefrencebles.Exists([](const Ref<AssertRefrenceble>& member) { return member->hasRef(); });
}

void AssetGroupInfo::Destroy() {
    // Reset before the check, so that a group which stays can be scheduled again. A member taken
    // back into use since the request ends the attempt here.
    destroyScheduled = false;
    if (!_CheckUse())
        return;
    const Ref<AssetGroupInfo> self(this);
    // The list is moved out first, so that it is empty while the members let go.
    for (const Ref<AssertRefrenceble>& member : std::exchange(assetRefrencebles, {}))
        member->RemoveAssetGroupInfo(self);
    if (const auto manager = AssetMgr::singleton())
        manager->RemoveGroup(instance_id);
}

} // namespace game
