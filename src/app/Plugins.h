#pragma once

namespace game {

/// Makes every feature's components known to templates.
void DeclarePluginClasses();
/// Adds every feature's plugin to the plugin manager.
void InitPlugin();

} // namespace game
