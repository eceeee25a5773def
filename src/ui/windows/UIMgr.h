#pragma once

// Every screen is registered here by name, and opened, found and closed by that name.
//
//     ui->RegUI<Window, BackPackWindowData>(UIConfig(BackPackUIName, "UI/BackPack/BackPackUI").MakeFullScreen());
//     ui->OpenAsync(BackPackUIName, data); // data: a BackPackWindowData, whose index is the tab to show
//
// A name has at most one live window, unless it is registered to open several times; opening it again refreshes that
// window and brings it to the front. An open gives null when the name is unknown, the window is still being created or
// its view refuses the refresh. Opening and closing only mark the stack, which is put in order once, in the frame step.
// Main thread only.

#include "ui/windows/View.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowStack.h"

#include "base/Set.h"

namespace game {

class Material;

using OnViewOpenEnd = Action<const Ref<View>&>;

/// A request that waits in the queue of windows that open one at a time.
struct OpenWindowData {
    Ref<UIConfig> uiConfig;
    Ref<WindowData> windowData;
    OnViewOpenEnd viewOpenEnd;
};

class UIMgr final : public Singleton<UIMgr> {
public:
    /// Windows go first, while the managers that they use are still there.
    static constexpr int clearPriority = -1;
    /// The hub. Features queue their pop-ups when it becomes the top window.
    static constexpr const char* MainSceneName = "MainScene";

    /// `host` outlives scene loads, and takes the cameras and the windows that do so too. Every view gets a copy of
    /// `uiCamera`.
    UIMgr(const Ref<Node>& host, const Ref<Camera>& uiCamera);
    void ClearSingleton() override;

    Ref<Node> host() const { return mHost; }
    Ref<Camera> camera() const { return mCamera; }
    /// Once a frame.
    void Update(const FrameTimer& ft);
    /// The back key; false when no window takes it.
    bool OnDeviceBack() { return stack.OnDeviceBack(); }

    // Registering

    /// Throws for a name that is taken. The two classes serve asynchronous opens.
    template <class WindowType = Window, class DataType = WindowData>
    void RegUI(const UIConfig& config) {
        Register(config, {nullptr, []() -> Ref<Window> { return New<WindowType>(); }, &ClassOf<DataType>()});
    }
    bool IsRegistered(const std::string& name) const { return mConfigs.ContainsKey(name); }
    List<std::string> RegisteredNames() const { return mConfigs.Keys(); }
    /// The template's path, or the empty text.
    std::string GetUIurl(const std::string& name) const;
    /// New data of the registered class, without its defaults. Throws for an unknown name.
    Ref<WindowData> GetWindwoData(const std::string& name) const;

    // Opening

    /// At once, as a plain Window without data.
    Ref<View> Open(const std::string& name, const Value& val = {});
    Ref<View> Open(const Ref<UIConfig>& viewItem, const Value& val = {});
    /// After the window has prepared its data. Without `data` it gets the defaults of its data class.
    Task<Ref<View>> OpenAsync(const std::string& name, Ref<WindowData> data = {}, OnViewOpenEnd onViewOpenEnd = {});
    Task<Ref<View>> OpenAsync(Ref<UIConfig> viewItem, Ref<WindowData> data = {}, OnViewOpenEnd onViewOpenEnd = {});
    /// Of one frame's requests only the first with the lowest order opens. The others have to ask again.
    void OpenAsyncParallel(const std::string& name, Ref<WindowData> data, int parallelOrder,
                           OnViewOpenEnd onViewOpenEnd = {});
    bool HasParallelWindow() const;

    void SetPreOpenUIName(std::string name, Value param);
    void OpenPreOpenUI();
    /// The opening film.
    void PlayOP(Action<> onEnd);
    void PlayCG(const std::string& path);

    // Finding

    /// In the order of opening, in any state.
    const List<Ref<Window>>& windows() const { return mWindows; }
    /// Rises whenever a window is listed or unlisted, changes its state, gains its view or loses it, or a window's view
    /// begins to end, and is never the same for two managers: what depends only on the windows and how they stand holds
    /// while it stays, once the view that ends is gone.
    uint64_t changes() const { return changeMark; }
    void NoteChange() { changeMark = NextChange(); }
    /// The first of that name, also one that is closing.
    Ref<Window> Find(const std::string& name) const;
    /// The first that is not closing.
    Ref<Window> FindLive(const std::string& name) const;
    List<Ref<Window>> Finds(const std::string& name) const;
    template <class T>
    Ref<T> FindView() const {
        for (const Ref<Window>& window : mWindows)
            if (Ref<T> view = As<T>(window->view()))
                return view;
        return nullptr;
    }
    template <class T>
    Ref<T> FindView(const std::string& name) const {
        const Ref<Window> window = Find(name);
        return window ? As<T>(window->view()) : nullptr;
    }

