#include "app/Game.h"

#include "app/Options.h"
#include "engine/scene/Engine.h"
#include "resources/Resources.h"
#include "ui/Registration.h"

namespace game {

void RegisterGame() {
    RegisterResources();
    RegisterUI();
}

void StartGame(const Options& options) {
    Engine::Current().LoadScene("Start");
}

} // namespace game
