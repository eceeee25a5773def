#pragma once

// Answers "who still holds one of these?" for leak reports. The search starts from the singletons and the components of
// the entity tree, and follows the strong references that class tables list. Main thread only.

#include "base/Dict.h"
#include "base/Ref.h"

namespace game {

struct FindTypePath {
    /// From a root down to the object found.
    List<Ref<Object>> paths;
};

struct FindTypeInfo {
    /// Each object is explored once, so it has the path by which it was reached first.
    Dict<Ref<Object>, List<FindTypePath>> finds;
};

namespace FindTypeInstance {

/// Finds objects of that class and of those derived from it. `moreRoots` are searched after the framework's own.
FindTypeInfo FindInstance(const std::type_info& type, const List<Ref<Object>>& moreRoots = {});

} // namespace FindTypeInstance

} // namespace game
