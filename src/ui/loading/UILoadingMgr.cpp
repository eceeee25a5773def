/*
 * Opens a loading screen, passes progress on to it and records when the load has ended. The end is
 * reached from SetProgress or from the screen's own callback; both go through LoadEnd.
 */
#include "ui/loading/UILoadingMgr.h"

#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "ui/loading/LoadingUI.h"
#include "ui/windows/UIMgr.h"

namespace game {

std::string UILoadingMgr::GetLoadingName(LoadingEnum kind) const {
    if (kind == LoadingEnum::Simple)
        return SIMPLE_LOADING;
    if (kind == LoadingEnum::Game)
        return GAME_LOADING;
    MyLog::LogError("{0}:UILoadingMgr-Open no loadingEnum {1}", *this, kind);
    return {};
}

void UILoadingMgr::Open(LoadingEnum kind) {
    MyLog::Log("UILoadingMgr-Open");
    const std::string name = GetLoadingName(kind);
    // An unknown kind yields an empty name, which is not passed to the window manager; the current
    // screen and state then stay as they are.
    const Ref<LoadingUI> view = name.empty() ? nullptr : As<LoadingUI>(UIMgr::singleton()->Open(name));
    if (!view)
        return;
    loading = view;
    mLoadState = LoadState::Loading;
    view->SetLoadEnd(Bind<&UILoadingMgr::LoadEnd>(this));
    // The weak reference forgets it; a newer screen may have taken its place by then.
    view->SetDestroyAction([] { MyLog::Log("loadingUI destroyed"); });
}

void UILoadingMgr::SetProgress(int v) {
    if (loading)
        loading->SetProgress(std::min(v, LoadingUI::Complete));
    // Tests the value as given: 130 is shown as 100 and ends the load. It does not wait for the
    // shown number, which is what LoadingWait tells the loader.
    if (!loading || v >= LoadingUI::Complete)
        LoadEnd();
}

void UILoadingMgr::LoadEnd() {
    TimeMgr::singleton()->NextFrame(Bind(this, [this] { mLoadState = LoadState::LoadEnd; }));
}

void UILoadingMgr::CloseLoading() {
    if (!loading)
        return;
    MyLog::Log("UILoadingMgr-CloseLoading " + loading->window()->name());
    loading->window()->Close();
}

float UILoadingMgr::LoadingWait() const {
    return loading ? loading->tweenTime() : 0;
}

} // namespace game
