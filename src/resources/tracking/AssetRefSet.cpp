/*
 * Collects the counts that belong to one load and gives them back together in Release: the assets
 * first, then the entries, then the root.
 */
#include "resources/tracking/AssetRefSet.h"

#include "resources/_ResourceMgr.h"
#include "resources/tracking/AllResourceAssets.h"
#include "resources/tracking/AssertRefrenceble.h"

namespace game {

void AssetRefSet::Add(const Ref<AssertRefrenceble>& assertRef) {
    // Counts up only if TryAdd put the record in. An asset that three fields refer to is counted
    // once, which matches the single SubRef in Release.
    if (assertRef && assertRef->asset && refrencebles.TryAdd(assertRef->instance_id, assertRef))
        assertRef->AddRef();
}

void AssetRefSet::Add(const Ref<BaseLoadInfo>& loadInfo) {
    if (loadInfo)
        refResources.Add(loadInfo);
}

void AssetRefSet::Release() {
    // The member is emptied before the loop runs, so a second Release finds nothing to count down
    // again.
    for (const auto& [id, record] : std::exchange(refrencebles, {}))
        record->SubRef();
    for (const Ref<BaseLoadInfo>& entry : std::exchange(refResources, {}))
        if (const auto resources = _ResourceMgr::singleton())
            resources->UnLoadResource(entry);
    if (const Ref<AllResourceAssets> root = std::exchange(allResourceAssets, nullptr))
        root->SubRef();
}

} // namespace game
