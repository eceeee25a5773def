#include "records/profile/Remote.h"
#include "social/game_wrapper/GameWrapperClientLogic.h"
#include "social/game_wrapper/ui/console/CheatUI.h"

namespace game::game_wrapper {

Task<> CheatWindow::PrepareData() {
    // A call that fails gives an empty list, and the console opens without buttons.
    if (const Ref<GameWrapperClientLogic> wrapper = GameWrapperClientLogic::singleton())
        cheatCode = co_await wrapper->SendR(profile::IGameWrapperServer::AskForGMCode);
}

} // namespace game::game_wrapper
