/*
 * Keeps the second at which each privilege ends and works out what the running ones add to a
 * figure. RewardAnswers calls in at three points: to ask whether a privilege exists, to weigh a
 * list of rewards before they are given, and to grant one, which ends in Give. Weighing repeats
 * Give's sum in 64 bits, so the two must change together.
 */
#include "standin/privilege/PrivilegeAnswers.h"

#include "base/Numeric.h"
#include "base/Parse.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "records/privilege/Remote.h"
#include "standin/reward/RewardAnswers.h"

#include <algorithm>
#include <map>

namespace game::standin {

using namespace privilege;

constexpr Guid PrivilegeLogicId{"D0682A35-A546-484F-A0DB-A23FA4322815"};

PrivilegeAnswers::PrivilegeAnswers(GameServer& server)
    : Answers(server), db(Save<PrivilegePublicDatas>(PrivilegeLogicId)) {
    server.Get<RewardAnswers>()->OnGrant(eRewardType::Privilege, [this](const Reward& reward) { Give(reward.id); });
    // Only a privilege of the table can be booked, as the client's privilege rewards are valid.
    server.Get<RewardAnswers>()->OnKnow(eRewardType::Privilege, [this](const Reward& reward) {
        return this->server.Table("privilege").HasRow(reward.id);
    });
    // A privilege that the table lacks would give nothing, and one whose end passed the int that its record carries
    // would read back as ended: each is weighed with those before it, as Give lengthens them in turn.
    server.Get<RewardAnswers>()->OnWeigh(eRewardType::Privilege, [this](const List<Reward>& rewards) {
        const SampleTable& rows = this->server.Table("privilege");
        std::map<int, int64_t> ends;
        for (const Reward& reward : rewards) {
            if (!rows.HasRow(reward.id))
                return false;
            const Ref<PrivilegeData> held = db->Privileges.Get(reward.id);
            // Starts from the end held, or 0, the first time an id comes up; later rewards of that
            // id build on the sum. At second 1000, with an end at 1500 and two rewards of 300, it
            // reaches 1800 and then 2100.
            const auto [at, first] = ends.try_emplace(reward.id, held ? held->OverSecond : 0);
            at->second = std::max<int64_t>(at->second, Now()) + rows.Int(reward.id, "duration");
            if (at->second != ClampToInt(at->second))
                return false;
        }
        return true;
    });
}

int PrivilegeAnswers::Now() {
    return static_cast<int>(TimeInfo(Clock::Current().LocalNow()).totalSecondL);
}

// Returns what is added, not the new total. Bonuses are summed and do not compound: two factors of
// 1.5 on 200 add 100 each, 200 in all.
float PrivilegeAnswers::Addition(PrivilegeEnum kind, float figure) const {
    enum CalculateType { Fixed = 1, Factor = 2, Share = 3 };
    const SampleTable& rows = server.Table("privilege");
    const int* recorded = db->CumulativeNumberDic.Find(kind);
    const int used = recorded ? *recorded : 0;
    float sum = 0;
    for (const auto& [id, data] : db->Privileges) {
        // The end is exclusive: at the second OverSecond itself the privilege no longer counts.
        if (Now() >= data->OverSecond || !rows.HasRow(id))
            continue;
        // Slots are columns numbered from 1, and the first number without a column ends the
        // search.
        for (int slot = 1; rows.HasColumn("detailPrivilege" + std::to_string(slot)); ++slot) {
            const std::string n = std::to_string(slot);
            if (rows.Int(id, "detailPrivilege" + n) != ToNumber(kind))
                continue;
            // A bonus of limited uses adds nothing once they are spent.
            if (const int limit = rows.Int(id, "limitNumber" + n); recorded && limit >= 1 && used >= limit)
                continue;
            const float value = ParseFloatOr(rows.Text(id, "value" + n), 0);
            switch (rows.Int(id, "calculateType" + n)) {
            case Fixed:
                sum += value;
                break;
            case Factor:
                // The factor includes the figure itself, so 1 is taken off: 1.5 on 200 adds 100,
                // as a share of 0.5 does.
                sum += (value - 1) * figure;
                break;
            case Share:
                sum += value * figure;
                break;
            default:
                break;
            }
        }
    }
    return sum;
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
    // A running privilege is lengthened from its end, an ended or new one from now: at second 1000
    // with a duration of 300, an end at 1500 becomes 1800 and one at 700 becomes 1300.
    data->OverSecond = std::max(data->OverSecond, Now()) + rows.Int(privilegeId, "duration");
    gate.Push(IPrivilegeClient::UpdatePrivilege, privilegeId, data);
}

} // namespace game::standin
