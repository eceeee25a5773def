#include "records/profile/Remote.h"
#include "shell/player/Player.h"
#include "social/game_wrapper/ui/console/CheatUI.h"

namespace game::game_wrapper {

Task<> CheatWindow::PrepareData() {
    // A call that fails gives an empty list, and the console opens without buttons.
    cheatCode = co_await Player::Me()->SendR(profile::IGameWrapperServer::AskForGMCode);
}

} // namespace game::game_wrapper
