/*
 * Queues raw events and turns them into one consistent state per frame. The Feed functions only
 * append to `pending`; BeginFrame, run by the engine's input event, clears what belonged to the
 * last frame and then applies events until one answers that it must wait. The queries read the
 * result, which stays the same until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include "engine/scene/Engine.h"

namespace game {

Input& Input::Current() {
    return Engine::Service<Input>();
}

void Input::OnConstructed() {
    Engine::Current().onInput.Add<&Input::BeginFrame>(this);
}

bool Input::WasPointerPressed() const {
    return !activeTouches.IsEmpty() && activeTouches.First().phase == TouchPhase::Began;
}

bool Input::IsPointerHeld() const {
    return !activeTouches.IsEmpty() && !activeTouches.First().IsOver();
}

bool Input::WasPointerReleased() const {
    return !activeTouches.IsEmpty() && activeTouches.First().IsOver();
}

void Input::FeedPointer(int id, TouchPhase phase, Vector2 position) {
    pending.emplace_back(Touch{id, phase, position});
}

void Input::FeedWheel(Vector2 notches) {
    pending.emplace_back(WheelTurn{notches});
}

void Input::FeedKey(Key key, bool down) {
    if (key != Key::None)
        pending.emplace_back(KeyChange{key, down});
}

void Input::FeedText(std::string text) {
    pending.emplace_back(Text{std::move(text), true});
}

void Input::FeedComposition(std::string text) {
    pending.emplace_back(Text{std::move(text), false});
}

void Input::BeginFrame() {
    // Touches that ended last frame go only now, which gave every reader one frame to see the end.
    activeTouches.RemoveAll([](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : activeTouches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    wheelTurn = {};
    pressedKeys.reset();
    releasedKeys.reset();
    typed.Clear();

    auto next = pending.begin();
    // The first event that has to wait holds back all behind it, so order is kept across touches,
    // keys and text.
    while (next != pending.end() && std::visit([this](const auto& event) { return Apply(event); }, *next))
        ++next;
    pending.erase(pending.begin(), next);

    if (!activeTouches.IsEmpty())
        lastPointer = activeTouches.First().position;
}

bool Input::Apply(const Touch& event) {
    // A press may move the selection, and what was typed before it belongs to the old one.
    if (event.phase == TouchPhase::Began && !typed.IsEmpty())
        return false;

    const int index = activeTouches.FindIndex([&](const Touch& touch) { return touch.id == event.id; });
    if (index < 0) {
        if (event.phase == TouchPhase::Began) {
            activeTouches.Add(event);
            hoverPosition.reset();
        } else if (event.id == MouseId && event.phase == TouchPhase::Moved) {
            hoverPosition = lastPointer = event.position;
        }
        return true;
    }

    Touch& touch = activeTouches[index];
    // Nothing more may happen to a touch in the frame in which it begins or ends, or that phase
    // would be overwritten unseen.
    if (touch.phase == TouchPhase::Began || touch.IsOver())
        return false;
    if (event.phase == TouchPhase::Began) {
        // The release was lost: give up the old touch first.
        touch.phase = TouchPhase::Cancelled;
        return false;
    }
    // The move gets a frame of its own before the end replaces its phase.
    if (event.IsOver() && touch.phase == TouchPhase::Moved)
        return false;
    if (event.IsOver())
        touch.phase = event.phase;
    else if (event.position != touch.position)
        touch.phase = TouchPhase::Moved;
    // Several moves in one frame add up: from x 10 to 14 and back to 11 gives 4 - 3 = 1.
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    return true;
}

bool Input::Apply(const KeyChange& event) {
    const auto bit = static_cast<size_t>(event.key);
    if (!event.down) {
        if (heldKeys.test(bit))
            releasedKeys.set(bit);
        heldKeys.reset(bit);
        return true;
    }
    // A key already held is a repeat: it adds a keystroke but no new press. Down, up, down within
    // one frame leaves the second down waiting, as one bit cannot show two presses.
    if (!heldKeys.test(bit)) {
        if (pressedKeys.test(bit))
            return false;
        pressedKeys.set(bit);
    }
    heldKeys.set(bit);
    typed.Add({event.key, {}});
    return true;
}

bool Input::Apply(const WheelTurn& event) {
    wheelTurn += event.notches;
    return true;
}

bool Input::Apply(const Text& event) {
    if (event.finished) {
        composing.clear();
        typed.Add({Key::None, event.text});
    } else {
        composing = event.text;
    }
    return true;
}

} // namespace game
