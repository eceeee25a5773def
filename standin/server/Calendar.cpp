#include "standin/server/Calendar.h"

#include "framework/calendar/TimePoints.h"
#include "framework/time/TimeInfo.h"
#include "records/player/PlayerAsyncData.h"
#include "standin/server/GameServer.h"

#include <algorithm>
#include <string>

namespace game::standin {
namespace {

/// Whether that row alone is open at `at`.
bool RowOpen(GameServer& server, const SampleTable& periods, int periodId, const TimeInfo& at) {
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
        return false;
    return begin.totalSecondL <= at.totalSecondL && (keep < 0 || at.totalSecondL < begin.totalSecondL + keep);
}

} // namespace

bool IsPeriodOpen(GameServer& server, int periodId, DateTime now) {
    const SampleTable& periods = server.Table("period");
    const TimeInfo at(now);
    for (int asked = 0, rows = periods.Count(); asked < rows; ++asked) {
        if (!periods.HasRow(periodId) || !RowOpen(server, periods, periodId, at))
            return false;
        periodId = periods.Int(periodId, "depend_id");
        if (periodId < 0)
            return true;
    }
    return false;
}

} // namespace game::standin
