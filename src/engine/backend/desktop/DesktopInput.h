#pragma once

#include "engine/math/Shapes.h"

#include <optional>

union SDL_Event;

namespace game {

/// Translates the window's mouse and keyboard events for the running engine's Input. A touch screen arrives as the
/// mouse.
class DesktopInput {
public:
    DesktopInput();

    /// Events count in the window's points, which on a dense display are larger than the screen's pixels.
    void SetSizes(Vector2 windowPoints, Vector2 screenPixels);
    void Feed(const SDL_Event& event);
    /// Lets the system's input method run while, and where, a field takes text.
    void FollowTextEntry();

private:
    Vector2 ToScreen(int x, int y) const;

    Vector2 screen;
    float pixelsPerPoint = 1;
    std::optional<Rect> textEntry;
};

} // namespace game
