#pragma once

#include "base/Text.h"
#include "framework/log/FileLog.h"

#include <charconv>
#include <string>

namespace game {

/// The lines of a log file as they were logged: a line that counts the repeats of the line above it gives way to that
/// many copies of it.
inline List<std::string> LogLines(std::string_view text) {
    const std::string_view count = FileLog::RepeatsEntry;
    const std::string_view head = count.substr(0, count.find("{0}"));
    const std::string_view tail = count.substr(count.find("{0}") + 3, count.size() - count.find("{0}") - 4);
    List<std::string> lines;
    for (std::string& line : SplitLines(text)) {
        const size_t at = line.find(head);
        int64_t times = 0;
        const char* const end = line.data() + line.size() - tail.size();
        if (at != std::string::npos && !lines.IsEmpty() && line.ends_with(tail) &&
            std::from_chars(line.data() + at + head.size(), end, times).ptr == end) {
            const std::string above = lines.Last();
            for (int64_t i = 0; i < times; ++i)
                lines.Add(above);
        } else {
            lines.Add(std::move(line));
        }
    }
    return lines;
}

} // namespace game
