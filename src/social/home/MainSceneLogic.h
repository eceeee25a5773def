#pragma once

#include "shell/player/PlayerLogicPublic.h"
#include "social/home/api/IMainSceneLogic.h"

namespace game::home {

constexpr Guid MainSceneLogicId{"BEC23EE5-52FC-4C92-BC90-0F682C284355"};

/// Fills the hub's fields once the player's logics exist.
class MainSceneLogic final : public PlayerLogicPublicSingleton<MainSceneLogic>, public IMainSceneLogic {
private:
    void OnStart() override;
};

} // namespace game::home
