#pragma once

#include "engine/scene/Node.h"

#include <unordered_map>
#include <vector>

namespace game {

/// Makes one copy of a subtree, for Node::Clone and for the template reader.
///
/// Described members are copied by value. A reference leads to the copy if its target is inside the subtree, and to the
/// same target if that is an asset or lies outside; any other object is a record of its component and is copied too.
class Cloner {
public:
    explicit Cloner(bool makePrototype) : makePrototype(makePrototype) {}

    Ref<Node> Clone(const Node& source, const Ref<Node>& parent, Keep keep = Keep::Local);
    /// The copy of an object of the subtree; any other object is its own counterpart.
    Object* Counterpart(Object* original) const;

private:
    struct Pair {
        const Component* original;
        Component* copy;
    };

    Ref<Node> CopyShape(const Node& source);
    void CopyMembers(const Object& source, Object& target);
    void CopyMembers(const ClassInfo& table, const void* source, void* target);
    void CopyProperty(const FieldInfo& field, const void* source, void* target);
    void CopyValue(const TypeInfo& type, const void* source, void* target);
    void CopyReference(const TypeInfo& type, const void* source, void* target);
    void CopyWires(const TypeInfo& type, const void* source, void* target);

    std::unordered_map<const Object*, Ref<Object>> copies;
    std::vector<Pair> components;
    Pair current{};
    bool makePrototype;
};

} // namespace game
