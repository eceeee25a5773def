/*
 * Takes windows down in two steps. _RemoveWindow parks a window in awaitingRemoval and announces
 * it, and ProcessRemoveWindow destroys its view and unlists it in the next frame. The bulk closers
 * hand CloseWhere a filter, while HideAllWindows only deactivates views and leaves their windows
 * listed.
 */
#include "base/Log.h"
#include "framework/time/TimeMgr.h"
#include "resources/memory/MemoryMgr.h"
#include "tables/rows/ui/uiConfig_table.h"
#include "ui/loading/UILoadingMgr.h"
#include "ui/windows/UIMgr.h"

namespace game {

void UIMgr::ClearSingleton() {
    DestroyAllWindows();
    // There will be no next frame to do it.
    for (const Ref<Window>& window : List(awaitingRemoval))
        ProcessRemoveWindow(window);
    Singleton::ClearSingleton();
    stack.Clear();
    mPreOpenUIParam = {};
    // Last, because this set owns the views that the windows above have just destroyed.
    resourceSet->Dispose();
}

void UIMgr::Close(const Ref<Window>& window) {
    // Null is accepted, so Close by name may pass on whatever Find gives. The extra Ref keeps the
    // window alive if closing drops the reference that was passed in.
    if (window)
        Ref(window)->Close();
}

void UIMgr::CloseAndUnlist(const Ref<Window>& window) {
    Close(window);
    mWindows.Remove(window);
    NoteChange();
}

void UIMgr::CloseWhere(const std::function<bool(const Window&)>& matches) {
    // Walks a copy, so that closing may change mWindows during the loop.
    for (const Ref<Window>& window : List(mWindows))
        if (matches(*window))
            window->Close();
}

void UIMgr::CloseAllExpectMainUI() {
    CloseWhere([](const Window& window) { return window.name() != MainSceneName; });
}

void UIMgr::GoToHomeLandMain() {
    CloseWhere([](const Window& window) { return window.name() != "HomelandMain"; });
}

void UIMgr::HideOtherUI(Set<std::string> names) {
    for (const char* kept : {MainSceneName, UILoadingMgr::GAME_LOADING, UILoadingMgr::SIMPLE_LOADING})
        names.Add(kept);
    CloseWhere(
        [&](const Window& window) { return window.res()->changeSceneDestroy && !names.Contains(window.name()); });
}

void UIMgr::HideAllWindows() {
    for (const Ref<Window>& window : List(mWindows))
        if (!window->res()->bNeverRemove)
            SetActive(window->view(), false);
}

void UIMgr::DestroyAllWindows() {
    // Set before any window closes, so that code running during the close already sees
    // IsTakingDown.
    takingDown = true;
    CloseWhere([](const Window& window) { return !window.res()->bNeverRemove; });
    mWindows.Clear();
    NoteChange();
    ParallelWindows.Clear();
}

void UIMgr::_RemoveWindow(const Ref<Window>& win) {
    awaitingRemoval.Add(win);
    RunGuarded("OnUIClose", [&] { OnUIClose.Raise(win); });
    Refresh();
    const auto remove = [this, win] {
        ProcessRemoveWindow(win);
        if (const auto memory = MemoryMgr::singleton(); memory && win->config() && win->config()->closeUICheckMemory)
            memory->ReleaseMemory();
    };
    // Without a TimeMgr there is no next frame to wait for, so the window goes at once.
    if (const auto time = TimeMgr::singleton())
        time->NextFrame(Bind(this, remove));
    else
        remove();
}

void UIMgr::ProcessRemoveWindow(const Ref<Window>& win) {
    // Lets each parked window be processed once: when ClearSingleton got there first, a call still
    // due for the next frame finds nothing to remove and returns.
    if (!awaitingRemoval.Remove(win))
        return;
    win->SetWindowState(WindowState::closed);
    win->DestroyView();
    mWindows.Remove(win);
    NoteChange();
    Refresh();
}

void UIMgr::ReadyRemoveView(const Ref<View>& view) {
    view->StartDestory();
    view->Destroy();
}

void UIMgr::CreateReloginLoading() {
    HideAllWindows();
    CloseReloginLoading();
    reloginLoading = resourceSet->AddGameInstance("UI/Common/reloginLoading");
}

void UIMgr::CloseReloginLoading() {
    // The member is emptied before the deletion, so a repeated call has no old node to delete.
    UIItemWidget::DeleteInstance(std::exchange(reloginLoading, {}), true);
}

} // namespace game
