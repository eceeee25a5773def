/*
 * Registers the game's classes in one step and starts the game in another, passing the command
 * line's address overrides on as handlers of the launch's config event.
 */
#include "app/Game.h"

#include "app/GameStart.h"
#include "app/Options.h"
#include "app/Plugins.h"
#include "base/Class.h"
#include "resources/Resources.h"
#include "resources/config/GameConfig.h"
#include "shell/ShellClasses.h"
#include "shell/main/Launch.h"
#include "ui/Registration.h"

namespace game {

void RegisterGame() {
    RegisterResources();
    RegisterUI();
    RegisterShell();
    DeclarePluginClasses();
    RegisterClasses<GameStart>();
}

void StartGame(const Options& options) {
    Launch& launch = Launch::Get();
    if (!options.loginUrl.empty()) {
        // The requests' paths are appended to it.
        const std::string url = options.loginUrl.ends_with('/') ? options.loginUrl : options.loginUrl + '/';
        // The handler keeps its own copy, as it outlives this function's locals.
        launch.onConfig.Add(&launch, [url](Config& config) { config.LoginUrl = url; });
    }
    if (!options.imAddress.empty())
        launch.onConfig.Add(&launch, [address = options.imAddress](Config& config) { config.ImAddress = address; });
    // Loaded last, so both overrides are attached before the scene's own code runs.
    Engine::Current().LoadScene(Launch::FirstScene);
}

} // namespace game
