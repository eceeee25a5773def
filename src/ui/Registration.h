#pragma once

namespace game {

/// Makes the components of this layer known to templates, after RegisterEngine.
void RegisterUI();

/// Registers the windows that every feature opens by name: message and quit boxes, tips, the connecting screen, the
/// input mask, the loading screens and the plain background. Once for each window manager, before the login.
void RegisterCommonWindows();

} // namespace game
