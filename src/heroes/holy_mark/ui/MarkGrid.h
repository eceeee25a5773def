#pragma once

// The bag's grid in which a holy mark window shows a mark, kept as the first child of a node of its own.

#include "economy/backpack/api/IItemGrid.h"
#include "records/backpack/IItem.h"

#include <functional>

namespace game::holy_mark {

struct MarkGrid {
    Ref<backpack::IItemGrid> grid; // null where the bag makes none
    bool made = false;             // the bag made it just now
};

/// The grid under `root` showing `item`: the one there, or else one that the bag makes there.
MarkGrid ShowInGrid(const Ref<Node>& root, const Ref<backpack::IItem>& item);

/// The grid of a cell in a list of marks: the one under `root` showing `item`, without its tips and count, laid out as
/// large as `root`. The grid takes the touch, so one made just now passes it on to `click`, held by `cell`.
void ShowInCell(Object& cell, const Ref<Node>& root, const Ref<backpack::IItem>& item, std::function<void()> click);

} // namespace game::holy_mark
