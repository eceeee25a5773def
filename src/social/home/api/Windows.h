#pragma once

namespace game::home {

/// The hub. Open it with Open: after OpenAsync it lacks the display model.
constexpr const char* MainUIName = "MainScene";
/// The layer above all windows that holds whatever is being dragged.
constexpr const char* DragRootName = "DragRoot";

} // namespace game::home
