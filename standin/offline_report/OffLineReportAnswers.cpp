#include "standin/offline_report/OffLineReportAnswers.h"

#include "records/offline_report/Remote.h"
#include "standin/reward/RewardAnswers.h"

namespace game::standin {

using namespace offline_report;

OffLineReportAnswers::OffLineReportAnswers(GameServer& server) : Answers(server) {
    gate.On(IOffLineReportServer::FetchOfflineReportRewards, [this] {
        if (!report)
            return;
        List<Reward> all;
        for (const auto& [system, entries] : report->AllRewards)
            for (const Ref<StateReward>& entry : entries)
                if (entry && entry->reward)
                    all.AddRange(entry->reward->rewards);
        // The report's window shows what was earned; the pop-up is not wanted. What would not be booked whole is not
        // fetched: the report is kept, to be fetched again.
        if (!this->server.Get<RewardAnswers>()->Fits(all))
            return;
        this->server.Get<RewardAnswers>()->Book(all);
        report = nullptr;
    });
}

void OffLineReportAnswers::PushOnSelection() {
    if (report)
        gate.Push(IOffLineReportClient::InitOffLineReport, report);
}

Ref<OffLineReportData> OffLineReportAnswers::Sample() {
    const auto entry = [](List<Reward> rewards) {
        const auto earned = New<StateReward>();
        earned->reward = New<RewardSet>();
        earned->reward->rewards = std::move(rewards); // each of another kind
        return earned;
    };
    const auto report = New<OffLineReportData>();
    report->time = 3725.9;
    report->AllRewards.Add(OffLineReprotSystem::MainLine,
                           {entry({Reward{.mainType = eRewardType::Money, .id = 1, .count = 1234567},
                                   Reward{.mainType = eRewardType::PlayerProperty, .id = 1, .count = 500},
                                   Reward{.mainType = eRewardType::BackPack, .subType = 2, .id = 2001, .count = 3}})});
    report->AllRewards.Add(OffLineReprotSystem::AppointMission,
                           {entry({Reward{.mainType = eRewardType::Money, .id = 1, .count = 800}}),
                            entry({Reward{.mainType = eRewardType::Money, .id = 3, .count = 10}})});
    return report;
}

} // namespace game::standin
