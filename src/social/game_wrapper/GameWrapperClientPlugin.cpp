#include "social/game_wrapper/GameWrapperClientPlugin.h"

#include "social/game_wrapper/Values.h"

namespace game::game_wrapper {

Task<> GameWrapperClientPlugin::ReadyResources() {
    Values::Init();
    return {};
}

} // namespace game::game_wrapper
