#pragma once

namespace game {

/// Makes the shell's components known to templates.
void RegisterShell();

} // namespace game
