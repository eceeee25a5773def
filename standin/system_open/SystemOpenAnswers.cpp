#include "standin/system_open/SystemOpenAnswers.h"

#include "records/system_open/Remote.h"
#include "social/system_open/api/RotationRules.h"
#include "social/system_open/api/ValueRows.h"
#include "tables/CellLists.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace game::standin {
namespace {

using namespace system_open;

constexpr int LastSampleSystem = 99;

/// The zone's opening. The stand-in serves the zone of the platforms that it knows; each row of the sample names the
/// same.
std::optional<DateTime> ZoneOpened(GameServer& server) {
    const SampleTable& platforms = server.Table("platform");
    const SampleTable& zones = server.Table("platform_zone");
    std::optional<int> zone;
    platforms.AnyRow([&](int platform) {
        zone = platforms.Int(platform, "zone");
        return true;
    });
    DateTime opened;
    if (!zone || !zones.HasRow(*zone) || !DateTime::TryParse(zones.Text(*zone, "systemOpenTime"), opened))
        return std::nullopt;
    return opened;
}

/// The tables whose rows the rotation works out ahead.
constexpr std::string_view RotationTables[] = {"dispark", "Menus", "period", "platform", "platform_zone", "value"};

} // namespace

SystemOpenAnswers::SystemOpenAnswers(GameServer& server) : Answers(server) {
    for (int system = 1; system <= LastSampleSystem; ++system)
        unlocked.Add(system);
    WorkOutRows();
    gate.onPoll.Add(this, [this] {
        if (selected)
            Follow(this->server.Telling(), true);
    });
}

void SystemOpenAnswers::WorkOutRows() {
    Rows worked;
    // The steps as the client's table reads them: its last step is never below 0, and a cell's systems are split as
    // its cells are ("1#2#40"; blanks are dropped, a part that is no number and an empty cell name the system 0).
    const SampleTable& steps = server.Table("dispark");
    for (const int step : steps.ids()) {
        worked.steps = worked.steps
                           ? std::pair(std::min(worked.steps->first, step), std::max(worked.steps->second, step))
                           : std::pair(step, std::max(step, 0));
        for (const int system : worked.systemsOf.Add(step, CommonUtils::SplitArrayInt(steps.Text(step, "Menus"))))
            worked.rotating.Add(system);
    }
    worked.zoneOpened = ZoneOpened(server);
    worked.rotationPeriod =
        PeriodSchedule::Of(server, server.Value(rows::WeekRoundPeriodID, rows::WeekRoundPeriodOtherwise));
    // A period that a system's row names and the table lacks keeps nothing closed.
    const SampleTable& menus = server.Table("Menus");
    for (const int system : menus.ids()) {
        const int period = menus.Int(system, "period_id");
        if (const std::optional<PeriodSchedule> own = period >= 0 ? PeriodSchedule::Of(server, period) : std::nullopt)
            worked.ownPeriods.Add(system, *own);
    }
    tableRows = std::move(worked);
    // The runs counted so far stay counted; the next is that of the period as it now stands.
    nextRun = countedTo && tableRows.rotationPeriod ? tableRows.rotationPeriod->NextBegins(*countedTo) : std::nullopt;
}

