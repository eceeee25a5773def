/*
 * Takes a view through its life. Creation gathers cameras, canvas and child views, runs the
 * creation hook, creates the child views and ends with `Show`. Closing gives up the canvas's
 * camera, closes the child views and raises `OnClose`; destruction makes up for a close that was
 * skipped. A child view has no window, so steps that need one are skipped for it, and its data
 * comes from the nearest ancestor that has a window.
 */
#include "ui/windows/View.h"

#include "base/Log.h"
#include "engine/animation/Animation.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Camera.h"
#include "framework/log/MyLog.h"
#include "resources/audio/AudioManager.h"
#include "resources/audio/BackgroundAudioManager.h"
#include "ui/core/UIItemReturnInstance.h"
#include "ui/tweens/UINodeBaseTween.h"
#include "ui/windows/UIMgr.h"

namespace game {

void View::Describe(Class<View>& c) {
    c.Base<UIItemWidget>();
    c.Field<&View::mCanvas>().Named("Canvas");
    c.Field<&View::GlassBackGround>();
    c.Method<&View::Close>();
}

bool View::CreateWith(const Ref<Window>& win, const Value* val) {
    // Set before `_init`, which adds a missing canvas only to a view with a window.
    mWindow = win;
    _init();
    if (val)
        CreateImp(*val);
    else
        CreateImp();
    // Runs after the view's own hook, so child views added there are created too. The loop walks a
    // copy, since a child's hooks may change `childViews`.
    for (const Ref<View>& child : List(childViews))
        if (child)
            child->CreateWith(nullptr, val);
    Show();
    // Set after `Show`, so the show that ends creation starts no tweens and raises `onShow` with
    // false.
    bCreated = true;
    return true;
}

void View::_init() {
    CollectCameras();
    CollectCanvasAndChildViews();
    if (!mCanvas && mWindow)
        mCanvas = node()->Add<Canvas>();
    if (mCanvas)
        SetUpCanvas();
    for (const Ref<View>& child : childViews)
        child->parentView = this;
    onViewCreateInitEnd.Raise();
}

// Walks the nodes below with a stack, last child first: with children A and B, a canvas under B is
// found before one on A. A canvas that is already set, or sits on the view's own node, wins over
// both. The walk stops at a child view, so whatever lies below that one is left for it to collect.
void View::CollectCanvasAndChildViews() {
    if (!mCanvas)
        mCanvas = node()->Get<Canvas>();
    List<Ref<Node>> pending = node()->children();
    while (!pending.IsEmpty()) {
        const Ref<Node> next = pending.RemoveLast();
        if (const Ref<View> child = next->Get<View>()) {
            if (!childViews.Contains(child))
                childViews.Add(child);
            continue;
        }
        if (!mCanvas)
            mCanvas = next->Get<Canvas>();
        pending.AddRange(next->children());
    }
}

Ref<WindowData> View::WindowDataOfRoot() const {
    if (mWindow)
        return mWindow->windowData;
    return parentView ? parentView->WindowDataOfRoot() : nullptr;
}

void View::Show() {
    // The tweens of a new view start by themselves.
    if (bCreated)
        for (const auto& tween : node()->GetAllBelow<UINodeBaseTween>())
            if (tween->m_auto)
                tween->RunTween();
    onShow.Raise(bCreated);
}

void View::BecomeTopView() {
    if (!mWindow)
        return;
    ActiveSound(false);
    UIMgr::singleton()->ViewBecomeTop(mWindow->name());
}

void View::LoseTopView() {
    ActiveSound(true);
}

void View::ActiveSound(bool bActive) {
    if (!mWindow || !mWindow->res()->bSilence)
        return;
    if (const auto music = BackgroundAudioManager::singleton())
        music->ActiveSound(bActive);
    if (const auto effects = AudioManager::singleton())
        effects->ActiveAudio(bActive);
}

void View::OnEvent(const std::string& sevent, const Value& obj) {
    eventCore.dispatchRMetaEvent(sevent, obj);
}

void View::PlayAnimation(const Ref<Animation>& ani, const std::string& name, bool forward) {
    if (!ani)
        return;
    const Ref<ClipState> state = ani->State(name);
    // Backwards, a clip of 2 seconds starts at time 2 with speed -1 and runs down to 0.
    state->time = forward ? 0 : state->length();
    state->speed = forward ? 1 : -1;
    ani->Play(name);
}

void View::WindowTabActivate(const Value& val, int tabId) {
    if (mWindow && mWindow->windowData)
        UIMgr::singleton()->OpenWindowTab(this, val, mWindow->windowData->GetTabMemeberId(tabId));
}

std::string View::switchWindowName() const {
    return mWindow ? mWindow->name() : "";
}

int View::switchTabMemberId() const {
    return mWindow && mWindow->windowData ? mWindow->windowData->GetTabMemeberId() : WindowData::NoMember;
}

void View::AddReturnInstance(const Ref<IUIItemReturnInstance>& ins) {
    UIItemWidgetCloseMgr.RemoveAll([&](const auto& other) { return !other || other == ins; });
    UIItemWidgetCloseMgr.Add(ins);
}

void View::AddReturnInstance(const Ref<Node>& obj, std::function<bool()> isOpen, std::function<bool()> close) {
    if (!obj)
        return;
    // The wrapper made below is a new object that equals no older entry, so earlier entries for
    // the node are found by their target.
    UIItemWidgetCloseMgr.RemoveAll([&](const auto& other) { return other->target() == obj; });
    AddReturnInstance(New<UIItemReturnInstance>(obj, std::move(isOpen), std::move(close)));
}

// Goes from newest to oldest. With A and B open and a newer C shut, C is skipped but stays
// registered, B is closed and removed, and A waits for the next call. A pop-up that refuses to
// close ends the search, and no older one is tried.
bool View::CloseItem() {
    for (int i = UIItemWidgetCloseMgr.Count() - 1; i >= 0; --i) {
        const Ref<IUIItemReturnInstance> item = UIItemWidgetCloseMgr[i];
        if (!item->IsOpen())
            continue;
        if (!item->Close())
            return false;
        UIItemWidgetCloseMgr.Remove(item);
        return true;
    }
    return false;
}

bool View::OnBack() {
    if (!(mWindow && mWindow->IsCloseAnyway()) && UIMgr::singleton()->OnlyWindow())
        return false;
    Close();
    return true;
}

void View::Close() {
    // The view's part comes first, so `OnClose` handlers run before this call marks the window as
    // closing.
    _Close();
    if (mWindow)
        mWindow->Close();
}

void View::_Close() {
    // On every call, since the manager gives a closing view a new camera for its last frame. Until then the canvas is
    // off: without a camera it would lie over everything.
    if (const Ref<Camera> camera = customCamera ? nullptr : CanvasCamera()) {
        // `MakeCamera` puts this camera under the manager's host, not under the view, so it would
        // outlive the view's node. A custom camera belongs to the template and is spared.
        camera->node()->Destroy();
        mCanvas->SetCamera(nullptr);
        mCanvas->SetEnabled(false);
    }
    // What follows happens once, however often the view is closed.
    if (std::exchange(closed, true))
        return;
    for (const Ref<View>& child : List(childViews))
        if (child)
            child->_Close();
    OnClose.Raise(this);
}

void View::StartDestory() {
    if (hasRunDestroyImp())
        return;
    RunGuarded(node()->name(), [this] { UIItemWidget::StartDestory(); });
    node()->SetActive(false);
    node()->SetName(node()->name() + "_remove");
}

void View::DestroyImp() {
    UIItemWidget::DestroyImp();
    // The search can return this view too; it is skipped because its own destruction is already
    // under way.
    for (const Ref<UIItemWidget>& widget : node()->GetAllBelow<UIItemWidget>(Search::All))
        if (widget != this)
            RunGuarded(widget->node()->name(), [&] { widget->StartDestory(); });
}

void View::DestroyDelay() {
    UIItemWidget::DestroyDelay();
    try {
        // Closes only the view's side and leaves the window's state alone. An exception from a
        // close handler is caught here, so it does not break off the destruction.
        _Close();
    } catch (const std::exception& error) {
        if (mWindow)
            MyLog::LogWarning("[{0}] Destroy error!msg:{1}", mWindow->name(), error);
    }
}

void View::OnDestroy() {
    if (const auto manager = UIMgr::singleton()) {
        manager->CameraPositionRelease(this);
        // Its window finds it no more, though it may not be told.
        manager->NoteChange();
    }
    // The node went away without the normal teardown, so the close is made up for here. The
    // warning is left out when the window was already closing.
    if (!hasDestroy()) {
        if (mWindow && !mWindow->isClosing())
            MyLog::LogWarning("please close " + mWindow->name() + " view");
        Close();
    }
    // A silent window may go while it is on top, without `LoseTopView`; the sound it switched off
    // has to come back here.
    ActiveSound(true);
    UIItemWidget::OnDestroy();
}

void View::OnMarkedDestroyed() {
    UIItemWidget::OnMarkedDestroyed();
    childViews.Clear();
    UIItemWidgetCloseMgr.Clear();
}

} // namespace game
