#include "records/profile/Remote.h"
#include "shell/player/Player.h"
#include "social/game_wrapper/ui/console/CheatUI.h"

namespace game::game_wrapper {

Task<> CheatWindow::PrepareData() {
    // A call that fails gives no list, and the console opens without buttons.
    if (auto codes = co_await Player::Me()->SendR(profile::IGameWrapperServer::AskForGMCode).Reply())
        cheatCode = std::move(*codes);
}

} // namespace game::game_wrapper
