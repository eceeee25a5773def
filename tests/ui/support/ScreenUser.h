#pragma once

#include "engine/input/Autopilot.h"
#include "engine/scene/Node.h"
#include "tests/engine/shots/Shot.h"

#include <functional>
#include <initializer_list>

namespace game {

/// Works the screen as a player does, for any fixture that can step a frame. A path is a node's name, or several of
/// which each lies somewhere below the one before: "ItemGridSellTip/Sell".
class ScreenUser {
public:
    virtual ~ScreenUser() = default;

    /// Waits until the node can be hit, which outlasts the block after a click, then taps it and lets the tap take
    /// effect. Fails the test, and says what is in the way, if it stays out of reach.
    void Tap(std::string_view path);
    void TapAt(Vector2 screenPoint);
    void Drag(std::string_view path, Vector2 by);
    /// A finger put down on a point, moved by each step in turn with two frames after each, and lifted three frames
    /// before returning; `beforeLift` looks on while it is still down.
    void DragThrough(Vector2 from, std::initializer_list<Vector2> moves, const std::function<void()>& beforeLift = {});
    /// Taps the field first.
    void Type(std::string_view path, std::string text);
    void PressBack();
    /// Until the pointer is on again and the connecting screen has gone.
    void WaitOutClickBlock();

    /// Right now, without waiting.
    static bool CanTap(std::string_view path) { return autopilot::TapPoint(path).has_value(); }
    static bool IsShown(std::string_view path) { return static_cast<bool>(autopilot::Find(path)); }
    /// Whether a window of that name exists and is not closing.
    static bool IsOpen(const std::string& windowName);
    /// The active node at the path. Throws when there is none.
    static Ref<Node> NodeAt(std::string_view path);
    /// The T at or below it.
    template <class T>
    static Ref<T> At(std::string_view path) {
        return NodeAt(path)->GetBelow<T>();
    }
    /// The text of the first label at or below the path.
    static std::string TextOf(std::string_view path);
    /// The texts of all labels that are shown at or below all nodes at the path, empty ones left out.
    static std::vector<std::string> TextsOf(std::string_view path);
    /// The text of the first label, shown or not, at or below the part of that name inside a row; "(none)" when the
    /// row has no such part or the part no label.
    static std::string TextIn(const Ref<Node>& row, std::string_view part);
    static std::string TextIn(const Ref<Component>& row, std::string_view part) { return TextIn(row->node(), part); }
    /// The tips that are showing, oldest first.
    static std::vector<std::string> Tips() { return TextsOf("MessageTip"); }
    /// Until the tips that are showing have run their course, so that the next step's tips are all that shows.
    void WaitOutTips();

    /// Lets the window come to rest, then saves a picture if DOZIV_SHOTS names a folder.
    void Screenshot(std::string_view name = {});

protected:
    virtual void StepFrame() = 0;

private:
    /// False when three seconds of frames did not make it true.
    bool StepWhileNot(const std::function<bool()>& done);
    std::optional<Vector2> AwaitTapPoint(std::string_view path);
    void DeliverInput();
};

} // namespace game
