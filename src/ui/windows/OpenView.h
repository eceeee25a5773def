#pragma once

// For windows that their opener fills, as the backpack fills its sale dialog:
//
//     if (const auto dialog = OpenView<SaleDialog>(ItemGridSellTipName))
//         dialog->SetData(item, uuidFlage);
//
// Both give null when the window does not open, or when its view is no T.

#include "ui/windows/UIMgr.h"

namespace game {

/// Opens the window at once, as UIMgr::Open does.
template <class T = View>
Ref<T> OpenView(const std::string& name, const Value& val = {}) {
    return As<T>(UIMgr::singleton()->Open(name, val));
}

/// The same, but a window that is open stays where it is in the stack.
template <class T>
Ref<T> FindOrOpenView(const std::string& name) {
    const Ref<Window> window = UIMgr::singleton()->FindLive(name);
    return window ? As<T>(window->view()) : OpenView<T>(name);
}

} // namespace game
