#pragma once

#include "records/activity_stage/ActivityStageData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The event chapters of stages: at the selection every stage activity of the list opens its chapter for the player.
class ActivityStageAnswers final : public Answers {
public:
    explicit ActivityStageAnswers(GameServer& server);

    void PushOnSelection() override;

    const Ref<activity_stage::ActivityStagePublicDatas> db;
};

} // namespace game::standin
