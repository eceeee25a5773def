#pragma once

// What the player does with fingers, mouse and keyboard, as it stands in the current frame.
//
// A back end, a script or a test feeds raw events at any time; they take effect, in order, at the start of a frame.
// Events that would hide each other are spread over several frames, so every touch is seen to begin and to end however
// quick it was. The mouse is touch 0 while its button is down. The desktop window feeds a touch screen's fingers as
// touches 1 to 10: a finger that touches takes the lowest of those ids that no held finger has and keeps it until it
// lifts, and one that touches while ten are held is left out until it lifts. Positions are screen pixels from the
// bottom-left corner.

#include "base/List.h"
#include "base/Object.h"
#include "engine/math/Shapes.h"

#include <bitset>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Since the previous frame.
    Vector2 delta;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// clang-format off
enum class Key {
    None,
    Back, // Escape on a keyboard
    Enter, KeypadEnter, Backspace, Delete, Left, Right, Home, End, LeftControl, Space,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};
// clang-format on

/// One step of typing: a key that went down or repeated, or else finished text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

class Input final : public Object {
public:
    static constexpr int MouseId = 0;

    /// The running engine's input.
    static Input& Current();

    /// In the order in which they began. A touch is listed for the last time in the frame in which it ends.
    const List<Touch>& touches() const { return activeTouches; }

    /// The first touch, or the mouse.
    Vector2 pointerPosition() const { return lastPointer; }
    bool WasPointerPressed() const;
    bool IsPointerHeld() const;
    bool WasPointerReleased() const;
    /// Where the mouse rests while its button is up.
    std::optional<Vector2> hover() const { return hoverPosition; }
    /// Notches; y is positive away from the player.
    Vector2 wheel() const { return wheelTurn; }

    bool IsKeyHeld(Key key) const { return heldKeys.test(static_cast<size_t>(key)); }
    bool WasKeyPressed(Key key) const { return pressedKeys.test(static_cast<size_t>(key)); }
    /// A key that goes up in the frame in which it went down is both pressed and released then. The release of a key
    /// that was not held (it went down before the game had the keyboard) is none.
    bool WasKeyReleased(Key key) const { return releasedKeys.test(static_cast<size_t>(key)); }
    const List<Keystroke>& keystrokes() const { return typed; }
    /// The unfinished text of an input method.
    const std::string& composition() const { return composing; }

    /// Set while a field takes text: its rectangle on the screen, beside which an input method shows its choices.
    std::optional<Rect> textEntry;

    /// Feed Began, Moved, Ended and Cancelled; a Moved of a mouse that is up counts as hovering.
    void FeedPointer(int id, TouchPhase phase, Vector2 position);
    void FeedHover(Vector2 position) { FeedPointer(MouseId, TouchPhase::Moved, position); }
    void FeedWheel(Vector2 notches);
    /// Feed a repeat as another `down`.
    void FeedKey(Key key, bool down);
    void FeedText(std::string text);
    void FeedComposition(std::string text);

    /// Whether fed events still wait for a frame.
    bool HasPendingEvents() const { return !pending.empty(); }

private:
    struct KeyChange {
        Key key;
        bool down;
    };
    struct WheelTurn {
        Vector2 notches;
    };
    struct Text {
        std::string text;
        bool finished;
    };
    using RawEvent = std::variant<Touch, KeyChange, WheelTurn, Text>;

    void OnConstructed() override;
    void BeginFrame();

    // Each answers false when the event has to wait for the next frame.
    bool Apply(const Touch& event);
    bool Apply(const KeyChange& event);
    bool Apply(const WheelTurn& event);
    bool Apply(const Text& event);

    std::vector<RawEvent> pending;
    List<Touch> activeTouches;
    Vector2 lastPointer;
    std::optional<Vector2> hoverPosition;
    Vector2 wheelTurn;
    std::bitset<static_cast<size_t>(Key::Count)> heldKeys;
    std::bitset<static_cast<size_t>(Key::Count)> pressedKeys;
    std::bitset<static_cast<size_t>(Key::Count)> releasedKeys;
    List<Keystroke> typed;
    std::string composing;
};

} // namespace game
