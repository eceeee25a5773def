/*
 * Opens windows, either at once through Open or through OpenAsync, which waits for the window's
 * data. Both look for a live window of the name, then create one, refresh the open one, or give
 * null while it is still being created. Creation and refresh meet in OnWindowCreateFinish, which
 * sorts the list and raises onViewOpenEvent. Parallel requests only queue up until TryOpenParallel
 * picks one of them.
 */
#include "framework/log/MyLog.h"
#include "framework/log/TestSpeed.h"
#include "resources/config/GameConfig.h"
#include "ui/windows/UIMgr.h"

namespace game {

Ref<UIConfig> UIMgr::ConfigToOpen(const std::string& name, const FormatArg& val) const {
    if (const Registration* registration = mConfigs.Find(name))
        return registration->config;
    MyLog::LogError("Open not find name[{0}],val:{1}", name, val.ToString());
    return nullptr;
}

Ref<View> UIMgr::Open(const std::string& name, const Value& val) {
    return Open(ConfigToOpen(name, val), val);
}

Ref<View> UIMgr::Open(const Ref<UIConfig>& viewItem, const Value& val) {
    if (!viewItem)
        return nullptr;
    if (GameConfig::Current().isOutPutResourceLog)
        MyLog::Log("Open Window " + viewItem->name);
    std::optional<TestSpeed> watch;
    if (GameConfig::Current().isOutPutCheckSpeed)
        watch.emplace("Open Window " + viewItem->name);

    // A window that may open several times skips the search and is created anew. FindLive passes
    // over closing windows, so a name can be opened again while its old window is still going
    // away.
    const Ref<Window> found = viewItem->canOpenMulty ? nullptr : FindLive(viewItem->name);
    if (!found)
        return CreateWindow(viewItem, val);
    if (found->hasOpen())
        return found->RefreshWindow(val) ? OnWindowCreateFinish(found) : nullptr;
    MyLog::LogWarning("{0} Open {1} warnning,the window you want to open is creating", *this, viewItem->name);
    return nullptr;
}

Ref<View> UIMgr::CreateWindow(const Ref<UIConfig>& viewItem, const Value& val) {
    // Must come before the new window is listed, or the window would be closed with its own group.
    ProcessGroup(viewItem->group);
    const Ref<Window> window = mWindows.Add(New<Window>());
    NoteChange();
    try {
        window->Create(*this, viewItem, val);
    } catch (...) {
        window->Close(); // or it would block its name for good
        throw;
    }
    OnWindowCreateFinish(window);
    return window->view();
}

Task<Ref<View>> UIMgr::OpenAsync(const std::string& name, Ref<WindowData> data, OnViewOpenEnd onViewOpenEnd) {
    return OpenAsync(ConfigToOpen(name, data), data, std::move(onViewOpenEnd));
}

Task<Ref<View>> UIMgr::OpenAsync(Ref<UIConfig> viewItem, Ref<WindowData> data, OnViewOpenEnd onViewOpenEnd) {
    if (!viewItem)
        co_return nullptr;
    if (GameConfig::Current().isOutPutResourceLog)
        MyLog::Log("OpenAsync Window " + viewItem->name);

    Ref<View> view;
    const Ref<Window> found = viewItem->canOpenMulty ? nullptr : FindLive(viewItem->name);
    // DefaultData throws for an unregistered name. The check leaves that case to
    // CreateWindowAsync, which logs it and gives null.
    if (!data && IsRegistered(viewItem->name))
        data = DefaultData(viewItem->name);
    if (!found) {
        view = co_await CreateWindowAsync(viewItem, data);
    } else if (!found->hasOpen()) {
        // The window being created takes the newer data, but this call gives null and its
        // onViewOpenEnd does not run.
        found->windowData = data;
        MyLog::LogWarning("{0} OpenAsync {1} warnning,the window you want to open is creating", *this, viewItem->name);
    } else if (co_await found->RefreshWindowAsync(data)) {
        view = OnWindowCreateFinish(found);
    }
    if (view)
        Invoke(onViewOpenEnd, view);
    co_return view;
}

Ref<WindowData> UIMgr::DefaultData(const std::string& name) const {
    const Ref<WindowData> data = GetWindwoData(name);
    data->Default();
    return data;
}

Task<Ref<View>> UIMgr::CreateWindowAsync(Ref<UIConfig> viewItem, Ref<WindowData> data) {
    ProcessGroup(viewItem->group);
    if (!IsRegistered(viewItem->name)) {
        MyLog::LogError("Open not find window [{0}],val:{1}", viewItem->name, data);
        co_return nullptr;
    }
    // Listed at once, so that a second open finds it while it waits for its data.
    const Ref<Window> window = mWindows.Add(mConfigs[viewItem->name].makeWindow());
    NoteChange();
    try {
        co_await window->CreateAsync(this, viewItem, data);
        co_return OnWindowCreateFinish(window);
    } catch (const std::exception& error) {
        MyLog::LogError("Open not create window [{0}],val:{1} error:{2}", viewItem->name, data, error);
        // A window that failed before it opened is closed, to free its name. One that did open
        // stays, as the error then came from a later step, such as a subscriber of
        // onViewOpenEvent.
        if (!window->hasOpen())
            window->Close();
        throw;
    }
}

/// Gives the view, or null when the window was closed meanwhile.
Ref<View> UIMgr::OnWindowCreateFinish(const Ref<Window>& win) {
    if (!win->hasOpen())
        return nullptr;
    UpdateWindowOrder();
    const Ref<View> view = win->view();
    if (view)
        onViewOpenEvent.Raise(view);
    return view;
}

void UIMgr::ProcessGroup(int group) {
    // UIConfig::None is -1 and means no group. Without this check, opening an ungrouped window
    // would close all the other ungrouped ones.
    if (group >= 0)
        CloseWhere([group](const Window& window) { return window.res()->group == group; });
}

void UIMgr::UpdateWindowOrder() {
    // Ascending, so the latest opened window stands last; Update and BoradCast count on this when
    // they go from the back.
    mWindows.Sort([](const Ref<Window>& a, const Ref<Window>& b) { return a->openOrder() < b->openOrder(); });
    NoteChange();
    Refresh();
}

void UIMgr::OpenAsyncParallel(const std::string& name, Ref<WindowData> data, int parallelOrder,
                              OnViewOpenEnd onViewOpenEnd) {
    if (const Ref<UIConfig> config = ConfigToOpen(name, data)) {
        // Written to the registered config, which requests for the same name share, so the latest
        // rank given counts for all of them.
        config->MakeParallel(parallelOrder);
        ParallelWindows.Add({config, std::move(data), std::move(onViewOpenEnd)});
    }
}

void UIMgr::TryOpenParallel() {
    if (ParallelWindows.IsEmpty())
        return;
    // The queue is emptied before anything opens, so a request made during the opening waits for
    // the next pass. Of equal ranks the earliest wins: with 3, 1, 1 the second request opens and
    // the other two are dropped.
    const List<OpenWindowData> requests = std::exchange(ParallelWindows, {});
    const OpenWindowData& first =
        *std::ranges::min_element(requests, {}, [](const OpenWindowData& each) { return each.uiConfig->parallel; });
    // OpenAsync takes its arguments by value, so it can go on waiting after the local list is
    // gone.
    OpenAsync(first.uiConfig, first.windowData, first.viewOpenEnd);
}

void UIMgr::SetPreOpenUIName(std::string name, Value param) {
    mPreOpenUIName = std::move(name);
    mPreOpenUIParam = std::move(param);
}

void UIMgr::OpenPreOpenUI() {
    // Both members are emptied as they are handed over, so a name that was set opens once.
    if (!mPreOpenUIName.empty())
        Open(std::exchange(mPreOpenUIName, {}), std::exchange(mPreOpenUIParam, {}));
}

void UIMgr::PlayOP(Action<> onEnd) {
    Open("OpUI", onEnd);
}

void UIMgr::PlayCG(const std::string& /*path*/) {
    Open("TalkSceneUI");
}

} // namespace game
