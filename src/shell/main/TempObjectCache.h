#pragma once

#include "base/Dict.h"
#include "base/Ref.h"

#include <string>

namespace game {

class Node;

/// Keeps nodes of one kind, such as the markers of a map, for reuse. Users park what they took, and never destroy it.
/// Without a place to park, the cache does nothing.
class TempObjectCache {
public:
    /// Makes `obj` the original of that kind, unless it has one. The original is never handed out.
    void RegistTempGameObj(const std::string& name, const Ref<Node>& obj);
    /// A parked copy, activated, or else a new one without a parent. Null for an unknown kind.
    Ref<Node> GetTempObj(const std::string& name);
    /// Parks every node of that kind, the original too.
    void RecoverTempObjs(const std::string& name);

    Ref<Node> TempObjectRoot;

private:
    struct Kind {
        List<Ref<Node>> nodes; // the original first
        int useCount = 1;
    };

    Dict<std::string, Kind> TempObjDic;
};

} // namespace game
