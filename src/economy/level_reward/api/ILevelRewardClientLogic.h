#pragma once

// The level gifts: a fixed list of gifts, each claimable once from a player level on. They are a page of the welfare
// window; the server decides every claim.

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/Task.h"

namespace game::level_reward {

constexpr Guid LevelRewardLogicId{"9BFC58F1-D84C-448B-9C9A-A19BE33ABA7C"};

GAME_ENUM(ECheckFatchLevelReward, Error_Unknown_Error = 0, Error_Reward_Already_Fatch = 1, Error_Level_Not_Reach = 2,
          Success = 3);

/// The rules that the server shares.
class ILevelRewardPublicLogic {
public:
    virtual ~ILevelRewardPublicLogic() = default;
};

/// What the gifts' page and its rows ask of the gifts; they reach it as GetPlayerLogic<ILevelRewardClientLogic>().
class ILevelRewardClientLogic {
public:
    virtual ~ILevelRewardClientLogic() = default;

    virtual bool IsFatchReward(int levelRewardID) const = 0;
    /// The player's level, as the level-up push last set it.
    virtual int PlayerLevel() const = 0;
    virtual Task<bool> RequestFatchLevelRewardAsync(int levelRewardID) = 0;

    /// After a claim that the server accepted.
    Event<int> fatchLevelRewardEvent;
};

} // namespace game::level_reward
