/*
 * Makes instances through the window manager's resource set, not through a widget's own.
 */
#include "ui/core/Instances.h"

#include "ui/windows/UIMgr.h"

namespace game {

Ref<Node> CreateInstance(std::string_view path, const Ref<Node>& parent) {
    return UIMgr::singleton()->resourceSet->AddGameInstanceAsSubObject(path, parent);
}

} // namespace game
