#pragma once

// The objects that make up a definition file, reached through their class tables. The records must be registered.

#include "base/NullableString.h"
#include "base/Ref.h"

#include <functional>

namespace game::battle {

/// Visits `root` and then every object that its fields hold, at any depth.
void ForEachNode(Object& root, const std::function<void(Object& node)>& visit);
/// As ForEachNode, going below a node only where `visit` returns true.
void ForEachNodeWhile(Object& root, const std::function<bool(Object& node)>& visit);

/// The node's GUID field; null for a class without one.
NullableString* NodeId(Object& node);

/// A new object of the same class with the same listed fields.
Ref<Object> ShallowCopy(const Object& node);

} // namespace game::battle
