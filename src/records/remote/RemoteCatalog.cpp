/*
 * Collects interfaces and their methods in the order of adding, without duplicates.
 */
#include "records/remote/RemoteCatalog.h"

#include <algorithm>

namespace game {

RemoteInterfaceInfo& RemoteCatalog::EntryOf(const RemoteInterface& info) {
    // Compares addresses. The reference returned lasts only until another interface is added, as
    // the vector may then move its entries.
    const auto found = std::ranges::find(entries, &info, &RemoteInterfaceInfo::info);
    return found != entries.end() ? *found : entries.emplace_back(RemoteInterfaceInfo{&info, {}});
}

void RemoteCatalog::Insert(const RemoteMethodInfo& added) {
    std::vector<RemoteMethodInfo>& methods = EntryOf(added.method->owner).methods;
    if (std::ranges::find(methods, added.method, &RemoteMethodInfo::method) == methods.end())
        methods.push_back(added);
}

} // namespace game
