#pragma once

#include "ui/windows/View.h"

namespace game {

/// The empty window above all others, onto which an item is moved while it is dragged.
class DragRootUI final : public View {
public:
    static constexpr const char* UIName = "DragRoot";
};

} // namespace game
