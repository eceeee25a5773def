#pragma once

#include "engine/scene/Node.h"

#include <cstddef>
#include <memory_resource>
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
    Cloner(const Cloner&) = delete;
    Cloner& operator=(const Cloner&) = delete;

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

    // The look-up of copies and the list of components live in room of the cloner's own while the subtree is small, as
    // a badge or a list cell is, so that a copy of one takes no memory beyond its own objects; a larger subtree goes on
    // into the heap. The room is let go as a whole when the cloner ends.
    alignas(std::max_align_t) std::byte scratch[2048];
    std::pmr::monotonic_buffer_resource room{scratch, sizeof scratch};
    std::pmr::unordered_map<const Object*, Ref<Object>> copies{&room};
    std::pmr::vector<Pair> components{&room};
    Pair current{};
    bool makePrototype;
};

} // namespace game
