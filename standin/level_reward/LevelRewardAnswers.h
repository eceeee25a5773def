#pragma once

#include "records/level_reward/LevelRewardPublicDatas.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The level gifts: the first is claimed. A gift of the player's level is granted once, with a pop-up.
class LevelRewardAnswers final : public Answers {
public:
    explicit LevelRewardAnswers(GameServer& server);
    /// No gift is claimed: those of the levels of the head start wait to be.
    void OnNewCharacter(DateTime named) override;

    const Ref<level_reward::LevelRewardPublicDatas> db;

private:
    bool Claim(int gift);
};

} // namespace game::standin
