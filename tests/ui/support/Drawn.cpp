/*
 * Measures where graphics end up on the screen and tests named boxes against each other and the
 * screen's edges. The node overload drops unseen graphics and joins what the graphic overload
 * gives for the rest. That one splits a graphic into parts, turns each into a screen rectangle,
 * cuts it by the clips and joins what remains. The two list functions work on boxes the caller has
 * already measured and named.
 */
#include "tests/ui/support/Drawn.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Clipping.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

#include <limits>

namespace game {

namespace {

/// The parts of the graphic's node that it draws on, in the node's space.
List<Rect> PartsOf(Graphic& graphic) {
    if (const Ref<Label> label = As<Label>(Ref<Graphic>(&graphic)))
        return label->BoxesOf(0, std::numeric_limits<int>::max());
    return {graphic.node()->rect()};
}

/// What the clips above the node leave of a box.
std::optional<Rect> Clipped(const Node& node, Rect box) {
    // The walk starts at the node itself, so a clip on the graphic's own node cuts it too.
    for (const Node* above = &node; above; above = above->parent().get())
        if (above->Get<Clip>() || above->Get<Mask>())
            box = box.Intersection(ScreenRectOf(*above, above->rect()));
    // A part that is clipped away, or has no area, gives no box, so it cannot stretch the union.
    return box.width > 0 && box.height > 0 ? std::optional(box) : std::nullopt;
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.right(), b.right()), std::max(a.top(), b.top())});
}

} // namespace

std::optional<Rect> DrawnRectOf(const Node& node) {
    // Empty until the first box: starting from a zero rectangle would pull the union to the
    // screen's corner.
    std::optional<Rect> drawn;
    List<Ref<Graphic>> graphics = node.GetAllBelow<Graphic>();
    for (const Ref<Graphic>& graphic : graphics) {
        if (!IsSeen(*graphic))
            continue;
        if (const std::optional<Rect> box = DrawnRectOf(*graphic))
            drawn = drawn ? Union(*drawn, *box) : *box;
    }
    return drawn;
}

std::optional<Rect> DrawnRectOf(Graphic& graphic) {
    std::optional<Rect> drawn;
    for (const Rect& part : PartsOf(graphic)) {
        if (const std::optional<Rect> box = Clipped(*graphic.node(), ScreenRectOf(*graphic.node(), part)))
            drawn = drawn ? Union(*drawn, *box) : *box;
    }
    return drawn;
}

std::vector<std::string> OverlapsAmong(const NamedBoxes& boxes, float slack) {
    std::vector<std::string> found;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Rect& a = boxes[i].second;
            const Rect& b = boxes[j].second;
            // Negative when there is a gap. Spans 0 to 10 and 8 to 20 give 10 - 8 = 2, which
            // exceeds a slack of 1, but the pair counts as overlapping only if `up` exceeds it
            // too.
            const float across = std::min(a.right(), b.right()) - std::max(a.x, b.x);
            const float up = std::min(a.top(), b.top()) - std::max(a.y, b.y);
            if (across > slack && up > slack)
                found.push_back(boxes[i].first + " / " + boxes[j].first);
        }
    return found;
}

std::vector<std::string> OffTheScreen(const NamedBoxes& boxes, float slack) {
    const Vector2 screen = Engine::Current().screenSize();
    std::vector<std::string> found;
    // With a slack of 1, a box at x = -1 still passes and one at -1.5 is listed.
    for (const auto& [name, box] : boxes)
        if (box.x < -slack || box.y < -slack || box.right() > screen.x + slack || box.top() > screen.y + slack)
            found.push_back(name);
    return found;
}

} // namespace game
