#pragma once

#include "base/List.h"
#include "base/Set.h"
#include "records/growth_target/GrowthTargetPublicDatas.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The growth targets: nothing fetched or entered. A fetch grants the target's reward once, and only for a target
/// that the stand-in's own records show reached: the player's level, a main-line stage behind the current one, a
/// board stage passed, a day of the account, every condition of its statistics, or a period of the period table that
/// is open, or that it has seen open while the player played; an entry is accepted.
class GrowthTargetAnswers final : public Answers {
public:
    explicit GrowthTargetAnswers(GameServer& server);

    const Ref<growth_target::GrowthTargetPublicDatas> db;

private:
    bool IsComplete(int id) const;
    /// Notes the period targets whose period is open now.
    void WatchPeriods();

    Set<int> periodsSeen;
    /// The period targets not seen open yet, and their periods.
    List<std::pair<int, int>> periodsToWatch;
};

} // namespace game::standin
