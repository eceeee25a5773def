#pragma once

// Turns a typed function into the handler of a remote method. The function takes the method's arguments, or none at
// all, and gives its result, a Task of that result, or nothing (which answers without a value).

#include "base/Value.h"
#include "records/remote/Method.h"

#include <span>

namespace game {

/// What a handler gave.
struct Reply {
    /// The value to answer with, once the work has ended. Throws the failure of the work.
    Value Finish() const;

    Value value;
    /// The handler's unfinished work, and what reads the value from it afterwards, if it has one.
    std::optional<Task<>> work;
    std::function<Value()> TaskResultFun;
};

/// One received call, as its handler sees it.
struct CallFrame {
    /// Null for a handler that is no member function.
    Object* target;
    /// Each a box of its parameter's type.
    std::span<const Value> arguments;
    const TypeInfo* resultType;
};

using CallHandler = std::function<Reply(const CallFrame&)>;

namespace detail {

/// A box of `type`, or null for a null reference, text or list.
Value BoxResult(const TypeInfo* type, const void* result);

template <class T>
constexpr bool IsTask = std::is_base_of_v<Task<>, T>;

template <class Result, class Given>
Reply MakeReply(const TypeInfo* resultType, Given given) {
    if constexpr (IsTask<Given> && (std::is_void_v<Result> || std::is_same_v<Given, Task<>>)) {
        return {.work = given};
    } else if constexpr (IsTask<Given>) {
        return {.work = given, .TaskResultFun = [=] { return MakeReply<Result>(resultType, given.Result()).value; }};
    } else if constexpr (std::is_void_v<Result>) {
        return {};
    } else {
        const Result result = std::move(given);
        return {.value = BoxResult(resultType, &result)};
    }
}

template <class Result, class... Args, class Function, size_t... Index>
Reply RunHandler(Function&& function, const CallFrame& frame, std::index_sequence<Index...>) {
    const auto run = [&] {
        if constexpr (std::is_invocable_v<Function, const Args&...>)
            return function(*static_cast<const Args*>(frame.arguments[Index].data())...);
        else
            return function();
    };
    if constexpr (std::is_void_v<decltype(run())>)
        return run(), Reply();
    else
        return MakeReply<Result>(frame.resultType, run());
}

} // namespace detail

template <class Declared, class... Args, class Function>
CallHandler MakeCallHandler(const Method<Declared(Args...)>&, Function function) {
    static_assert(std::is_invocable_v<Function&, const Args&...> || std::is_invocable_v<Function&>,
                  "a handler takes the method's arguments, or none");
    return [function = std::move(function)](const CallFrame& frame) mutable {
        return detail::RunHandler<typename Method<Declared(Args...)>::Result, Args...>(
            function, frame, std::index_sequence_for<Args...>());
    };
}

} // namespace game
