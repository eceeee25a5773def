/*
 * Turns the list of open windows into a drawing order and decides which window is on top.
 * UpdateRefresh sorts the views by depth, hands them to AssignCameraDepths and SwitchCameras, and
 * last tells the old and the new top window of a change. The sorted list stays for OnDeviceBack,
 * which walks it from the highest down. SetPositionAvailable and CameraPositionRelease separately
 * lend views their slots along x.
 */
#include "ui/windows/WindowStack.h"

#include "base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Camera.h"
#include "framework/time/TimeMgr.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"

namespace game {

namespace {

/// The window with the highest key so far; of equals, the earlier.
struct Candidate {
    void Consider(const Ref<Window>& other, int otherKey) {
        if (otherKey > key) {
            window = other;
            key = otherKey;
        }
    }

    Ref<Window> window;
    int key = -1;
};

/// The index of the highest full-screen view below `end`, or -1.
int FullScreenBelow(const List<Ref<View>>& views, int end) {
    int index = end - 1;
    while (index >= 0 && !views[index]->window()->IsFullScreen())
        --index;
    return index;
}

void Notify(const Ref<Window>& window, void (View::*hook)()) {
    if (const Ref<View> view = window ? window->view() : nullptr)
        RunGuarded(window->name(), [&] { (*view.*hook)(); });
}

/// Keeps a covered view drawn for one more frame, so that the scene does not show while the cover draws its first.
void SwitchOffSoon(const Ref<View>& view) {
    view->EnableCamera(true, true);
    // The view may be visible again or destroyed by the next frame, so both are checked then; in
    // either case its camera is left alone.
    TimeMgr::singleton()->NextFrame(Bind(view.get(), [covered = view.get()] {
        if (!covered->Visible() && !covered->hasDestroy())
            covered->EnableCamera(false, true);
    }));
}

} // namespace

WindowStack::WindowStack(const Ref<Camera>& uiCamera) {
    if (uiCamera) {
        FirstCameraDepth = uiCamera->depth();
        FirstCameraPos = uiCamera->node()->position();
    }
}

void WindowStack::UpdateRefresh(List<Ref<Window>> windows) {
    List<std::pair<int, Ref<View>>> byDepth;
    Candidate normalTop;
    Candidate globalTop;
    int nextNormal = DepthLimit::Min;
    int nextTop = DepthLimit::Top;
    for (const Ref<Window>& window : windows) {
        const DepthType type = window->depthType();
        int fixed = window->res()->fixDepth;
        // A reference, so that counter++ moves the shared count of Normal or Top windows on; any
        // other type raises only its own copy of fixDepth. A Normal window without a view ties
        // with the Normal one before it, which stays the candidate.
        int& counter = type == DepthType::Normal ? nextNormal : type == DepthType::Top ? nextTop : fixed;
        if (const Ref<View> view = window->view())
            byDepth.Add({counter++, view});
        if (type == DepthType::Normal)
            normalTop.Consider(window, counter);
        if (type != DepthType::Top && window->res()->bVisible)
            globalTop.Consider(window, counter);
    }
    byDepth.Sort([](const auto& a, const auto& b) { return a.first < b.first; });

    List<Ref<View>> views;
    curSortWindow.Clear();
    for (const auto& [depth, view] : byDepth)
        curSortWindow.Add(views.Add(view));
    AssignCameraDepths(views);
    SwitchCameras(views);
    // With no visible window outside the Top type, the former top windows stay and no hook runs.
    if (globalTop.window)
        SetNormalTopWindow(normalTop.window, globalTop.window);
}

void WindowStack::AssignCameraDepths(const List<Ref<View>>& views) const {
    float depth = FirstCameraDepth;
    List<Ref<Camera>> below;
    List<Ref<Camera>> above;
    for (const Ref<View>& view : views) {
        Ref<Camera> own;
        if (const Ref<Canvas> canvas = view->canvas(); canvas && !view->useCustomCamera()) {
            if (!canvas->camera()) {
                view->MakeCamera();
                // A view can get its slot before it has a camera, so one made here must still be
                // moved there.
                PlaceInSlot(*view, cameraPositionStatus.IndexOf(view));
            }
            own = canvas->camera();
        }
        // The canvas's camera, then the view's own; a camera that came later below the canvas stays below it.
        below.Clear();
        above.Clear();
        // Cameras with a target get no depth. From depth 0, a canvas camera and one camera above
        // it take 0 and 1, and the next view starts at 3.
        for (const Ref<Camera>& camera : view->cameraOrders())
            if (camera && !camera->target)
                (own && view->DrawsUnderCanvas(camera) ? below : above).Add(camera);
        for (const Ref<Camera>& camera : below)
            camera->SetDepth(depth++);
        if (own)
            own->SetDepth(depth++);
        for (const Ref<Camera>& camera : above)
            camera->SetDepth(depth++);
        ++depth; // left free for a camera that the view adds later
    }
}

void WindowStack::SwitchCameras(const List<Ref<View>>& views) {
    const int cover = FullScreenBelow(views, views.Count());
    if (cover >= 0)
        mTopFullView = views[cover];
    // With A (full-screen), B and C (full-screen, new), cover is 2 and justCovered 0: A goes off a
    // frame later, B at once. The next refresh finds C's hasOpened set and switches A off
    // directly.
    const int justCovered = cover > 0 && !views[cover]->hasOpened ? FullScreenBelow(views, cover) : -1;
    for (int i = 0; i < views.Count(); ++i) {
        RunGuarded(views[i]->window()->name(), [&] {
            if (i == justCovered)
                SwitchOffSoon(views[i]);
            else
                views[i]->EnableCamera(i >= cover, i < cover);
        });
        views[i]->hasOpened = true;
    }
}

void WindowStack::SetNormalTopWindow(const Ref<Window>& normal, const Ref<Window>& global) {
    // A window that was on top for want of a Normal one is told here, because mNormalTopWindow is
    // null then and `previous` would not name it.
    if (normal && mGlobalTopWindow && mGlobalTopWindow->depthType() != DepthType::Normal)
        Notify(std::exchange(mGlobalTopWindow, nullptr), &View::LoseTopView);
    const Ref<Window> top = normal ? normal : global;
    const Ref<Window> previous = normal || mNormalTopWindow ? mNormalTopWindow : mGlobalTopWindow;
    // Both fields change before the hooks below, so that one calling GlobalTopView gets the new
    // top.
    mNormalTopWindow = normal;
    mGlobalTopWindow = top;
    if (top != previous) {
        Notify(previous, &View::LoseTopView);
        Notify(top, &View::BecomeTopView);
    }
}

Ref<View> WindowStack::GlobalTopView() const {
    return mGlobalTopWindow ? mGlobalTopWindow->view() : nullptr;
}

bool WindowStack::OnDeviceBack() const {
    for (int i = curSortWindow.Count() - 1; i >= 0; --i)
        if (const Ref<View> view = curSortWindow[i]; view && !view->window()->res()->bIgnoreCloseBack)
            return view->window()->OnBack();
    return false;
}

void WindowStack::Clear() {
    mNormalTopWindow = nullptr;
    mGlobalTopWindow = nullptr;
    curSortWindow.Clear();
}

void WindowStack::SetPositionAvailable(const Ref<View>& view) {
    // A slot is free once released or once its view is gone. If only slot 1 of three is free, the
    // newcomer stands at x -300 from FirstCameraPos; if none is, it gets slot 3, at -900.
    int slot = cameraPositionStatus.FindIndex([](const Weak<View>& holder) { return !holder; });
    if (slot < 0) {
        slot = cameraPositionStatus.Count();
        cameraPositionStatus.Add(nullptr);
    }
    cameraPositionStatus[slot] = view;
    PlaceInSlot(*view, slot);
}

void WindowStack::PlaceInSlot(const View& view, int slot) const {
    const Vector3 position = FirstCameraPos + Vector3{static_cast<float>(slot) * UIINTERVAL_X, 0, 0};
    view.node()->SetPosition(position);
    if (const Ref<Camera> camera = view.useCustomCamera() ? nullptr : view.canvas()->camera())
        camera->node()->SetPosition(position);
    view.canvas()->FitToCamera();
}

void WindowStack::CameraPositionRelease(const Ref<View>& view) {
    // The entry is emptied, not removed: positions follow from the index, and a removal would
    // shift the later ones.
    if (const int slot = cameraPositionStatus.IndexOf(view); slot >= 0)
        cameraPositionStatus[slot] = nullptr;
}

} // namespace game
