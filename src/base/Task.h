#pragma once

// Task<T> is the result of work that ends later: a coroutine, or a TaskSource that somebody completes.
//
// - A coroutine starts at once and runs on when its Task is dropped. Tasks are shared: many may await one, also after
//   it ended. A failure that nobody looked at is logged when the last handle goes.
// - A waiter resumes inline when the task ends on the waiter's own thread, otherwise through that thread's TaskContext.
// - A member coroutine keeps its object alive. Every other parameter must own its value; a reference, a pointer, a view
//   or a lambda does not compile. The check cannot see into a struct or a callback, nor tell a free function's leading
//   `Object&` from a member's object: that one is kept alive too, so it must come from New.
// - Waits that never end are normal. When a source dies unfinished, the frames waiting for it are destroyed without
//   being resumed, and so are the frames waiting for those. DestroyWaitingTasks ends all that remain.

#include "base/List.h"
#include "base/TaskState.h"

#include <coroutine>
#include <optional>
#include <span>
#include <string_view>

namespace game {

class FormatArg;
template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskStateOf : TaskState {
    std::optional<T> value;
};
template <>
struct TaskStateOf<void> : TaskState {};

template <class T>
Ref<TaskState> NewTaskState() {
    return NewUncounted<TaskStateOf<T>>();
}

template <class T>
std::optional<T>& ValueOf(TaskState& state) {
    return static_cast<TaskStateOf<T>&>(state).value;
}

} // namespace detail

/// Also the untyped view of any Task<T>. A default-constructed task has already succeeded, so a step with nothing to
/// wait for is just `return {};`.
template <>
class Task<void> {
public:
    Task() = default;
    explicit Task(Ref<detail::TaskState> state) : state(std::move(state)) {}

    static Task FromError(std::exception_ptr error);

    bool IsCompleted() const { return !state || state->IsCompleted(); }
    bool IsFaulted() const { return state && state->IsFaulted(); }
    /// The failure, if there is one. Asking for it takes on the duty to report it.
    std::exception_ptr error() const { return state ? state->TakeNoteOfError() : nullptr; }
    /// Throws the task's failure, or an invalid-operation Error while it is still running.
    void Result() const;

    /// Calls `callback` where an `await` would resume, at once if the task has ended. It is dropped uncalled if the
    /// task is abandoned, and its own failure is logged.
    void Then(std::function<void()> callback) const;

    bool operator==(const Task& other) const { return state == other.state; }

    bool await_ready() const { return IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> frame) const { return state->Suspend(frame); }
    void await_resume() const { Result(); }

protected:
    Ref<detail::TaskState> state;
};

/// A default-constructed one has succeeded with `T{}`.
template <class T>
class Task : public Task<> {
public:
    Task() = default;
    explicit Task(Ref<detail::TaskState> state) : Task<>(std::move(state)) {}

    static Task FromResult(T value) {
        auto state = detail::NewTaskState<T>();
        state->Claim();
        detail::ValueOf<T>(*state).emplace(std::move(value));
        state->Finish();
        return Task(std::move(state));
    }

    T Result() const {
        Task<>::Result();
        if constexpr (std::is_default_constructible_v<T>)
            if (!state)
                return T{};
        return *detail::ValueOf<T>(*state);
    }
    T await_resume() const { return Result(); }
};

/// The completing side of a task. Copies share it; when the last copy dies unfinished, the task is abandoned. Any
/// thread may complete it. The Try forms give false where the others throw: when it is already complete.
template <class T = void>
class TaskSource {
public:
    TaskSource() : producer(detail::NewUncounted<detail::TaskProducer>(detail::NewTaskState<T>())) {}

    Task<T> task() const { return Task<T>(producer->state); }
    bool IsCompleted() const { return producer->state->IsCompleted(); }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return producer->state->TryFinish(nullptr);
    }
    template <class U = T>
    bool TrySetResult(U&& value) const
        requires(!std::is_void_v<T>)
    {
        T result = std::forward<U>(value);
        detail::TaskState& state = *producer->state;
        if (!state.Claim())
            return false;
        detail::ValueOf<T>(state).emplace(std::move(result));
        state.Finish();
        return true;
    }
    bool TrySetError(std::exception_ptr error) const { return producer->state->TryFinish(std::move(error)); }

    void SetResult() const
        requires std::is_void_v<T>
    {
        detail::RequireFirstCompletion(TrySetResult());
    }
    template <class U = T>
    void SetResult(U&& value) const
        requires(!std::is_void_v<T>)
    {
        detail::RequireFirstCompletion(TrySetResult(std::forward<U>(value)));
    }
    void SetError(std::exception_ptr error) const { detail::RequireFirstCompletion(TrySetError(std::move(error))); }

