#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/action/ActionData.h"

#include <utility>

namespace game::battle {

/// The actions of a skill that wait for their frame events, by event. It enumerates like a `Dict` keyed by event
/// (in the order added, a new event taking the place of the one taken last), since that order decides outcomes, but
/// keeps its lists between skills so that filling it again makes no allocation.
class EventActions {
public:
    using Actions = List<Ref<ActionData>>;

    bool IsEmpty() const { return waiting == 0; }

    /// Forgets every event; the lists keep their room.
    void Clear() {
        for (int i = 0; i < inUse; ++i) {
            slots[i].actions.Clear();
            slots[i].used = false;
        }
        inUse = 0;
        waiting = 0;
        freed.Clear();
    }

    /// Makes room for `events` events of up to `actions` actions each, so that filling it as far makes no allocation.
    /// Any slot may take any event, so each gets room for the most actions of one event.
    void Reserve(int events, int actions) {
        if (slots.Count() < events) {
            slots.Reserve(events);
            while (slots.Count() < events)
                slots.Add({});
        }
        for (Slot& slot : slots)
            slot.actions.Reserve(actions);
        freed.Reserve(events);
    }

    void Add(ActionFrameEvent event, const Ref<ActionData>& action) {
        const int found = SlotOf(event);
        if (found >= 0)
            return void(slots[found].actions.Add(action));
        int slot = inUse;
        if (!freed.IsEmpty())
            slot = freed.RemoveLast();
        else if (inUse++ == slots.Count())
            slots.Add({});
        Slot& taken = slots[slot];
        taken.event = event;
        taken.used = true;
        taken.actions.Add(action);
        ++waiting;
    }

    /// Moves the event's actions into `into` (emptied first) and forgets the event. The slot they waited in, or -1
    /// when the event has none.
    int Take(ActionFrameEvent event, Actions& into) {
        const int slot = SlotOf(event);
        into.Clear();
        if (slot < 0)
            return -1;
        std::swap(into, slots[slot].actions);
        slots[slot].used = false;
        freed.Add(slot);
        --waiting;
        return slot;
    }

    /// Gives the list taken from `slot` back to it for its room, unless the slot was filled again meanwhile.
    void GiveBack(int slot, Actions& list) {
        list.Clear();
        if (slot >= 0 && slot < slots.Count() && !slots[slot].used && slots[slot].actions.IsEmpty())
            std::swap(list, slots[slot].actions);
    }

    /// The events' lists in the order they enumerate.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (int i = 0; i < inUse; ++i)
            if (slots[i].used)
                visit(slots[i].actions);
    }

    void Swap(EventActions& other) noexcept {
        std::swap(slots, other.slots);
        std::swap(freed, other.freed);
        std::swap(inUse, other.inUse);
        std::swap(waiting, other.waiting);
    }

private:
    struct Slot {
        ActionFrameEvent event{};
        bool used = false;
        Actions actions;
    };

    int SlotOf(ActionFrameEvent event) const {
        for (int i = 0; i < inUse; ++i)
            if (slots[i].used && slots[i].event == event)
                return i;
        return -1;
    }

    List<Slot> slots; // the first `inUse` are the dictionary's slots; the rest keep their room
    List<int> freed;  // freed slots, the last freed last
    int inUse = 0;
    int waiting = 0;
};

} // namespace game::battle
