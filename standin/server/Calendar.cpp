#include "standin/server/Calendar.h"

#include "framework/calendar/TimePoints.h"
#include "framework/time/TimeInfo.h"
#include "records/player/PlayerAsyncData.h"
#include "standin/server/GameServer.h"

#include <algorithm>
#include <optional>
#include <string>

namespace game::standin {
namespace {

/// When the run of that row alone that holds `at` began; none while it is closed.
std::optional<TimeInfo> RowBegan(GameServer& server, const SampleTable& periods, int periodId, const TimeInfo& at) {
    const auto field = [&](const char* column) { return periods.Int(periodId, column); };
    const int64_t keep = field("keepTime");
    const std::string& type = periods.Text(periodId, "type");
    TimeInfo begin;
    if (type == "Date")
        begin = t_loop_time_point(field("y"), field("m"), field("d"), field("h"), field("mn"), field("s"))
                    .CalculateBeginTime(keep, at);
    else if (type == "Week")
        begin =
            t_week_point{static_cast<DayOfWeek>(field("d")), field("h"), field("mn"), field("s")}.CalculateBeginTime(
                at, keep);
    else if (type == "OpenServer")
        begin = TimeInfo(server.player->ServerOpenTime.date()
                             .AddDays(std::max(field("d"), 0))
                             .AddHours(std::max(field("h"), 0))
                             .AddMinutes(std::max(field("mn"), 0))
                             .AddSeconds(std::max(field("s"), 0)));
    else
        return std::nullopt;
    if (begin.totalSecondL <= at.totalSecondL && (keep < 0 || at.totalSecondL < begin.totalSecondL + keep))
        return begin;
    return std::nullopt;
}

} // namespace

bool IsPeriodOpen(GameServer& server, int periodId, DateTime now) {
    return PeriodBegan(server, periodId, now).has_value();
}

std::optional<DateTime> PeriodBegan(GameServer& server, int periodId, DateTime now) {
    const SampleTable& periods = server.Table("period");
    const TimeInfo at(now);
    std::optional<TimeInfo> latest;
    for (int asked = 0, rows = periods.Count(); asked < rows; ++asked) {
        if (!periods.HasRow(periodId))
            return std::nullopt;
        const std::optional<TimeInfo> began = RowBegan(server, periods, periodId, at);
        if (!began)
            return std::nullopt;
        if (!latest || began->totalSecondL > latest->totalSecondL)
            latest = began;
        periodId = periods.Int(periodId, "depend_id");
        if (periodId < 0)
            return latest->Now;
    }
    return std::nullopt;
}

} // namespace game::standin
