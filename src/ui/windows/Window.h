#pragma once

#include "base/Task.h"
#include "base/Value.h"
#include "ui/windows/UIConfig.h"

namespace game {

class UIMgr;
class View;
class WindowData;
struct FrameTimer;

enum class WindowState { Opening, Opened, Closing, closed };

/// The manager's record of one open screen: its registration, its data and the view that shows it. A window that has
/// to ask the server before it can be shown derives from this and overrides PrepareData.
///
/// A closed window stays in the manager's list, and its view on the screen, until the next frame.
class Window : public Object {
public:
    const std::string& name() const { return mRes->name; }
    const Ref<UIConfig>& res() const { return mRes; }
    /// Spares this open window, and no other of its name, at scene changes.
    void KeepAcrossScenes();
    /// The window's row in the window table, or null.
    const Ref<UIConfig_Item>& config() const { return mRes->config; }
    DepthType depthType() const { return mRes->depthType; }
    int64_t openOrder() const { return mOpenOrder; }
    /// Null before the view is made and after it is removed, and when the template has none.
    Ref<View> view() const;
    /// The parameter of a synchronous open.
    const Value& param() const { return mParam; }
    int BgMusic() const { return mRes->bgMusic(); }

    bool isParallel() const { return mParallel > 0; }
    bool isTop() const;
    bool IsFullScreen() const { return mRes->bFullScreen; }
    bool IsCloseAnyway() const { return mRes->closeAnyWay; }

    bool hasOpen() const { return mState == WindowState::Opened; }
    bool isClosing() const { return mState == WindowState::Closing || mState == WindowState::closed; }
    bool IsWindowOnState(WindowState state) const { return mState == state; }

    /// Closing it again does nothing.
    void Close();
    void OnEvent(const std::string& sevent, const Value& obj);
    /// The back key goes to the view's newest open pop-up, else to its title bar, else to the view.
    bool OnBack();

    std::string ToString() const override;

    /// Null after a synchronous open.
    Ref<WindowData> windowData;

protected:
    /// Awaited before the view is made, and again before it is refreshed with new data.
    virtual Task<> PrepareData() { return {}; }

private:
    friend UIMgr;

    void Begin(UIMgr& manager, const Ref<UIConfig>& res);
    void Create(UIMgr& manager, const Ref<UIConfig>& res, const Value& val);
    Task<> CreateAsync(Ref<UIMgr> manager, Ref<UIConfig> res, Ref<WindowData> data);
    void Open();
    bool RefreshWindow(const Value& val);
    Task<bool> RefreshWindowAsync(Ref<WindowData> data);
    void Update(const FrameTimer& ft);
    void SetWindowState(WindowState state);
    void DestroyView();

    Weak<UIMgr> mgr;
    Ref<UIConfig> mRes;
    Weak<View> mView;
    Value mParam;
    int64_t mOpenOrder = 0;
    int mParallel = UIConfig::None;
    WindowState mState = WindowState::Opening;
};

} // namespace game
