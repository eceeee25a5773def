#include "engine/backend/desktop/DesktopInput.h"

#include "engine/input/Input.h"

#include <SDL.h>

namespace game {

namespace {

Key KeyOf(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> Named[] = {
        {SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::KeypadEnter},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
        {SDLK_LCTRL, Key::LeftControl},
    };
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    for (const auto& [named, key] : Named)
        if (named == code)
            return key;
    return Key::None;
}

} // namespace

DesktopInput::DesktopInput() {
    SDL_StopTextInput();
}

void DesktopInput::SetSizes(Vector2 windowPoints, Vector2 screenPixels) {
    screen = screenPixels;
    pixelsPerPoint = windowPoints.y > 0 ? screenPixels.y / windowPoints.y : 1;
}

Vector2 DesktopInput::ToScreen(int x, int y) const {
    return {(x + 0.5f) * pixelsPerPoint, screen.y - (y + 0.5f) * pixelsPerPoint};
}

void DesktopInput::Feed(const SDL_Event& event) {
    Input& input = Input::Current();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        input.FeedPointer(Input::MouseId, TouchPhase::Moved, ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.FeedPointer(Input::MouseId, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                              ToScreen(event.button.x, event.button.y));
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
        const SDL_Rect field{points(wanted->x), points(screen.y - wanted->top()), points(wanted->width),
                             points(wanted->height)};
        SDL_SetTextInputRect(&field);
        if (!textEntry)
            SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    textEntry = wanted;
}

} // namespace game
