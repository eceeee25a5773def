#pragma once

// The attributes that templates give to a node itself.

#include <string_view>

namespace game {

class Node;

/// Attributes are applied in rising rank, whatever their order in the file. -1 for a name that is none of them.
int NodeAttributeRank(std::string_view name);
void SetNodeAttribute(Node& node, std::string_view name, std::string_view text);

} // namespace game
