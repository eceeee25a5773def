#pragma once

// Numbers of seconds as countdowns and durations. The names of the units come from the table of client texts.

#include "base/DateTime.h"
#include "base/NullableString.h"

#include <utility>

namespace game {

enum class TIME_FMT {
    SHOW_DAY = 1,
    SHOW_HOUR = 2,
    SHOW_MINUTE = 4,
    SHOW_SECOND = 8,
    SHOW_MIN = 16,      // no effect
    SHOW_MAX = 32,      // also every unit that is not 0, and the seconds with the minutes
    DAY_TO_HOUR = 64,   // days that are not shown count as hours
    PADS_ZERO = 128,    // two digits, except for days
    SHOW_MAX_ONE = 256, // only the largest unit that is not 0, unpadded

    SHOW_HMS = SHOW_HOUR | SHOW_MINUTE | SHOW_SECOND,
    SHOW_ALL = SHOW_DAY | SHOW_HMS,
    SHOW_HMS_ALIGN = SHOW_HMS | PADS_ZERO,
    SHOW_MS_ALIGN = SHOW_MINUTE | SHOW_SECOND | PADS_ZERO,
    SHOW_HM_ALIGN = SHOW_HOUR | SHOW_MINUTE | PADS_ZERO,
};

constexpr TIME_FMT operator|(TIME_FMT a, TIME_FMT b) {
    return static_cast<TIME_FMT>(static_cast<int>(a) | static_cast<int>(b));
}

namespace TransTimeUtils {

/// "1h2m5s", or with simple marks "1:2:5". The last two arguments change nothing.
std::string TransTimeSecondToString(int64_t t, TIME_FMT flag, bool useSimpeTimeMark, bool showBefore = false,
                                    bool hideIfZero = false);

/// Like a clock: "1d 02:00:05", "01:05", "59". It always acts as with SHOW_MAX, so 0 gives the empty text.
std::string FormateTime(int64_t t, TIME_FMT flag = TIME_FMT::SHOW_MAX | TIME_FMT::PADS_ZERO);

/// "23:59:59", or from one day on the number of whole days plus one.
std::string TransTimeSecondIntToString(int64_t second);

/// How long ago that was, as a number and its unit.
std::pair<std::string, std::string> TranslateTimeCompare(DateTime time);

} // namespace TransTimeUtils

namespace TimeTool {

/// Hours, minutes and seconds of two digits or more; null for a negative number.
NullableString SwitchLeftSecondToHMS(int leftSecond);

// For a negative number, these give -1 everywhere.
void SwitchLeftSecondToHMS(int leftSecond, int& hour, int& min, int& second);
void SwitchLeftSecondToDHMS(int leftSecond, int& day, int& hour, int& min, int& second);

/// One field of a clock time: a number above 9 as it is, any other after a "0" ("05", "0-1").
std::string CreateTimeStr(int number);

} // namespace TimeTool

} // namespace game
