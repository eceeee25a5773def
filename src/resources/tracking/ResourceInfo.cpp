/*
 * Ties one count on a tracking record to the life of a component.
 */
#include "resources/tracking/ResourceInfo.h"

#include "framework/log/MyLog.h"
#include "resources/tracking/AllResourceAssets.h"

namespace game::ResourceTypes {

void ResourceInfo::AttachAllResourceSet(const Ref<AllResourceAssets>& allResourceAssets) {
    // The new record is counted up before the old one is counted down. Attaching the same record
    // again takes it from 1 to 2 and back to 1, never to 0, which would end it.
    if (allResourceAssets)
        allResourceAssets->AddRef();
    if (const Ref<AllResourceAssets> previous = std::exchange(record, allResourceAssets))
        previous->SubRef();
}

void ResourceInfo::Dispose(bool isDisposing) {
    if (record && tracking::IsVerbose())
        MyLog::Log("ResourceInfo Dispose({0}) {1}", isDisposing, record->name);
    ReleaseAllResourceAssets();
}

} // namespace game::ResourceTypes
