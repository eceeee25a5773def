#pragma once

#include "records/statistics/StatisticsDatas.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/statistics/api/IStatisticsLogic.h"

#include <optional>

namespace game::statistics {

/// The player's counters, as the server last told them.
class StatisticsLogic final : public PlayerLogicPublic, public IStatisticsLogic {
public:
    bool CheckFinish(int con_id) const override;
    int64_t GetStatisticsData(int con_id) const override;

private:
    void Load() override;
    void BindPushes(PushTable& pushes) override;
    void Report(const std::type_info& kindClass, const std::function<bool(const ConditionActionData&)>& accepts,
                int64_t count) override;

    void ChangeStatisticsData(int statisticsID, int64_t count);
    /// Nothing for a counter that is not known.
    std::optional<int64_t> ValueOf(const ConditionActionData& condition) const;

    SavedData<StatisticsDatas> db{this, New<StatisticsDatas>()};
    /// The saved counters that were running at Load, and all that have been pushed since.
    Dict<int, int64_t> allStatistics;
};

} // namespace game::statistics
