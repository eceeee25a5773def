/*
 * Supplies a worker's default error reports: each writes one warning and returns, so the thread
 * carries on with its pass.
 */
#include "framework/threads/Worker.h"

#include "framework/log/MyLog.h"

namespace game {

void IWorker::OnExcTaskError(const Ref<ITask>& task, const std::exception& error) {
    MyLog::LogWarning("Task Task Error: {0}, e:{1}", task, error);
}

void IWorker::OnError(std::string_view hookName, const std::exception& error) {
    MyLog::LogWarning("Task Error:name {0}, e:{1}", hookName, error);
}

} // namespace game
