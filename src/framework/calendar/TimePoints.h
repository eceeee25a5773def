#pragma once

// When a repeating calendar period begins. All fields are read from the client's clock without any zone conversion,
// and `keep` is the length of a period in seconds.

#include "framework/time/TimeInfo.h"

namespace game {

enum class eTimeType { eYear, eMonth, eDay, eHour, eMin, eSecond, eNUM };

std::string_view ToString(eTimeType type);

/// A date and time whose leading fields may be open (-1): (-1, -1, -1, 5, 0, 0) is every day at five. The last open
/// field is the cycle. A day that a month lacks means that month's last.
class t_loop_time_point {
public:
    /// Throws when an open field follows a given one.
    t_loop_time_point(int year, int month, int day, int hour, int min, int second);

    /// -1 for eNUM.
    int Get(eTimeType type) const;
    static int Get(const TimeInfo& t, eTimeType type);
    /// How many of this unit the next larger one has.
    static int GetTypeMaxValue(eTimeType type);
    static bool month_is30(int month);
    static int computMonthDay(int year, int month, int day);

    /// The point in the cycle of `t`.
    DateTime MackPointTimeUseTM(DateTime t) const;
    /// The point `offsetPriod` cycles away from that one.
    DateTime make_priod_time(DateTime t, int offsetPriod) const;

    /// The begin of the period that contains `t`; failing that, the point of t's own cycle, even if its period is
    /// over. With an offset, the point that many cycles later.
    TimeInfo CalculateBeginTime(int64_t keep, const TimeInfo& t, int offsetStartTimes = 0) const;

    /// The servers count in the same way, and it is not positional: each field is weighted by the unit below it only.
    static int CalculateCycleCountByType(const TimeInfo& t, eTimeType type);
    int CalculateCycleCountUsePointTime(const TimeInfo& t, eTimeType type) const;
    int CalculateCycleCountUsePointTime(const TimeInfo& t) const;

    /// -1, 0 or 1 as the pattern is before, at or after `t`, comparing from the field `begin` on.
    int Compare(const TimeInfo& t, eTimeType begin) const;

    int year;
    int month;
    int day;
    int hour;
    int min;
    int second;
    /// The first field that is given.
    eTimeType iFirstType;

private:
    eTimeType GetFirstValidateLoop() const;
};

/// A weekday and a time of day. Weeks begin on Sunday.
struct t_week_point {
    /// The begin of the period that contains `t`, or else of the coming one.
    TimeInfo CalculateBeginTime(const TimeInfo& t, int64_t keep) const;
    /// How many periods have begun since the one that began at `orgSecond`, that one included.
    int CalculateCycleCountUsePointTime(int64_t keep, int64_t orgSecond, const TimeInfo& t) const;

    DayOfWeek dayofweek = DayOfWeek::Sunday;
    int hour = 0;
    int min = 0;
    int second = 0;
};

} // namespace game
