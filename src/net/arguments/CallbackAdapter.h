/*
 * Lets code that holds only a `TypeInfo` and an untyped address convert callbacks in both
 * directions. `Of` fixes the argument types once, inside lambdas that capture nothing and so fit
 * plain function pointers; the type and parameter list stored beside them tell a caller what those
 * addresses must point to.
 */
#pragma once

#include "base/Callback.h"
#include "base/Class.h"
#include "net/arguments/Arguments.h"

namespace game {

using ActionCallback = Action<const Arguments&>;

/// Converts between a callback of one type, `Action<Args...>`, and one that takes its arguments as a list.
struct CallbackAdapter {
    template <class... Args>
    static CallbackAdapter Of() {
        using Typed = Action<Args...>;
        return {
            .type = &TypeOf<Typed>(),
            .parameters = detail::typesOf<Args...>,
            .Erase = [](const void* typed) -> ActionCallback {
                const Typed& callback = *static_cast<const Typed*>(typed);
                if (!callback)
                    return nullptr;
                // Captured by copy, so the result stays usable after the object behind `typed` is
                // gone.
                return [callback](const Arguments& arguments) {
                    [&]<size_t... Index>(std::index_sequence<Index...>) {
                        // The casts are unchecked: the list needs a value for each of `Args`, in
                        // order and of exactly that type.
                        callback(*static_cast<const Args*>(arguments.values()[Index].data())...);
                    }(std::index_sequence_for<Args...>());
                };
            },
            .Create =
                [](void* typed, ActionCallback callback) {
                    *static_cast<Typed*>(typed) = [callback](Args... arguments) {
                        // These point at the lambda's own parameters, so they are good only until
                        // it returns.
                        const std::initializer_list<const void*> addresses{&arguments...};
                        callback(Arguments(detail::typesOf<Args...>, addresses));
                    };
                },
        };
    }

    const TypeInfo* type;
    std::span<const TypeInfo* const> parameters;
    /// Empty for an empty callback.
    ActionCallback (*Erase)(const void* typed);
    void (*Create)(void* typed, ActionCallback callback);
};

} // namespace game
