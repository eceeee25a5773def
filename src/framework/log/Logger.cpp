/*
 * Keeps the named logs in one registry, whose mutex each call holds to its end. A creator must be
 * set before `Get` meets a new name. `Stop` forgets the logs but not the creator, so a later `Get`
 * makes a new log.
 */
#include "framework/log/Logger.h"

#include "base/Dict.h"

#include <mutex>

namespace game::Logger {

namespace {

// `Get` hands out `log`; `FlushAll` and `Stop` go through `safeLog`, since they may run on a
// thread other than the log's own.
struct Entry {
    Ref<ILog> log;
    Ref<ILog> safeLog;
};

struct Registry {
    std::recursive_mutex mutex;
    CreateLog creator;
    Dict<std::string, Entry> mLogs;
};

Registry& TheRegistry() {
    [[clang::no_destroy]] static Registry registry;
    return registry;
}

} // namespace

CreateLog LogCreater() {
    const std::lock_guard lock(TheRegistry().mutex);
    return TheRegistry().creator;
}

void SetLogCreater(CreateLog creator) {
    const std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().creator = std::move(creator);
}

Ref<ILog> Get(const std::string& name) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    if (const Entry* known = registry.mLogs.Find(name))
        return known->log;
    if (!registry.creator)
        Throw(ErrorKind::InvalidOperation, "no log creator is set for the log " + name);
    // Made under the lock, so two threads asking for one new name get the same log.
    const Ref<ILog> log = registry.creator(name);
    registry.mLogs.Add(name, {log, log->ToThreadSafe()});
    return log;
}

void FlushAll() {
    const std::lock_guard lock(TheRegistry().mutex);
    for (const auto& [name, entry] : TheRegistry().mLogs)
        entry.safeLog->Flush();
}

void Stop() {
    const std::lock_guard lock(TheRegistry().mutex);
    for (const auto& [name, entry] : TheRegistry().mLogs)
        entry.safeLog->Dispose();
    TheRegistry().mLogs.Clear();
}

} // namespace game::Logger
