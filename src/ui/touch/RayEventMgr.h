#pragma once

// Touch events for nodes of the world. A ray goes through the finger from every camera, and an event goes to the front
// listener of its kind: those seen by a higher camera first, then the nearer ones.
//
//     RayEventMgr::singleton()->AddEventListener(model, RayEventType::Click, Bind(this, [this] { ShowDetails(); }));
//
// Windows do not stop the rays by themselves: a listener asks for that with `uiBlock`, or the window has a
// RayEventBlock, as the skin's Shade and Backdrop do. The manager steps itself, once a frame, before the pointer events
// of the canvases.

#include "framework/Singleton.h"
#include "ui/touch/RayEventListener.h"

namespace game {

enum class TouchPhase;

struct RayMask {
    Ray ray;
    LayerMask cullMask = 0;
};

class RayEventMgr final : public Singleton<RayEventMgr> {
public:
    void ClearSingleton() override;

    /// Null for a null node. A MoveOut listener is watched only after a MoveIn listener of the same node has fired.
    Ref<IRayEvent> AddEventListener(const Ref<Node>& object, RayEventType type, RayCallback callback,
                                    bool isBubble = false, bool uiBlock = false);
    void RemoveEventListener(const Ref<RayEventListener>& listener);
    bool HaveEventListener(const Ref<Node>& object, RayEventType type) const;

    /// The nodes with listeners under the finger, front first. None unless exactly one finger touches.
    List<Ref<Node>> GetRayEventGameObjects();

private:
    using Listeners = List<Ref<RayEventListener>>;

    void OnConstructed() override;
    void FixedUpdate();
    void Press();
    void Move();
    void Release();
    void Click(const Listeners& hit);

    /// Whether any touch is in that phase; the rays are then ready.
    bool AimAt(TouchPhase phase);
    /// Only the first call of a frame counts.
    void GetRays(Vector2 screenPosition);
    Listeners GetRayListenters() const;

    List<RayMask> rays;
    int getRayNum = 0;
    bool _isDown = false;
    Listeners downListeners; // Down and Click, under the last press
    Listeners moveInListeners;
    Listeners moveOutListeners;
};

} // namespace game
