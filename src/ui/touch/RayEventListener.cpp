/*
 * Holds what one registration asks for, and leaves its removal to RayEventMgr.
 */
#include "ui/touch/RayEventListener.h"

#include "base/Class.h"
#include "ui/touch/RayEventMgr.h"

namespace game {

void RayEventListener::Describe(Class<RayEventListener>& c) {
    c.Base<Component>();
    c.Field<&RayEventListener::eventType>();
    c.Field<&RayEventListener::uiBlock>();
    c.Field<&RayEventListener::isBubble>();
}

void RayEventListener::UpdateData(RayEventType type, RayCallback callback, bool bubble, bool blockedByUI) {
    eventType = type;
    eventCallBack = std::move(callback);
    isBubble = bubble;
    uiBlock = blockedByUI;
}

// Also reached from OnDestroy, so a listener that is destroyed by other means still leaves the
// manager's lists.
void RayEventListener::Clear() {
    if (const auto manager = RayEventMgr::singleton())
        manager->RemoveEventListener(this);
}

void RayEventListener::OnMarkedDestroyed() {
    // Lets go of whatever the callback captured as soon as the listener is marked.
    eventCallBack = nullptr;
}

} // namespace game
