/*
 * Captures the calling thread's stack and returns its symbol names as text.
 */
#include "framework/log/StackText.h"

#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace game {

std::string StackText() {
    constexpr int MostFrames = 24;
    void* frames[MostFrames];
    const int count = backtrace(frames, MostFrames);
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames, count), std::free);
    std::string text;
    // Entry 0 is StackText itself; a failed symbol lookup leaves the text empty.
    for (int i = 1; names && i < count; ++i)
        text.append("\n  at ").append(names[i]);
    return text;
}

} // namespace game
