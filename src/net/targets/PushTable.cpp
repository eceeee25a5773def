#include "net/targets/PushTable.h"

namespace game {

void PushTable::Add(const MethodBase& method, Reply (*handler)(const CallFrame&)) {
    std::erase_if(bound, [&](const Entry& entry) { return entry.method == &method; });
    bound.push_back({&method, handler});
}

void PushTable::Ignore(const MethodBase& method) {
    Add(method, [](const CallFrame&) { return Reply(); });
}

List<const RemoteInterface*> PushTable::Interfaces() const {
    List<const RemoteInterface*> interfaces;
    for (const Entry& entry : bound)
        if (!interfaces.Contains(&entry.method->owner))
            interfaces.Add(&entry.method->owner);
    return interfaces;
}

} // namespace game
