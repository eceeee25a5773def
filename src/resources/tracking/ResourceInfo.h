#pragma once

#include "engine/scene/Component.h"
#include "resources/sets/AssetSet.h"

namespace game {

class AllResourceAssets;

namespace ResourceTypes {

/// On the root of a template: keeps its tracking record for as long as the template lives, so that later loads need
/// not walk it again. Code may give it the identifiers of the template's assets; they are not saved with it.
class ResourceInfo final : public Component, public IAssetDetils {
public:
    const Ref<AllResourceAssets>& allResourceAssets() const { return record; }
    /// Moves the component's count to that record. Takes null too.
    void AttachAllResourceSet(const Ref<AllResourceAssets>& allResourceAssets);
    void ReleaseAllResourceAssets() { AttachAllResourceSet(nullptr); }
    void Dispose(bool isDisposing = true);

private:
    void OnMarkedDestroyed() override { Dispose(false); }

    Ref<AllResourceAssets> record;
};

} // namespace ResourceTypes

} // namespace game
