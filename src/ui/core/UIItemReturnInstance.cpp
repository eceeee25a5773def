/*
 * Closes a pop-up through its own node, by hiding or destroying it.
 */
#include "ui/core/UIItemReturnInstance.h"

#include "engine/scene/Node.h"

namespace game {

bool UIItemReturnInstance_ShowHide::IsOpen() const {
    return !IsDestroyed() && node()->activeInTree();
}

bool UIItemReturnInstance_ShowHide::Close() {
    node()->SetActive(false);
    return true;
}

bool UIItemReturnInstance_Delete::Close() {
    // A given function replaces the destruction entirely, and its answer decides whether the
    // pop-up counts as closed.
    if (CloseFunc)
        return CloseFunc();
    node()->Destroy();
    return true;
}

} // namespace game
