#include "standin/privilege/PrivilegeAnswers.h"

#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "records/privilege/Remote.h"
#include "standin/reward/RewardAnswers.h"

#include <algorithm>

namespace game::standin {

using namespace privilege;

constexpr Guid PrivilegeLogicId{"D0682A35-A546-484F-A0DB-A23FA4322815"};

PrivilegeAnswers::PrivilegeAnswers(GameServer& server)
    : Answers(server), db(Save<PrivilegePublicDatas>(PrivilegeLogicId)) {
    server.Get<RewardAnswers>()->OnGrant(eRewardType::Privilege, [this](const Reward& reward) { Give(reward.id); });
}

int PrivilegeAnswers::Now() {
    return static_cast<int>(TimeInfo(Clock::Current().LocalNow()).totalSecondL);
}

void PrivilegeAnswers::Give(int privilegeId) {
    const SampleTable& rows = server.Table("privilege");
    if (!rows.HasRow(privilegeId))
        return;
    Ref<PrivilegeData> data = db->Privileges.Get(privilegeId);
    if (!data) {
        data = New<PrivilegeData>();
        data->id = privilegeId;
        db->Privileges.Set(privilegeId, data);
    }
    data->OverSecond = std::max(data->OverSecond, Now()) + rows.Int(privilegeId, "duration");
    gate.Push(IPrivilegeClient::UpdatePrivilege, privilegeId, data);
}

} // namespace game::standin
