#pragma once

#include "base/List.h"
#include "base/Set.h"
#include "records/growth_target/GrowthTargetPublicDatas.h"
#include "standin/server/Answers.h"
#include "standin/server/Calendar.h"

#include <optional>

namespace game::standin {

/// The growth targets: nothing fetched or entered. A fetch grants the target's reward once, and only for a target
/// that the stand-in's own records show reached: the player's level, a main-line stage behind the current one, a
/// board stage passed, a day of the account, every condition of its statistics, or a period of the period table that
/// is open, or that it has seen open while the player played; an entry is accepted.
class GrowthTargetAnswers final : public Answers {
public:
    explicit GrowthTargetAnswers(GameServer& server);

    /// The targets' periods are worked out again when the targets' or the period table is set.
    void OnTableSet(const std::string& name) override;

    const Ref<growth_target::GrowthTargetPublicDatas> db;

private:
    struct Watched {
        int id = 0;
        /// None for a period that the period table lacks, which never opens.
        std::optional<PeriodSchedule> period;
    };
    /// The period targets of the table not seen open yet, with their periods' rows.
    void WorkOutWatch();
    bool IsComplete(int id) const;
    /// Notes the period targets whose period is open now.
    void WatchPeriods();

    Set<int> periodsSeen;
    /// The period targets not seen open yet, and their periods, asked at every poll.
    List<Watched> periodsToWatch;
};

} // namespace game::standin
