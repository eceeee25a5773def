/*
 * Carries out the untyped task operations and combines several tasks into one, leaving the waiting
 * itself to TaskState.
 */
#include "base/Task.h"

#include "base/Log.h"

namespace game {

namespace {

/// Awaits a task's end without taking its failure.
struct EndOf {
    Task<> task;

    bool await_ready() const { return task.await_ready(); }
    bool await_suspend(std::coroutine_handle<> frame) const { return task.await_suspend(frame); }
    void await_resume() const {}
};

} // namespace

Task<> Task<>::FromError(std::exception_ptr error) {
    auto state = detail::NewTaskState<void>();
    state->TryFinish(std::move(error));
    return Task(std::move(state));
}

void Task<>::Result() const {
    if (!IsCompleted())
        Throw(ErrorKind::InvalidOperation, "the task has not ended yet");
    if (const std::exception_ptr failure = error())
        std::rethrow_exception(failure);
}

void Task<>::Then(std::function<void()> callback) const {
    if (state)
        state->Then(std::move(callback));
    else
        RunGuarded("task callback", callback);
}

Task<> WhenAll(List<Task<>> tasks) {
    // Waits for every task before looking at a failure; awaiting the tasks directly would throw at
    // the first failed one while later ones still run.
    for (const Task<>& task : tasks)
        co_await EndOf{task};
    for (const Task<>& task : tasks)
        task.Result();
}

Task<int> WhenAny(const List<Task<>>& tasks) {
    if (tasks.IsEmpty())
        Throw(ErrorKind::Argument, "there is no task to wait for");
    const TaskSource<int> first;
    // Each callback holds a copy of the source. The first to run sets the index, and TrySetResult
    // turns the later ones away without an error.
    for (int i = 0; i < tasks.Count(); ++i)
        tasks[i].Then([first, i] { first.TrySetResult(i); });
    return first.task();
}

} // namespace game
