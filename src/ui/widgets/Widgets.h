#pragma once

namespace game {

/// Makes the widgets known to templates. The skin needs them.
void RegisterWidgets();

} // namespace game
