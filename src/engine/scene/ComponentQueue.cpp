/*
 * Each member's index is kept in the component itself, so leaving needs no search; its place
 * becomes null and is closed up after the pass.
 */
#include "engine/scene/ComponentQueue.h"

#include "engine/scene/Component.h"

namespace game {

void ComponentQueue::Add(Component& component) {
    component.life.slots[pass] = static_cast<int>(members.size());
    members.push_back(&component);
}

void ComponentQueue::Remove(Component& component) {
    const int slot = std::exchange(component.life.slots[pass], -1);
    if (slot >= 0) {
        members[slot] = nullptr;
        hasGaps = true;
    }
}

void ComponentQueue::Run(void (Component::*callback)()) {
    for (size_t slot = 0, count = members.size(); slot < count; ++slot)
        if (members[slot])
            Ref(members[slot])->RunCallback(callback);
    if (hasGaps)
        CloseGaps();
}

void ComponentQueue::CloseGaps() {
    // Erasing shifts later members, so slots are renumbered: in [a, null, c], the slot of c goes
    // from 2 to 1.
    std::erase(members, nullptr);
    for (size_t slot = 0; slot < members.size(); ++slot)
        members[slot]->life.slots[pass] = static_cast<int>(slot);
    hasGaps = false;
}

} // namespace game
