/*
 * Manages the cameras of a view: the one its canvas draws through and the further ones in its
 * hierarchy. `dicEventMask` keeps the original event mask of each camera that can be blocked; it
 * is filled at setup and collection, and `BlockCamera` restores from it. `EnableCamera` then
 * applies drawing and blocking to the canvas's camera and the others alike.
 */
#include "engine/canvas/Canvas.h"
#include "engine/scene/Camera.h"
#include "ui/screen/UICameraSet.h"
#include "ui/windows/UIMgr.h"

#include <functional>

namespace game {

Ref<Camera> View::CanvasCamera() const {
    return mCanvas ? mCanvas->camera() : nullptr;
}

bool View::CollectCameras() {
    List<Ref<Camera>> found = node()->GetAllBelow<Camera>();
    const auto known = [&](const Ref<Camera>& camera) { return CameraOrders.Contains(camera); };
    // Equal counts and no unknown camera mean the same set. With A and B known and B and C found,
    // the counts match but C is unknown, so A is let go and C taken in.
    if (found.Count() == CameraOrders.Count() && !found.Exists(std::not_fn(known)))
        return false;
    for (const Ref<Camera>& gone : CameraOrders)
        if (!found.Contains(gone)) {
            // It may be blocked now: it leaves with its own mask, or it would keep the cover's 0 wherever it goes.
            if (const LayerMask* mask = gone ? dicEventMask.Find(gone) : nullptr)
                gone->eventMask = *mask;
            dicEventMask.Remove(gone);
            camerasUnderCanvas.Remove(gone);
        }
    // Has to come before `CameraOrders` is replaced, because `known` reads the old list. With the
    // canvas's camera at depth 20, a newcomer at 5 is noted as drawing below and one at 25 is not.
    // Before the view has opened, none is noted.
    const Ref<Camera> canvasCamera = hasOpened ? CanvasCamera() : nullptr;
    for (const Ref<Camera>& camera : found)
        if (canvasCamera && !known(camera) && camera->depth() < canvasCamera->depth())
            camerasUnderCanvas.Add(camera);
    CameraOrders = std::move(found);
    for (const Ref<Camera>& camera : CameraOrders) {
        if (camera->viewport.x == 0 && camera->viewport.width == 1)
            camera->node()->GetOrAdd<UICameraSet>();
        if (mCanvas && !camera->target) // a view that is set up already: from now on it blocks this one too
            dicEventMask.TryAdd(camera, camera->eventMask);
    }
    CameraOrders.Sort([](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth() < b->depth(); });
    return true;
}

void View::SetUpCanvas() {
    // The canvas of a child view is nested, and so already has the camera of its parent.
    customCamera = static_cast<bool>(CanvasCamera());
    if (!customCamera)
        MakeCamera();
    if (mCanvas->IsRoot())
        UIMgr::singleton()->SetPositionAvailable(this);

    if (const Ref<Camera> camera = CanvasCamera())
        dicEventMask.TryAdd(camera, camera->eventMask);
    // A camera with a target is left out here, and `EnableCamera` neither blocks nor switches it.
    for (const Ref<Camera>& camera : CameraOrders)
        if (!camera->target)
            dicEventMask.TryAdd(camera, camera->eventMask);
}

void View::MakeCamera() {
    const Ref<UIMgr> manager = UIMgr::singleton();
    if (!manager || !manager->camera() || !mCanvas)
        return;
    const Ref<Node> copy = manager->camera()->node()->Clone(manager->host());
    // Stays inactive until `EnableCamera` switches its node on.
    copy->SetActive(false);
    const Ref<Camera> camera = copy->Get<Camera>();
    dicEventMask.TryAdd(camera, camera->eventMask);
    mCanvas->SetCamera(camera);
    // `_Close` switches the canvas off, so a closing view that gets a new camera needs it on
    // again.
    mCanvas->SetEnabled(true);
}

void View::EnableCamera(bool bEnable, bool bBlock) {
    mVisible = !bBlock; // also while its node is hidden
    for (const Ref<View>& view : node()->GetAllBelow<View>())
        view->mVisible = !bBlock;

    // Before the view has opened, the event is raised whatever the status, but neither `Show` nor
    // `Hide` runs, since creation has already shown the view.
    if (!hasOpened || bEnable != enableStatus) {
        if (hasOpened && bEnable)
            Show();
        else if (hasOpened)
            Hide();
        enableStatus = bEnable;
        onViewCameraActivateEvent.Raise(bEnable);
    }

    // Outside the status check, because `bBlock` can change while `bEnable` stays the same.
    if (const Ref<Camera> camera = CanvasCamera()) {
        BlockCamera(camera, bBlock);
        camera->node()->SetActive(bEnable);
    }
    for (const Ref<Camera>& camera : CameraOrders) {
        if (camera && !camera->target) {
            BlockCamera(camera, bBlock);
            camera->SetEnabled(bEnable);
        }
    }
}

// Restores from the recorded mask, not from the camera, so blocking twice loses nothing: a mask of
// 32 goes to 0, stays 0, and returns to 32. A camera without a recorded mask is left alone.
void View::BlockCamera(const Ref<Camera>& ca, bool block) {
    if (const LayerMask* mask = ca ? dicEventMask.Find(ca) : nullptr)
        ca->eventMask = block ? 0 : *mask;
}

bool View::IsVisible() const {
    return CanvasCamera() && mVisible;
}

bool View::IsTopView() const {
    return CanvasCamera() && UIMgr::singleton()->IsGlobalTopScreen(this);
}

int View::Depth() const {
    const Ref<Camera> camera = CanvasCamera();
    return camera ? static_cast<int>(camera->depth()) : 0;
}

void View::SetLayer(int sortingOrder, float planeDistance) {
    if (!mCanvas)
        return;
    if (const Ref<Camera> camera = CanvasCamera())
        node()->SetPosition(camera->node()->position() + Vector3{0, 0, planeDistance});
    mCanvas->SetSortingOrder(sortingOrder);
    mCanvas->SetPlaneDistance(planeDistance);
}

void View::MoveTo(const Ref<Node>& trans, const Ref<View>& destView, const Ref<Node>& destTrans) {
    const Ref<Node> destination = destView->mCanvas->node();
    // The place is carried over relative to the canvases, which may lie apart in the world. With
    // unscaled, unrotated canvases at x 0 and x 2000, a node at 50 ends up at 2050. Both views
    // need a canvas, and the destination's canvas counts even when `destTrans` becomes the parent.
    const Vector3 onCanvas = mCanvas->node()->InverseTransformPoint(trans->position());
    trans->SetParent(destTrans ? destTrans : destination, Keep::World);
    trans->SetPosition(destination->TransformPoint(onCanvas));
}

} // namespace game
