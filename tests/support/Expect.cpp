/*
 * Turns console output and thrown errors into values that a test can compare. A LogWatch listens
 * from construction to destruction and sorts the lines by severity; a test takes out what it has
 * accounted for, and the rest is judged at destruction. The listener and the accessors share one
 * mutex, so lines may arrive from other threads.
 */
#include "tests/support/Expect.h"

#include <algorithm>

namespace game {

namespace {

// The predicate keeps a view of the text, so it must not outlive the caller's string.
auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

} // namespace

std::string KindThrownBy(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.kind() == ErrorKind::General ? "General" : std::string(ToString(error.kind()));
    }
    return "no error";
}

LogWatch::LogWatch() {
    listener.emplace([this](Severity severity, std::string_view text) {
        const std::lock_guard lock(mutex);
        lines.emplace_back(text);
        if (severity != Severity::Info)
            (severity == Severity::Error ? errors : warnings).emplace_back(text);
    });
}

LogWatch::~LogWatch() {
    // Stops listening first, as the loop reads the errors without the mutex.
    listener.reset();
    for (const std::string& error : errors)
        ADD_FAILURE() << "unexpected error line: " << error;
}

std::vector<std::string> LogWatch::TakeErrors() {
    const std::lock_guard lock(mutex);
    // Leaves an empty list, so a second call returns newer lines alone.
    return std::exchange(errors, {});
}

std::vector<std::string> LogWatch::TakeWarnings() {
    const std::lock_guard lock(mutex);
    return std::exchange(warnings, {});
}

void LogWatch::ExpectError(std::string_view text) {
    const std::lock_guard lock(mutex);
    if (std::erase_if(errors, Containing(text)) == 0)
        ADD_FAILURE() << "no error line contains: " << text;
}

bool LogWatch::Saw(std::string_view text) const {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(lines, Containing(text));
}

std::string LogWatch::Longest() const {
    const std::lock_guard lock(mutex);
    const auto longest = std::ranges::max_element(lines, {}, &std::string::size);
    return longest == lines.end() ? std::string() : *longest;
}

} // namespace game
