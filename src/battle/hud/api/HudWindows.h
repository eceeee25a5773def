#pragma once

// The battle HUD and the windows of its grids. The battle's plugin declares their classes and registers them.

namespace game::hud {

void DeclareHudClasses();
void RegisterHudWindows();

} // namespace game::hud
