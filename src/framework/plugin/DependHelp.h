#pragma once

#include "framework/plugin/IPlugin.h"

namespace game {

/// Puts plugins in order: first all that request nothing, as registered; then each of the others after those it
/// requests. A class gives way to a plugin that derives from it.
class DependHelp {
public:
    /// Throws when requests form a circle, or name a class that cannot be made.
    explicit DependHelp(const List<PluginType>& registered);

    List<Ref<IPlugin>> MakePlugins() const;

private:
    /// Nodes refer to each other by their index in `allNodes`.
    struct Node {
        PluginType type;
        List<int> dependNodes;
        /// The derived class that takes this one's place, if any.
        int replacedBy = -1;
        bool placing = false;
    };

    int AddNode(const PluginType& type);
    void MergeBaseNodes();
    void CheckPairs() const;
    void Place(int node);
    bool IsA(int node, int base) const;
    [[noreturn]] void ThrowHoop(int first, int second) const;

    List<Node> allNodes;
    /// The nodes that were not replaced.
    List<int> kept;
    List<int> order;
};

} // namespace game
