#include "ui/windows/UIMgr.h"

#include "base/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CameraChanges.h"
#include "resources/sets/ResourceMgr.h"

namespace game {

uint64_t UIMgr::NextChange() {
    // Of all managers, on the main thread.
    static uint64_t last = 0;
    return ++last;
}

UIMgr::UIMgr(const Ref<Node>& host, const Ref<Camera>& uiCamera) : mHost(host), mCamera(uiCamera), stack(uiCamera) {}

void UIMgr::Update(const FrameTimer& ft) {
    // A show under a window can bring cameras after the window opened: they are ordered and switched with its own.
    if (const unsigned changes = CameraChanges(); changes != std::exchange(seenCameraChanges, changes))
        for (const Ref<Window>& window : mWindows)
            if (const Ref<View> view = window->view(); view && view->hasOpened && view->CollectCameras())
                mNeedRefresh = true;
    // Cleared first: a view that opens or closes a window as it becomes the top needs another pass.
    if (std::exchange(mNeedRefresh, false))
        stack.UpdateRefresh(mWindows);
    TryOpenParallel();
    for (int i = mWindows.Count() - 1; i >= 0; --i)
        if (const Ref<Window> window = mWindows.HasIndex(i) ? mWindows[i] : nullptr)
            RunGuarded(window->name(), [&] { window->Update(ft); });
}

void UIMgr::Register(const UIConfig& config, Registration registration) {
    if (IsRegistered(config.name))
        Throw(ErrorKind::DuplicateKey, "has allredy reg name:" + config.name);
    registration.config = New<UIConfig>(config);
    mConfigs.Add(config.name, std::move(registration));
}

std::string UIMgr::GetUIurl(const std::string& name) const {
    return IsRegistered(name) ? mConfigs[name].config->resource : "";
}

Ref<WindowData> UIMgr::GetWindwoData(const std::string& name) const {
    if (!IsRegistered(name))
        Throw(ErrorKind::MissingKey, "no windowdata:" + name);
    return Cast<WindowData>(mConfigs[name].dataClass->Create());
}

Ref<Window> UIMgr::Find(const std::string& name) const {
    return mWindows.Find([&](const Ref<Window>& window) { return window->name() == name; });
}

Ref<Window> UIMgr::FindLive(const std::string& name) const {
    return mWindows.Find([&](const Ref<Window>& window) { return window->name() == name && !window->isClosing(); });
}

List<Ref<Window>> UIMgr::Finds(const std::string& name) const {
    return mWindows.FindAll([&](const Ref<Window>& window) { return window->name() == name; });
}

bool UIMgr::HasParallelWindow() const {
    return mWindows.Exists([](const Ref<Window>& window) { return window->isParallel(); });
}

bool UIMgr::OnlyWindow() const {
    // Neither an overlay that the back key passes over (a chat alert) nor a window that closes (a tip that the same key
    // ends; it leaves the list in the next frame) stands beside the last window: the key there asks to quit, rather
    // than closing the hub and leaving the screen empty.
    return std::ranges::count_if(mWindows, [](const Ref<Window>& window) {
               const UIConfig& config = *window->res();
               return config.bVisible && !config.bIgnoreCloseBack && !window->isClosing();
           }) == 1;
}

std::string UIMgr::TopUIName() const {
    const Ref<View> top = stack.GlobalTopView();
    return top ? top->node()->name() : "none";
}

void UIMgr::ViewBecomeTop(const std::string& name) {
    const auto handlers = viewBecomeTopDic.Get(name).Handlers();
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler)
        RunGuarded(name, *handler);
}

void UIMgr::BoradCast(const std::string& sevent, const Value& obj) {
    List<Ref<Window>> latestFirst = mWindows;
    latestFirst.Reverse();
    for (const Ref<Window>& window : latestFirst)
        window->OnEvent(sevent, obj);
}

void UIMgr::OpenWindowTab(const Ref<View>& view, const Value& val, int memberId) {
    onViewTabActivateEvent.Raise(view, memberId, val);
}

Ref<Material> UIMgr::GlassDisMaterial() {
    if (!glassMaterial)
        glassMaterial = As<Material>(ResourceMgr::singleton()->AddInstance("Shader/GlassDis"));
    return glassMaterial;
}

} // namespace game
