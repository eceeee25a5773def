#pragma once

#include "resources/tracking/AssetFieldInfo.h"

namespace game {

class AssetMgr;
class Component;
class Material;
class Node;

/// The one walk of a new root. It makes a field for every reference that it meets, and follows each into its value: a
/// material to its textures, a sprite to its texture, anything else by its class table. A node of another tree becomes
/// a dependency.
class AssetCollector {
public:
    AssetCollector(AssetMgr& manager, AllResourceAssets& root) : manager(manager), root(root) {}

    void Collect();

    /// Makes and follows a field of the component or asset that is being walked. Null when it holds nothing to track.
    Ref<AssetFieldInfo> Add(const Ref<IAssetFieldInfo>& target, AssetFieldInfo::Getter getFun,
                            AssetFieldInfo::Setter setFun = {});

private:
    void ProcessComponent(const Ref<Component>& com);
    bool canAdd(const Ref<Object>& obj) const;
    void ProcessFiled(const Ref<IAssetFieldInfo>& field);
    void GetResourceAsset(const Ref<IAssetFieldInfo>& target, const Ref<Object>& res);
    void ProcessMaterial(const Ref<IAssetFieldInfo>& target, const Material& material);
    void ProcessAssetObject(const Ref<IAssetFieldInfo>& target, const Ref<Object>& obj);

    AssetMgr& manager;
    AllResourceAssets& root;
    Ref<ComponentAssetSet> current;
};

} // namespace game
