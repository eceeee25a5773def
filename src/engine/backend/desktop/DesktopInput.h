#pragma once

#include "engine/math/Shapes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace game {

/// Translates the window's mouse, touch screen and keyboard events for the running engine's Input. Each finger on a
/// touch screen is a touch of its own; the mouse that the system makes of a finger is left out, and a trackpad's
/// fingers only move the mouse.
class DesktopInput {
public:
    /// Fingers held at once. A finger that touches while they are all held is left out for as long as it stays down,
    /// even once one of the others lifts.
    static constexpr int MaxFingers = 10;

    /// Whether a touch device is a screen, whose fingers touch the window where they lie.
    using TouchScreenCheck = std::function<bool(std::int64_t device)>;

    /// Asks the system of each touch device.
    DesktopInput();
    explicit DesktopInput(TouchScreenCheck isTouchScreen);

    /// Events count in the window's points, which on a dense display are larger than the screen's pixels.
    void SetSizes(Vector2 windowPoints, Vector2 screenPixels);
    void Feed(const SDL_Event& event);
    /// Lets the system's input method run while, and where, a field takes text.
    void FollowTextEntry();

private:
    struct Finger {
        std::int64_t device = 0;
        std::int64_t id = 0;
        Vector2 position;
    };

    Vector2 ToScreen(int x, int y) const;
    void FeedFinger(const SDL_TouchFingerEvent& event);

    Vector2 screen;
    float pixelsPerPoint = 1;
    std::optional<Rect> textEntry;
    TouchScreenCheck isTouchScreen;
    /// The finger in slot i is the engine's touch i + 1, after the mouse's.
    std::array<std::optional<Finger>, MaxFingers> fingers;
};

} // namespace game
