#include "standin/system_open/SystemOpenAnswers.h"

#include "records/system_open/Remote.h"
#include "social/system_open/api/ValueRows.h"
#include "standin/server/Calendar.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace game::standin {
namespace {

using namespace system_open;

constexpr int LastSampleSystem = 99;
// The first row of content/Table/dispark.txt.
constexpr int FirstStep = 1;
constexpr int SystemsOfFirstStep[] = {1, 2, 40};

/// Whether that step of the rotation opens the system. The stand-in asks at every poll, so this reads the cell as it
/// stands, "1#2#40", without making a list of it.
bool StepOpens(const SampleTable& steps, int step, int systemID) {
    if (!steps.HasRow(step))
        return false;
    std::string_view cell = steps.Text(step, "Menus");
    while (!cell.empty()) {
        const size_t end = std::min(cell.find('#'), cell.size());
        int system = 0;
        const std::string_view name = cell.substr(0, end);
        if (!name.empty() &&
            std::from_chars(name.data(), name.data() + name.size(), system).ptr == name.data() + name.size() &&
            system == systemID)
            return true;
        cell.remove_prefix(std::min(end + 1, cell.size()));
    }
    return false;
}

} // namespace

SystemOpenAnswers::SystemOpenAnswers(GameServer& server) : Answers(server) {
    for (int system = 1; system <= LastSampleSystem; ++system)
        unlocked.Add(system);

    rotation->dispark_id = FirstStep;
    rotation->openCount = 1;
    rotation->hasStart = true;
    for (const int system : SystemsOfFirstStep) {
        const Ref<SystemTimeInfo> shared = rotation->GetOrCreateSystemTimeInfo(system);
        shared->openCount = 1;
        shared->dispark_start = true;
        shared->startTimer = true;

        const Ref<PlayerSystemTimeInfo> own = db->opendSystems.Add(system, New<PlayerSystemTimeInfo>());
        own->sys_id = system;
        own->openCount = 1;
        own->start = true;
    }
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

std::optional<DateTime> SystemOpenAnswers::WindowBegan(int systemID, DateTime now) {
    std::optional<DateTime> began;
    const SampleTable& steps = server.Table("dispark");
    if (steps.AnyRow([&](int step) { return StepOpens(steps, step, systemID); })) {
        // The stand-in's rotation stays in the step that it sends.
        if (!rotation || !rotation->hasStart || !StepOpens(steps, rotation->dispark_id, systemID))
            return std::nullopt;
        began = PeriodBegan(
            server, server.Value(system_open::rows::WeekRoundPeriodID, system_open::rows::WeekRoundPeriodOtherwise),
            now);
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

} // namespace game::standin
