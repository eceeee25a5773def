#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "framework/collections/Refrenceble.h"
#include "resources/tracking/TrackedObjects.h"

#include <optional>

namespace game {

class Asset;
class AssetRefSet;
class ComponentAssetSet;
class IAssetFieldInfo;
class IResourceDetails;

/// The record of one root: a tree of nodes or a plain asset, neither of which it keeps alive. It is counted by the sets
/// made from it, by the roots that depend on it, and by the tree's ResourceInfo component.
///
/// In a tree, an asset is tracked only if it, or something that owns it, has a path to be loaded from again.
class AllResourceAssets final : public Refrenceble {
public:
    /// The root's own details, if it carries any, replace `pathDetils`.
    AllResourceAssets(const Ref<Object>& rootObj, Ref<IResourceDetails> pathDetils);

    /// That of the node for a node, a component or a template.
    static InstanceId MakeInstanceID(const Ref<Object>& asset);

    Ref<Object> rootObj() const { return instanceID; }
    bool isGameObject() const { return isTree; }
    /// The id of the tree's root node; none for a plain asset.
    std::optional<uint64_t> root_tranc_instance_id() const;
    const Ref<IResourceDetails>& resoureDetils() const { return details; }
    /// Empty when it is not known.
    std::string GetT_ID(const Ref<Object>& obj) const;
    /// Whether the node is in the root's tree. Under a plain asset, every node counts as that.
    bool chack_same_root(const Ref<Node>& node) const;

    Ref<ComponentAssetSet> Add(const Ref<Object>& com);
    /// Takes over a count.
    void AddDependObject(const Ref<AllResourceAssets>& depend);
    /// This root or one of its dependencies.
    bool hasAdded(const InstanceId& instance_id) const;

    /// Reads every field of this root and of its direct dependencies, restores those that have lost their asset, and
    /// counts the assets. The set takes over the caller's count on this record, also when this throws.
    Ref<AssetRefSet> MakeAssetRefSet(const std::string& path);
    /// Empties the fields that hold an asset which is being unloaded, where the next load can restore them.
    void LetGoOf(const Ref<Asset>& asset);

    const InstanceId instanceID;
    const std::string name;
    Event<> onNoUse{this};

private:
    void OnNoUse() override;
    void RefreshCurNode(AssetRefSet& assetRef);
    void RefreshField(AssetRefSet& assetRef, IAssetFieldInfo& field);
    bool IsKeptByComponent() const;

    const bool isTree;
    bool isDependency = false;
    Ref<IResourceDetails> details;
    List<Ref<ComponentAssetSet>> allComponentAssets;
    List<Ref<AllResourceAssets>> allDepends;
};

} // namespace game
