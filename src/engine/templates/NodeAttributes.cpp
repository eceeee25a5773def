/*
 * Applies a template's attributes to the node itself: anchors, rect and inset have their own
 * handling, and the other names set the Node field of that name. The steps build on each other
 * through the node's anchors and offsets, so callers sort by NodeAttributeRank before they call
 * SetNodeAttribute.
 */
#include "engine/templates/NodeAttributes.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/templates/ValueText.h"

namespace game {

namespace {

// The position in this list is the rank. "anchors" precedes "pivot" because named anchors also set
// a pivot, which an explicit one then replaces, and precedes "rect" and "inset" because it resets
// offsets.
constexpr std::string_view Attributes[] = {"name", "active", "layer", "anchors", "pivot", "rect",
                                           "pos",  "size",   "inset", "angles",  "scale"};

struct NamedAnchors {
    std::string_view name;
    Vector2 min, max;
};

// Y runs upwards, so 1 is the top edge. An axis stretches where min and max differ: "fill-x"
// stretches in x only.
constexpr NamedAnchors AnchorNames[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
};

/// Keeps the given distances (left, bottom, right, top) from the anchors, on the axes that stretch.
void Inset(Node& node, Vector4 margins) {
    // On anchors "fill-x", margins of 10 0 20 0 give x offsets of 10 and -20 and leave y as it
    // was.
    Vector2 min = node.offsetMin(), max = node.offsetMax();
    for (int axis = 0; axis < 2; ++axis) {
        if (node.anchorMin()[axis] != node.anchorMax()[axis]) {
            min[axis] = margins[axis];
            max[axis] = -margins[axis + 2];
        }
    }
    node.SetOffsets(min, max);
}

void SetAnchors(Node& node, std::string_view text) {
    if (const auto* named = std::ranges::find(AnchorNames, text, &NamedAnchors::name); named != std::end(AnchorNames)) {
        node.SetAnchors(named->min, named->max);
        // The pivot goes to the middle of the anchors: the corner itself for "top-left", 0.5 0.5
        // for "fill".
        node.SetPivot((named->min + named->max) / 2);
    } else if (SplitWords(text).Count() == 1) {
        Throw(ErrorKind::Format, Format("there are no anchors \"{0}\"", text));
    } else {
        // Two numbers serve as both min and max, which makes a point; four give min and then max.
        // The pivot is left alone.
        const List<float> n = ParseNumbers(text, {2, 4});
        node.SetAnchors({n[0], n[1]}, {n[n.Count() - 2], n.Last()});
    }
    // Zero margins make the node fill its anchors exactly on the axes that stretch.
    Inset(node, {});
}

} // namespace

int NodeAttributeRank(std::string_view name) {
    const auto* found = std::ranges::find(Attributes, name);
    return found == std::end(Attributes) ? -1 : static_cast<int>(found - Attributes);
}

void SetNodeAttribute(Node& node, std::string_view name, std::string_view text) {
    if (name == "anchors") {
        SetAnchors(node, text);
    } else if (name == "rect") {
        const List<float> n = ParseNumbers(text, {4});
        node.SetAnchoredPosition({n[0], n[1]});
        node.SetSizeDelta({n[2], n[3]});
    } else if (name == "inset") {
        Vector4 margins;
        ParseValue(TypeOf<Vector4>(), text, &margins);
        // Inset changes only axes that stretch and would do nothing on point anchors, so such a
        // node is made to fill its parent first.
        if (node.anchorMin() == node.anchorMax())
            node.FillParent();
        Inset(node, margins);
    } else {
        // The name must be one that has a rank, as the result of the lookup is used untested.
        const FieldInfo& field = *ClassOf<Node>().FindField(name);
        const Value value = Value::Default(*field.type);
        ParseValue(field, text, value.data());
        field.Set(node, value);
    }
}

} // namespace game
