#pragma once

#include "records/growth_target/GrowthTargetPublicDatas.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The growth targets: nothing fetched or entered. Both requests are accepted; a fetch grants the target's reward
/// once.
class GrowthTargetAnswers final : public Answers {
public:
    explicit GrowthTargetAnswers(GameServer& server);

    const Ref<growth_target::GrowthTargetPublicDatas> db;
};

} // namespace game::standin
