#include "standin/system_open/SystemOpenAnswers.h"

#include "framework/calendar/TimePoints.h"
#include "framework/time/TimeInfo.h"
#include "records/system_open/Remote.h"
#include "social/system_open/api/RotationRules.h"
#include "social/system_open/api/ValueRows.h"
#include "standin/server/Calendar.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

namespace game::standin {
namespace {

using namespace system_open;

constexpr int LastSampleSystem = 99;

/// The systems that a step of the rotation opens, in the cell's order ("1#2#40"); a part that is no number names none.
template <class Each>
void ForEachSystemOf(const SampleTable& steps, int step, Each each) {
    if (!steps.HasRow(step))
        return;
    std::string_view cell = steps.Text(step, "Menus");
    while (!cell.empty()) {
        const size_t end = std::min(cell.find('#'), cell.size());
        int system = 0;
        const std::string_view name = cell.substr(0, end);
        if (!name.empty() &&
            std::from_chars(name.data(), name.data() + name.size(), system).ptr == name.data() + name.size())
            each(system);
        cell.remove_prefix(std::min(end + 1, cell.size()));
    }
}

/// Whether that step opens the system. The stand-in asks at every poll, so this reads the cell as it stands, without
/// making a list of it.
bool StepOpens(const SampleTable& steps, int step, int systemID) {
    bool opens = false;
    ForEachSystemOf(steps, step, [&](int system) { opens = opens || system == systemID; });
    return opens;
}

/// The first and the last step of the table; none without steps. Asked at every poll, so it makes no list.
std::optional<std::pair<int, int>> StepRange(const SampleTable& steps) {
    std::optional<std::pair<int, int>> range;
    steps.AnyRow([&](int step) {
        range = range ? std::pair(std::min(range->first, step), std::max(range->second, step)) : std::pair(step, step);
        return false;
    });
    return range;
}

} // namespace

SystemOpenAnswers::SystemOpenAnswers(GameServer& server) : Answers(server) {
    for (int system = 1; system <= LastSampleSystem; ++system)
        unlocked.Add(system);
    gate.onPoll.Add(this, [this] {
        if (selected)
            Follow(this->server.Telling(), true);
    });
}

void SystemOpenAnswers::BeforeSelection() {
    // The saved windows that the selection sends are those of now.
    Follow(server.Telling(), false);
    selected = true;
}

void SystemOpenAnswers::PushOnSelection() {
    gate.Push(ISystemOpenClient::InitOpenSystemId, unlocked);
    if (rotation)
        gate.Push(ISystemOpenClient::InitGlobalSystemOpenTime, rotation);
}

void SystemOpenAnswers::Unlock(int systemID) {
    if (!unlocked.Contains(systemID))
        unlocked.Add(systemID);
    gate.Push(ISystemOpenClient::UpdateOpenSystemId, systemID);
}

void SystemOpenAnswers::Follow(DateTime now, bool tell) {
    // At every poll: what runs on without a change takes no room.
    const std::optional<std::pair<int, int>> range = StepRange(server.Table("dispark"));
    const std::optional<DateTime> opened = ZoneOpened();
    if (!rotation || !range || !opened || now < *opened)
        return;
    if (!IsPeriodOpen(server, RotationPeriod(), now))
        return EndStep(now, tell);

    const auto [first, last] = *range;
    const int runs = Runs(now);
    int count = 0;
    if (rotation->dispark_id < first) { // it has never run
        count = runs - Runs(*opened);
        rotation->dispark_id = first;
    } else if (runsCounted && runs > *runsCounted) {
        count = runs - *runsCounted;
    }
    // A clock set back takes the rotation back by no step.
    runsCounted = std::max(runs, runsCounted.value_or(runs));

    if (count > 0)
        EndStep(now, tell);
    if (count > 0 || !rotation->hasStart) {
        rotation->openCount += count;
        rotation->dispark_id = StepAfter(rotation->dispark_id, count, first, last);
        StartStep(now, tell);
    }
    // A period of a system's own may open or close inside the step.
    for (const auto& [system, info] : rotation->opendSystems)
        FollowWindow(*info, now, tell);
}

void SystemOpenAnswers::StartStep(DateTime now, bool tell) {
    rotation->hasStart = true;
    ForEachSystemOf(server.Table("dispark"), rotation->dispark_id, [&](int system) {
        const Ref<SystemTimeInfo> info = rotation->GetOrCreateSystemTimeInfo(system);
        if (!std::exchange(info->dispark_start, true))
            ++info->openCount;
        FollowWindow(*info, now, tell);
    });
}

void SystemOpenAnswers::EndStep(DateTime now, bool tell) {
    if (!std::exchange(rotation->hasStart, false))
        return;
    for (const auto& [system, info] : rotation->opendSystems) {
        info->dispark_start = false;
        FollowWindow(*info, now, tell);
    }
}

void SystemOpenAnswers::FollowWindow(SystemTimeInfo& info, DateTime now, bool tell) {
    const bool open = info.dispark_start && OwnPeriodOpen(info.sys_id, now);
    if (open == info.startTimer)
        return;
    info.startTimer = open;
    Ref<PlayerSystemTimeInfo> own = db->opendSystems.Get(info.sys_id);
    if (!own) {
        own = db->opendSystems.Add(info.sys_id, New<PlayerSystemTimeInfo>());
        own->sys_id = info.sys_id;
    }
    own->start = open;
    if (open)
        ++own->openCount;
    if (!tell)
        return;
    if (open)
        gate.Push(ISystemOpenClient::SystemTimeStart, own, false);
    else
        gate.Push(ISystemOpenClient::SystemTimeEnd, info.sys_id);
}

std::optional<int> SystemOpenAnswers::StepAt(DateTime at) {
    const std::optional<std::pair<int, int>> range = StepRange(server.Table("dispark"));
    const std::optional<DateTime> opened = ZoneOpened();
    if (!range || !opened || at < *opened || !IsPeriodOpen(server, RotationPeriod(), at))
        return std::nullopt;
    return StepOfRun(Runs(at) - Runs(*opened), range->first, range->second);
}

std::optional<DateTime> SystemOpenAnswers::WindowBegan(int systemID, DateTime now) {
    std::optional<DateTime> began;
    if (Rotates(systemID)) {
        const std::optional<int> step = StepAt(now);
        if (!step || !StepOpens(server.Table("dispark"), *step, systemID))
            return std::nullopt;
        began = PeriodBegan(server, RotationPeriod(), now);
        if (!began)
            return std::nullopt;
    }
    // A period that the system's row names and the table lacks keeps nothing closed.
    const SampleTable& menus = server.Table("Menus");
    const int own = menus.HasRow(systemID) ? menus.Int(systemID, "period_id") : -1;
    if (own >= 0 && server.Table("period").HasRow(own)) {
        const std::optional<DateTime> ownBegan = PeriodBegan(server, own, now);
        if (!ownBegan)
            return std::nullopt;
        began = began ? std::max(*began, *ownBegan) : *ownBegan;
    }
    return began;
}

bool SystemOpenAnswers::InWindow(int systemID, DateTime now) {
    if (Rotates(systemID))
        return WindowBegan(systemID, now).has_value();
    return OwnPeriodOpen(systemID, now);
}

int SystemOpenAnswers::RotationPeriod() {
    return server.Value(rows::WeekRoundPeriodID, rows::WeekRoundPeriodOtherwise);
}

int SystemOpenAnswers::Runs(DateTime at) {
    const SampleTable& periods = server.Table("period");
    const int period = RotationPeriod();
    if (!periods.HasRow(period))
        return 0;
    const auto field = [&](const char* column) { return periods.Int(period, column); };
    const std::string& type = periods.Text(period, "type");
    if (type == "Week") {
        const t_week_point point{static_cast<DayOfWeek>(field("d")), field("h"), field("mn"), field("s")};
        const int64_t keep = field("keepTime");
        return point.CalculateCycleCountUsePointTime(keep, point.CalculateBeginTime(TimeInfo(), keep).totalSecondL,
                                                     TimeInfo(at));
    }
    if (type == "Date")
        return t_loop_time_point(field("y"), field("m"), field("d"), field("h"), field("mn"), field("s"))
            .CalculateCycleCountUsePointTime(TimeInfo(at));
    // A period that runs once.
    return IsPeriodOpen(server, period, at) ? 1 : 0;
}

std::optional<DateTime> SystemOpenAnswers::ZoneOpened() {
    // The stand-in serves the zone of the platforms that it knows; each row of the sample names the same.
    const SampleTable& platforms = server.Table("platform");
    const SampleTable& zones = server.Table("platform_zone");
    std::optional<int> zone;
    platforms.AnyRow([&](int platform) {
        zone = platforms.Int(platform, "zone");
        return true;
    });
    if (!zone)
        return std::nullopt;
    DateTime opened;
    if (!zones.HasRow(*zone) || !DateTime::TryParse(zones.Text(*zone, "systemOpenTime"), opened))
        return std::nullopt;
    return opened;
}

bool SystemOpenAnswers::Rotates(int systemID) {
    const SampleTable& steps = server.Table("dispark");
    return steps.AnyRow([&](int step) { return StepOpens(steps, step, systemID); });
}

bool SystemOpenAnswers::OwnPeriodOpen(int systemID, DateTime now) {
    // A period that the system's row names and the table lacks keeps nothing closed.
    const SampleTable& menus = server.Table("Menus");
    const int own = menus.HasRow(systemID) ? menus.Int(systemID, "period_id") : -1;
    return own < 0 || !server.Table("period").HasRow(own) || IsPeriodOpen(server, own, now);
}

} // namespace game::standin
