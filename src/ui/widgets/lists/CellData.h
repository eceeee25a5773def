#pragma once

#include "base/List.h"
#include "base/Ref.h"

namespace game {

class ILoopData;
class Node;

/// The cell template for one kind of entry.
struct CellData {
    static void Describe(Class<CellData>& c);

    /// The index of the first template for the entry's kind. -1 for a null entry, and with an error for an unknown
    /// kind.
    static int Find(const List<CellData>& templates, const Ref<ILoopData>& entry);

    Ref<Node> m_Cell;
    int m_UIType = 0;
    /// The parked cells.
    List<Ref<Node>> itemLoop;
};

} // namespace game
