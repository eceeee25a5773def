#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace game {

/// The paths of the shown nodes at and below a window's root, in tree order: two windows that list the same were made
/// alike, down to the entries, the figure and the rank that features put in.
inline std::vector<std::string> ShownTree(const Ref<Node>& root) {
    std::vector<std::string> paths;
    struct Walk {
        std::vector<std::string>& paths;
        void operator()(const Ref<Node>& node, const std::string& above) const {
            if (!node->active())
                return;
            const std::string path = above.empty() ? node->name() : above + "/" + node->name();
            paths.push_back(path);
            for (const Ref<Node>& child : node->children())
                (*this)(child, path);
        }
    };
    Walk{paths}(root, "");
    return paths;
}

} // namespace game
