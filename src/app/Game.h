#pragma once

// Where the game is plugged into the engine.

namespace game {

struct Options;

/// Makes the game's components and assets known to templates, after RegisterEngine. It starts nothing.
void RegisterGame();

/// Starts the game in the running engine, whose content and data folder are set, before the first frame.
void StartGame(const Options& options);

} // namespace game
