#pragma once

// What tests of every layer share.

#include "base/Error.h"
#include "base/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <vector>

/// EXPECT_ERROR(list[5], Index): the statement throws an Error of that kind.
#define EXPECT_ERROR(statement, kind) EXPECT_EQ(::game::KindThrownBy([&] { statement; }), #kind)

namespace game {

/// The name of the kind of Error that `action` throws, or "no error".
std::string KindThrownBy(const std::function<void()>& action);

/// Collects what is written to the console. The game swallows failures by design, so an error line that the test has
/// not taken by the end fails it.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();
    /// Takes the error lines that contain `text`, and fails the test if there is none.
    void ExpectError(std::string_view text);
    /// Whether a line of any severity contained `text`.
    bool Saw(std::string_view text) const;
    /// The longest line of any severity so far.
    std::string Longest() const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    std::optional<console::Listener> listener;
};

} // namespace game
