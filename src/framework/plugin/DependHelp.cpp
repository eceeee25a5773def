/*
 * Turns the requests of plugin classes into an order of creation. The constructor does the whole
 * job: AddNode collects nodes and edges, MergeBaseNodes moves edges from base classes to derived
 * ones, and Place fills `order` depth first. MakePlugins then creates one instance per entry of
 * `order`.
 */
#include "framework/plugin/DependHelp.h"

#include "base/Format.h"
#include "framework/types/DerivesFrom.h"

namespace game {

DependHelp::DependHelp(const List<PluginType>& registered) {
    for (const PluginType& type : registered)
        if (!allNodes.Exists([&](const Node& node) { return *node.type.info == *type.info; }))
            AddNode(type);
    MergeBaseNodes();
    CheckPairs();
    for (const int node : kept)
        if (allNodes[node].dependNodes.IsEmpty())
            Place(node);
    for (const int node : kept)
        Place(node);
}

int DependHelp::AddNode(const PluginType& type) {
    const int index = allNodes.Count();
    // Added before its requests are followed, so a circle of requests finds this node instead of
    // recursing for ever.
    allNodes.Add({type});
    PluginRequests requests;
    type.request(requests);
    for (const PluginType& requested : requests.requestTypes) {
        int found = allNodes.FindIndex([&](const Node& node) { return DerivesFrom(*node.type.info, *requested.info); });
        if (found < 0)
            found = AddNode(requested);
        allNodes[index].dependNodes.Add(found);
    }
    return index;
}

void DependHelp::MergeBaseNodes() {
    for (int base = 0; base < allNodes.Count(); ++base) {
        for (int other = 0; other < allNodes.Count() && allNodes[base].replacedBy < 0; ++other)
            if (other != base && IsA(other, base))
                allNodes[base].replacedBy = other;
        if (allNodes[base].replacedBy < 0)
            kept.Add(base);
    }
    // Follows chains: if A gave way to B and B to C, an edge to A ends at C.
    for (Node& node : allNodes)
        for (int& needed : node.dependNodes)
            while (allNodes[needed].replacedBy >= 0)
                needed = allNodes[needed].replacedBy;
}

// Catches two nodes that need each other, and a node that needs itself. Longer circles are left to
// Place.
void DependHelp::CheckPairs() const {
    for (const int node : kept)
        for (const int needed : allNodes[node].dependNodes)
            if (allNodes[needed].dependNodes.Contains(node))
                ThrowHoop(node, needed);
}

void DependHelp::Place(int index) {
    if (order.Contains(index))
        return;
    Node& node = allNodes[index];
    // Replaced nodes never get here, so an interface fails only when no node derives from it.
    if (!node.type.create)
        throw Error(Format("plugin [{0}] is requested, but is not registered and cannot be made",
                           FullTypeName(*node.type.info)));
    // Marks the current path. With A needing B, B needing C and C needing A, placing C meets A
    // still marked and throws.
    node.placing = true;
    for (const int needed : node.dependNodes) {
        if (allNodes[needed].placing)
            ThrowHoop(index, needed);
        Place(needed);
    }
    node.placing = false;
    order.Add(index);
}

bool DependHelp::IsA(int node, int base) const {
    return DerivesFrom(*allNodes[node].type.info, *allNodes[base].type.info);
}

void DependHelp::ThrowHoop(int first, int second) const {
    throw Error(Format("plugin [{0}] and plugin [{1}] depend has hoop", FullTypeName(*allNodes[first].type.info),
                       FullTypeName(*allNodes[second].type.info)));
}

List<Ref<IPlugin>> DependHelp::MakePlugins() const {
    List<Ref<IPlugin>> plugins;
    for (const int node : order)
        plugins.Add(allNodes[node].type.create());
    return plugins;
}

} // namespace game
