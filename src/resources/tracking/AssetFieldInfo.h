#pragma once

// The places of a root that refer to assets. They form chains through their `target`: a component owns its material's
// field, which owns those of the material's textures. A field reads and writes its owner's *current* value, so the
// chain still holds after a link was restored.

#include "base/List.h"
#include "resources/tracking/AssetDataMgr.h"

#include <functional>

namespace game {

class AllResourceAssets;

class IAssetFieldInfo : public Object {
public:
    virtual Ref<Object> obj() const = 0;
    virtual void Set(const Ref<Object>& asset) = 0;

    bool parentHasValidataPath() const;
    std::string ToString() const override;

    Weak<IAssetFieldInfo> target;

    // What was learnt of the value when the root was walked.
    PathDetail pathDetil;
    std::string assetName;
    const std::type_info* objType = &typeid(void);
    bool isResource = false;

protected:
    void Learn(const Ref<Object>& value, const AllResourceAssets& root);
};

class AssetFieldInfo final : public IAssetFieldInfo {
public:
    using Getter = std::function<Ref<Object>(Object& owner)>;
    using Setter = std::function<void(Object& owner, const Ref<Object>& value)>;

    /// Without a setter it is read only.
    AssetFieldInfo(const Ref<IAssetFieldInfo>& owner, Getter getFun, Setter setFun);

    /// Null when the owner is gone, and, with a warning, when the getter fails.
    Ref<Object> obj() const override;
    void Set(const Ref<Object>& asset) override;
    /// Learns of the value, if there is one.
    void Refresh(const AllResourceAssets& root);

    /// A plain member of a component, which may be null for a while.
    bool canBeEmptied = false;

private:
    Ref<Object> Read() const;

    Getter getFun;
    Setter setFun;
};

/// The start of the chains of one component, or of a root that is a plain asset.
class ComponentAssetSet final : public IAssetFieldInfo {
public:
    ComponentAssetSet(const AllResourceAssets& root, const Ref<Object>& com);

    Ref<Object> obj() const override { return com; }
    void Set(const Ref<Object>& asset) override;

    /// Every owner comes before the fields that it owns.
    List<Ref<AssetFieldInfo>> assets;

private:
    Weak<Object> com;
};

} // namespace game
