/*
 * Casts rays through a touch and calls the listeners they hit, front to back, until one keeps the
 * event. FixedUpdate runs Press, Move and Release in turn; AimAt picks the touch and prepares the
 * rays, GetRayListenters turns them into a sorted list, and DoListener makes the call. Press
 * leaves in downListeners what Click checks later, while the two move lists remember across frames
 * what the ray has entered.
 */
#include "ui/touch/RayEventMgr.h"

#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/windows/UIMgr.h"

namespace game {

namespace {

/// More than any distance, so that the camera decides first.
constexpr double SortStepPerRay = 1'000'000;

const List<Touch>& Touches() {
    return Input::Current().touches();
}

// Applies to a single touch only: with two fingers down, uiBlock holds nothing back.
bool IsBlockedByUI(const RayEventListener& listener) {
    return listener.uiBlock && Touches().Count() == 1 &&
           PointerDispatcher::Current().IsTouchOverCanvas(Touches()[0].id);
}

// Checked by Press alone. A refused press adds nothing to downListeners, which Click depends on.
bool ArePressesRefused() {
    const auto windows = UIMgr::singleton();
    return !PointerDispatcher::Current().enabled || (windows && windows->Find(ConnectingUI::UIName));
}

/// Gives whether the event goes on to the next listener.
bool DoListener(const Ref<RayEventListener>& listener) {
    if (!listener)
        return true;
    // A blocked listener ends the event even if it has isBubble, so the listeners behind it do not
    // hear it either.
    if (IsBlockedByUI(*listener))
        return false;
    RunGuarded("Ray event handler", [&] { Invoke(listener->eventCallBack, listener->raycastHit); });
    return listener->isBubble;
}

bool IsOfType(const Ref<RayEventListener>& listener, RayEventType type) {
    return listener && listener->eventType == type;
}

} // namespace

void RayEventMgr::OnConstructed() {
    PointerDispatcher::Current().onBeforeEvents.Add<&RayEventMgr::FixedUpdate>(this);
}

void RayEventMgr::ClearSingleton() {
    MarkDestroyed();
    Singleton::ClearSingleton();
}

Ref<IRayEvent> RayEventMgr::AddEventListener(const Ref<Node>& object, RayEventType type, RayCallback callback,
                                             bool isBubble, bool uiBlock) {
    if (!object)
        return nullptr;
    // A new component each time, so a node can hold several listeners of the same type, each
    // removed on its own.
    const auto listener = object->Add<RayEventListener>();
    listener->UpdateData(type, std::move(callback), isBubble, uiBlock);
    return listener;
}

void RayEventMgr::RemoveEventListener(const Ref<RayEventListener>& listener) {
    if (!listener)
        return;
    // These lists outlast the frame, so the listener leaves them before it is destroyed.
    for (Listeners* listeners : {&downListeners, &moveInListeners, &moveOutListeners})
        listeners->Remove(listener);
    listener->DestroyComponent();
}

bool RayEventMgr::HaveEventListener(const Ref<Node>& object, RayEventType type) const {
    return object &&
           object->GetAll<RayEventListener>().Exists([type](const auto& each) { return IsOfType(each, type); });
}

List<Ref<Node>> RayEventMgr::GetRayEventGameObjects() {
    List<Ref<Node>> objects;
    if (Touches().Count() != 1)
        return objects;
    GetRays(Touches()[0].position);
    for (const Ref<RayEventListener>& listener : GetRayListenters())
        if (!objects.Contains(listener->node()))
            objects.Add(listener->node());
    return objects;
}

void RayEventMgr::FixedUpdate() {
    // Lets the next GetRays build new rays; without this the first ones would be used for good.
    getRayNum = 0;
    Press();
    Move();
    Release();
}

void RayEventMgr::Press() {
    if (!AimAt(TouchPhase::Began) || ArePressesRefused())
        return;
    downListeners.Clear();
    _isDown = true;
    for (const Ref<RayEventListener>& listener : GetRayListenters()) {
        const bool isDown = IsOfType(listener, RayEventType::Down);
        // Click listeners are only noted here and do not stop the scan. A Down listener that keeps
        // the event does, and what lies behind it is not recorded.
        if (isDown || IsOfType(listener, RayEventType::Click))
            downListeners.Add(listener);
        if (isDown && !DoListener(listener))
            break;
    }
}

void RayEventMgr::Move() {
    if (!AimAt(TouchPhase::Moved))
        return;
    const Listeners hit = GetRayListenters();

    for (const Ref<RayEventListener>& listener : hit) {
        if (!IsOfType(listener, RayEventType::MoveIn) || moveInListeners.Contains(listener))
            continue;
        moveInListeners.Add(listener);
        // Paired before the callback runs, so the MoveOut is watched even when this MoveIn ends
        // the loop.
        const Ref<RayEventListener> leaving = hit.Find([&](const Ref<RayEventListener>& other) {
            return IsOfType(other, RayEventType::MoveOut) && other->node() == listener->node();
        });
        if (leaving && !moveOutListeners.Contains(leaving))
            moveOutListeners.Add(leaving);
        if (!DoListener(listener))
            break;
    }

    const auto isLeft = [&](const Ref<RayEventListener>& listener) { return !hit.Contains(listener); };
    // Removing first makes a MoveOut fire once per entry, and skips one that an earlier callback
    // has already taken out. Those left over after the break wait for the next Moved touch.
    for (const Ref<RayEventListener>& listener : moveOutListeners.FindAll(isLeft))
        if (moveOutListeners.Remove(listener) && !DoListener(listener))
            break;
    moveInListeners.RemoveAll(isLeft);
}

void RayEventMgr::Release() {
    if (AimAt(TouchPhase::Ended)) {
        const Listeners hit = GetRayListenters();
        for (const Ref<RayEventListener>& listener : hit)
            if (IsOfType(listener, RayEventType::Up) && !DoListener(listener))
                break;
        // Needs downListeners, so it comes before the clearing. An Up listener that keeps the
        // event does not hold back the click.
        Click(hit);
        _isDown = false;
        downListeners.Clear();
    } else if (_isDown && Touches().IsEmpty()) { // the touch was cancelled
        _isDown = false;
        downListeners.Clear();
        moveInListeners.Clear();
        moveOutListeners.Clear();
    }
}

void RayEventMgr::Click(const Listeners& hit) {
    for (const Ref<RayEventListener>& listener : hit) {
        if (!IsOfType(listener, RayEventType::Click))
            continue;
        // Compares nodes, not listeners: a Down listener recorded on the node is enough for its
        // Click.
        const bool wasPressed = downListeners.Exists(
            [&](const Ref<RayEventListener>& pressed) { return pressed && pressed->node() == listener->node(); });
        // A Click listener that was not pressed is not called, but can still stop the event: press
        // on A, release where B lies in front of it, and a B without isBubble ends the loop before
        // A.
        const bool goesOn = wasPressed ? DoListener(listener) : listener->isBubble && !IsBlockedByUI(*listener);
        if (!goesOn)
            break;
    }
}

bool RayEventMgr::AimAt(TouchPhase phase) {
    // With several touches in the phase, the last in the list is taken.
    for (int i = Touches().Count() - 1; i >= 0; --i)
        if (Touches()[i].phase == phase) {
            GetRays(Touches()[i].position);
            return true;
        }
    return false;
}

void RayEventMgr::GetRays(Vector2 screenPosition) {
    if (getRayNum++ > 0)
        return;
    rays.Clear();
    for (const Ref<Camera>& camera : Engine::Current().cameras())
        rays.Add({camera->ScreenRay(screenPosition), camera->cullingMask});
    // The last camera gets index 0 and so comes first in the sort.
    rays.Reverse();
}

RayEventMgr::Listeners RayEventMgr::GetRayListenters() const {
    Listeners found;
    for (int i = 0; i < rays.Count(); ++i)
        for (const RayHit& hit : CastRayAll(rays[i].ray, AnyDistance, rays[i].cullMask))
            for (const Ref<RayEventListener>& listener : hit.collider->node()->GetAll<RayEventListener>()) {
                const float depth = listener->sortZ ? listener->node()->localPosition().z : hit.distance;
                listener->raycastHit = hit;
                // A hit at distance 12 on ray 1 gives 1,000,012 and comes after one at 300 on ray
                // 0, which gives 300.
                listener->sort = i * SortStepPerRay + depth;
                if (!found.Contains(listener))
                    found.Add(listener);
            }
    found.Sort([](const auto& a, const auto& b) { return Compare(a->sort, b->sort); });
    return found;
}

} // namespace game
