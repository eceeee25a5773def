#pragma once

#include "records/growth_target/GrowthTargetPublicDatas.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The growth targets: nothing fetched or entered. A fetch grants the target's reward once, and is refused for a target
/// of a player level or an account day that the player has not reached; an entry is accepted.
class GrowthTargetAnswers final : public Answers {
public:
    explicit GrowthTargetAnswers(GameServer& server);

    const Ref<growth_target::GrowthTargetPublicDatas> db;

private:
    bool IsComplete(int id) const;
};

} // namespace game::standin
