#pragma once

#include "base/Callback.h"
#include "engine/scene/Collider.h"

namespace game {

GAME_ENUM(RayEventType, Down, Up, Click, MoveIn, MoveOut);

using RayCallback = Action<const RayHit&>;

/// What the one who asked for a ray event keeps.
class IRayEvent {
public:
    virtual ~IRayEvent() = default;
    /// Removes the listener.
    virtual void Clear() = 0;
    /// Orders the listener by its node's local z instead of by the distance of the hit.
    virtual void SortZ(bool b) = 0;
};

/// One registration for one kind of event, on a node that has a collider. RayEventMgr::AddEventListener makes them.
class RayEventListener final : public Component, public IRayEvent {
public:
    static void Describe(Class<RayEventListener>& c);

    void UpdateData(RayEventType type, RayCallback callback, bool bubble, bool blockedByUI);
    void Clear() override;
    void SortZ(bool b) override { sortZ = b; }

    RayEventType eventType = RayEventType::Down;
    bool uiBlock = false;  // hears nothing while the finger is over a hittable graphic
    bool isBubble = false; // the listeners behind it get the event too
    bool sortZ = false;
    RayCallback eventCallBack;

    // Of the last ray that reached it.
    RayHit raycastHit;
    double sort = 0;

private:
    void OnDestroy() override { Clear(); }
    void OnMarkedDestroyed() override;
};

} // namespace game
