#pragma once

#include "records/offline_report/OffLineReportData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The offline report: none unless one is set, which is pushed at selection; the claim grants it once.
class OffLineReportAnswers final : public Answers {
public:
    explicit OffLineReportAnswers(GameServer& server);

    void PushOnSelection() override;

    /// An hour away: the main line's gold, experience and an item, and the rewards of two missions.
    static Ref<offline_report::OffLineReportData> Sample();

    Ref<offline_report::OffLineReportData> report;
};

} // namespace game::standin
