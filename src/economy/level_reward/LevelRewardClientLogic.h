#pragma once

// The player's side of the level gifts: it registers the welfare page and its badge, follows level-ups, sends a claim
// and records it once the server accepted. A claim is first checked here, to show why it would be refused.

#include "base/Event.h"
#include "base/Task.h"
#include "economy/level_reward/LevelRewardPublicLogic.h"
#include "framework/entity/Componant.h"

namespace game::level_reward {

class LevelRewardClientLogic final : public Singleton<LevelRewardClientLogic, LevelRewardPublicLogic>,
                                     public ILevelRewardClientLogic {
public:
    static constexpr std::string_view repeatError = "Game.LevelReward.LevelRewardClientLogic repeat s_singleton error!";

    void OnLevelUpFunc(int level, int oldLevel);
    /// Some gift has its level and is not claimed.
    void UpdateCanFatchRewardState();
    Task<bool> RequestFatchLevelRewardAsync(int levelRewardID) override;
    bool IsFatchReward(int levelRewardID) const override {
        return LevelRewardPublicLogic::IsFatchReward(levelRewardID);
    }
    int PlayerLevel() const override { return LevelRewardPublicLogic::PlayerLevel(); }

    /// False until the logic starts.
    bool isCanFatchReward = false;

private:
    void Load() override;
    void OnStart() override;
    int RedCount() const;
};

} // namespace game::level_reward
