#include "standin/system_open/SystemOpenAnswers.h"

#include "records/system_open/Remote.h"

namespace game::standin {
namespace {

using namespace system_open;

constexpr int LastSampleSystem = 99;
// The first row of content/Table/dispark.txt.
constexpr int FirstStep = 1;
constexpr int SystemsOfFirstStep[] = {1, 2, 40};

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

} // namespace game::standin
