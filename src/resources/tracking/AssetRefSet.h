#pragma once

#include "base/Dict.h"
#include "resources/tracking/TrackedObjects.h"

namespace game {

class AllResourceAssets;
class AssertRefrenceble;
class BaseLoadInfo;

/// The counts that one load entry holds: one on its root, one on each asset, and one on each entry that was loaded to
/// restore a field.
class AssetRefSet final : public Object {
public:
    /// Takes over a count on the root.
    AssetRefSet(Ref<AllResourceAssets> allResourceAssets, std::string name)
        : name(std::move(name)), allResourceAssets(std::move(allResourceAssets)) {}

    /// Ignores null, a record without an asset, and one that it holds already.
    void Add(const Ref<AssertRefrenceble>& assertRef);
    /// Takes over a count on the entry.
    void Add(const Ref<BaseLoadInfo>& loadInfo);
    void Release();

    bool Contains(const InstanceId& instance_id) const { return refrencebles.ContainsKey(instance_id); }
    bool empty() const { return refrencebles.IsEmpty(); }
    /// In the order they were added.
    List<Ref<AssertRefrenceble>> allRefs() const { return refrencebles.Values(); }

    const std::string name;

private:
    Dict<InstanceId, Ref<AssertRefrenceble>> refrencebles;
    List<Ref<BaseLoadInfo>> refResources;
    Ref<AllResourceAssets> allResourceAssets;
};

} // namespace game
