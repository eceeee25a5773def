#pragma once

// The process-wide console that the lowest layers report to. The game's log files listen to it. Any thread may write.

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

enum class Severity { Info, Warning, Error };

namespace console {

void Write(Severity severity, std::string_view text);

inline void Info(std::string_view text) {
    Write(Severity::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Severity::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Severity::Error, text);
}

/// Writes "`where`: " and the text of the exception being handled, as an error.
void ReportCurrentException(std::string_view where);

/// Receives every line from construction to destruction, on the writing thread, one line at a time. A line that a
/// listener writes itself is not handed round again. While nobody listens, warnings and errors go to standard error.
class Listener {
public:
    using Callback = std::function<void(Severity, std::string_view)>;

    explicit Listener(Callback callback);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Severity, std::string_view);

    Callback callback;
};

} // namespace console

/// A boundary: runs `action`, and reports its failure instead of passing it on. Gives whether it succeeded.
template <class Action>
bool RunGuarded(std::string_view where, Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        console::ReportCurrentException(where);
        return false;
    }
}

} // namespace game
