/*
 * Turns SDL events into pointer, wheel, key and text calls on the current Input. Positions arrive
 * with y running down and leave in pixels with y running up, so SetSizes must have been called
 * before the first of them. A finger keeps one slot, and so one pointer number, from touch to
 * lift. FollowTextEntry works the other way, carrying the engine's text field to SDL.
 */
#include "engine/backend/desktop/DesktopInput.h"

#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

Key KeyOf(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> Named[] = {
        {SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::KeypadEnter},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
        {SDLK_LCTRL, Key::LeftControl},   {SDLK_SPACE, Key::Space},
    };
    // Relies on Key listing its letters in order from A, as SDL does: SDLK_c gives Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    for (const auto& [named, key] : Named)
        if (named == code)
            return key;
    return Key::None;
}

bool IsTouchScreen(std::int64_t device) {
    return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT;
}

} // namespace

DesktopInput::DesktopInput() : DesktopInput(IsTouchScreen) {}

DesktopInput::DesktopInput(TouchScreenCheck isTouchScreen) : isTouchScreen(std::move(isTouchScreen)) {
    // Brings SDL in line with the empty `textEntry`, since FollowTextEntry acts only on a
    // difference.
    SDL_StopTextInput();
}

void DesktopInput::SetSizes(Vector2 windowPoints, Vector2 screenPixels) {
    screen = screenPixels;
    // The ratio of the heights serves both axes, and a window of no height gives 1 rather than a
    // division by zero.
    pixelsPerPoint = windowPoints.y > 0 ? screenPixels.y / windowPoints.y : 1;
}

Vector2 DesktopInput::ToScreen(int x, int y) const {
    // The added half aims at the middle of a point: at 2 pixels a point on a screen 1600 high, (0,
    // 0) becomes (1, 1599).
    return {(x + 0.5f) * pixelsPerPoint, screen.y - (y + 0.5f) * pixelsPerPoint};
}

void DesktopInput::FeedFinger(const SDL_TouchFingerEvent& event) {
    if (!isTouchScreen(event.touchId))
        return;
    // A finger is told in fractions of the window, which run past 0 and 1 where it slides off the window's edge.
    const bool readable = std::isfinite(event.x) && std::isfinite(event.y);
    // A lift passes even with an unreadable position, or its slot would stay taken; the touch then
    // ends where it was last.
    if (!readable && event.type != SDL_FINGERUP)
        return;
    auto slot = std::find_if(fingers.begin(), fingers.end(), [&](const std::optional<Finger>& finger) {
        return finger && finger->device == event.touchId && finger->id == event.fingerId;
    });
    // Only a touch takes a free slot, so later motion of a finger that found none is dropped
    // below.
    if (slot == fingers.end() && event.type == SDL_FINGERDOWN)
        slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
    if (slot == fingers.end())
        return;
    if (!*slot)
        slot->emplace(Finger{event.touchId, event.fingerId, {}});
    Finger& finger = **slot;
    if (readable)
        finger.position = {std::clamp(event.x, 0.0f, 1.0f) * screen.x,
                           (1 - std::clamp(event.y, 0.0f, 1.0f)) * screen.y};
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    Input::Current().FeedPointer(Input::MouseId + 1 + static_cast<int>(slot - fingers.begin()), phase, finger.position);
    // Freed after the call above, because `finger` refers into the slot.
    if (phase == TouchPhase::Ended)
        slot->reset();
}

void DesktopInput::Feed(const SDL_Event& event) {
    Input& input = Input::Current();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // The mouse that the system makes of a finger on a touch screen is left out: the finger is a touch of its own.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.FeedPointer(Input::MouseId, TouchPhase::Moved, ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            input.FeedPointer(Input::MouseId, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                              ToScreen(event.button.x, event.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        FeedFinger(event.tfinger);
        break;
    case SDL_MOUSEWHEEL:
        input.FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None)
            input.FeedKey(key, event.key.state == SDL_PRESSED);
        break;
    case SDL_TEXTINPUT:
        input.FeedText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        input.FeedComposition(event.edit.text);
        break;
    }
}

void DesktopInput::FollowTextEntry() {
    const std::optional<Rect> wanted = Input::Current().textEntry;
    if (wanted == textEntry)
        return;
    if (wanted) {
        const auto points = [this](float pixels) { return static_cast<int>(pixels / pixelsPerPoint); };
        // Back to points, with y from the top: at 2 pixels a point on a screen 1600 high, a top()
        // of 1500 gives (1600 - 1500) / 2 = 50.
        const SDL_Rect field{points(wanted->x), points(screen.y - wanted->top()), points(wanted->width),
                             points(wanted->height)};
        // A field that only moves gets a new rectangle, while input that already runs is not
        // started again.
        SDL_SetTextInputRect(&field);
        if (!textEntry)
            SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    textEntry = wanted;
}

} // namespace game
