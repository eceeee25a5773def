#pragma once

#include "base/Ref.h"

namespace game {

class IWorker;

/// A job for a TaskMgr.
class ITask {
public:
    virtual ~ITask() = default;
    virtual void Run(IWorker& worker) = 0;
};

/// What one thread of a pool hands to its jobs. The hooks run on that thread.
class IWorker {
public:
    virtual ~IWorker() = default;

    /// Before and after each pass over the jobs, and once as the thread ends.
    virtual void OnProUpdate() {}
    virtual void OnAfterUpdate() {}
    virtual void OnClose() {}

    /// By default, both write a warning.
    virtual void OnExcTaskError(const Ref<ITask>& task, const std::exception& error);
    virtual void OnError(std::string_view hookName, const std::exception& error);

    /// The thread's own T, made by `creator` on first use: for something expensive that jobs can share.
    template <class T, class Creator>
    Ref<T> GetOrCreateData(Creator creator) {
        if (data.IsNull())
            data = Ref<T>(creator()).object();
        return Cast<T>(data);
    }

    /// The thread should end; a long job looks at this now and then.
    std::atomic<bool> willExit = false;
    Ref<Object> data;
};

class IWorkerCreater {
public:
    virtual ~IWorkerCreater() = default;
    virtual Ref<IWorker> Create() = 0;
};

} // namespace game