    // Closing

    void Close(const std::string& name) { Close(Find(name)); }
    void Close(const Ref<Window>& window);
    /// Also takes it out of the list now, so that its name is not found any more.
    void CloseAndUnlist(const Ref<Window>& window);
    void CloseAllExpectMainUI();
    void GoToHomeLandMain();
    /// Closes the windows of this scene, but for those named, the hub and the loading screens.
    void HideOtherUI(Set<std::string> names);
    /// These two spare the never-remove windows, which the second only drops from the list.
    void HideAllWindows();
    /// Also marks the manager as taken down with the game, by a quit or a relogin.
    void DestroyAllWindows();
    /// From DestroyAllWindows on: the windows that go now are taken away unanswered.
    bool IsTakingDown() const { return takingDown; }

    /// Covers the screen while the client goes back to the login, at most until this manager is cleared.
    void CreateReloginLoading();
    void CloseReloginLoading();

    // The stack, as of the last frame step

    void Refresh() { mNeedRefresh = true; }
    bool NeedRefresh() const { return mNeedRefresh; }
    Ref<Window> normalTopWindow() const { return stack.normalTopWindow(); }
    bool IsGlobalTopScreen(const View* v) const { return v && stack.GlobalTopView() == v; }
    bool IsTopFullScreenView(const View* v) const { return v && stack.topFullView() == v; }
    /// The name of the top view's node, or "none".
    std::string TopUIName() const;
    /// Exactly one window counts as visible.
    bool OnlyWindow() const;
    void SetPositionAvailable(const Ref<View>& view) { stack.SetPositionAvailable(view); }
    void CameraPositionRelease(const Ref<View>& view) { stack.CameraPositionRelease(view); }

    // Events

    /// Calls the method whenever the window of that name becomes the top window; the latest subscriber first.
    template <auto Method, class Owner>
    void AddViewTopEvent(const std::string& name, Owner* owner) {
        viewBecomeTopDic.GetOrAdd(name).template Add<Method>(owner);
    }
    template <auto Method, class Owner>
    void RemoveViewTopEvent(const std::string& name, Owner* owner) {
        viewBecomeTopDic.GetOrAdd(name).template Remove<Method>(owner);
    }
    void ViewBecomeTop(const std::string& name);
    /// To every view's OnEvent, the latest opened first.
    void BoradCast(const std::string& sevent, const Value& obj = {});
    void OpenWindowTab(const Ref<View>& view, const Value& val, int memberId);

    /// A view has opened or been refreshed.
    Event<const Ref<View>&> onViewOpenEvent;
    /// The view, the member id of the tab bar, and the tab's value.
    Event<const Ref<View>&, int, const Value&> onViewTabActivateEvent;
    Event<const Ref<Window>&> OnUIClose;

    Ref<Material> GlassDisMaterial();

    /// Owns the views.
    const Ref<ResourceSet> resourceSet = New<ResourceSet>();

private:
    friend Window;

    struct Registration {
        Ref<UIConfig> config;
        Ref<Window> (*makeWindow)() = nullptr;
        const ClassInfo* dataClass = nullptr;
    };

    void Register(const UIConfig& config, Registration registration);
    Ref<UIConfig> ConfigToOpen(const std::string& name, const FormatArg& val) const;
    Ref<View> CreateWindow(const Ref<UIConfig>& viewItem, const Value& val);
    Task<Ref<View>> CreateWindowAsync(Ref<UIConfig> viewItem, Ref<WindowData> data);
    Ref<WindowData> DefaultData(const std::string& name) const;
    Ref<View> OnWindowCreateFinish(const Ref<Window>& win);
    void ProcessGroup(int group);
    int64_t ProductOrder() { return MaxOpenOrder++; }
    static uint64_t NextChange();
    void UpdateWindowOrder();
    void TryOpenParallel();

    void CloseWhere(const std::function<bool(const Window&)>& matches);
    void _RemoveWindow(const Ref<Window>& win);
    void ProcessRemoveWindow(const Ref<Window>& win);
    static void ReadyRemoveView(const Ref<View>& view);

    const Weak<Node> mHost;
    const Weak<Camera> mCamera;
    Dict<std::string, Registration> mConfigs;
    List<Ref<Window>> mWindows;
    uint64_t changeMark = NextChange();
    List<Ref<Window>> awaitingRemoval;
    List<OpenWindowData> ParallelWindows;
    WindowStack stack;
    Dict<std::string, Event<>> viewBecomeTopDic;
    std::string mPreOpenUIName;
    Value mPreOpenUIParam;
    Weak<Node> reloginLoading;
    Ref<Material> glassMaterial;
    int64_t MaxOpenOrder = 0;
    bool mNeedRefresh = false;
    bool takingDown = false;
    unsigned seenCameraChanges = 0;
};

} // namespace game
