#pragma once

#include "base/Dict.h"
#include "base/Ref.h"

#include <optional>
#include <string>

namespace game {

/// For a developer who is looking for a leak: remembers where assets were loaded and instances made, and lists those
/// that are still there.
class ResourceUseRecorder {
public:
    /// The calling thread's stack, one frame a line.
    static std::string CallStack();
    /// The same while the resource log is on, and otherwise nothing, at no cost.
    static std::string CallStackIfLogging();

    void Begin();
    /// Recording goes on afterwards.
    void Dump();
    void StopRecordingLoads() { Record_use_reources.reset(); }

    void RecordLoad(const std::string& key);
    void ForgetLoad(const std::string& key);
    void RecordInstance(const Ref<Object>& obj, std::string stack);

private:
    struct InstanceInfo {
        Weak<Object> objRef;
        std::string orgName;
        std::string stack;
    };

    static void DumpInstance(const InstanceInfo& instance);

    std::optional<Dict<std::string, std::string>> Record_use_reources;
    std::optional<List<InstanceInfo>> Record_use_instance;
};

} // namespace game