void SystemOpenAnswers::OnTableSet(const std::string& name) {
    if (std::find(std::begin(RotationTables), std::end(RotationTables), name) != std::end(RotationTables))
        WorkOutRows();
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

void SystemOpenAnswers::OnNewDay(DateTime) {
    Follow(server.Telling(), true);
}

void SystemOpenAnswers::OnRefresh(int) {
    Follow(server.Telling(), true);
}

void SystemOpenAnswers::Unlock(int systemID) {
    if (!unlocked.Contains(systemID))
        unlocked.Add(systemID);
    gate.Push(ISystemOpenClient::UpdateOpenSystemId, systemID);
}

void SystemOpenAnswers::Follow(DateTime now, bool tell) {
    // At every poll: what runs on without a change takes no room.
    if (!rotation || !tableRows.steps || !tableRows.zoneOpened || now < *tableRows.zoneOpened)
        return;
    if (!tableRows.rotationPeriod)
        return EndStep(now, tell);

    const auto [first, last] = *tableRows.steps;
    const PeriodSchedule& period = *tableRows.rotationPeriod;
    // A clock set back changes nothing until it passes again the latest time counted, as the client's rotation goes
    // on: a step and its windows are neither ended nor opened a second time.
    if (rotation->dispark_id >= first && countedTo && now < *countedTo)
        return;
    // Each begin of the period's own run is one step: at the first count those since the zone's opening, worked out
    // at once, and then those since the last count, asked for only once the next has come. A clock set back takes the
    // rotation back by no step.
    int64_t count = 0;
    if (rotation->dispark_id < first) { // it has never run
        count = RunsSinceOpening(now);
        rotation->dispark_id = first;
        countedTo = now;
        nextRun = period.NextBegins(now);
    } else if (!countedTo) {
        countedTo = now;
        nextRun = period.NextBegins(now);
    } else if (now > *countedTo) {
        if (nextRun && now >= *nextRun) {
            count = period.BeginsBetween(*countedTo, now);
            nextRun = period.NextBegins(now);
        }
        countedTo = now;
    }

    // Between two runs the step of the run that began last is held, counted and not running: a login then is sent
    // it, and the client goes on from it at the next run as the server does, where it would count a state that never
    // ran by its own count since the zone's opening, which falls back at a New Year.
    const bool open = period.IsOpen(now);
    if (count > 0 || !open)
        EndStep(now, tell);
    if (count > 0) {
        rotation->openCount = ClampToInt(int64_t{rotation->openCount} + count);
        rotation->dispark_id =
            StepAfter(rotation->dispark_id, static_cast<int>(Modulo(count, int64_t{last} - first + 1)), first, last);
    }
    if (!open)
        return;
    if (count > 0 || !rotation->hasStart)
        StartStep(now, tell);
    // A period of a system's own may open or close inside the step.
    for (const auto& [system, info] : rotation->opendSystems)
        FollowWindow(*info, now, tell);
}

void SystemOpenAnswers::StartStep(DateTime now, bool tell) {
    rotation->hasStart = true;
    stepBegan = tableRows.rotationPeriod->Began(now);
    const List<int>* systems = tableRows.systemsOf.Find(rotation->dispark_id);
    if (!systems)
        return;
    for (const int system : *systems) {
        const Ref<SystemTimeInfo> info = rotation->GetOrCreateSystemTimeInfo(system);
        if (!std::exchange(info->dispark_start, true))
            ++info->openCount;
        FollowWindow(*info, now, tell);
    }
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

int64_t SystemOpenAnswers::RunsSinceOpening(DateTime now) const {
    return tableRows.rotationPeriod->BeginsBetween(*tableRows.zoneOpened, now);
}

std::optional<DateTime> SystemOpenAnswers::StepWindowBegan(int systemID, DateTime now) const {
    if (!rotation || !tableRows.steps)
        return std::nullopt;
    const auto [first, last] = *tableRows.steps;
    if (rotation->dispark_id >= first) {
        // The step held, as the client has been told it.
        const Ref<SystemTimeInfo> info = rotation->GetSystemTimeInfo(systemID);
        return rotation->hasStart && info && info->dispark_start ? stepBegan : std::nullopt;
    }
    // Not counted yet: the step that the first count at `now` would hold.
    if (!tableRows.zoneOpened || now < *tableRows.zoneOpened || !tableRows.rotationPeriod ||
        !tableRows.rotationPeriod->IsOpen(now))
        return std::nullopt;
    const List<int>* systems = tableRows.systemsOf.Find(
        StepOfRun(static_cast<int>(Modulo(RunsSinceOpening(now), int64_t{last} - first + 1)), first, last));
    if (!systems || !systems->Contains(systemID))
        return std::nullopt;
    return tableRows.rotationPeriod->Began(now);
}

std::optional<DateTime> SystemOpenAnswers::WindowBegan(int systemID, DateTime now) {
    std::optional<DateTime> began;
    if (tableRows.rotating.Contains(systemID)) {
        began = StepWindowBegan(systemID, now);
        if (!began)
            return std::nullopt;
    }
    if (const PeriodSchedule* own = tableRows.ownPeriods.Find(systemID)) {
        const std::optional<DateTime> ownBegan = own->Began(now);
        if (!ownBegan)
            return std::nullopt;
        began = began ? std::max(*began, *ownBegan) : *ownBegan;
    }
    return began;
}

bool SystemOpenAnswers::InWindow(int systemID, DateTime now) {
    if (tableRows.rotating.Contains(systemID))
        return WindowBegan(systemID, now).has_value();
    return OwnPeriodOpen(systemID, now);
}

bool SystemOpenAnswers::OwnPeriodOpen(int systemID, DateTime now) const {
    const PeriodSchedule* own = tableRows.ownPeriods.Find(systemID);
    return !own || own->IsOpen(now);
}

} // namespace game::standin
