#pragma once

#include "base/Error.h"

#include <optional>

namespace game {

/// The kind of the Error that `action` throws, if it throws one.
template <class Action>
std::optional<ErrorKind> FailureOf(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.kind();
    }
    return std::nullopt;
}

} // namespace game

#define EXPECT_FAILS(kind, ...) EXPECT_EQ(::game::FailureOf([&] { (void)(__VA_ARGS__); }), ::game::ErrorKind::kind)
