/*
 * Turns node paths into nodes and tap points, and queues taps, drags, text and keys with the
 * input. Each lookup walks the scene tree afresh, and the tap search uses the same hit test and
 * click handler lookup as PointerDispatcher, so its answer holds only while the screen stays as it
 * is. Nothing is delivered by the feeding functions themselves: Input applies their events as
 * frames go by.
 */
#include "engine/input/Autopilot.h"

#include "base/Text.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/scene/Engine.h"

namespace game::autopilot {

namespace {

/// Fractions of the node's width and height that are tried, the middle first.
constexpr float Samples[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

/// `matched` of the names have been met above the node.
void Collect(const Ref<Node>& node, const List<std::string>& names, int matched, List<Ref<Node>>& found) {
    if (!node->active())
        return;
    // `matched` is this call's own copy, so a match moves the search on for the nodes below and
    // not for siblings. At the last name it stays put, and a node of that name inside another is
    // found too: "A" finds both nodes of A > A.
    if (node->name() == names[matched]) {
        if (matched == names.Count() - 1)
            found.Add(node);
        else
            ++matched;
    }
    for (const Ref<Node>& child : node->children())
        Collect(child, names, matched, found);
}

} // namespace

List<Ref<Node>> FindAll(std::string_view path) {
    const List<std::string> names = Split(path, '/');
    List<Ref<Node>> found;
    for (const Ref<Node>& root : Engine::Current().roots())
        Collect(root, names, 0, found);
    return found;
}

Ref<Node> Find(std::string_view path) {
    const List<Ref<Node>> found = FindAll(path);
    return found.IsEmpty() ? nullptr : found.First();
}

std::optional<Vector2> TapPoint(const Ref<Node>& node) {
    if (!node || !node->activeInTree() || !PointerDispatcher::Current().enabled)
        return std::nullopt;
    const Rect box = ScreenRectOf(*node);
    const Ref<Node> button = PointerDispatcher::FindHandler<IPointerClickHandler>(node);

    // A point at which a button inside the node would take the click is only the second choice.
    std::optional<Vector2> onInnerButton;
    for (const float y : Samples) {
        for (const float x : Samples) {
            const Vector2 point = box.min() + box.size() * Vector2{x, y};
            const Ref<Node> hit = TopHitAt(point).node;
            if (!hit)
                continue;
            const bool inside = hit->IsAtOrBelow(*node);
            const bool sameButton = PointerDispatcher::FindHandler<IPointerClickHandler>(hit) == button;
            // Two missing buttons compare equal, so without a button the hit must lie inside the
            // node. With one, a hit elsewhere will do if its click goes to the same button.
            if (sameButton && (inside || button))
                return point;
            if (inside && !onInnerButton)
                onInnerButton = point;
        }
    }
    return onInnerButton;
}

std::optional<Vector2> TapPoint(std::string_view path) {
    for (const Ref<Node>& node : FindAll(path))
        if (const std::optional<Vector2> point = TapPoint(node))
            return point;
    return std::nullopt;
}

std::string Obstacle(std::string_view path) {
    const Ref<Node> node = Find(path);
    if (!node)
        return "there is no such active node";
    if (!PointerDispatcher::Current().enabled)
        return "input is switched off";
    const Ref<Node> hit = TopHitAt(ScreenRectOf(*node).center()).node;
    return hit ? "a tap there hits " + hit->Path() : "a tap there hits nothing";
}

void Tap(Vector2 screenPoint) {
    Drag(screenPoint, screenPoint);
}

// With nothing else waiting this takes three frames, as Input shows Began, Moved and Ended in one
// each. For a tap the Moved changes no position, so Ended joins it in the second frame.
void Drag(Vector2 from, Vector2 to) {
    Input& input = Input::Current();
    input.FeedPointer(Input::MouseId, TouchPhase::Began, from);
    input.FeedPointer(Input::MouseId, TouchPhase::Moved, to);
    input.FeedPointer(Input::MouseId, TouchPhase::Ended, to);
}

void Type(std::string text) {
    Input::Current().FeedText(std::move(text));
}

void Press(Key key) {
    Input::Current().FeedKey(key, true);
    Input::Current().FeedKey(key, false);
}

} // namespace game::autopilot