private:
    Ref<detail::TaskProducer> producer;
};

/// Ends when all have ended, with the first failure in list order, if any.
Task<> WhenAll(List<Task<>> tasks);
/// Ends with the index of the first task to end, whether that succeeded or not.
Task<int> WhenAny(const List<Task<>>& tasks);

namespace detail {

template <class T>
constexpr bool OwnsItsValue = !std::is_reference_v<T> && !std::is_pointer_v<T>;
template <class T>
constexpr bool OwnsItsValue<const T> = OwnsItsValue<T>;
template <class C>
constexpr bool OwnsItsValue<std::basic_string_view<C>> = false;
template <class T, size_t Size>
constexpr bool OwnsItsValue<std::span<T, Size>> = false;
template <class T>
constexpr bool OwnsItsValue<std::reference_wrapper<T>> = false;
template <class T>
constexpr bool OwnsItsValue<std::initializer_list<T>> = false;
template <>
inline constexpr bool OwnsItsValue<FormatArg> = false;
template <>
inline constexpr bool OwnsItsValue<const ClassInfo*> = true; // class tables are never freed
template <class T>
constexpr bool OwnsItsValue<std::optional<T>> = OwnsItsValue<T>;
template <class T>
constexpr bool OwnsItsValue<List<T>> = OwnsItsValue<T>;
template <class T>
constexpr bool OwnsItsValue<std::vector<T>> = OwnsItsValue<T>;
template <class A, class B>
constexpr bool OwnsItsValue<std::pair<A, B>> = OwnsItsValue<A> && OwnsItsValue<B>;

/// The hidden first parameter of a member coroutine: an object, or an interface of one, that can be pinned.
template <class T>
constexpr bool IsSafeSelf = false;
template <class T>
constexpr bool IsSafeSelf<T&> = std::is_base_of_v<Object, T> || std::is_abstract_v<T>;

} // namespace detail

/// Whether a coroutine with these parameters (its object first, for a member) can safely outlive its caller.
template <class... Parameters>
constexpr bool SafeCoroutineParameters = true;
template <class First, class... Rest>
constexpr bool SafeCoroutineParameters<First, Rest...> =
    (detail::OwnsItsValue<First> || detail::IsSafeSelf<First>) && (detail::OwnsItsValue<Rest> && ...);

/// For a promise's constructor: the object of a member coroutine, otherwise null.
inline Ref<Object> CoroutineObject() {
    return nullptr;
}
template <class First, class... Rest>
Ref<Object> CoroutineObject(First& first, Rest&...) {
    if constexpr (std::is_base_of_v<Object, First> || std::is_abstract_v<First>)
        return detail::ObjectOf(&first);
    else
        return nullptr;
}

namespace detail {

template <class T>
struct TaskPromise : TaskPromiseBase {
    template <class... Parameters>
    TaskPromise(Parameters&... parameters) : TaskPromiseBase(NewTaskState<T>(), CoroutineObject(parameters...)) {}

    Task<T> get_return_object() const { return Task<T>(state); }
    void return_value(T value) const { ValueOf<T>(*state).emplace(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    template <class... Parameters>
    TaskPromise(Parameters&... parameters) : TaskPromiseBase(NewTaskState<void>(), CoroutineObject(parameters...)) {}

    Task<> get_return_object() const { return Task<>(state); }
    void return_void() const {}
};

} // namespace detail

} // namespace game

template <class T, class... Parameters>
struct std::coroutine_traits<game::Task<T>, Parameters...> {
    static_assert(game::SafeCoroutineParameters<Parameters...>,
                  "a coroutine takes owning values only, and is a free function or a member of an Object");
    using promise_type = game::detail::TaskPromise<T>;
};
