/*
 * Carries one window from registration through opening, refreshing and closing, and passes
 * updates, events and the back key to its view. `Begin` has to come first, since the name and most
 * queries read the registration it stores. The window holds its view weakly while the view holds
 * the window strongly, so the two do not keep each other alive. Changes of state or view are
 * reported to the manager with `NoteChange`.
 */
#include "ui/windows/Window.h"

#include "engine/render/Material.h"
#include "framework/log/MyLog.h"
#include "ui/core/UIItemReturnInstance.h"
#include "ui/windows/UIMgr.h"

namespace game {

Ref<View> Window::view() const {
    return mView ? mView.Lock() : nullptr;
}

bool Window::isTop() const {
    const Ref<Window> top = mgr ? mgr->normalTopWindow() : nullptr;
    // Compares names, so a window also counts as top when another of its name is.
    return top && top->name() == name();
}

std::string Window::ToString() const {
    return mRes ? name() : ClassName();
}

void Window::Begin(UIMgr& manager, const Ref<UIConfig>& res) {
    mgr = &manager;
    mRes = res;
    mParallel = res->parallel;
    mOpenOrder = manager.ProductOrder();
}

void Window::Create(UIMgr& manager, const Ref<UIConfig>& res, const Value& val) {
    Begin(manager, res);
    mParam = val;
    Open();
    // The view may close the window while it is being created; `Closing` must not be overwritten
    // then.
    if (!isClosing())
        SetWindowState(WindowState::Opened);
}

// The parameters are taken by value, so the coroutine itself keeps them alive while it is
// suspended.
Task<> Window::CreateAsync(Ref<UIMgr> manager, Ref<UIConfig> res, Ref<WindowData> data) {
    Begin(*manager, res);
    windowData = data;
    co_await PrepareData();
    // The window may have been closed during the wait; then no view is made.
    if (!isClosing())
        Open();
    if (!isClosing()) // the view may have closed itself
        SetWindowState(WindowState::Opened);
}

void Window::KeepAcrossScenes() {
    // Other windows may share the registration, so this one gets its own copy before the change.
    mRes = New<UIConfig>(*mRes);
    mRes->KeepAcrossScenes();
    mView->node()->SetParent(mgr->host());
}

void Window::Open() {
    const Ref<UIMgr> manager = mgr;
    const Ref<Node> parent = mRes->changeSceneDestroy ? nullptr : manager->host();
    const Ref<Node> made = manager->resourceSet->AddGameInstanceAsSubObject(mRes->resource, parent);
    if (!made)
        return MyLog::LogError("window-open-resource not exist-" + mRes->resource);
    const Ref<View> madeView = made->Get<View>();
    if (!madeView) {
        View::DeleteInstance(made);
        return MyLog::LogError("Open [{0}] error! param:{1} ", name(), mParam);
    }
    // Set before `Create`, so that the creation hooks can already reach the view through the
    // window.
    mView = madeView;
    manager->NoteChange();
    if (windowData)
        madeView->Create(this);
    else
        madeView->Create(this, mParam);
    manager->Refresh();
    if (madeView->GlassBackGround)
        if (const auto glass = madeView->GlassBackGround->Get<Image>())
            glass->SetMaterial(manager->GlassDisMaterial());
}

bool Window::RefreshWindow(const Value& val) {
    if (!mView || !mView->RefreshView(val))
        return false;
    mOpenOrder = mgr->ProductOrder();
    return true;
}

Task<bool> Window::RefreshWindowAsync(Ref<WindowData> data) {
    if (!mView)
        co_return false;
    // The new data is put in place first, because `PrepareData` and `RefreshView` take no argument
    // and find it here. If the view refuses it, or the window closes meanwhile, the old data goes
    // back.
    const Ref<WindowData> previous = std::exchange(windowData, data);
    co_await PrepareData();
    if (isClosing() || !mView || !mView->RefreshView()) {
        windowData = previous;
        co_return false;
    }
    mOpenOrder = mgr->ProductOrder();
    co_return true;
}

void Window::Update(const FrameTimer& ft) {
    if (mView)
        mView->UpdateView(ft);
}

void Window::OnEvent(const std::string& sevent, const Value& obj) {
    if (mView)
        mView->OnEvent(sevent, obj);
}

bool Window::OnBack() {
    // Holds the view for the whole call, since the handlers below may close it.
    const Ref<View> shown = view();
    if (!shown)
        return false;
    if (shown->CloseItem())
        return true;
    if (const auto title = shown->node()->GetBelow<ReturnTopTitle>())
        return title->BaeReturn();
    return shown->OnBack();
}

void Window::Close() {
    if (isClosing())
        return;
    // Comes before the removal, so a call that leads back here returns at the check above.
    SetWindowState(WindowState::Closing);
    if (mgr)
        mgr->_RemoveWindow(this);
}

void Window::DestroyView() {
    if (const Ref<View> removed = view())
        UIMgr::ReadyRemoveView(removed);
    mView = nullptr;
    if (const Ref<UIMgr> manager = mgr)
        manager->NoteChange();
}

void Window::SetWindowState(WindowState state) {
    mState = state;
    if (const Ref<UIMgr> manager = mgr)
        manager->NoteChange();
}

} // namespace game
