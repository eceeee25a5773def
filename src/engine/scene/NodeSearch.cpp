/*
 * Looks up nodes by slash-separated names, walks components up or down the tree, and calls
 * component methods by name. Path searches go depth first and return the first match, or an empty
 * reference. Find starts at the direct children only, while FindBelow and FindInScene let the path
 * begin at any depth.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

/// Tries every namesake, so a path is found even if the first node of a name leads nowhere.
Ref<Node> FollowPath(const List<Ref<Node>>& nodes, std::string_view path, Search search) {
    const size_t slash = path.find('/');
    for (const Ref<Node>& node : nodes) {
        if (node->name() != path.substr(0, slash) || (search == Search::Active && !node->active()))
            continue;
        // This was the last name of the path, so the node itself is the answer.
        if (slash == path.npos)
            return node;
        if (Ref<Node> found = FollowPath(node->children(), path.substr(slash + 1), search))
            return found;
    }
    return {};
}

Ref<Node> FollowPathAtAnyDepth(const List<Ref<Node>>& nodes, std::string_view path, Search search) {
    // The whole path is tried from this level before any branch is entered. After that, a deep
    // match under the first node wins over a shallower one under the second.
    if (Ref<Node> found = FollowPath(nodes, path, search))
        return found;
    for (const Ref<Node>& node : nodes)
        if (search == Search::All || node->active())
            if (Ref<Node> found = FollowPathAtAnyDepth(node->children(), path, search))
                return found;
    return {};
}

// The list is taken by value, so a called method may change the node's components without
// disturbing the loop. The result tells whether at least one component had a fitting method.
bool CallOnEach(List<Ref<Component>> components, std::string_view name, std::span<const Value> arguments) {
    bool called = false;
    for (const Ref<Component>& component : components) {
        if (!component || !component->GetClass())
            continue;
        const std::vector<const MethodInfo*> methods = component->GetClass()->FindMethods(name);
        // As with events, a method may leave out the argument.
        for (const std::span<const Value> given : {arguments, std::span<const Value>()}) {
            const auto method = std::ranges::find_if(methods, [&](const MethodInfo* m) { return m->Accepts(given); });
            if (method != methods.end()) {
                (*method)->Invoke(*component, given);
                called = true;
                break;
            }
        }
    }
    return called;
}

} // namespace

bool Node::CallMethod(std::string_view method) {
    return CallOnEach(ownComponents, method, {});
}

bool Node::CallMethod(std::string_view method, const Value& argument) {
    return CallOnEach(ownComponents, method, {&argument, 1});
}

Ref<Node> Node::Find(std::string_view path) const {
    return FollowPath(childNodes, path, Search::All);
}

Ref<Node> Node::FindBelow(std::string_view path, Search search) const {
    return FollowPathAtAnyDepth(childNodes, path, search);
}

Ref<Node> Node::FindInScene(std::string_view path, Search search) {
    return FollowPathAtAnyDepth(Engine::Current().roots(), path, search);
}

// Visits the node's own components first, whether or not the node is active, and stops as soon as
// `visit` returns true. `result` is only passed through.
bool Node::Visit(Reach reach, Search search, Visitor visit, void* result) const {
    for (const Ref<Component>& component : ownComponents)
        if (visit(*component, result))
            return true;

    const auto counts = [search](const Node& node) { return search == Search::All || node.ownActive; };
    // Going down, an inactive child cuts off its whole branch under Search::Active.
    if (reach == Reach::Below) {
        for (const Ref<Node>& child : childNodes)
            if (counts(*child) && child->Visit(reach, search, visit, result))
                return true;
    } else if (reach == Reach::Above) {
        // Going up, an inactive ancestor is only skipped and those above it still count.
        // Reach::Own keeps each ancestor from starting a climb of its own.
        for (const Node* node = parentNode.get(); node; node = node->parentNode.get())
            if (counts(*node) && node->Visit(Reach::Own, search, visit, result))
                return true;
    }
    return false;
}

} // namespace game
