#pragma once

// The layers that a window's own camera draws. A window that shows models beside its canvas (a hero's card, an idle
// fight) widens its camera to the models' layers once the window stack has given it one, and narrows it back to the
// canvas as it closes.

namespace game {

class View;

/// Lets the window's camera draw "Role", "UI" and "Default"; false while the window has no camera yet.
bool WidenViewCamera(const View& view);
/// Lets the window's camera draw "UI" alone again, if it has one.
void NarrowViewCamera(const View& view);

} // namespace game
