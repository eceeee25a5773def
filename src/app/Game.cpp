#include "app/Game.h"

#include "app/Options.h"
#include "engine/scene/Engine.h"

namespace game {

void RegisterGame() {}

void StartGame(const Options& options) {
    Engine::Current().LoadScene("Start");
}

} // namespace game
