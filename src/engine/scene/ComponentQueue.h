#pragma once

#include <vector>

namespace game {

class Component;

/// The components that take part in one pass of the frame, in the order they joined. Joining and leaving are cheap
/// and allowed at any time, also from inside the pass; one that joins then has its turn in the next.
class ComponentQueue {
public:
    explicit ComponentQueue(int pass) : pass(pass) {}

    void Add(Component& component);
    void Remove(Component& component);
    void Run(void (Component::*callback)());
    bool IsEmpty() const { return members.empty(); }

private:
    void CloseGaps();

    std::vector<Component*> members; // a component leaves before it dies; null where one has left
    int pass;
    bool hasGaps = false;
};

} // namespace game
